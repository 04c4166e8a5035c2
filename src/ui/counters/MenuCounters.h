#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "level/world/MedalType.h"

class Text;

/// Shows a count in the text on its object, or else in the first one under it, and rewrites it only when it changes.
class MenuCounter : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

protected:
    void Refresh();

private:
    /// None while there is nothing to read it from.
    virtual std::optional<int> Count() const = 0;
    virtual const char* Prefix() const { return ""; }

    Ref<Text> mText;
    std::optional<int> mShownCount;
};

/// The displayed gems.
class MenuCurrencyCounter : public MenuCounter {
public:
    void OnFrame() override { Refresh(); }

private:
    std::optional<int> Count() const override;
};

/// The energy and, while it is not full, the time until the next unit.
class MenuEnergyCounter : public MenuCounter {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::optional<int> Count() const override;

    Ref<Text> mTimerText;
    std::optional<int64_t> mLastDelta;  // seconds since energy was last used, as shown
};

/// The medals of one type, as they were when it was switched on.
class MenuMedalsCounter : public MenuCounter {
public:
    void Describe(Fields& fields) override;

private:
    std::optional<int> Count() const override;

    MedalType mMedalType = MedalType::eDefault;
};

/// The powers in the inventory, with their icon in the first image under it.
class MenuPowerResourceCounter : public MenuCounter {
public:
    void OnStart() override;
    void OnFrame() override { Refresh(); }

private:
    std::optional<int> Count() const override;
    const char* Prefix() const override { return "x"; }
};
