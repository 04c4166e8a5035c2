#pragma once

#include <functional>

#include "ui/dialogs/Dialog.h"

/// Asks the player to accept the terms and the privacy policy: the first step of the privacy flow.
class TosDialog : public Dialog {
public:
    /// `callback` runs once every question is answered. An empty one keeps the one given before.
    void ShowTosDialog(std::function<void()> callback);

    void Accept();
    void OpenTos();
    void OpenPrivacyPolicy();

    void Describe(Fields& fields) override;

private:
    // Each is hidden while its address is empty.
    Ref<SceneObject> mTosLink;
    Ref<SceneObject> mPrivacyPolicyLink;

    std::function<void()> mCallback;
};
