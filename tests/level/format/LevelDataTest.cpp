/*
 * Checks the level file format without running a game: reading, validating, writing back, turning
 * and mirroring, and the records attached to cells. Read parses text into a LevelData, ErrorOf
 * also validates it and returns the message, and Edited changes one value in a complete sample
 * level. Since the sample itself passes validation, an error after an edit comes from that edit.
 * The record tests share a static id counter, so the one that checks ids sets it first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "level/format/LevelData.h"
#include "support/LevelMutator.h"
#include "support/LevelSketch.h"

using testing::HasSubstr;

namespace {

LevelData Read(std::string_view text, bool assignSpawnExit = false) {
    return LevelData::FromJson(ParseLevelJson(text), assignSpawnExit);
}

// An empty result means that the level is valid. Only LevelFileError is caught, so any other
// exception fails the calling test.
std::string ErrorOf(std::string_view text) {
    try {
        Read(text).Validate();
        return "";
    } catch (const LevelFileError& error) {
        return error.what();
    }
}

// The value is JSON text, so a string needs its own quotes inside it. A key that is absent from
// the sample is added.
std::string Edited(const char* pointer, const char* value) {
    LevelJson json = ParseLevelJson(LEVEL_WITH_EVERYTHING);
    json[LevelJson::json_pointer(pointer)] = LevelJson::parse(value);
    return json.dump();
}

}  // namespace

TEST(LevelData, IsWrittenBackKeyForKey) {
    EXPECT_EQ(ErrorOf(LEVEL_WITH_EVERYTHING), "");
    EXPECT_EQ(Read(LEVEL_WITH_EVERYTHING).ToJson().dump(), LEVEL_WITH_EVERYTHING);
}

TEST(LevelData, DefaultsAndUnknownThingsAreLeftOut) {
    // Fractions are cut towards zero: -2.9 becomes -2 and 1.9 becomes 1. Of the three collectibles
    // only the one of type 1 survives, and values equal to their default, like the unknown key
    // "what", are not written.
    const LevelData level = Read(R"({"spawn":{"id":1},"exit":{"id":2},"ta":false,"taot":0,"iWeight":-2.9,"what":1,
        "cells":[{"o":0,"flavour":-1,"theme":"Default"}],"collectibles":[{"type":2},{},{"type":1,"x":1.9}],
        "enviro":[{}]})");
    EXPECT_EQ(level.ToJson().dump(),
              R"({"sX":0,"sY":0,"sZ":0,"minMove":-1,"spawn":{"type":6,"id":1,"x":0,"y":0,"z":0},)"
              R"("exit":{"type":5,"id":2,"x":0,"y":0,"z":0},"iWeight":-2,"cells":[{"x":0,"y":0,"z":0}],)"
              R"("collectibles":[{"type":1,"x":1,"y":0,"z":0}],)"
              R"("enviro":[{"x":0,"y":0,"z":0,"rx":0,"ry":0,"rz":0,"sx":1,"sy":1,"sz":1,"type":""}],"daj":false})");
    // A file without "cells" leaves the list unset, which differs from an empty list.
    EXPECT_FALSE(Read("{}").mCellDatas);
}

TEST(LevelData, SpawnAndExitJoinTheirCellsOnlyWhenAsked) {
    EXPECT_FALSE(Read(LEVEL_WITH_EVERYTHING).Cells()[0].mProperties);
    const LevelData level = Read(LEVEL_WITH_EVERYTHING, true);
    // Compares addresses: the cell holds the same record as the level's spawn, not a copy.
    EXPECT_EQ(level.Cells()[0].GetProperty<CellPropertySpawnData>(), level.mSpawn.get());
    EXPECT_EQ(level.Cells()[1].GetPrefabName(), 32);
}

TEST(LevelData, ABadFileSaysWhatIsWrong) {
    const struct {
        // The sample is 4 wide, so x runs from 0 to 3 and a cell at 4 lies outside. The expected
        // texts are fragments, so the wording around them may change.
        const char *pointer, *value, *error;
    } cases[] = {{"/sX", "0", "size (0, 2, 4)"},
                 {"/sY", "2000000000", "size"},
                 {"/sZ", "1e12", "\"sZ\" must be a smaller number"},
                 {"/taot", "1e99", "\"taot\""},
                 {"/daj", "1", "\"daj\" must be true or false"},
                 {"/cells", "{}", "\"cells\" must be an array"},
                 {"/cells/2", "7", "must be an object"},
                 {"/cells/2/x", "4", "cell at (4, 0, 0) lies outside"},
                 {"/cells/2/x", "0", "two cells at (0, 0, 0)"},
                 {"/cells/2/p/0", "{}", "no \"type\""},
                 {"/cells/2/p/0/type", "17", "unknown type 17"},
                 {"/cells/7/p/0/bumpDist", "-1", "distance -1"},
                 {"/cells/8/p/0/dir", "4", "direction 4"},
                 {"/spawn/y", "1", "no cell under the spawn"},
                 {"/exit/z", "-1", "exit at (3, 1, -1) lies outside"},
                 {"/collectibles/0/y", "2", "collectible at"},
                 {"/theme", "\"../../UI\"", "out of its folder"},
                 {"/cells/1/theme", "\"/etc\"", "out of its folder"},
                 {"/enviro/0/type", "\"../Cell\"", "out of its folder"},
                 {"/enviro/0/x", "1e30", "scenery \"Wood/Tree\""}};
    for (const auto& [pointer, value, error] : cases)
        EXPECT_THAT(ErrorOf(Edited(pointer, value)), HasSubstr(error)) << pointer << " = " << value;

    EXPECT_THAT(ErrorOf(R"({"sX":1,"sY":1,"sZ":1,"cells":[{}]})"), HasSubstr("no spawn"));
    // Nesting this deep has to end in an ordinary error; a parser that recursed into each bracket
    // could exhaust the stack.
    EXPECT_THAT(ErrorOf("{\"a\":" + std::string(100'000, '[')), HasSubstr("nested"));
}

TEST(LevelData, DamagedFilesGiveALevelOrAnError) {
    std::mt19937 random(1);
    int sound = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = MutateLevel(LEVEL_WITH_EVERYTHING, random);
        if (!ErrorOf(text).empty())
            continue;
        ++sound;
        const std::string written = Read(text).ToJson().dump();
        // The damaged text may hold things that are dropped on reading, so it is not compared
        // itself. What was written once must come out identical when read and written again.
        ASSERT_EQ(Read(written).ToJson().dump(), written) << text;
    }
    EXPECT_GT(sound, 100);
}

TEST(LevelData, TurnsAndMirrorsMoveEverythingAndTurnTheArrows) {
    using enum GridDirection;
    // The sketch is 3 x 1 x 2 with the spawn at (0, 0, 0), the exit at (2, 0, 1) and an arrow
    // pointing forward. Rotate(true) takes (x, z) to (z, 2 - x), so the exit lands on (1, 0) and
    // the arrow points right. MirrorX leaves a forward arrow as it is.
    const struct {
        void (*change)(LevelData&);
        Int3 size, spawn, exit;
        GridDirection arrow;
    } cases[] = {{[](LevelData& level) { level.Rotate(true); }, {2, 1, 3}, {0, 0, 2}, {1, 0, 0}, right},
                 {[](LevelData& level) { level.Rotate(false); }, {2, 1, 3}, {1, 0, 0}, {0, 0, 2}, left},
                 {[](LevelData& level) { level.MirrorX(); }, {3, 1, 2}, {2, 0, 0}, {0, 0, 1}, forward},
                 {[](LevelData& level) { level.MirrorZ(); }, {3, 1, 2}, {0, 0, 1}, {2, 0, 0}, backward}};
    for (const auto& [change, size, spawn, exit, arrow] : cases) {
        LevelData level = LevelSketch({". . E^k", "S . ."}).mData;
        // A default item lies at the origin, like the spawn, so it must end up wherever the spawn
        // does.
        level.mEnvironmentItems = {EnvironmentItemData{}};
        change(level);
        EXPECT_EQ(level.mSize, size);
        EXPECT_EQ(level.mSpawn->mPos, spawn);
        EXPECT_EQ(level.Scenery()[0].mPos, Vec3(spawn));
        EXPECT_THAT((std::vector{level.mExit->mPos, level.Cells()[0].mPos, level.Collectibles()[0].mPos}),
                    testing::Each(exit));
        EXPECT_EQ(level.Cells()[0].GetProperty<CellPropertyDirectionalBumperData>()->mDirection, arrow);
    }
}

TEST(CellPropertyData, TimersAreReadOnlyBehindTheirFlagAndShiftedByTheStartDelay) {
    CellPropertySpikesData spikes;
    // The base delay is computed, not read: 2 + 0.5 = 2.5, and the 9 is ignored. There is no
    // "autoDeactivate" flag, so its delay of 5 is ignored too and the default of 1 gives 1 + 0.5 =
    // 1.5.
    spikes.Read(ParseLevelJson(R"({"autoActivate":true,"autoActivateDelay":2,"autoActivateBaseDelay":9,
                                   "autoDeactivateDelay":5,"startDelay":0.5})"));
    EXPECT_EQ(spikes.mAutoActivateBaseDelay, 2.5f);
    EXPECT_EQ(spikes.mAutoDeactivateDelay, 1);
    EXPECT_EQ(spikes.mAutoDeactivateBaseDelay, 1.5f);
}

TEST(CellPropertyData, EveryRecordUsesUpAnIdUnlessItIsAPreservingCopy) {
    // Reading uses up id 40 although the file's 7 replaces it, the preserving copy takes none, the
    // other copy gets 41 and the new record 42.
    CellPropertyData::sPropertyCount = 40;
    const auto read = CellPropertyData::FromJson(ParseLevelJson(R"({"type":15,"id":7,"bumpDist":5,"dir":3})"));
    EXPECT_EQ(read->Copy(true)->ToJson(), read->ToJson());
    EXPECT_EQ(read->Copy(false)->ToJson().dump(), R"({"type":15,"id":41,"bumpDist":5,"dir":3})");
    EXPECT_EQ(CellPropertyIceData().mId, 42);
}

TEST(CellPropertyData, LinksAreAddedOnceAndRemovedAgain) {
    CellPropertySwitchToggleData toggle;
    const CellPropertyDoorData door;
    toggle.AddLink(&door);
    toggle.AddLink(&door);
    toggle.AddLink(nullptr);
    // The copy is made while the link exists and must keep it when the original drops its own.
    const auto copy = toggle.Copy(false);
    toggle.AddOrRemoveLink(&door);
    EXPECT_THAT(toggle.mLinkedSwitchData, testing::IsEmpty());
    EXPECT_THAT(*copy->GetLinkedCells(), testing::ElementsAre(SwitchLinkData{door.mId, false}));
}
