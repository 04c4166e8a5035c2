/*
 * Stores settings and configuration in a temporary data folder and reads them back. Settings go
 * through one store that is saved and loaded again, with damaged files and failing writes in
 * between. Configuration is layered: shipped values are loaded first and the data folder's file
 * may replace them.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace {

struct Settings : testing::Test {
    Settings() { platform.OpenDataFolder(folder.Path()); }

    // Must stay declared before the platform, which works inside this folder until it is
    // destroyed.
    TempFolder folder;
    Platform platform;
    SettingsStore& store = platform.settings;
};

TEST_F(Settings, ValuesComeBackWithTheirKind) {
    store.SetInt("int", -7);
    // 2^62 + 1 has no exact double, so a detour through one would lose the final 1.
    store.SetInt64("stamp", (1LL << 62) + 1);
    store.SetFloat("whole", 2);
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("nan", NAN);
    store.SetString("name", "Ёж \"1\"\n");
    // This byte is not valid UTF-8. It must not make the save fail; what it reads back as is left
    // open.
    store.SetString("broken", "\xff");
    ASSERT_TRUE(store.Save());

    store.Load();
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetInt64("stamp"), (1LL << 62) + 1);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "Ёж \"1\"\n");
    EXPECT_FALSE(store.HasKey("nan"));
    // A value of another kind counts as missing: "whole" was stored as a float, so asking for an
    // int gives the fallback 42.
    for (const char* key : {"stamp", "whole", "name", "missing"})
        EXPECT_EQ(store.GetInt(key, 42), 42) << key;
}

TEST_F(Settings, ADamagedStoreIsSetAside) {
    // One bad entry condemns the whole file: "a" is lost even where it is well formed and "b" is
    // at fault. 1e300 is valid JSON but too large for a float.
    for (const char* text : {"", "{\"a\": 1, \"b\"", "[1]", "{\"a\": 1, \"b\": [2]}", "{\"a\": 1e300}"}) {
        folder.Write(SettingsStore::FILE_NAME, text);
        store.Load();
        EXPECT_FALSE(store.HasKey("a")) << text;
        EXPECT_FALSE(platform.files.Exists(SettingsStore::FILE_NAME)) << text;
        EXPECT_EQ(platform.files.ReadText(SettingsStore::DAMAGED_FILE_NAME), text);
    }
}

TEST_F(Settings, AFailedSaveIsMadeUpForByTheNext) {
    store.SetInt("a", 1);
    platform.files.Sabotage([](auto...) { return ENOSPC; });
    EXPECT_FALSE(store.Save());
    platform.files.Sabotage({});
    // Nothing was set since the failure, so the store must still know that it has something to
    // write.
    EXPECT_TRUE(store.Save());
    store.Load();
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(Settings, TheDataFolderOverridesOnlyTheConfigurationItGetsRight) {
    folder.Write("assets/config.json", R"({"scores": {"address": "", "timeout": 10}, "ads": true})");
    const Files assets(folder / "assets");
    Configuration& configuration = platform.configuration;

    // The timeout has the wrong type, so the shipped 10 stays, while the address beside it is
    // taken.
    folder.Write("config.json", R"({"scores": {"address": "here", "timeout": "soon"}, "typo": 1})");
    configuration.Load(assets, platform.files);
    EXPECT_EQ(configuration.Text("scores.address"), "here");
    EXPECT_EQ(configuration.Number("scores.timeout"), 10);
    EXPECT_EQ(configuration.Number("typo"), 0);

    folder.Write("config.json", R"({"ads": false,)");
    configuration.Load(assets, platform.files);
    EXPECT_TRUE(configuration.Flag("ads"));
    // The same malformed file is now passed as the shipped configuration, where it is an error and
    // not merely ignored.
    EXPECT_THROW(configuration.Load(platform.files, Files()), FileError);
}

}  // namespace
