/*
 * Takes the frame as PNG data and writes it to the folder, with a failed drawing reported as the
 * same FileError that the callers catch for a failed write.
 */
#include "devtools/capture/Screenshots.h"

#include "engine/render/Rendering.h"
#include "platform/Platform.h"

void SaveScreenshot(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<std::string> picture = Rendering::CapturePng();
    if (!picture)
        throw FileError("Cannot draw " + name);
    Files(folder).WriteText(name, *picture);
}
