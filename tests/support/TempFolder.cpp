/*
 * Makes a uniquely named folder under the system's temporary one, fills and reads files in it, and
 * deletes it with its content at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "vantrel-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error here keeps remove_all from throwing its filesystem errors out of a
    // destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view text) const {
    const fs::path file = mPath / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}
