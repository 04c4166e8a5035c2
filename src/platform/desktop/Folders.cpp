/*
 * Finds the game's folders from the link to the running program and from environment variables. An
 * assets folder counts only if the configuration file lies in it; the installed place is tried
 * first, then every folder from the program's up to the root.
 */
#include "platform/desktop/Folders.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/Configuration.h"

namespace fs = std::filesystem;

namespace {

// An unset variable gives an empty path. That is not absolute, so the callers pass over it just as
// they do over a relative one.
fs::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path AssetsFolder() {
    // With an error code, `exists` answers false for a folder that cannot be examined, and the
    // search goes on instead of throwing.
    std::error_code ignored;
    const fs::path program = ProgramFolder();
    // An installed game keeps them at the same place from the program, whatever the prefix.
    const fs::path installed = (program / VANTREL_INSTALLED_ASSETS).lexically_normal();
    if (fs::exists(installed / Configuration::FILE_NAME, ignored))
        return installed;
    for (fs::path folder = program;; folder = folder.parent_path()) {
        if (fs::exists(folder / "assets" / Configuration::FILE_NAME, ignored))
            return folder / "assets";
        // The root is its own parent, so the walk has to end here.
        if (folder == folder.root_path())
            throw std::runtime_error(fmt::format("Cannot find the assets folder in or above {}, nor {}",
                                                 program.c_str(), installed.c_str()));
    }
}

fs::path DesktopFolder() {
    const fs::path home = PathIn("HOME");
    return home.is_absolute() ? home / "Desktop" : fs::path();
}

fs::path UsualDataFolder() {
    if (const fs::path shared = PathIn("XDG_DATA_HOME"); shared.is_absolute())
        return shared / "vantrel";
    if (const fs::path home = PathIn("HOME"); home.is_absolute())
        return home / ".local/share/vantrel";
    throw std::runtime_error("There is no home folder to keep saves in; name a folder with --data");
}
