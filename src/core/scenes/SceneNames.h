#pragma once

/// The scenes that the game goes between, by the names of their files in `assets/Scenes`.
namespace SceneNames {

inline constexpr const char* LOADING = "LoadingScene";
inline constexpr const char* MENU = "Menu";
inline constexpr const char* LEVELS = "Levels";
inline constexpr const char* EDITOR = "LevelEditor";

}  // namespace SceneNames
