/*
 * Checks the shipped sounds and the names used to ask for them. Clips are decoded to plain
 * samples, and small helpers measure their peak and loudness, so that sounds differ, are about
 * equally loud and end or loop cleanly. A last test collects the names in the audio manager's
 * prefab and searches sources, scenes and prefabs for names that are not among them.
 */
#include <regex>
#include <set>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "support/BareEngine.h"

namespace {

using SoundLibrary = BareEngine;

/// The left channel, in -1..1.
std::vector<float> Decode(const AudioClip& clip) {
    std::vector<float> samples;
    ClipDecoder decoder(clip);
    std::array<int16_t, 4096> buffer;
    // An empty read marks the end. Stepping by the channel count takes the first sample of each
    // frame, which relies on every read starting at a frame's beginning. Dividing by 32768 maps
    // the lowest 16-bit value to exactly -1.
    for (std::span<int16_t> read; !(read = decoder.Read(buffer)).empty();)
        for (size_t i = 0; i < read.size(); i += clip.Format().channels)
            samples.push_back(read[i] / 32768.0f);
    return samples;
}

float Peak(std::span<const float> samples) {
    // With a projection, max still returns the sample itself, sign included, hence the outer abs.
    // The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float LoudestDecibels(std::span<const float> samples, size_t window) {
    double loudest = 0, sum = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares over the last window samples: the new one is added and the one
        // that drops out is taken off, so the cost does not grow with the window. A steady 0.1 has
        // a mean square of 0.01, which gives -20 decibels.
        sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / window);
}

TEST_F(SoundLibrary, EffectsAreDistinctEvenlyLoudAndEndInSilence) {
    std::set<std::vector<float>> heard;
    for (const std::string& name : Resources::List("Audio/Sounds")) {
        const auto clip = Resources::Load<AudioClip>("Audio/Sounds/" + name);
        const std::vector<float> samples = Decode(*clip);
        EXPECT_LT(Peak(samples), 0.95f) << name;
        // The window is a tenth of a second, so a short effect is judged by its loudest moment and
        // not by the silence around it.
        EXPECT_NEAR(LoudestDecibels(samples, clip->Format().framesPerSecond / 10), -17, 2.5f) << name;
        EXPECT_LT(Peak(std::span(samples).last(50)), 0.01f) << name;
        // Inserting fails when another effect has exactly the same samples.
        EXPECT_TRUE(heard.insert(samples).second) << name;
    }
    // With no files found, the loop would check nothing and still pass.
    EXPECT_FALSE(heard.empty());
}

TEST_F(SoundLibrary, TunesAreLongEvenlyLoudAndLoopWithoutAClick) {
    const std::vector<std::string> names = Resources::List("Audio/Music");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto clip = Resources::Load<AudioClip>("Audio/Music/" + name);
        const std::vector<float> samples = Decode(*clip);
        EXPECT_GE(clip->Seconds(), 45) << name;
        EXPECT_LT(Peak(samples), 0.95f) << name;
        // Here the window is the whole tune, which makes this its average loudness.
        EXPECT_NEAR(LoudestDecibels(samples, samples.size()), -21, 2.5f) << name;
        // When looping, the last sample is followed by the first; a large step between them would
        // be heard as a click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.015f) << name;
    }
}

TEST_F(SoundLibrary, HasEveryNameThatCodeOrDataAsksFor) {
    std::set<std::string> known;
    const DataValue manager =
        AssetFolder::ReadJson("Resources/Prefabs/Managers/AudioManager.json")["components"]["AudioManager"];
    for (const char* table : {"mSoundsList", "mMusicList"})
        for (const DataValue& entry : manager[table].Items())
            known.insert(entry["mName"].AsString());

    // A call that plays something, or a field or a constant that is named for what it plays.
    const std::regex asks(
        R"re((?:Play(?:Sound|Music)\w*\([^;"]*|(?:Sound\w*|MusicName|SOUND|MUSIC)"? ?[=:] ?)"(\w+)")re");
    int found = 0;
    for (const char* folder : {"src", "assets/Scenes", "assets/Resources/Prefabs"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(AssetFolder::Path().parent_path() / folder)) {
            // A folder yields an empty stream, so its lines are simply none.
            std::istringstream lines(file.is_regular_file() ? ReadFile(file) : "");
            std::smatch ask;
            for (std::string line; std::getline(lines, line);) {
                const auto has = [&](const char* word) { return line.find(word) != line.npos; };
                // A cheap test first: whatever the expression matches contains one of these words,
                // so other lines can skip the slower search.
                if (std::ranges::any_of(std::array{"Sound", "Music", "SOUND", "MUSIC"}, has) &&
                    std::regex_search(line, ask, asks)) {
                    // The captured part is the quoted name, for example Ping in PlaySound("Ping").
                    // The first match on a line is the one checked.
                    EXPECT_TRUE(known.contains(ask[1])) << ask[1] << " in " << file.path().filename();
                    ++found;
                }
            }
        }
    }
    EXPECT_GT(found, 15) << "the search itself has stopped working";
}

}  // namespace
