#pragma once

#include <array>
#include <cstdint>
#include <source_location>

#include "core_api/records/LordRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class UI_LordInfo_MainPanel;
class UI_LordInfo_HeadImg;

/// The lord profile: the own player's or another's, in three panels that take turns: the main panel, the
/// statistics and the portrait choice. A caller sets PlayerID, 0 for the own profile, and loads the scene.
class LordInfoNewMgr : public engine::Component {
public:
    enum enLordInfoPanel { PANEL_MAIN, PANEL_DETAIL, PANEL_HEAD, PANEL_MAX };

    /// The player whose profile opens next; CloseUI sets it back to 0.
    static inline int64_t PlayerID = 0;
    /// The controller of the open profile, if any.
    static inline Ref<LordInfoNewMgr> Instance;

    void SetUp();
    /// Asks the core for another player's details, or fills the own profile.
    void SetPlayerID();
    void SwitchPanel(int panel);
    void Show();
    void Hide();
    /// Leaves the profile; with `RefreshHome` the home base is redrawn.
    void CloseUI(bool RefreshHome);
    /// Closes the profile and goes on where the player was headed: the map, when its first visit asked for a name.
    void Leave();
    void GetDetail(int64_t id);
    void LordUnlock(int id);
    /// Makes a commander portrait the player's own.
    void SendGameImgToServer(int id);
    // A picture of the player's own as the portrait

    /// The folder of the player's pictures, and the picture that the camera took last.
    static inline std::string LordImgPath;
    static inline std::string CameraImgFile;
    /// Posts a picture of the pictures folder.
    void SendGalleryToServer(const std::string& fileName);
    /// Posts the picture that the camera took last.
    void SendCaptureToServer();
    /// The file of the next post; with none, the camera's. The main panel shows it until the post is answered.
    void SetLordImgFile(const std::string& fileName);
    void UploadTextureFile();
    void UploadFile(const std::string& localFileName, const std::string& uploadURL);
    /// Lower-case hexadecimal MD5 of the game's id, the picture's file name and the salt.
    static std::string Get_Upload_MD5(const std::string& fileName, const std::string& salt);
    /// "player" and the low 32 bits of the player's id, as a signed number, and ".jpg".
    static std::string UploadFileName(int64_t userId);
    /// The largest picture that is posted.
    static constexpr size_t kLargestPicture = 2 * 1024 * 1024;
    const std::string& LordImgFile() const { return m_LordImgFile; }

    /// The name edit button, which the renaming tutorial points at.
    Ref<Node> Tutorial_Step123Btn() const;

    const QueryLordDetailInfo& QueryDetailInfo() const { return m_QueryDetailInfo; }
    const Maybe<QueryLordStatistics>& DetailValue() const { return m_DetailValue; }
    Ref<UI_LordInfo_MainPanel> MainPanel;
    Ref<UI_LordInfo_HeadImg> HeadPanel;

    static void OnRespQueryPlayerDetail();
    static void OnRespQueryLordStatistics();
    static void OnRespSetLordCB(int result, int lordID);
    static void OnRespLordUnlock(int result, int id);

private:
    void OnCreated() override;
    void SetPanelAlpha(float alpha);
    /// Raises the network-wait veil for a request of the profile.
    static void StartWait();
    /// Ends one of the waits that `StartWait` began, as the answer to one of the profile's requests comes, and no other
    /// part's, as an upgrade's raised once the veil ran out.
    static void EndWait(std::source_location by = std::source_location::current());

    std::array<Ref<Node>, PANEL_MAX> InfoPanel{};
    int CurrentPanel = PANEL_MAIN;
    QueryLordDetailInfo m_QueryDetailInfo;
    Maybe<QueryLordStatistics> m_DetailValue;
    /// The portrait asked for, which becomes the player's only once the core agrees.
    int m_PendingLord = -1;
    std::string m_LordImgFile;

    Task UploadFileCo(std::string localFileName, std::string uploadURL);
    void UploadFailed_();
};
