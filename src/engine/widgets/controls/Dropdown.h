#pragma once

#include <string>

#include "engine/widgets/controls/Control.h"

class Template;
class Text;

/// One of a list of texts. In a file: "options", "value", "onChanged"; the "label" that shows the choice; the inactive
/// "list" that opens, and in it the "content" under which each option gets a copy of "item", a toggle with a text.
class Dropdown final : public Control {
public:
    const std::vector<std::string>& Options() const { return mOptions; }
    void SetOptions(std::vector<std::string> options);  ///< Keeps the value where it can, and sends nothing.

    int Value() const { return mValue; }  ///< An index into the options; 0 when there are none.
    void SetValue(int value);             ///< Sends `Changed` if that is a change.
    void SetValueQuietly(int value);
    Event<int>& Changed() { return mChanged; }

    void Open();
    void Close();

    void Describe(Fields& fields) override;
    void OnCreate() override { SetValueQuietly(mValue); }
    void OnDisable() override;

private:
    void Act() override { Open(); }
    void AddItem(int index);
    void KeepListOnScreen();

    std::vector<std::string> mOptions;
    int mValue = 0;
    Event<int> mChanged;
    Ref<Text> mLabel;
    Ref<UiRect> mList;
    Ref<SceneObject> mContent;
    std::shared_ptr<Template> mItem;
};
