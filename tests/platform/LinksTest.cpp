#include <gmock/gmock.h>

#include "platform/Links.h"

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    Links links;
    for (const char* address :
         {"", "/bin/sh", "--help", "file:///etc/passwd", "https://example.com", "mailto:a@example.com"})
        links.Open(address);
    EXPECT_THAT(links.Opened(), testing::ElementsAre("https://example.com", "mailto:a@example.com"));
}
