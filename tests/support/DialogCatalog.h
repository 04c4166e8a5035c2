#pragma once

#include <span>
#include <string_view>
#include <vector>

class Dialogs;
class SceneObject;

/// A way to bring one dialog up, with the longest text that the game gives it.
struct CatalogEntry {
    std::string_view name;
    void (*open)(Dialogs& dialogs);
    double extraSeconds = 0;  ///< That it needs to come to rest, beyond what every dialog does.
    bool (*isHeld)() =
        nullptr;  ///< Whether the scene has what it takes; none for one that every scene with dialogs has.
};

/// Every dialog of the game, for the check of its texts and for the script command `dialogs`.
std::span<const CatalogEntry> DialogCatalog();

/// The objects of the shown dialogs and of a visible toast.
std::vector<SceneObject*> OpenDialogs();
void CloseOpenDialogs();
