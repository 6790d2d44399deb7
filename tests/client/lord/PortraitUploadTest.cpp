/*
 * Sends portrait pictures from disk to an HTTP server inside the test and checks what is posted,
 * what the player is told and which lord id stands afterwards. The fixture points the process-wide
 * upload settings at that server, whose handler records each post and replies with the status and
 * text that the test chose. A test therefore sets its answer before it sends, then lets the driver
 * run the game until a toast or a new lord id shows the outcome.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "harness/LoopbackServer.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/device/Pictures.h"
#include "platform/render/Image.h"

namespace {

constexpr const char* kSalt = "Ab3dE6gH";

class PortraitUpload : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        server.Post("/upload", [this](const httplib::Request& request, httplib::Response& response) {
            ++posts;
            // Each field arrives as a part of a multipart form; one that the request lacks is
            // stored as an empty string.
            for (const char* field : {"v", "g_id", "timestamp", "sign"})
                fields[field] = request.get_file_value(field).content;
            picture = request.get_file_value("video").filename;
            response.status = answerStatus;
            response.set_content(answerText, "text/plain");
        });
        PublisherSettings settings = m_Settings;
        settings.avatarUploadUrl = server.Url() + "/upload";
        settings.avatarUploadSalt = kSalt;
        PublisherSettings::Set(settings);
        driver.Play("tap Avatar\n expect MainPanel");
    }
    /// The settings belong to the process: the later tests in it post to the storage that they named before.
    void TearDown() override { PublisherSettings::Set(m_Settings); }

    // Empty bytes stand for a small valid picture, so this cannot write an empty file. The picture
    // is 2 by 2 pixels at 8 bytes a row, which takes the 16 bytes given.
    static std::string WritePicture(const std::string& name, std::string bytes = "") {
        const std::string path = (engine::DataFolder() / name).string();
        if (bytes.empty()) bytes = engine::Image::FromRows(2, 2, std::string(16, '\x7f').data(), 8).EncodePng();
        engine::WriteFile(path, bytes);
        return path;
    }

    LoopbackServer server;
    const PublisherSettings m_Settings = PublisherSettings::Get();
    // Counts over the whole test and is not reset between the cases of a loop.
    int posts = 0;
    int answerStatus = 200;
    std::string answerText = "upload success";
    std::map<std::string, std::string> fields;
    std::string picture;
};

TEST_F(PortraitUpload, AnAcceptedPictureIsSignedAndBecomesThePortrait) {
    LordInfoNewMgr::Instance->SendGalleryToServer(WritePicture("me.png"));
    driver.WaitFor("the portrait", [] { return SysPluginLord::GetLordID() == 0; });
    EXPECT_EQ(posts, 1);
    const std::string name = LordInfoNewMgr::UploadFileName(SysPluginPlayer::GetUserID());
    EXPECT_EQ(picture, name);
    EXPECT_EQ(fields["v"], "3");
    EXPECT_EQ(fields["timestamp"], "1562457600");
    // The signed text is the id, the file name and the salt joined without separators. MD5 gives
    // 16 bytes, hence the 32 hex digits checked next.
    EXPECT_EQ(fields["sign"], engine::ToHex(engine::Md5(fields["g_id"] + name + kSalt)));
    EXPECT_EQ(fields["sign"].size(), 32u);
}

TEST_F(PortraitUpload, AFailedPostOrABadFileLeavesThePortrait) {
    const int before = SysPluginLord::GetLordID();
    struct Case {
        int status;
        const char* answer;
        std::string bytes;
        const char* toast;
        int posts;
    };
    // The post counts are running totals: the first two cases reach the server, the last two are
    // refused before a post, so the total stays at 2. Status 200 with another text than "upload
    // success" still fails. The last case is one byte over the limit and no picture either, yet
    // the size is what the player hears of.
    const Case cases[] = {{500, "upload success", "", "Upload failed", 1},
                          {200, "busy", "", "Upload failed", 2},
                          {200, "upload success", "just words", "This file is not a picture.", 2},
                          {200, "upload success", std::string(LordInfoNewMgr::kLargestPicture + 1, 'x'),
                           "The picture is larger than 2 MB.", 2}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        answerStatus = c.status;
        answerText = c.answer;
        LordInfoNewMgr::Instance->SendGalleryToServer(WritePicture(std::to_string(++number) + ".png", c.bytes));
        // The first two cases expect the same words, so without the wait the toast of the first
        // could satisfy the second.
        driver.Play(std::string("expect \"") + c.toast + "\"\n wait 3");
        EXPECT_EQ(posts, c.posts);
        EXPECT_EQ(SysPluginLord::GetLordID(), before);
    }
}

// Without an address to post to, the picture is not sent and the player hears so at once: the veil over the upload
// stood until it ran out, and then nothing was said.
TEST_F(PortraitUpload, APictureWithNowhereToGoIsToldAndFreesTheProfile) {
    const int before = SysPluginLord::GetLordID();
    PublisherSettings settings = PublisherSettings::Get();
    settings.avatarUploadUrl.clear();
    PublisherSettings::Set(settings);
    LordInfoNewMgr::Instance->SendGalleryToServer(WritePicture("nowhere.png"));
    driver.Play("expect \"Upload failed\"");
    // The short limit tells a veil taken down at once from one left to run out.
    driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(SysPluginLord::GetLordID(), before);
}

TEST_F(PortraitUpload, ARefusedPictureIsToldInThePlayersLanguage) {
    // Only the first case gets as far as this answer; the other two are turned down before any
    // post.
    answerStatus = 500;
    const std::pair<std::string, const char*> cases[] = {
        {"", "Hochladen fehlgeschlagen"},
        {"just words", "Diese Datei ist kein Bild."},
        {std::string(LordInfoNewMgr::kLargestPicture + 1, 'x'), "Das Bild ist größer als 2 MB."}};
    int number = 0;
    for (const auto& [bytes, toast] : cases) {
        SysPlugin::Sys_SetLanguage("DE");
        LordInfoNewMgr::Instance->SendGalleryToServer(WritePicture(std::to_string(++number) + ".png", bytes));
        driver.Play(std::string("expect \"") + toast + "\"\n wait 3");
        SysPlugin::Sys_SetLanguage("EN");
    }
}

// 4294967297 is 2^32 + 1, whose low half is 1. 4294967295 has all 32 low bits set, which reads as
// -1 when signed.
TEST(PortraitUploadNames, TheFileNameTakesTheLow32BitsOfTheId) {
    EXPECT_EQ(LordInfoNewMgr::UploadFileName(4294967297), "player1.jpg");
    EXPECT_EQ(LordInfoNewMgr::UploadFileName(4294967295), "player-1.jpg");
}

}  // namespace
