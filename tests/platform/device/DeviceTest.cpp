#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/WebFrame.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

TEST(Preferences, AreSavedAtQuittingAndADamagedFileIsSetAside) {
    Preferences::SetInt("volume", 3);
    Preferences::SetFloat("volume", 0.3f);
    World::ShutDown();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);

    WriteFile(DataFolder() / "preferences.json", "{\"floats\":");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("volume"));
    EXPECT_TRUE(FileExists(DataFolder() / "preferences.json.damaged"));
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.org"));
    for (const char* url : {"file:///bin/sh", "/bin/sh", "--help"}) EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

TEST(Device, NamesTheSystemWithItsRelease) {
    // The release is what a version check reads its first number from.
    EXPECT_THAT(Device::OperatingSystem(), testing::MatchesRegex("[A-Za-z]+ [0-9]+.*"));
}

TEST(WebFrame, APageReadsAsItsText) {
    EXPECT_EQ(HtmlToText("<head><title>x</title></head><H1>Terms</H1><!-- <p> --><p>R&amp;D &#26143;\n  a & b</p>"
                         "<script>if (a<b) {}</script><ul><li>one<li>two</ul><b"),
              "Terms\n\nR&D 星 a & b\n\n• one\n• two");
}

}  // namespace
}  // namespace engine
