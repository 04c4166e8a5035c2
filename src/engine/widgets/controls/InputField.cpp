/*
 * Edits one line of text with the keyboard and shows it in a label, with an optional caret and
 * placeholder. A click starts editing and places the caret; `OnFrame` then feeds the frame's input
 * events to `Type` and `Press`, which change the text and call `Show` to bring the label up to
 * date. Editing ends on Return, Escape, a press elsewhere, or when the field is disabled or stops
 * taking input. The caret is a byte offset into the text, kept on a character boundary.
 */
#include "engine/widgets/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr float BLINK_PERIOD = 1;  // seconds
constexpr std::string_view PASSWORD_DOT = "•";

// The one field being edited, shared by all of them; null when there is none.
Ref<InputField> sEditing;

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Field("text", mText);
    fields.Field("password", mPassword);
    fields.Field("maxLength", mMaxLength);
    fields.Field("onChanged", mChanged);
    fields.Field("onEndEdit", mEditEnded);
    fields.Field("label", mLabel);
    fields.Field("caret", mCaret);
    fields.Field("placeholder", mPlaceholder);
}

bool InputField::IsAnyEditing() {
    return sEditing;
}

bool InputField::IsEditing() const {
    return sEditing == this;
}

void InputField::SetText(std::string text) {
    if (text == mText)
        return;
    mText = std::move(text);
    mCaretOffset = mText.size();
    Show();
    mChanged.Send(mText);
}

void InputField::BeginEditing() {
    // The other field must end first. Once `sEditing` has moved on, its `EndEditing` would return
    // at once and send nothing, and ending it later would turn off the text input started here.
    if (sEditing && !IsEditing())
        sEditing->EndEditing();
    sEditing = this;
    Input::SetTextInput(true);
    mCaretOffset = mText.size();
    Show();
}

void InputField::EndEditing() {
    if (!IsEditing())
        return;
    // Cleared before the rest, so that `Show` draws the field at rest and a listener is free to
    // begin editing another.
    sEditing = nullptr;
    Input::SetTextInput(false);
    Show();
    mEditEnded.Send(mText);
}

void InputField::OnClick(const PointerEvent& event) {
    if (!TakesInput())
        return;
    BeginEditing();
    if (!mLabel)
        return;
    const float x = mLabel->GetRect().ScreenToLocal(event.position).x - mLabel->GetRect().LocalRect().min.x;
    // Walks back from the end while the click lies left of the middle of the character before the
    // caret. With character edges at 0, 10 and 20, a click at 12 is left of 15 but not of 5, so
    // the caret stops at 10.
    while (mCaretOffset > 0 && x < (WidthOf(Utf8::Previous(mText, mCaretOffset)) + WidthOf(mCaretOffset)) / 2)
        mCaretOffset = Utf8::Previous(mText, mCaretOffset);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::OnFrame() {
    if (!IsEditing())
        return;
    // Kept for comparison, so that several keys in one frame send a single change, and a character
    // typed and erased again sends none.
    const std::string before = mText;
    // Only noted here: the frame's events are still handled and the change is sent before editing
    // ends.
    bool ends = WasPressedElsewhere() || !TakesInput();
    for (const InputEvent& event : Input::Events()) {
        if (const auto* text = std::get_if<TextEvent>(&event)) {
            Type(text->text);
        } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
            Press(key->key);
            ends |= key->key == Key::Return || key->key == Key::Escape;
        }
    }
    // Counted from the last edit, so the caret is visible for the first half second after each key
    // that counts.
    if (mCaret)
        mCaret->GetObject().SetActive(std::fmod(Time::UnscaledNow() - mLastEditTime, BLINK_PERIOD) < BLINK_PERIOD / 2);
    if (mText != before)
        mChanged.Send(mText);
    if (ends)
        EndEditing();
}

bool InputField::WasPressedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetRect().ScreenRect().Contains(touch.position);
    });
}

// The limit is in characters, not bytes. Control characters and bytes that do not decode are
// dropped.
void InputField::Type(std::string_view typed) {
    while (!typed.empty() && std::cmp_less(Utf8::Length(mText), mMaxLength)) {
        // Taken before `TakeFirst` removes the character from `typed`; the bytes themselves are
        // what gets inserted.
        const std::string_view character = typed.substr(0, Utf8::Next(typed, 0));
        if (const char32_t code = Utf8::TakeFirst(typed); code >= ' ' && code != Utf8::REPLACEMENT) {
            mText.insert(mCaretOffset, character);
            mCaretOffset += character.size();
        }
    }
    Show();
}

void InputField::Press(Key key) {
    const size_t previous = Utf8::Previous(mText, mCaretOffset);
    const size_t next = Utf8::Next(mText, mCaretOffset);
    switch (key) {
        case Key::Left: mCaretOffset = previous; break;
        case Key::Right: mCaretOffset = next; break;
        case Key::Home: mCaretOffset = 0; break;
        case Key::End: mCaretOffset = mText.size(); break;
        case Key::Backspace: Erase(previous, mCaretOffset); break;
        case Key::Delete: Erase(mCaretOffset, next); break;
        // Other keys change nothing, so they do not restart the blinking either.
        default: return;
    }
    Show();
}

void InputField::Erase(size_t from, size_t to) {
    mText.erase(from, to - from);
    // Right for both keys: Backspace moves the caret back to the start of the gap, and for Delete
    // it is there already.
    mCaretOffset = from;
}

std::string InputField::Shown(size_t bytes) const {
    const std::string text = mText.substr(0, bytes);
    if (!mPassword)
        return text;
    std::string dots;
    // One dot for each character, not each byte: "né" is three bytes but two dots.
    for (size_t count = Utf8::Length(text); count > 0; --count)
        dots += PASSWORD_DOT;
    return dots;
}

// Measures the text as shown, so a password's caret follows the dots. Needs the label, which
// callers check for; the infinite width keeps the text from wrapping.
float InputField::WidthOf(size_t bytes) const {
    TextBlock start;
    start.text = Shown(bytes);
    start.font = mLabel->GetFont();
    start.format = mLabel->Format();
    return start.Measure(INFINITY).x;
}

void InputField::Show() {
    mLastEditTime = Time::UnscaledNow();
    if (mPlaceholder)
        mPlaceholder->SetActive(mText.empty() && !IsEditing());
    if (!mLabel)
        return;
    // Without this, typed text that looks like markup would be formatted instead of shown.
    mLabel->SetMarkup(false);
    mLabel->SetText(Shown(mText.size()));

    // A line that is too long slides left to keep the caret in view.
    UiRect& label = mLabel->GetRect();
    const float caretX = IsEditing() ? WidthOf(mCaretOffset) : 0;
    // In a label 300 wide, a caret at 340 shifts the line by -40. At rest the caret counts as 0,
    // so the start of the text is back in view.
    label.SetAnchoredPosition({std::min(label.Size().x - caretX, 0.0f), 0});
    if (mCaret) {
        mCaret->SetAnchoredPosition({caretX, 0});
        mCaret->GetObject().SetActive(IsEditing());
    }
}
