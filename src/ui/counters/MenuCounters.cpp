/*
 * Keeps the menu's counters in step with their amounts. Each counter supplies its number through
 * Count, and the shared Refresh writes it when it has changed; the energy counter adds a countdown
 * to the next refill.
 */
#include "ui/counters/MenuCounters.h"

#include "core/GameManager.h"
#include "core/items/GameItem.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/SetShown.h"
#include "ui/counters/UIResourcesValueManager.h"

REGISTER_COMPONENT(MenuCurrencyCounter);
REGISTER_COMPONENT(MenuEnergyCounter);
REGISTER_COMPONENT(MenuMedalsCounter);
REGISTER_COMPONENT(MenuPowerResourceCounter);

void MenuCounter::OnCreate() {
    mText = GetObject().GetComponentInChildren<Text>(SceneObject::Search::All);
}

void MenuCounter::Refresh() {
    const std::optional<int> count = Count();
    // An unknown count leaves the old text standing. The exchange comes last in the condition, so
    // a number is remembered as shown only if there is a text to show it.
    if (count && mText && std::exchange(mShownCount, count) != count)
        mText->SetText(Prefix() + std::to_string(*count));
}

std::optional<int> MenuCurrencyCounter::Count() const {
    // Read from the manager and not from the save, so the number moves when the manager's does.
    const UIResourcesValueManager* values = UIResourcesValueManager::sInstance;
    return values ? std::optional(values->CurrencyAmount()) : std::nullopt;
}

void MenuEnergyCounter::Describe(Fields& fields) {
    FIELD(mTimerText);
}

std::optional<int> MenuEnergyCounter::Count() const {
    const UIResourcesValueManager* values = UIResourcesValueManager::sInstance;
    return values ? std::optional(values->EnergyAmount()) : std::nullopt;
}

void MenuEnergyCounter::OnFrame() {
    Refresh();
    // An unknown amount counts as full, which hides the timer.
    const bool isRefilling = Count().value_or(GameManager::CONST_MAX_ENERGY) < GameManager::CONST_MAX_ENERGY;
    SetShown(mTimerText, isRefilling);
    if (!isRefilling || !mTimerText)
        return;
    const int64_t delta = GameManager::GetDeltaLastConsumeInSeconds();
    // The text is rebuilt only when the second has changed, not on every frame.
    if (std::exchange(mLastDelta, delta) == delta)
        return;
    // Held at 0 if the refill is overdue, so no negative time appears. With 125 seconds remaining
    // the text is 2:05.
    const int64_t remaining = std::max<int64_t>(GameManager::CONST_ENERGY_RENEWAL_DELAY_IN_SECONDS - delta, 0);
    mTimerText->SetText(fmt::format("{}:{:02}", remaining / 60, remaining % 60));
}

void MenuMedalsCounter::Describe(Fields& fields) {
    FIELD(mMedalType);
}

std::optional<int> MenuMedalsCounter::Count() const {
    UserData_Global* save = GameManager::GetUserdata();
    return save ? std::optional(save->GetUserMedalCount(mMedalType)) : std::nullopt;
}

void MenuPowerResourceCounter::OnStart() {
    Image* image = GetObject().GetComponentInChildren<Image>(SceneObject::Search::All);
    const GameItemManager* items = GameItemManager::sInstance;
    const auto item = items ? items->GetItemById(GameItemManager::POWER_RESOURCE_ITEM_ID) : nullptr;
    // The alternative icon goes first. If the item is missing or is no ResourceItem, the image
    // keeps the sprite it has.
    if (const auto power = std::dynamic_pointer_cast<ResourceItem>(item); power && image)
        image->SetSprite(power->mAlternativeIcon ? power->mAlternativeIcon : power->mIcon);
}

std::optional<int> MenuPowerResourceCounter::Count() const {
    GameItemManager* items = GameItemManager::sInstance;
    return items ? std::optional(items->GetPowerResourceCount()) : std::nullopt;
}
