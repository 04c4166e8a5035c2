/*
 * Runs a small form in a whole test game and checks that its controls react to taps and typing,
 * and that the mouse and keyboard are given back once it is disabled.
 */
#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/input/Pointers.h"
#include "support/TestGame.h"

namespace {

struct Form : Component {
    void OnGui() override {
        // The area needs a name: an unnamed temporary would be gone before the controls below are
        // drawn.
        const Gui::Area area("Form", {{0, 0}, {200, 400}});
        clicks += Gui::Button("Go");
        Gui::Toggle("Lit", lit);
        Gui::TextField("Count", count, Gui::Characters::Digits);
    }

    int clicks = 0;
    bool lit = false;
    std::string count = "7";
};

TEST(Gui, TakesTheMouseAndTheKeyboardOnlyWhileItShows) {
    TestGame game;
    Form& form = SceneObject::Create("Form").AddComponent<Form>();
    game.Frames(3);

    game.Tap("Go");
    game.Tap("Lit");
    game.Tap("Count");
    game.Frames(2);
    // The digits filter drops the "a", and the typed text replaces the old "7" rather than
    // following it.
    game.Type("1a2");
    EXPECT_EQ(form.clicks, 1);
    EXPECT_TRUE(form.lit);
    EXPECT_EQ(form.count, "12");
    EXPECT_TRUE(Gui::IsTyping());
    EXPECT_TRUE(Pointers::IsOverUi());

    // Samples one pixel of the button; strong blue there means that it is drawn.
    const auto cornerOfButton = [] { return Rendering::Capture().value().At(20, 945); };
    EXPECT_GT(cornerOfButton().b, 200);

    form.SetEnabled(false);
    game.Frames();
    EXPECT_FALSE(Gui::IsTyping());
    EXPECT_FALSE(Pointers::IsOverUi());
    EXPECT_LT(cornerOfButton().b, 200);
}

}  // namespace
