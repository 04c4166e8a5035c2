/*
 * Offers operations that try notifications, sounds and a small save record by hand. They are
 * registered in Describe and do their work when called. For the save record all paths meet in
 * SetValue, which keeps the text in memory and shows it on a label: records from the file or the
 * cloud reach it through Take, where null clears the value. Answers from the cloud service arrive
 * in callbacks that hold a Ref and do nothing once the component is gone.
 */
#include "devtools/trials/ServiceTrials.h"

#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "core/userdata/UserData_Global.h"
#include "engine/math/Random.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Log.h"
#include "presentation/audio/AudioManager.h"
#include "services/notifications/NotificationHelper.h"

REGISTER_COMPONENT(TestNotifications);
REGISTER_COMPONENT(brek_audio_test);
REGISTER_COMPONENT(brek_load_save_buttons);

namespace {

constexpr int SECONDS_TO_TEST_CHEST = 15;
constexpr const char* VALUE_LABEL = "TextDataValue";

}  // namespace

// The choice is stored as the enum's number, so 107 selects ChestReady. Without the field the
// default, EnergyFull, stays.
void TestNotifications::Describe(Fields& fields) {
    if (const DataValue* id = fields.Take("mNotifToTest"))
        mNotifToTest = static_cast<eNotifToTest>(id->As<int>());
    OPERATION(Test);
}

// ChestReady goes through the save: the chest's remaining time is set to 15 seconds and the user
// data saved, and without user data nothing happens. The other choices hand over their number, 100
// for EnergyFull.
void TestNotifications::Test() const {
    if (mNotifToTest != eNotifToTest::ChestReady) {
        NotificationHelper::ScheduleNotificationTest(static_cast<int>(mNotifToTest));
    } else if (UserData_Global* save = GameManager::GetUserdata()) {
        save->mUserDataArcade->SetChestRemainingTimeSeconds(SECONDS_TO_TEST_CHEST);
        GameManager::SaveUserData(false, true);
    }
}

void brek_audio_test::Describe(Fields& fields) {
    fields.Operation("PlayJump", [] { AudioManager::PlaySound("Jump"); });
    fields.Operation("PlayCollectKey", [] { AudioManager::PlaySound("CollectKey"); });
    fields.Operation<std::string>("PlayMusic", [](const std::string& name) { AudioManager::PlayMusic(name); });
    fields.Operation("StopMusic", [] { AudioManager::StopMusic(AudioManager::DEFAULT_FADE_MS); });
}

void brek_load_save_buttons::TestDataContainer::ListKeys(Keys keys) {
    PersistentStorageBaseData::ListKeys(keys);
    keys("dataValue", dataValue);
}

void brek_load_save_buttons::Describe(Fields& fields) {
    using Self = brek_load_save_buttons;
    // Static, because the lambdas below keep references to its entries and are called after
    // Describe has returned.
    static constexpr std::pair<const char*, void (Self::*)()> ACTIONS[] = {
        {"IncreaseData", &Self::IncreaseData},
        {"SaveData", &Self::SaveData},
        {"LoadData", &Self::LoadData},
        {"ResetData", &Self::ResetData},
        {"ResetDataInMemory", &Self::ResetDataInMemory},
        {"GamesServiceInit", &Self::GamesServiceInit},
        {"GamesServiceSave", &Self::GamesServiceSave},
        {"GamesServiceLoad", &Self::GamesServiceLoad}};
    for (const auto& action : ACTIONS) {
        fields.Operation(action.first, [this, &action] {
            Log::Info("{} Called!", action.first);
            (this->*action.second)();
        });
    }
}

// Taken by value: OnStart passes mCurrentValue itself, and the copy keeps the move below from
// being a move onto itself. The value is stored before the label is looked up, so a missing label
// costs only the display.
void brek_load_save_buttons::SetValue(std::optional<std::string> value) {
    mCurrentValue = std::move(value);
    const SceneObject* label = GetObject().Find(VALUE_LABEL);
    if (!label)
        Log::Warning("Cannot find {} !", VALUE_LABEL);
    else if (auto* text = label->GetComponent<Text>())
        text->SetText(mCurrentValue ? "Current Value : " + *mCurrentValue : "Not initialized!");
    else
        Log::Warning("Cannot find text component !");
}

// Copies the text out, so the record need not outlive the call.
void brek_load_save_buttons::Take(const TestDataContainer* record) {
    SetValue(record ? std::optional(record->dataValue) : std::nullopt);
}

// A button that is missing or has no Control is passed over without a message.
void brek_load_save_buttons::SetUsable(std::string_view button, bool usable) const {
    const SceneObject* object = GetObject().Find(button);
    if (auto* control = object ? object->GetComponent<Control>() : nullptr)
        control->SetInteractable(usable);
}

// The first call gives "Start", later ones append a capital letter. The cast cuts off the
// fraction: a random value of 0.5 gives 65 + 12.5 = 77.5, which becomes 77, 'M'.
void brek_load_save_buttons::IncreaseData() {
    SetValue(mCurrentValue ? *mCurrentValue + static_cast<char>('A' + ('Z' - 'A') * Random().Value()) : "Start");
}

// The record has no way to say "unset", so after a save and a load the value counts as set, even
// if it was not before.
void brek_load_save_buttons::SaveData() {
    TestDataContainer record;
    record.dataValue = mCurrentValue.value_or("");
    PersistentStorage::SaveToLocal(SAVEGAME_NAME, MAJOR_VERSION, MINOR_VERSION, record);
}

// The loaded record lives until the end of this statement, long enough for Take to copy from it.
void brek_load_save_buttons::LoadData() {
    Take(PersistentStorage::LoadFromLocal<TestDataContainer>(SAVEGAME_NAME, MAJOR_VERSION).get());
}

// Deletes the file as well as the value in memory. ResetDataInMemory alone leaves the file, so
// LoadData can bring the value back.
void brek_load_save_buttons::ResetData() {
    PersistentStorage::Delete(SAVEGAME_NAME, MAJOR_VERSION);
    ResetDataInMemory();
}

// Success enables loading and saving and disables the login button. Failure does the reverse,
// which leaves the login open for another try.
void brek_load_save_buttons::GamesServiceInit() {
    const auto onAnswer = [self = Ref(this)](bool succeeded) {
        if (!self)
            return;
        self->SetUsable("LoadFromGamesService", succeeded);
        self->SetUsable("SaveFromGamesService", succeeded);
        self->SetUsable("LoginGamesService", !succeeded);
    };
    PersistentStorage::CloudAuthenticate(onAnswer, false);
}

void brek_load_save_buttons::GamesServiceSave() {
    SaveData();  // What goes up is the local file.
    TestDataContainer record;
    PersistentStorage::CloudSave(SAVEGAME_NAME, MAJOR_VERSION, record, nullptr);
}

// Clears the value first, so a text shown after the answer came from the cloud and not from
// memory. The success flag is ignored, since a null record already leads to "Not initialized!".
void brek_load_save_buttons::GamesServiceLoad() {
    ResetDataInMemory();
    PersistentStorage::CloudLoad<TestDataContainer>(SAVEGAME_NAME, MAJOR_VERSION,
                                                    [self = Ref(this)](bool, auto record) {
                                                        if (self)
                                                            self->Take(record.get());
                                                    });
}
