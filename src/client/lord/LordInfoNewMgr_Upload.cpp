#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/ui/widgets/portraits/HeadImages.h"
#include "client/ui/widgets/portraits/HeadTextureMgr.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Hash.h"
#include "platform/base/Log.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"

namespace {

constexpr const char* kFormVersion = "3";
/// The signed time of every post, which the storage service expects.
constexpr const char* kTimestamp = "1562457600";
constexpr const char* kPictureType = "image/jpg";
constexpr int kUploadedPicture = 0;
constexpr TextId kUploadFailed{996000211}, kPictureTooLarge{996000212}, kNotAPicture{996000213};

/// Over https, or to this machine or this process, where the offline world answers; nothing else is trusted with the
/// picture.
bool IsSafeAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://127.0.0.1:") ||
           url.starts_with("http://localhost:") || url.starts_with("local://");
}

bool UploadAccepted(const engine::WebRequest& request) {
    return !request.IsNetworkError() && request.Status() >= 200 && request.Status() < 300 &&
           request.Text().find("upload success") != std::string::npos;
}

}  // namespace

std::string LordInfoNewMgr::UploadFileName(int64_t userId) {
    return engine::Concat("player", static_cast<int32_t>(userId), ".jpg");
}

std::string LordInfoNewMgr::Get_Upload_MD5(const std::string& fileName, const std::string& salt) {
    return engine::ToHex(engine::Md5(std::to_string(Lord_Head::lGameID) + fileName + salt));
}

void LordInfoNewMgr::SendGalleryToServer(const std::string& fileName) {
    if (fileName.empty()) return Msg::Show("fileName is empty");
    SetLordImgFile(fileName);
    UploadTextureFile();
}

void LordInfoNewMgr::SendCaptureToServer() {
    SetLordImgFile("");
    UploadTextureFile();
}

void LordInfoNewMgr::SetLordImgFile(const std::string& fileName) {
    if (!fileName.empty()) {
        m_LordImgFile = fileName;
    } else {
        m_LordImgFile = CameraImgFile;
        if (MainPanel) MainPanel->SetTextureHeadByID(kUploadedPicture);
    }
    if (m_LordImgFile.empty()) return Msg::Show("LordImgFile is empty");
    if (MainPanel) MainPanel->SetHeadTexture(m_LordImgFile);
}

void LordInfoNewMgr::UploadTextureFile() {
    StartWait();
    const std::string url = Lord_Head::gUsingURL ? PublisherSettings::Get().avatarUploadUrl
                                                 : SysPlugin::Sys_GameConfig_GetAvatarUploadUrl();
    // With nowhere to post it, the picture is not sent, and the player hears so.
    if (url.empty()) return UploadFailed_();
    if (!CameraImgFile.empty()) m_LordImgFile = std::exchange(CameraImgFile, "");
    UploadFile(m_LordImgFile, url);
}

void LordInfoNewMgr::UploadFile(const std::string& localFileName, const std::string& uploadURL) {
    if (!IsSafeAddress(uploadURL)) {
        engine::Log::Warning("A portrait is posted only over https");
        return UploadFailed_();
    }
    // A hidden host refuses the task; a post that the service answers at once ends the task inside its start, and
    // that is no failure.
    if (!IsActiveInHierarchy()) return UploadFailed_();
    Start(UploadFileCo(localFileName, uploadURL));
}

void LordInfoNewMgr::UploadFailed_() {
    EndWait();
    Msg::Show(kUploadFailed);
    // The main panel showed the picture while it was on its way; the portrait stays what it was.
    if (MainPanel)
        MainPanel->SetTextureHeadByID(LordInfoMgr::Instance().MyLord() ? LordInfoMgr::Instance().MyLord()->LordID
                                                                       : SysPluginLord::GetLordID());
}

Task LordInfoNewMgr::UploadFileCo(std::string localFileName, std::string uploadURL) {
    const std::optional<std::string> bytes = engine::TryReadFile(localFileName);
    // A file that is no picture, or an enormous one, is refused before anything is sent.
    if (!bytes || bytes->size() > kLargestPicture) {
        Msg::Show(bytes ? kPictureTooLarge : kUploadFailed);
        UploadFailed_();
        co_return;
    }
    const HeadImages::Picture picture = HeadImages::Decode(*bytes, localFileName);
    if (!picture) {
        Msg::Show(kNotAPicture);
        UploadFailed_();
        co_return;
    }
    engine::WebForm form;
    if (Lord_Head::gUsingURL) {
        const std::string name = UploadFileName(SysPluginPlayer::GetUserID());
        form.AddField("v", kFormVersion);
        form.AddField("g_id", std::to_string(Lord_Head::lGameID));
        form.AddField("timestamp", kTimestamp);
        form.AddField("sign", Get_Upload_MD5(name, PublisherSettings::Get().avatarUploadSalt));
        form.AddFile("video", *bytes, name, kPictureType);
    } else {
        const std::string key = SysPlugin::GetAvatarHashKey();
        form.AddField("player", key);
        form.AddFile("avatarPic", *bytes, key + ".jpg", kPictureType);
    }
    engine::WebRequest request = engine::WebRequest::Post(uploadURL, form);
    co_await request.Finished();
    if (request.IsNetworkError()) {
        Msg::Show("LordInfoNewMgr Post request.isNetworkError");
        engine::Log::Warning("Error: {0}", request.Error());
    } else {
        engine::Log::Info("Request Response: upload {0}", UploadAccepted(request) ? "success" : "unsuccess");
    }
    // Only a post that the service took makes the picture the player's portrait.
    if (!UploadAccepted(request)) {
        UploadFailed_();
        co_return;
    }
    HeadTextureMgr::Instance().SetMy(picture);
    if (!SysPluginLord::SetLord(kUploadedPicture, CoreCallback<&LordInfoNewMgr::OnRespSetLordCB>))
        OnRespSetLordCB(GameResult::CONNECTION_LOST, kUploadedPicture);
}
