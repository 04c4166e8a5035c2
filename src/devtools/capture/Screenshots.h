#pragma once

#include <filesystem>

/// Draws the frame into a PNG file, and makes its folder. Throws `FileError`, also where there are no graphics.
void SaveScreenshot(const std::filesystem::path& folder, const std::string& name);
