#pragma once

#include <gmock/gmock.h>

#include "core/userdata/UserDataFwd.h"
#include "support/EventLog.h"
#include "support/TestGame.h"

class Dialogs;

/// The game in the level scene, which has the dialog manager.
class DialogTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    enum class Energy { Off, On };

    explicit DialogTest(Energy energy = Energy::On);
    void TearDown() override;

    static Dialogs& Manager();
    static UserData_Global& Save();
    static Names Shown();  ///< The open dialogs, from back to front.

    /// Lets the dialog that was just opened or closed come to rest.
    void Settle() { mGame.Wait(0.5); }

    /// An action that adds `mark` to `mRan`.
    std::function<void()> Marks(char mark);

    TestGame mGame;
    EventLog mEvents;
    std::string mRan;
};
