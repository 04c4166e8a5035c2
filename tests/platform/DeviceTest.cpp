/*
 * Checks the language taken from a locale name, the manual clock's calendar and timer, and the
 * form of new GUIDs.
 */
#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/Guid.h"
#include "platform/desktop/DesktopDevice.h"

TEST(Device, TheLanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "de"}, {"ru", "ru"}, {"fr@euro", "fr"}, {"C.UTF-8", ""}, {"POSIX", ""}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Device, TheLocalDayTurnsWithTheTimeZoneAndSettingTheDateLeavesTimersAlone) {
    using namespace std::chrono_literals;
    ManualClock clock;
    clock.SetUtcOffset(11h);
    clock.Advance(3600);
    EXPECT_EQ(clock.UtcCalendar().tm_mday, 15);
    // One hour passed and 11 hours of offset put local time at START + 12 h, beyond midnight,
    // while UTC is still on the 15th.
    EXPECT_EQ(clock.LocalCalendar().tm_mday, 16);

    clock.SetUtc(ManualClock::START - 24h);
    EXPECT_EQ(clock.UtcNow(), ManualClock::START - 24h);
    EXPECT_EQ(clock.Monotonic(), 3600);
}

TEST(Device, GuidsAreWellFormedAndDiffer) {
    // The fixed 4 marks a random (version 4) GUID, and 8, 9, a or b its variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}
