#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class Text;

/// A short message over everything, one at a time, for the whole run.
class Toaster : public Component {
public:
    static inline Ref<Toaster> sInstance;

    /// Dropped while another is visible or waiting for its `delay` (seconds). A click on a toast runs its action and
    /// hides it. One that does not hide by itself goes at any touch or, if `blocking`, only at that click.
    static void Toast(const std::string& contentText, bool autoHide, bool blocking, bool useLongTime,
                      std::function<void()> clickAction, float delay);

    void Hide();
    bool IsVisible() const { return mIsVisible; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Prepare(const std::string& contentText, std::function<void()> clickAction);
    Routine Run();
    void Play(std::string_view state);

    Ref<Text> mContentText;
    Ref<Animator> mDialogAnimator;
    Ref<SceneObject> mDialogRoot;
    Ref<Button> mClickCatcher;
    Ref<Image> mBackground;
    float mAnimSpeed = 1;
    float mAutoCancelTime = 2.5f;  // seconds
    float mAutoCancelLongTime = 5;

    float mCurrentAutoCancelTime = 0;
    float mShowDelay = 0;
    bool mIsVisible = false;
    bool mBlocking = false;
    bool mAutoHide = false;
    RoutineHandle mShowing;  // ends with its toast, so that it cannot hide a later one
};
