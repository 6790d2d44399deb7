/*
 * Checks how preferences outlast saving, reloading and bad input, then a few small device
 * services: which addresses may be opened, how the system is named and how a web page reads as
 * text. The preference tests go through one shared store and one preferences.json in the data
 * folder. They set values or write the file themselves, call Reload and read back what the store
 * then holds.
 */
#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/WebFrame.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

TEST(Preferences, AreSavedAtQuittingAndADamagedFileIsSetAside) {
    Preferences::SetInt("volume", 3);
    // One key holds one kind of value: the float takes the place of the int 3, so GetInt below
    // falls back to its -1.
    Preferences::SetFloat("volume", 0.3f);
    // Save is not called in this test; shutting down the world has to write the values.
    World::ShutDown();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);

    // The text breaks off before its value, so it cannot be parsed: the store comes up empty,
    // without the volume of before.
    WriteFile(DataFolder() / "preferences.json", "{\"floats\":");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("volume"));
    EXPECT_TRUE(FileExists(DataFolder() / "preferences.json.damaged"));
}

// Each write is synced to the disk, which may take a while on a busy one: the saves of one frame are one write.
TEST(Preferences, TheSavesOfAFrameAreWrittenTogetherBeforeItIsDrawn) {
    const Path file = DataFolder() / "preferences.json";
    // A file left from earlier would make the "not yet" check below fail for the wrong reason.
    ASSERT_FALSE(FileExists(file));
    Preferences::SetInt("Music", 1);
    Preferences::Save();
    Preferences::SetString("Account", "42");
    Preferences::Save();
    EXPECT_FALSE(FileExists(file)) << "not yet";
    World::Step();
    ASSERT_TRUE(FileExists(file));
    EXPECT_THAT(ReadFile(file), testing::AllOf(testing::HasSubstr("Music"), testing::HasSubstr("\"42\"")));

    // Read again, the preferences are first written, so that a save is never lost.
    Preferences::SetInt("Music", 0);
    // No frame runs between this save and the reload, so the file still says 1; reading it without
    // writing first would bring that back.
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Music", -1), 0);
}

TEST(Preferences, AValueThatDoesNotFitItsKindCostsOnlyItsKey) {
    std::vector<std::string> warnings;
    // Declared after the warnings it fills by reference, so it is gone before they are.
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
        return false;
    });
    const std::string huge(100'000, '9');
    WriteFile(DataFolder() / "preferences.json",
              R"({"ints": {"SysSetting_Quality": )" + huge + R"(, "Music": 1, "Sound": null, "Name": "x"},
                  "floats": {"Volume": 0.5}, "strings": {"Account": "42", "Server": 7}})");
    Preferences::Reload();
    // Each of the four is well-formed JSON that does not suit its group: a number too large for an
    // int, null, a string among the ints and a number among the strings.
    for (const char* dropped : {"SysSetting_Quality", "Sound", "Name", "Server"}) {
        EXPECT_FALSE(Preferences::Has(dropped)) << dropped;
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(fmt::format("preference {} was dropped", dropped))));
    }
    EXPECT_EQ(Preferences::GetInt("SysSetting_Quality", 2), 2);
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Preferences::GetString("Account"), "42");
    // The file as a whole could be parsed, so it is not set aside.
    EXPECT_FALSE(FileExists(DataFolder() / "preferences.json.damaged"));

    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(ReadFile(DataFolder() / "preferences.json").find(huge), std::string::npos) << "written again without it";
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    // The scheme is matched whatever its case.
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.org"));
    for (const char* url : {"file:///bin/sh", "/bin/sh", "--help"}) EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

TEST(Device, NamesTheSystemWithItsRelease) {
    // The release is what a version check reads its first number from.
    EXPECT_THAT(Device::OperatingSystem(), testing::MatchesRegex("[A-Za-z]+ [0-9]+.*"));
}

// Title, comment and script vanish with their content, line breaks and runs of spaces become one
// space, and &#26143; becomes its character. A lone ampersand stays, list items need no closing
// tag, and the unfinished tag at the end is dropped.
TEST(WebFrame, APageReadsAsItsText) {
    EXPECT_EQ(HtmlToText("<head><title>x</title></head><H1>Terms</H1><!-- <p> --><p>R&amp;D &#26143;\n  a & b</p>"
                         "<script>if (a<b) {}</script><ul><li>one<li>two</ul><b"),
              "Terms\n\nR&D 星 a & b\n\n• one\n• two");
}

}  // namespace
}  // namespace engine
