#include "presentation/helpers/ButtonHelpers.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(EasyMapBackEscapeToButton);
REGISTER_COMPONENT(EnableAfterDelay);

void EasyMapBackEscapeToButton::OnFrame() {
    if (Input::WasPressed(Key::Escape))
        if (Button* button = GetComponent<Button>())
            button->Click();
}

void EnableAfterDelay::Describe(Fields& fields) {
    FIELD(mDelay);
    FIELD(mTargetButton);
}

void EnableAfterDelay::OnStart() {
    mCurrentDelay = mDelay;
    if (mTargetButton)
        mTargetButton->SetEnabled(false);
}

void EnableAfterDelay::OnFrame() {
    mCurrentDelay -= Time::Delta();
    if (mCurrentDelay > 0)
        return;
    if (mTargetButton)
        mTargetButton->SetEnabled(true);
    SetEnabled(false);
}
