/*
 * Passes the pause menu's three choices to the run in play, to resume, restart or quit, and then
 * closes the menu. Without a run in play, each choice only closes it.
 */
#include "arcade/launch/ArcadeOptionsDialog.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(ArcadeOptionsDialog);

void ArcadeOptionsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    OPERATION(Continue);
    OPERATION(Restart);
    OPERATION(Quit);
}

void ArcadeOptionsDialog::CustomAwake() {
    Dialog::CustomAwake();
    // Other code reaches the menu through this reference, which holds the last one to wake.
    sInstance = this;
}

void ArcadeOptionsDialog::Continue() {
    if (InfiniteMode* run = InfiniteMode::InPlay())
        run->PauseMode(false, InfiniteMode::PAUSE_PRIORITY_SHOW_OPTIONS);
    Close();
}

void ArcadeOptionsDialog::Restart() {
    if (InfiniteMode* run = InfiniteMode::InPlay())
        run->AdsAndRestarts();
    Close();
}

void ArcadeOptionsDialog::Quit() {
    if (InfiniteMode* run = InfiniteMode::InPlay())
        run->AdsAndQuit();
    Close();
}
