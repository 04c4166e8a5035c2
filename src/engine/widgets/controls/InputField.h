#pragma once

#include <string>

#include "engine/widgets/controls/Control.h"

class Text;
enum class Key;

/// One line of typed text. A click begins the editing; Return, Escape or a press elsewhere ends it.
/// In a file: "text", "password", "maxLength", "onChanged", "onEndEdit"; the "label" that shows it, in a clipped
/// parent; a "caret" under the label, anchored at its left; a "placeholder" that shows while it is empty.
class InputField final : public Control {
public:
    /// Whether keys go to some field now, so that shortcuts should keep still.
    static bool IsAnyEditing();

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);  ///< Sends `Changed` if that is a change.
    Event<std::string>& Changed() { return mChanged; }
    Event<std::string>& EditEnded() { return mEditEnded; }

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnFrame() override;
    void OnClick(const PointerEvent& event) override;

private:
    void Type(std::string_view typed);
    void Press(Key key);
    void Erase(size_t from, size_t to);
    bool WasPressedElsewhere() const;

    void Show();
    std::string Shown(size_t bytes) const;
    float WidthOf(size_t bytes) const;

    std::string mText;
    bool mPassword = false;
    int mMaxLength = 200;  // characters
    Event<std::string> mChanged;
    Event<std::string> mEditEnded;
    Ref<Text> mLabel;
    Ref<UiRect> mCaret;
    Ref<SceneObject> mPlaceholder;

    size_t mCaretOffset = 0;  // bytes
    double mLastEditTime = 0;
};
