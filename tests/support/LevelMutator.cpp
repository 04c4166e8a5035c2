/*
 * Supplies one rich level text and a way to damage such texts at random. Each round picks a
 * position and most often swaps the next value after it; cuts, changed bytes and erased stretches
 * are rarer. All choices come from the caller's generator, so the same text and generator state
 * give the same damage again.
 */
#include "support/LevelMutator.h"

// The ids tie the records together: 1 links to 2 and 16, 2 links back to 1, teleporter 9 leads to
// 10, and 11 to exit 12. Renumbering one record means changing its links too.
const std::string LEVEL_WITH_EVERYTHING =
    R"({"sX":4,"sY":2,"sZ":4,"minMove":7,"spawn":{"type":6,"id":20,"x":0,"y":0,"z":0},)"
    R"("exit":{"type":5,"id":21,"x":3,"y":1,"z":3},"iWeight":3,"iMaxWeight":9,"ta":true,"taoc":true,"taot":12.3,)"
    R"("cells":[{"x":0,"y":0,"z":0},{"x":3,"y":1,"z":3,"o":2,"theme":"Candy","flavour":1,"p":[]},)"
    R"({"x":1,"y":0,"z":0,"p":[{"type":10,"id":1,"linkedProperties":[{"id":2,"reverse":true},)"
    R"({"id":16,"reverse":false}],"forceState":true}]},)"
    R"({"x":0,"y":0,"z":1,"p":[{"type":3,"id":2,"linkedProperties":[{"id":1,"reverse":false}],"forceState":false}]},)"
    R"({"x":1,"y":0,"z":1,"p":[{"type":7,"id":3,"forceState":false},{"type":0,"id":4}]},)"
    R"({"x":2,"y":0,"z":0,"p":[{"type":1,"id":5,"startActivated":true,"autoActivate":true,"autoActivateDelay":0.7,)"
    R"("autoDeactivate":false,"startDelay":-2.5}]},)"
    R"({"x":3,"y":0,"z":0,"p":[{"type":8,"id":6,"autoDeactivate":true,"autoDeactivateDelay":2}]},)"
    R"({"x":2,"y":0,"z":1,"p":[{"type":4,"id":7,"bumpDist":3}]},)"
    R"({"x":3,"y":0,"z":1,"p":[{"type":15,"id":8,"bumpDist":2,"dir":2}]},)"
    R"({"x":0,"y":0,"z":2,"p":[{"type":9,"id":9,"startActivated":true,"linkedTpId":10}]},)"
    R"({"x":2,"y":0,"z":3,"p":[{"type":9,"id":10,"startActivated":false}]},)"
    R"({"x":1,"y":0,"z":2,"p":[{"type":11,"id":11,"startActivated":true,"linkedExitId":12}]},)"
    R"({"x":3,"y":0,"z":2,"p":[{"type":12,"id":12,"startActivated":true}]},)"
    R"({"x":2,"y":0,"z":2,"p":[{"type":13,"id":13},{"type":2,"id":14}]},)"
    R"({"x":0,"y":0,"z":3,"p":[{"type":14,"id":15}]},{"x":1,"y":0,"z":3,"p":[{"type":16,"id":16}]}],)"
    R"("collectibles":[{"type":0,"x":1,"y":0,"z":0},{"type":1,"x":2,"y":0,"z":2}],)"
    R"("enviro":[{"x":1.5,"y":0,"z":-1,"rx":0,"ry":90,"rz":0,"sx":1,"sy":1.1,"sz":1,"type":"Wood/Tree"}],)"
    R"("theme":"Wood","daj":false})";

namespace {

// Pasted in as raw JSON, which is why the string brings its own quotes. 16 and 17 lie on both
// sides of the last property type, and 1e99 is too large for a float.
constexpr const char* HOSTILE_VALUES[] = {"-1",   "0",     "1",    "2",    "3",          "4",           "9",
                                          "16",   "17",    "255",  "0.5",  "2147483647", "-2147483648", "1e-30",
                                          "3e38", "-3e38", "1e99", "null", "true",       "[]",          "\"../x\""};

// `limit` must not be 0, as the remainder would divide by it.
size_t Below(size_t limit, std::mt19937& random) {
    return random() % limit;
}

// Replaces what lies between the next colon and the comma or brace after it. In {"sX":4,"sY":2}
// from position 2, the colon is at 5 and the comma at 7, so the 4 goes. A nested object is cut at
// its first comma or brace, which can leave text that is no longer JSON.
void SwapValue(std::string& text, size_t at, std::mt19937& random) {
    const size_t colon = text.find(':', at);
    // Without a colon this search starts at npos and finds nothing, so the text stays as it is.
    const size_t end = text.find_first_of(",}", colon);
    if (end != text.npos)
        text.replace(colon + 1, end - colon - 1, HOSTILE_VALUES[Below(std::size(HOSTILE_VALUES), random)]);
}

}  // namespace

std::string MutateLevel(std::string text, std::mt19937& random) {
    // One to three rounds. A cut or an erasure can empty the text, and then there is no position
    // left to pick.
    for (size_t left = 1 + Below(3, random); left > 0 && !text.empty(); --left) {
        const size_t at = Below(text.size(), random);
        switch (Below(12, random)) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random()); break;
            case 2: text.erase(at, Below(40, random)); break;
            // Nine of the twelve draws come here.
            default: SwapValue(text, at, random);
        }
    }
    return text;
}
