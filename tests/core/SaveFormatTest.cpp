/*
 * Pins the binary save format from three sides: the exact bytes and keys written, the values that
 * come back, and the files that must be refused. FileOf turns a lambda into a file through the
 * same data2bin that real saves use, so a test can write contents that a real save would not have.
 * SaveFrom reads a file as a full save and gives null when it is refused, while ImportFromBinary
 * stops at the node tree. Tests that alter bytes set the checksum again when they want to reach
 * the checks behind it.
 */
#include <gmock/gmock.h>

#include "core/saves/PersistentStorage.h"
#include "core/serializer/BinaryExport_v1.h"
#include "core/serializer/BinaryFormat.h"
#include "engine/math/Random.h"
#include "platform/Log.h"
#include "support/CoreGame.h"

using namespace BinarySerializer;
using testing::ElementsAre;

namespace {

using Fill = std::function<void(NodeRootLink&)>;

// Lets the stored lambda play the part of GetObjectData, so each test chooses its own keys and
// types.
struct AnyRecord : IBinarySerialiazable {
    explicit AnyRecord(Fill fill) : mFill(std::move(fill)) {}
    void GetObjectData(NodeRootLink& info) override { mFill(info); }

    Fill mFill;
};

// The lambda runs inside this call, so it may capture the caller's locals by reference.
Bytes FileOf(Fill fill) {
    AnyRecord record(std::move(fill));
    return PersistentStorage::data2bin(record);
}

Bytes SmallFile() {
    return FileOf([](NodeRootLink& info) {
        info.AddValue("a", 5);
        info.AddValue("b", true);
    });
}

std::unique_ptr<UserData_Global> SaveFrom(const Bytes& file) {
    return PersistentStorage::bin2data<UserData_Global>(file);
}

// Makes a few random faults: cutting the end off, removing, adding or replacing a byte,
// overwriting up to four with 0xFF, or flipping a bit. The place is dereferenced, so this relies
// on Range leaving out its upper bound. It also has to be drawn anew for each fault, because erase
// and insert invalidate iterators.
void Damage(Bytes& file, RandomStream& random) {
    for (int faults = random.Range(1, 4); faults > 0 && !file.empty(); --faults) {
        const auto place = file.begin() + random.Range(0, static_cast<int>(file.size()));
        switch (random.Range(0, 8)) {
            case 0: file.erase(place, file.end()); break;
            case 1: file.erase(place); break;
            case 2: file.insert(place, static_cast<uint8_t>(random.Bits())); break;
            case 3: std::fill(place, place + std::min<ptrdiff_t>(4, file.end() - place), 0xFF); break;
            case 4: *place = static_cast<uint8_t>(random.Bits()); break;
            // Takes the draws 5 to 7 as well, so a flipped bit is the commonest fault.
            default: *place ^= 1 << random.Range(0, 8);
        }
    }
    // With a matching checksum the damage gets past that first test and reaches the parser. A file
    // too short for the header fields is left as it is.
    if (file.size() >= BinaryHeader::OFFSET_STRINGS_AT)
        BinaryExport_v1::SetChecksum(file);
}

TEST(SaveFormat, WritesTheKnownBytes) {
    const Bytes expected{0x01, 0, 0, 0, 0xF2, 0x0F, 0x87, 0x10, 0x26, 0,    0, 0,    2,   0,    0,   0,
                         1,    0, 0, 0, 0,    0,    0,    0,                                             // header
                         0x10, 0, 0, 0, 0x02, 0,    0x81, 0x01, 0x05, 0x01, 0, 0x08, 0,   0x01, 0,   0,  // nodes
                         0x34, 0, 0, 0, 0x35, 0,    0,    0,    0x36, 0,    0, 0,    'a', 'b',  0x01};
    ASSERT_EQ(expected.size(), 55u);
    EXPECT_EQ(SmallFile(), expected);
    EXPECT_EQ(SeriaLizer::ImportFromBinary(expected)->ExportAsJson(true), "\n{\n \"a\" : 5,\n \"b\" : true\n}");
}

TEST(SaveFormat, IntegersTakeTheFewestBytesAndComeBack) {
    const struct {
        int64_t value;
        int bytes;
    } cases[] = {{0, 0},
                 {-1, 0},
                 {1, 1},
                 {255, 1},
                 {-2, 1},
                 {-255, 1},
                 {256, 2},
                 {65535, 2},
                 {-256, 2},
                 {-65535, 2},
                 {65536, 4},
                 {-65536, 4},
                 {0xFFFFFFFFll, 4},
                 {-0xFFFFFFFFll, 4},
                 {1ll << 32, 8},
                 {-(1ll << 32), 8},
                 {INT64_MAX, 8},
                 {INT64_MIN, 8}};
    for (const auto& each : cases) {
        const Bytes file = FileOf([&](NodeRootLink& info) { info.AddValue("a", each.value); });
        // The string table follows the value, so its offset shows the value's size: 32 for 0 and
        // -1, 33 for 255, 40 for INT64_MAX. One byte of the offset is enough for these. The sign
        // costs no room, as -255 fits in one byte just like 255.
        EXPECT_EQ(file[BinaryHeader::OFFSET_STRINGS_AT], 32 + each.bytes) << each.value;
        EXPECT_EQ(SeriaLizer::ImportFromBinary(file)->Root().mFirst->mChild->mFirst->GetInt64(), each.value);
    }
}

// Keys are how a value is found again, so a renamed or moved key shows up here as a changed text.
TEST(SaveFormat, AFullSaveHasItsKeysInOrder) {
    const Bytes file = PersistentStorage::data2bin(*FullSave(1));
    EXPECT_EQ(SeriaLizer::ImportFromBinary(file)->ExportAsJson(false),
              R"({"_a":0,"_b":5250095186427387904,"_c":0,"a":"Ada","b":true,"c":true,"e":{"Ice"},"f":{"hello","bye"},)"
              R"("g":{"Main"},"h":{{"a":"Region0","b":true,"c":true,"d":{{"a":"level0","b":true,"c":true,"d":2,)"
              R"("e":14,"f":1,"g":12345,"h":7,"i":300,"j":90000,"k":true,"l":true}}}},)"
              R"("i":{{"a":"hat","b":true,"c":true,"d":6}},"j":"Main","k":"A","l":"A2","m":3,"n":5000000000,"o":-5,)"
              R"("p":true,"q":true,"s":11,"t":12,"u":{"a":{"key","value"}},"v":true,"w":{"product"},)"
              R"("x":{"a":2,"b":500,"c":21,"d":22,"e":23,"f":24,"g":25,"h":26,"i":27,"j":true},"y":"me",)"
              R"("0":{"a":"global","b":{{"a":900,"b":3,"c":"hat","d":2,"e":31,"f":true}},)"
              R"("c":{{"a":3,"c":{{"a":"id","b":"Зоя","c":"platform","d":"cap","e":"NL","f":1200,"g":4}}}}},)"
              R"("1":true,"2":true,"3":13,"4":"FR","5":10203,"6":true})");
}

TEST(SaveFormat, AFullSaveLargerThanThePoolsComesBackEqual) {
    const Bytes file = PersistentStorage::data2bin(*FullSave(900));
    const auto save = SaveFrom(file);
    ASSERT_TRUE(save);
    // Writing the loaded save again compares all that the format stores without naming each
    // member.
    EXPECT_EQ(PersistentStorage::data2bin(*save), file);
    const auto& table = save->mLeaderboard_Global->mMapCacheLeaderBoardLeague.at(3);
    // The parent pointer is not in the file, so reading must set it to the new table.
    EXPECT_EQ(table->mListScores.at(0)->mParent, table.get());
}

TEST(SaveFormat, KeysThatAreMissingMistypedOrEmptyKeepTheirDefaults) {
    AnyRecord empty([](NodeRootLink&) {});
    UserData_InventoryItem item("hat", 1);
    LogCapture log;
    const auto save = SaveFrom(FileOf([&](NodeRootLink& info) {
        info.AddValue("m", int64_t{1});
        info.AddValue("h", 1);
        info.AddValue("0", "text");
        info.AddValue("x", &empty);
        // The item without any keys is dropped on reading, and only the hat remains.
        info.AddArray("i", std::vector<IBinarySerialiazable*>{&empty, &item});
        info.AddValue("z", 1);
        // A sound value after the faulty ones must still be read, so one bad key does not cost the
        // player the rest.
        info.AddValue("o", 40);
    }));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->mCurrentEnergy, 5);
    EXPECT_EQ(save->mLeaderboard_Global->mId, "global");
    EXPECT_EQ(save->mUserDataArcade->mMaxChestAmount, 4);
    EXPECT_EQ(save->mInventory.size(), 1u);
    EXPECT_EQ(save->mCurrencyAmount, 40);
    // The file has no id, so one is made up on reading, and only its length can be foretold.
    EXPECT_EQ(save->mUserVantrelUniqueID.size(), 36u);
    EXPECT_FALSE(save->mArcadeLeaderboardFixChecked);
    EXPECT_THAT(log.Errors(), ElementsAre("Deseria: getting Array on a non Array Object", "Error deserializing",
                                          "Deseria: getting int32 on a non int32 Object"));
}

TEST(SaveFormat, RefusesAChangedByteAndWhatLeadsOutsideTheFile) {
    for (size_t place = 0; place < SmallFile().size(); ++place) {
        Bytes file = SmallFile();
        // The checksum is left alone here, so a single flipped bit anywhere, the header included,
        // must be noticed.
        file[place] ^= 0x40;
        EXPECT_FALSE(SeriaLizer::ImportFromBinary(file)) << place;
    }
    const struct {
        const char* fault;
        size_t place;
        uint8_t value;
    } cases[] = {{"string table offset", 11, 0xFF}, {"string count", 15, 0xFF},       {"name index", 37, 2},
                 {"endless list", 36, 1},           {"text runs backward", 44, 0x20}, {"text too long", 50, 1},
                 {"bits past the end", 48, 55},     {"text twice", 53, 'a'}};
    for (const auto& [fault, place, value] : cases) {
        Bytes file = SmallFile();
        file[place] = value;
        BinaryExport_v1::SetChecksum(file);
        EXPECT_FALSE(SeriaLizer::ImportFromBinary(file)) << fault;
    }
}

TEST(SaveFormat, RefusesAFileThatWouldUnfoldWithoutMeasure) {
    int depth = 0;
    // The record contains itself, and the counter ends the nesting at the 500th level with a null.
    AnyRecord nested([&](NodeRootLink& info) { info.AddValue("a", ++depth < 500 ? &nested : nullptr); });
    EXPECT_FALSE(SaveFrom(PersistentStorage::data2bin(nested)));

    // A text is stored once however often it is used, so a file of some 20 kilobytes would unfold
    // to 20 million characters.
    const std::vector texts(1000, std::string(20'000, 'x'));
    EXPECT_FALSE(SaveFrom(FileOf([&](NodeRootLink& info) { info.AddArray("e", texts); })));
}

TEST(SlowSaveFormat, DamagedSavesAreReadOrRefused) {
    const Bytes sound = PersistentStorage::data2bin(*FullSave(2));
    // A fixed seed repeats the same damage in each run, so a failing round can be found again.
    RandomStream random(1);
    Log::SetThreshold(Log::Severity::Silence);
    int read = 0;
    for (int round = 0; round < 100'000; ++round) {
        Bytes file = sound;
        Damage(file, random);
        read += SaveFrom(file) != nullptr;
    }
    // Both outcomes are common, or the damage would prove little.
    EXPECT_GT(read, 5'000);
    EXPECT_LT(read, 95'000);
}

}  // namespace
