#pragma once

#include <string>

#include "engine/widgets/Widget.h"
#include "platform/Log.h"

class Animator;
class Text;

/// The purchase window: buy buttons or, without a store or a network, a notice.
class IAPDialog : public Widget {
public:
    void Show();
    void Hide();
    bool IsVisible() const { return mVisible; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void HandDown(Inherited& inherited) const override { inherited.interactable &= mVisible; }

private:
    Ref<SceneObject> mRoot;
    Ref<SceneObject> mContentPanel;
    Ref<SceneObject> mNotAvailablePanel;
    Ref<SceneObject> mIAPLogPanel;
    Ref<Animator> mWindowAnimator;

    bool mVisible = false;
};

/// Shows developers the last page of what the store has done.
class IAPLogger : public Component {
public:
    static inline Ref<IAPLogger> sInstance;

    /// To the game's log, and to the instance if there is one.
    static void Log(const std::string& text, ::Log::Severity severity = ::Log::Severity::Debug);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Text> mText;
    bool mEnabled = false;
};
