/*
 * Gives the arcade tests a common start, short helpers for taps, videos and inventory, and a
 * common last check. A test calls OpenArcade first, then acts through Tap and WatchVideo and reads
 * the outcome from the texts, dialogs and amounts.
 */
#pragma once

#include <gtest/gtest.h>

#include "arcade/ArcadeRecord.h"
#include "engine/widgets/graphics/Text.h"
#include "support/DialogCatalog.h"
#include "support/EventLog.h"
#include "support/LevelPlay.h"
#include "support/Progress.h"

/// A player who is past the first launch, on the map, with the arcade's dialog open.
class ArcadeTest : public LevelPlay {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* FREEZE = "obj_BonusTimeBreak";
    static constexpr const char* SHIELD = "obj_BonusMultiplierShield";
    static constexpr const char* REFILL = "obj_BonusTimerRefill";

    void OpenArcade() {
        // The first load gives a menu to make progress in; the second builds it again with that
        // progress in place.
        mGame.LoadScene("Menu");
        CompleteUpTo("Wood_Start", false);
        mGame.LoadScene("Menu");
        mGame.Wait(4);
        Tap("Arcade");
    }

    // An error logged anywhere in a test fails it, even if its own checks pass. An override must
    // call this to keep that.
    void TearDown() override { EXPECT_EQ(mGame.Logged().Errors(), Names()); }

    /// And waits for what it opens or closes.
    void Tap(std::string_view name) {
        mGame.Tap(name);
        mGame.Wait(0.5);
    }

    void WatchVideo(std::string_view button) {
        mGame.Wait(1);
        mGame.Tap(button);
        // Long enough for the video, yet short of the end of a chest's opening, which one test
        // interrupts.
        mGame.Wait(5.7);
    }

    static void Give(const char* id, int amount) { GameManager::UpdateInventory(id, amount, false, false); }
    static int Owned(const char* id) { return GameItemManager::GetItemAmount(id); }
    static int Bonuses() { return Owned(FREEZE) + Owned(SHIELD) + Owned(REFILL); }
    static int Gems() { return GameManager::GetUserdata()->GetUserCurrencyAmount(); }

    std::string TextOf(std::string_view name) const { return mGame.Find<Text>(name).GetText(); }
    bool Shows(std::string_view name) const { return mGame.Find(name).IsActiveInScene(); }
    long Reports(std::string_view start) const {
        return std::ranges::count_if(mEvents.Lines(), [&](const std::string& line) { return line.starts_with(start); });
    }

    static Names Shown() {
        Names names;
        for (const SceneObject* dialog : OpenDialogs())
            names.push_back(dialog->Name());
        return names;
    }

    EventLog mEvents;
};
