#include <sstream>

#include <gtest/gtest.h>

#include "level/views/TeleporterPairs.h"

namespace {

/// Ends written as words: "W1>2" a two-way teleporter of id 1 that leads to 2, "A3>5" a one-way one, "Y5" its exit.
std::vector<TeleporterEnd> EndsOf(const std::string& text) {
    std::vector<TeleporterEnd> ends;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        TeleporterEnd end{.id = std::stoi(word.substr(1)), .twoWay = word[0] == 'W'};
        if (const auto arrow = word.find('>'); arrow != std::string::npos)
            end.partnerId = std::stoi(word.substr(arrow + 1));
        ends.push_back(end);
    }
    return ends;
}

/// "id:pair" for each end, in order of id.
std::string Numbers(const std::map<int, int>& numbers) {
    std::string text;
    for (const auto& [id, pair] : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(id) + ":" + std::to_string(pair);
    return text;
}

}  // namespace

TEST(TeleporterPairs, EachPairOfAKindGetsTheNextNumberByItsLowestId) {
    const struct {
        const char* ends;
        const char* numbers;
    } cases[] = {
        {"W1>2 W2>1 W3>4 W4>3", "1:0 2:0 3:1 4:1"},
        {"W9>5 W7>2 W5>9 W2>7", "2:0 5:1 7:0 9:1"},
        {"W1>2 W2>1 A3>5 Y5", "1:0 2:0 3:0 5:0"},              // each kind starts from its usual look
        {"A3>5 A4>5 Y5 A6>8 Y8", "3:0 4:0 5:0 6:1 8:1"},       // several senders share their exit's
        {"W1>2 W2>3 W3>1 W4>5 W5>4", "1:0 2:0 3:0 4:1 5:1"},   // a ring is one pair
        {"W1>99 W2>3 W3>2 A4>1 W6>6", "1:0 2:1 3:1 4:0 6:2"},  // nothing, the other kind or itself: alone
        {"Y7", "7:0"},
        {"", ""},
    };
    for (const auto& [ends, numbers] : cases)
        EXPECT_EQ(Numbers(NumberTeleporterPairs(EndsOf(ends))), numbers) << ends;
}
