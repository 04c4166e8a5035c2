/*
 * Declares components that expose notifications, sounds and a test save record as operations to
 * call by hand. The save component holds one optional text, which its actions change, store, fetch
 * or clear, and each change goes through SetValue so that the label follows.
 */
#pragma once

#include <optional>
#include <string>

#include "core/saves/PersistentStorageBaseData.h"
#include "engine/scene/Component.h"

// Buttons that try a service by hand.

class TestNotifications : public Component {
public:
    enum class eNotifToTest { EnergyFull = 100, NoActivity = 101, ChestReady = 107 };  ///< Their ids.

    void Describe(Fields& fields) override;
    void Test() const;

private:
    eNotifToTest mNotifToTest = eNotifToTest::EnergyFull;
};

class brek_audio_test : public Component {
public:
    void Describe(Fields& fields) override;
};

/// Takes one text to a local file and to the cloud, and back.
class brek_load_save_buttons : public Component {
public:
    static constexpr const char* SAVEGAME_NAME = "saveTest";
    static constexpr int MAJOR_VERSION = 1;
    static constexpr int MINOR_VERSION = 1;

    struct TestDataContainer : PersistentStorageBaseData {
        TestDataContainer() = default;
        // Reads in this constructor's body, where dataValue already exists and ListKeys resolves
        // to the override below. In the base's constructor neither would hold yet.
        explicit TestDataContainer(const NodeRootLink& info) { ReadKeys(info); }
        void ListKeys(Keys keys) override;

        std::string dataValue;
    };

    void Describe(Fields& fields) override;
    void OnStart() override { SetValue(mCurrentValue); }

private:
    void IncreaseData();
    void SaveData();
    void LoadData();
    void ResetData();
    void ResetDataInMemory() { SetValue(std::nullopt); }
    void GamesServiceInit();
    void GamesServiceSave();
    void GamesServiceLoad();

    void SetValue(std::optional<std::string> value);
    void Take(const TestDataContainer* record);
    void SetUsable(std::string_view button, bool usable) const;

    // Unset is a state of its own, shown as "Not initialized!", and differs from a text that is
    // set but empty.
    std::optional<std::string> mCurrentValue;
};
