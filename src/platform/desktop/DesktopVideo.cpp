/*
 * Starts the configured player as a child program, and does nothing while one still runs.
 */
#include "platform/desktop/DesktopVideo.h"

#include <iterator>
#include <sstream>

#include "platform/Platform.h"

void DesktopVideo::Play(const std::filesystem::path& wholePath) {
    std::istringstream command(ThePlatform().configuration.Text("videoPlayer"));
    std::vector<std::string> words{std::istream_iterator<std::string>(command), {}};
    if (words.empty() || IsPlaying())
        return;
    // Added after the split, so a path with spaces stays one argument.
    words.push_back(wholePath);
    mPlayer.emplace(std::move(words));
}

void DesktopVideo::Stop() {
    if (mPlayer)
        mPlayer->Interrupt();
}
