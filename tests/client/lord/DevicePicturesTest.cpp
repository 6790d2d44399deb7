#include <filesystem>
#include <string>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_HeadImg.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/lord/device/UI_LordInfo_Camera.h"
#include "client/lord/device/UI_LordInfo_Gallery.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Image.h"

namespace {

std::string Png() {
    return engine::Image::FromRows(2, 2, std::string(16, '\x7f').data(), 8).EncodePng();
}

/// The portrait page of the own profile, over a pictures folder of the test's own.
class DevicePictures : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        folder = engine::DataFolder() / "Shots";
        for (const auto& [name, bytes] :
             {std::pair{"a.png", Png()}, std::pair{"b.jpg.png", Png()}, std::pair{"a.png.meta", Png()},
              std::pair{"notes.txt", std::string("x")}, std::pair{"broken.png", std::string("no picture")}}) {
            engine::WriteFile(folder / name, bytes);
        }
        driver.Play("tap Avatar\n expect MainPanel");
        LordInfoNewMgr::LordImgPath = folder.string();
        LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_HEAD);
        driver.Frames(2);
        page = LordInfoNewMgr::Instance->HeadPanel;
    }

    Ref<Node> Find(std::string_view path) const { return page->GetNode()->Find(path); }

    engine::Path folder;
    Ref<UI_LordInfo_HeadImg> page;
};

TEST_F(DevicePictures, TheFolderListsItsPicturesAndAChosenOneBecomesThePortrait) {
    page->OnClickUseDeviceImg();
    EXPECT_TRUE(Find("ChooseFunction")->IsActive());
    page->OnClickGallery();
    driver.Frames(8);
    const Ref<UI_LordInfo_Gallery> gallery = page->FunctionGallery;
    ASSERT_TRUE(gallery);
    EXPECT_FALSE(Find("ChooseFunction")->IsActive());
    // Listed by name; a file that is no picture is left out of the grid when it cannot be read as one.
    EXPECT_EQ(gallery->stringList.size(), 3u);
    const Ref<Node> grid = Find("GameChoose/CameraFunction/PlayerImage/CameraImgList/Inner/Scroll View/Grid");
    EXPECT_EQ(grid->ChildCount(), 2);
    EXPECT_TRUE(grid->Find("a.png"));
    EXPECT_FALSE(grid->Find("broken.png"));
    EXPECT_EQ(gallery->GetFileName(-1), "");
    EXPECT_EQ(gallery->GetFileName(3), "");

    const int shown = [&] {
        for (int i = 0; i < 3; ++i) {
            if (gallery->GetFileName(i).ends_with("/a.png")) return i;
        }
        return -1;
    }();
    ASSERT_GE(shown, 0);
    gallery->OnClickUnit(shown);
    const Ref<Node> preview = Find("GameChoose/CameraFunction/PlayerImage/CameraImgList/ImgView");
    EXPECT_TRUE(preview->IsActive());
    driver.Tap("ImgView > Confirm");
    driver.WaitFor("the own picture", [] { return SysPluginLord::GetLordID() == 0; });
    EXPECT_EQ(page->SelectGalleryIdx, shown);
    EXPECT_TRUE(engine::FileExists(engine::DataFolder() / "avatars" /
                                   LordInfoNewMgr::UploadFileName(SysPluginPlayer::GetUserID())));
    EXPECT_TRUE(LordInfoNewMgr::Instance->MainPanel->GetNode()->IsActive());

    // A second opening keeps the list it read.
    std::filesystem::remove(folder / "a.png");
    LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_HEAD);
    page->OnClickGallery();
    driver.Frames(3);
    EXPECT_EQ(grid->ChildCount(), 2);
}

// A picture that claims more pixels than a portrait may have is left out of the folder, and the folder says so once
// all are loaded: the player would look in vain for it otherwise. A file that is no picture is left out without a word.
TEST_F(DevicePictures, TheFolderSaysThatPicturesTooLargeToUseAreLeftOut) {
    std::string huge = Png();
    huge.replace(16, 8, std::string("\0\0\x75\x30\0\0\x75\x30", 8));  // 30000 x 30000
    engine::WriteFile(folder / "huge.png", huge);
    engine::WriteFile(folder / "huge.jpg", huge);
    page->OnClickUseDeviceImg();
    page->OnClickGallery();
    driver.Play("until \"*too large to use are left out (2)*\"");
    const Ref<Node> grid = Find("GameChoose/CameraFunction/PlayerImage/CameraImgList/Inner/Scroll View/Grid");
    EXPECT_EQ(grid->ChildCount(), 2);
    EXPECT_FALSE(grid->Find("huge.png"));
}

// The pictures folder read to its end and the camera's panel opened leave the veil of another part's wait, as an
// upgrade's, standing, and none of their own once that ends. Both ended every wait.
TEST_F(DevicePictures, TheFolderAndTheCameraEndNoWaitOfAnotherPart) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const std::pair<const char*, void (UI_LordInfo_HeadImg::*)()> panels[] = {
        {"the folder", &UI_LordInfo_HeadImg::OnClickGallery}, {"the camera", &UI_LordInfo_HeadImg::OnClickCamera}};
    for (const auto& [what, open] : panels) {
        SCOPED_TRACE(what);
        page->OnClickUseDeviceImg();
        TimeoutManager::Waits other;
        other.Start(30, false);
        ((*page).*open)();
        driver.Frames(8);
        EXPECT_TRUE(veil.isCountdown) << "the panel ended another part's wait";
        other.End();
        EXPECT_FALSE(veil.isCountdown) << "the panel's own wait still stands";
        driver.Back();
        driver.Frames(3);
    }
}

TEST_F(DevicePictures, WithoutACameraThePanelSaysSoAndLeavingItPostsNothing) {
    const int before = SysPluginLord::GetLordID();
    page->OnClickUseDeviceImg();
    page->OnClickCamera();
    driver.Frames(2);
    const std::string panel = "GameChoose/CameraFunction/PlayerImage/CameraImgCapture/";
    EXPECT_TRUE(Find(panel + "Inner/NoCamera")->IsActiveInHierarchy());
    EXPECT_FALSE(Find(panel + "Inner/Capture")->IsActive());
    EXPECT_FALSE(Find(panel + "Inner/SwitchCamera")->IsActive());
    // Its close button and the back key go back to the portraits, a second back key to the profile; none posts a
    // thing.
    driver.Tap("CameraImgCapture > Inner/Close/Btn");
    driver.Frames(2);
    EXPECT_FALSE(Find(panel + "Inner")->IsActive());
    EXPECT_TRUE(Find("GameChoose/GameImgList")->IsActive());
    page->OnClickCamera();
    driver.Frames(2);
    driver.Back();
    driver.Frames(3);
    EXPECT_FALSE(Find(panel + "Inner")->IsActive());
    EXPECT_TRUE(Find("GameChoose/GameImgList")->IsActiveInHierarchy());
    driver.Back();
    driver.Frames(3);
    EXPECT_TRUE(LordInfoNewMgr::Instance->MainPanel->GetNode()->IsActive());
    EXPECT_EQ(SysPluginLord::GetLordID(), before);
    EXPECT_EQ(LordInfoNewMgr::Instance->LordImgFile(), "");
}

/// A post of the portrait form straight to the offline storage service.
engine::WebRequest Post(const std::string& name, const std::string& bytes, const std::string& sign) {
    engine::WebForm form;
    form.AddField("v", "3");
    form.AddField("g_id", std::to_string(Lord_Head::lGameID));
    form.AddField("timestamp", "1562457600");
    form.AddField("sign", sign);
    if (!bytes.empty()) form.AddFile("video", bytes, name, "image/jpeg");
    engine::WebRequest request = engine::WebRequest::Post("local://avatar/upload", form);
    request.Block();
    return request;
}

TEST_F(DevicePictures, TheStorageServiceKeepsOnlySignedPicturesInsideItsFolder) {
    const std::string salt = "Vq3Lm8Rz";
    const auto sign = [&](const std::string& name) { return LordInfoNewMgr::Get_Upload_MD5(name, salt); };
    const struct {
        std::string name, bytes, sign;
        int status;
        const char* stored;
    } cases[] = {
        {"player7.jpg", Png(), sign("player7.jpg"), 200, "player7.jpg"},
        {"player8.jpg", Png(), sign("player7.jpg"), 403, nullptr},
        {"player9.jpg", "", sign("player9.jpg"), 400, nullptr},
        {"player10.jpg", std::string(LordInfoNewMgr::kLargestPicture + 1, 'x'), sign("player10.jpg"), 413, nullptr},
        {"../../outside.jpg", Png(), sign("../../outside.jpg"), 200, "outside.jpg"},
    };
    for (const auto& c : cases) {
        const engine::WebRequest request = Post(c.name, c.bytes, c.sign);
        EXPECT_EQ(request.Status(), c.status) << c.name;
        EXPECT_EQ(request.Text().starts_with("upload success"), c.status == 200) << c.name;
        if (c.stored) EXPECT_TRUE(engine::FileExists(engine::DataFolder() / "avatars" / c.stored)) << c.name;
    }
    EXPECT_FALSE(engine::FileExists(engine::DataFolder().parent_path() / "outside.jpg"));
    EXPECT_FALSE(engine::FileExists(engine::DataFolder() / "avatars" / "player8.jpg"));

    // Its file service hands a kept picture back by its name, and nothing else.
    const std::string kept = "local://avatar/storage/protracted/1060/1060020252/2019/0706/19/";
    for (const auto& [path, status] : {std::pair{"player7.jpg", 200}, {"player8.jpg", 404}, {"..%2F..%2Fx", 404}}) {
        engine::WebRequest request = engine::WebRequest::Get(kept + path);
        request.Block();
        EXPECT_EQ(request.Status(), status) << path;
        if (status == 200) EXPECT_EQ(request.Body(), Png()) << path;
    }
}

}  // namespace
