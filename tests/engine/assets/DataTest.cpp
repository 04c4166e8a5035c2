/*
 * Writes JSON resources into a temporary asset folder and checks how they become objects, assets,
 * curves and gradients. Templates and assets may build on a base and state only the differences,
 * and the names in them resolve to components, operations or other resources. Faulty input must
 * end in a null result, an exception or a single logged error that names the file and the place
 * within it.
 */
#include <gmock/gmock.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Probe.h"
#include "support/BareEngine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Data = BareEngine;

// An asset type whose Describe ties JSON keys to members of the same name. It is not registered,
// yet it can be loaded because Load<Snack> names the type itself.
struct Snack : Asset {
    void Describe(Fields& fields) override {
        FIELD(mPrice);
        FIELD(mGoesWith);
    }
    int mPrice = 0;
    std::shared_ptr<Snack> mGoesWith;
};

struct Cake : Snack {
    void Describe(Fields& fields) override {
        // Without this call the inherited fields would be unknown keys for a Cake.
        Snack::Describe(fields);
        FIELD(mLayers);
    }
    int mLayers = 0;
};
// Lets a file choose this class with "type": "Cake", even when the caller asks for a Snack.
REGISTER_ASSET(Cake);

TEST_F(Data, ATemplateStatesOnlyWhatDiffersFromItsBase) {
    WriteResource("Knob", R"({"components": {"Probe": {"mNumber": 1, "mMood": "Cross"}}, "children": {
        "Label": {"components": {"Probe": {"mFriend": "/"}}}, "Spare": {}}})");
    // "Ok/Label" changes a child that comes from the base, and null removes one. The label states
    // no layer, so it takes Interface from the panel above it.
    SceneObject& panel = Make(R"({"layer": "Interface", "components": {"Probe": {}}, "children": {
        "Ok": {"base": "Knob", "components": {"Probe": {"mNumber": 2, "mFriend": "/"}}},
        "Ok/Label": {"scale": 3},
        "Ok/Spare": null}})");

    const Probe* ok = panel.Find("Ok")->GetComponent<Probe>();
    const Probe* label = panel.Find("Ok/Label")->GetComponent<Probe>();
    EXPECT_EQ(ok->mNumber, 2);
    EXPECT_EQ(ok->mMood, Probe::Mood::Cross);
    EXPECT_EQ(ok->mFriend.Get(), panel.GetComponent<Probe>()) << "/ is the top of the file that says it";
    EXPECT_EQ(label->mFriend.Get(), ok) << "also in a base";
    EXPECT_EQ(label->GetTransform().LocalScale(), Vec3(3));
    EXPECT_EQ(label->GetObject().GetLayer(), Layer::Interface);
    EXPECT_EQ(panel.Find("Ok/Spare"), nullptr);
}

TEST_F(Data, BindingsCallOperationsWithTheirOwnOrTheEventsArgument) {
    // The quoted argument contains brackets and a colon, which must not end it early.
    // "A:SetNumber" brings no argument and so passes on the number sent with the event.
    SceneObject& top = Make(R"json({"components": {"Probe": {
        "mOnPoke": ["A:Tell(\"a (b): c\")", "A:Probe#2.SetNumber(4)", "A:SetActive(false)"], "mOnValue": "A:SetNumber"}},
        "children": {"A": {"components": {"Probe": {"enabled": false}, "Probe#2": {"enabled": false}}}}})json");
    // The order is the top object's Probe first, then the two on A, with Probe#2 last.
    const auto probes = top.GetComponentsInChildren<Probe>();
    Probe::TakeDiary();
    probes[0]->mOnPoke.Send();
    probes[0]->mOnValue.Send(2.5f);
    EXPECT_EQ(Probe::TakeDiary(), "A.a (b): c");
    EXPECT_EQ(probes[1]->mNumber, 2.5f);
    EXPECT_EQ(probes[2]->mNumber, 4);
    EXPECT_FALSE(top.Find("A")->IsActive());

    top.Find("A")->Destroy();
    RunFrames();
    // Destroying A may itself write to the diary, so it is emptied before the binding to the lost
    // object is sent.
    Probe::TakeDiary();
    probes[0]->mOnPoke.Send();
    EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(Data, AMistakeNamesItsFileAndPlace) {
    WriteResource("Ring", R"({"children": {"Inner": {"base": "Bad0"}}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"base": "Ring"})", "Ring.json at /children/Inner/base: \"Bad0\" is built on itself"},
        {"{\n\"scale\": 1,,}", ".json: parse error at line 2"},
        {R"({"children": {"A": {}, "A": {}}})", ".json: the key \"A\" appears twice"},
        {R"({"base": "Nothing"})", ".json at /base: there is no resource \"Nothing\""},
        {R"({"positon": 1})", ".json at /positon: an object has no such key"},
        {R"({"position": [1, 2]})", ".json at /position: expected 3 numbers"},
        {R"({"children": {"A/B": {}}})", ".json at /children/A/B: there is no child \"A\""},
        {R"({"components": {"Prob": {}}})", ".json at /components/Prob: there is no such component"},
        {R"({"components": {"Probe": {"mNumbr": 1}}})", "/Probe/mNumbr: there is no such field"},
        {R"({"components": {"Probe": {"mNumber": "1"}}})", "/Probe/mNumber: expected a number"},
        {R"({"components": {"Probe": {"mMood": "Sad"}}})", "/Probe/mMood: \"Sad\" is not one of the choices"},
        {R"({"components": {"Probe": {"mFriend": "A"}}})", "/Probe/mFriend: there is no object \"A\""},
        {R"({"components": {"Probe": {"mFriend": "A"}}, "children": {"A": {}}})", "/mFriend: \"A\" has no component"},
        {R"({"components": {"Probe": {"mTemplate": "../Resources/Ring"}}})", "/mTemplate: there is no resource"},
        {R"({"components": {"Probe": {"mOnPoke": [":Shout"]}}})", "has no operation Shout"},
        {R"({"components": {"Probe": {"mOnPoke": [":Tell"]}}})", "/mOnPoke/0: Tell needs an argument"},
    };
    int number = 0;
    for (const auto& [json, complaint] : cases) {
        const std::string name = fmt::format("Bad{}", number++);
        WriteResource(name, json);
        mLog.Clear();
        const auto file = Resources::Load<Template>(name);
        // A mistake may surface while loading or only while instantiating; either counts.
        EXPECT_TRUE(!file || !file->Instantiate()) << json;
        // ElementsAre with one matcher demands exactly one error, so a mistake must not set off
        // follow-up messages.
        EXPECT_THAT(mLog.Errors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(complaint))));
    }
    EXPECT_EQ(Probe::TakeDiary(), "") << "nothing of a faulty template comes to life";
}

TEST_F(Data, AssetsAreSharedAndCanHaveBasesAndTypes) {
    WriteResource("Food/Cake", R"({"type": "Cake", "mPrice": 5, "mLayers": 2})");
    // No type is given here; it comes from the base, as does the price of 5.
    WriteResource("Food/Big/Cake", R"({"base": "Food/Cake", "mLayers": 9, "mGoesWith": "Food/Cake"})");
    auto big = std::dynamic_pointer_cast<Cake>(Resources::Load<Snack>("Food/Big/Cake"));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->mPrice, 5);
    EXPECT_EQ(big->mLayers, 9);
    EXPECT_EQ(big->mGoesWith, Resources::Load<Snack>("Food/Cake"));
    EXPECT_THAT(Resources::List("Food"), ElementsAre("Big/Cake", "Cake"));

    // A weak pointer, so that the test itself does not keep the small cake alive. Once big is
    // dropped, a single ReleaseUnused must free the big cake and also the small one that it held.
    const std::weak_ptr<Snack> small = big->mGoesWith;
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<Snack>("Food/Big/Cake"), big);
    big.reset();
    Resources::ReleaseUnused();
    EXPECT_TRUE(small.expired());
}

TEST_F(Data, RingsOfAssetsAreRefused) {
    WriteResource("A", R"({"base": "B"})");
    WriteResource("B", R"({"base": "A"})");
    WriteResource("C", R"({"mGoesWith": {"mGoesWith": "C"}})");
    // The second load runs only because the first one yields null, which also fixes the order of
    // the two errors.
    EXPECT_FALSE(Resources::Load<Snack>("A") || Resources::Load<Snack>("C"));
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("B.json at /base"), HasSubstr("C.json at /mGoesWith/mGoesWith")));
}

TEST_F(Data, AResourceNameCannotLeaveItsFolder) {
    // The file really exists, one level above Resources, so a refusal cannot be mistaken for a
    // missing file.
    const std::filesystem::path secret = mAssets.Write("Secret.txt", "hush");
    mAssets.Write("Resources/Open.txt", "hello");
    EXPECT_EQ(Resources::LoadText("Open"), "hello");
    // The explicit length 9 keeps the zero character after the 8 of "Open.txt"; without it the
    // string would end there and lose the point of the case.
    for (const std::string& name : {std::string("../Secret"), std::string("x/../../Secret"), std::string("..\\Secret"),
                                    (mAssets / "Secret").string(), std::string("Open.txt\0", 9)})
        EXPECT_FALSE(Resources::LoadText(name)) << name;
    EXPECT_TRUE(Resources::List("..").empty());
}

TEST(Curves, PassThroughTheirKeysWithoutOvershooting) {
    const auto read = [](const char* json) { return DataValue::Parse("Curve.json", json); };
    EXPECT_FLOAT_EQ(read("[[0, 0], [2, 4]]").As<Curve>().Evaluate(0.5f), 1);
    // The third number of a key is its slope. Both end values are 0, and slopes of 4 and -4 add
    // 4/8 each in the middle, which makes 1.
    EXPECT_FLOAT_EQ(read("[[0, 0, 4], [1, 0, -4]]").As<Curve>().Evaluate(0.5f), 1);

    const auto plateau = read("[[0, 0], [0.1, 1], [1, 1.01], [2, 0]]").As<Curve>();
    // The times run past both ends, so the curve has to stay within its keys' range there too. The
    // highest key is 1.01, and the extra 0.0001 allows for rounding.
    for (float time = -1; time < 3; time += 0.01f)
        ASSERT_THAT(plateau.Evaluate(time), testing::AllOf(testing::Ge(0), testing::Le(1.0101f))) << time;
    EXPECT_THROW(read("[[1, 0], [0, 1]]").As<Curve>(), DataError);

    // Six digits mean an opaque colour, and 0.75 lies midway between the keys, so alpha is halfway
    // from 1 to 0 like the other channels.
    EXPECT_EQ(read(R"([[0.5, "#000000"], [1, "#ffffff00"]])").As<Gradient>().Evaluate(0.75f), (Color{.5, .5, .5, .5}));
}

}  // namespace
