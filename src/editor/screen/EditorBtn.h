#pragma once

#include "editor/screen/EditorUI.h"
#include "engine/math/Color.h"

/// Makes a button a tool that a click takes up and another puts down.
class EditorBtn : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void OnClickEvent();
    void Disable();

    EditorUI::eState mState = EditorUI::eState::Idle;
    CellPropertyData::eType mPropertyType = CellPropertyData::eType::COUNT;
    CollectibleData::eType mCollectibleType = CollectibleData::eType::COUNT;

private:
    void UpdateVisual() const;

    int mFlavour = CellData::NO_FLAVOUR;
    bool mEnabled = false;
    Color mOwnColor;
};

/// A label that changes between two texts.
class EditorBtnLabelSwitcher : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void SwitchState();

private:
    void Show() const;

    bool mEnabled = false;
    std::string mEnabledText;
    std::string mDisabledText;
    Ref<Text> mText;
};
