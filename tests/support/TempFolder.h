#pragma once

#include <filesystem>
#include <string>

/// A fresh folder that goes away, with all in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

    /// Makes the folders on the way, and answers the file's whole path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path mPath;
};

/// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
