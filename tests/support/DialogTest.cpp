/*
 * Runs dialog cases in a game whose energy setting is written before the game starts, and fails a
 * case at its end if anything was logged as an error.
 */
#include "support/DialogTest.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "support/drive/State.h"
#include "ui/dialogs/Dialogs.h"

DialogTest::DialogTest(Energy energy)
    : mGame({.scene = "Levels",
             .beforeStart = [energy] { ThePlatform().settings.SetInt("JHG2JTasd_666", energy == Energy::On); }}) {
    mGame.Frames(2);
}

void DialogTest::TearDown() {
    EXPECT_EQ(mGame.Logged().Errors(), Names());
}

Dialogs& DialogTest::Manager() {
    return *Dialogs::sInstance;
}

UserData_Global& DialogTest::Save() {
    return *GameManager::GetUserdata();
}

DialogTest::Names DialogTest::Shown() {
    return GameState()["dialogs"];
}

// The action keeps `this`, so it must not run once the fixture is gone.
std::function<void()> DialogTest::Marks(char mark) {
    return [this, mark] { mRan += mark; };
}
