#pragma once

#include "platform/desktop/Folders.h"

/// The whole path of something under tests/fixtures.
inline std::filesystem::path Fixture(const std::filesystem::path& name) {
    return AssetsFolder().parent_path() / "tests/fixtures" / name;
}
