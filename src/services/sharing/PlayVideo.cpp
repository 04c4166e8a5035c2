/*
 * Runs a video as a routine on one shared instance. Play starts it only if no other is running and
 * the file exists; Run then waits frame by frame with sVideoPlaying set, so a second request in
 * that time is dropped.
 */
#include "services/sharing/PlayVideo.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/VideoPlayer.h"

REGISTER_COMPONENT(PlayVideo);

void PlayVideo::Describe(Fields& fields) {
    fields.Operation("ButtonTrailerPressed", ButtonTrailerPressed);
}

void PlayVideo::OnCreate() {
    if (!sInstance)
        sInstance = this;
}

void PlayVideo::OnDisable() {
    // The flag is cleared here too, so that it does not depend on Run getting to its last line.
    // Left set, it would make Play refuse every later video.
    if (sInstance == this && std::exchange(sVideoPlaying, false))
        ThePlatform().video->Stop();
}

void PlayVideo::ButtonTrailerPressed() {
    Log::Info("Play trailer btn pressed");
    PlayTrailerVideo();
}

void PlayVideo::Play(const std::string& name) {
    const Files& files = ThePlatform().files;
    if (sInstance && !sVideoPlaying && files.Exists(name))
        sInstance->StartRoutine(sInstance->Run(files.Folder() / name));
}

// The path is taken by value, since a routine can outlive the temporary that Play passes in.
Routine PlayVideo::Run(std::string path) {
    sVideoPlaying = true;
    Log::Info("Starting Video: {}", path);
    ThePlatform().video->Play(path);
    while (ThePlatform().video->IsPlaying()) {
        co_await NextFrame();
        if (!Input::Touches().empty())
            ThePlatform().video->Stop();
    }
    co_await EndOfFrame();
    Log::Info("Video playback completed.");
    sVideoPlaying = false;
}
