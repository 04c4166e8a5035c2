/*
 * Builds a small scene of buttons and taps them by name, to see that one that is covered, hidden
 * or off screen is refused with the reason.
 */
#include <gmock/gmock.h>

#include "support/TestGame.h"

TEST(Drive, TapsOnlyWhatAPlayerCouldPress) {
    TestGame game;
    // The raw string needs its "json" delimiter: the onClick text holds a bracket followed by a
    // quote, which would end a plain one.
    game.WriteAsset("Scenes/Buttons.json", R"json({"children": {"Canvas": {"components": {"Canvas": {}}, "children": {
        "Lamp": {"active": false},
        "Under": {"children": {"Ok": {"components": {"UiRect": {"size": 200}, "Button": {}}}}},
        "Over": {"children": {"Ok": {"components": {"UiRect": {"size": 300},
                                                    "Button": {"onClick": ["/Canvas/Lamp:SetActive(true)"]}}}}},
        "Hidden": {"active": false, "components": {"Button": {}}},
        "Far": {"components": {"UiRect": {"size": 200, "at": [5000, 0]}, "Button": {}}}}}}})json");
    game.LoadScene("Buttons");

    // "k" ends "Ok" but must not find it.
    const std::pair<const char*, const char*> cases[] = {
        {"Under/Ok", "covered by Canvas/Over/Ok"}, {"Hidden", "is hidden"}, {"Far", "off screen"}, {"k", "no object"}};
    for (const auto& [name, reason] : cases) {
        const auto tap = [&game, name = name] { game.Tap(name); };
        EXPECT_THAT(tap, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
    EXPECT_FALSE(game.Find("Lamp").IsActive());
    // Two buttons are called Ok; the lamp shows that the tap went to the one on top.
    game.Tap("Ok");
    EXPECT_TRUE(game.Find("Lamp").IsActive());
}
