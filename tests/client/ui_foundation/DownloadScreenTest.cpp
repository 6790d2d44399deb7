/*
 * Runs the game against a loopback server that answers from the local Server folder but raises the
 * version in the configuration from 10000 to 10001, so that an update is on offer. Two switches of
 * the fixture decide whether the tables can be fetched and whether the offer names them by
 * unusable paths. The tests hand the resulting options to a Driver, play the dialogs, and check
 * how the update ended.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/system/LinkSystem.h"
#include "driver/Driver.h"
#include "harness/LoopbackServer.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace {

/// A server that offers the game's own tables as a newer version.
class DownloadScreen : public testing::Test {
protected:
    /// With unsafeNames, the offer names its tables outside the game's folder.
    GameOptions Serve(bool tablesAreThere, bool unsafeNames = false) {
        const auto folder = engine::StreamingFolder().parent_path() / "Server";
        // Captured by copy, since requests come after Serve has returned and its locals are gone.
        m_Server.Get(".*", [=](const auto& request, auto& response) {
            const auto body = engine::TryReadFile(folder.string() + request.path);
            const bool isConfig = request.path.ends_with("XmlConfig.json");
            const bool isTable = !isConfig && engine::Contains(request.path, "TestData");
            // The configuration does not count as a table, so with tablesAreThere false the offer
            // still arrives and the download behind it meets the 404.
            response.status = body && (tablesAreThere || !isTable) ? 200 : 404;
            response.body = isConfig ? engine::Replace(*body, "Version\":10000", "Version\":10001") : body.value_or("");
            if (isConfig && unsafeNames) response.body = engine::Replace(response.body, "TestData/", "../");
        });
        GameOptions options;
        options.contentUrl = m_Server.Url();
        return options;
    }

private:
    // Held by the fixture so that it outlives the Driver in a test's body.
    LoopbackServer m_Server;
};

TEST_F(DownloadScreen, AsksAndStaysAnswerableThenHandsOverTheVersion) {
    Driver driver(Serve(true));
    driver.Play(
        "until \"Update Available\"\n wait 0.7\n tap @30,30\n shot download-question\n tap OK\n"
        "expect Downloading…\n wait 0.3\n shot download-bar");
    driver.WaitFor("the sign-in", [] { return SysPlugin::instance->IsDataComplete(); });
    EXPECT_EQ(LinkSystem::instance->XmlUsingVersion, 10001);
}

TEST_F(DownloadScreen, AFailedDownloadEndsInTheFailureBox) {
    Driver driver(Serve(false));
    driver.Play("allow \"\"\n until \"Update Available\"\n tap OK\n until \"The update could not*\"\n absent Cancel");
    EXPECT_FALSE(SysPlugin::instance->IsDataComplete());
}

TEST_F(DownloadScreen, AnUnusableOfferIsNamedSoAndThePlayerGoesOnWithTheContentInUse) {
    Driver driver(Serve(true, true));
    driver.Play(
        "allow \"[FileDownloader] The server sent an unusable file\"\n"
        "until \"The update on offer cannot be used*\"\n absent \"Update Available\"\n tap OK");
    driver.WaitFor("the sign-in", [] { return SysPlugin::instance->IsDataComplete(); });
    EXPECT_EQ(LinkSystem::instance->XmlUsingVersion, 10000);
}

}  // namespace
