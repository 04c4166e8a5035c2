/*
 * Checks which addresses are let through to be opened, and how a path becomes a file address. The
 * fixture builds a small tree on disk and points the platform's shared setting for shipped
 * documents at it, then puts the old value back. Each address goes through Links, whose answer or
 * record of opened addresses is compared with what is expected.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/Links.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;

/// A folder of shipped documents beside a file that is not one, and a link that leads out of the folder.
class ShippedDocuments : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(mRoot / "legal" / "fr");
        for (const fs::path& file : {mRoot / "legal/TOS.html", mRoot / "legal/fr/TOS.html", mRoot / "secret.txt"})
            std::ofstream(file) << "text";
        // By name the link lies inside the folder; its target shows only once the link is
        // resolved.
        fs::create_symlink(mRoot / "secret.txt", mRoot / "legal/out.html");
        // The platform object outlives the test, so the former path is kept for TearDown to
        // restore.
        mShipped = std::exchange(ThePlatform().shippedDocuments, mRoot / "legal");
    }
    void TearDown() override {
        ThePlatform().shippedDocuments = mShipped;
        fs::remove_all(mRoot);
    }

    // The process id keeps test runs that go on at the same time out of each other's folders.
    const fs::path mRoot = fs::temp_directory_path() / fmt::format("links-{}", getpid());
    fs::path mShipped;
};

}  // namespace

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    Links links;
    for (const char* address :
         {"", "/bin/sh", "--help", "file:///etc/passwd", "https://example.com", "mailto:a@example.com"})
        links.Open(address);
    EXPECT_THAT(links.Opened(), testing::ElementsAre("https://example.com", "mailto:a@example.com"));
}

TEST_F(ShippedDocuments, AreOpenedAndNothingBesideThem) {
    // What follows "#" does not take part in choosing the file: "TOS.html#fr" opens, while
    // "secret.txt#../legal/TOS.html" is judged as secret.txt and refused.
    const struct {
        std::string address;
        bool opens;
    } cases[] = {
        {FileAddress(mRoot / "legal/TOS.html"), true},
        {FileAddress(mRoot / "legal/TOS.html") + "#fr", true},
        {FileAddress(mRoot / "secret.txt") + "#../legal/TOS.html", false},
        {FileAddress(mRoot / "legal/fr/TOS.html"), true},
        {FileAddress(mRoot / "legal"), false},  // a folder
        {FileAddress(mRoot / "legal/missing.html"), false},
        {FileAddress(mRoot / "secret.txt"), false},  // beside the folder
        {FileAddress(mRoot / "legal/../secret.txt"), false},
        {FileAddress(mRoot / "legal/out.html"), false},        // a link that leads out
        {FileAddress(mRoot / "legal/TOS.html") + "%", false},  // a broken escape
        {"file://" + (mRoot / "legal/TOS.html").string(), true},
        {"file:///etc/passwd", false},
    };
    for (const auto& [address, opens] : cases) {
        Links links;
        EXPECT_EQ(links.Open(address), opens) << address;
    }
}

TEST(Links, AFileAddressEncodesEachStep) {
    // The space becomes %20 but the slashes stay, as they separate the steps and are not part of
    // them.
    EXPECT_EQ(FileAddress("/usr/share/my game/TOS.html"), "file:///usr/share/my%20game/TOS.html");
}
