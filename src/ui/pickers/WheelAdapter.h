#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Template;
class Text;
class UiRect;

/// One row of a `UiWheel`, used again and again for different values.
class WheelItem : public Component {
public:
    UiRect& rectTransform() const;
    void SetContent(const std::string& content);

    void Describe(Fields& fields) override;

private:
    Ref<Text> mText;
};

/// Where a `UiWheel` gets its values and its rows. This one counts from 0 to 9.
class WheelAdapter : public Component {
public:
    virtual std::string GetStringValue(int index) const { return std::to_string(index); }
    virtual int GetCount() const { return 10; }

    /// `oldItem`, or without one a new row under `parent`, showing that value. Null when there is no template.
    WheelItem* GetView(int index, WheelItem* oldItem, SceneObject& parent) const;

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Template> mPrefabRef;
};

/// Ranges of ages.
class AgeWheelAdapter : public WheelAdapter {
public:
    std::string GetStringValue(int index) const override;
    int GetCount() const override { return static_cast<int>(mAgeList.size()); }

private:
    const std::vector<std::string> mAgeList{"-",       "-13",     "13 - 17", "18 - 25", "26 - 30", "31 - 35",
                                            "36 - 40", "41 - 45", "46 - 50", "51 - 55", "56 - 60", "61+"};
};
