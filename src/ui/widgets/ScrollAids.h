#pragma once

#include "engine/scene/Component.h"

class ScrollView;

/// Starts a scroll view at its top, and keeps the frame rate up while it moves.
class ScrollStartFromTop : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<ScrollView> mScrollRect;  // that of its own object unless set
};

/// The credits roll: sits on a scroll view's content and moves it up by itself.
class AutoScrollContent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void CountTouch();

    bool mAutoScroll = true;
    float mScrollSpeed = 0;  // canvas units a second
    Ref<ScrollView> mScrollRect;
    bool mStopOnScreenTouch = true;
    Ref<SceneObject> mEasterEgg;

    int mTouchCount = 0;
    bool mTouch = false;
};
