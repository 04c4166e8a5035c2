#pragma once

#include "ui/dialogs/Dialog.h"

/// The pause menu of a run.
class ArcadeOptionsDialog : public Dialog {
public:
    static inline Ref<ArcadeOptionsDialog> sInstance;

    void Continue();
    void Restart();
    void Quit();

    void Describe(Fields& fields) override;
    void CustomAwake() override;
};
