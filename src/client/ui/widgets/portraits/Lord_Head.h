#pragma once

#include <string>
#include <string_view>

#include "client/ui/widgets/portraits/HeadImages.h"
#include "client/ui/widgets/portraits/TexturePoolTimer.h"
#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

/// A player's portrait: the commander that they chose, or a picture of their own. IconLordCreater makes one.
class Lord_Head : public engine::Component {
public:
    static constexpr int sGameID = 1060;
    static constexpr int lGameID = 1060020252;
    /// Pictures come from the publisher's file server, and not from the address in the core's configuration.
    static inline bool gUsingURL = true;
    /// Where the player's own picture is uploaded.
    static std::string VYX_Url() { return HeadImages::storageHost + "/protracted/push.php"; }

    void SetUp();
    /// Portrait 0 is the default one. The player's own id always shows the player's present choice.
    void SetImgHead(int64_t UserID, int gameHeadId, bool bTween = false);
    /// Fades a commander in, without remembering it.
    void SetImgGame(int gameHeadId);
    /// Fetches the player's picture, past the pool.
    void GetAvatarDownloadUrl(int64_t id);
    Task GetTextureFromServer(int64_t id);
    void SetHeadTexture(HeadImages::Picture texture);
    /// A file that is no picture changes nothing.
    void SetHeadTexture(const std::string& fileName);
    void RefreshAtlas();
    void SetDepth(int depth);

    int64_t GetUserID() const { return m_UserID; }
    int GetGameHeadID() const { return m_GameHeadID; }

private:
    void ShowPortrait(std::string_view iconName);

    static inline Ref<TexturePoolTimer> texturePoolTimer;

    Ref<ui::Sprite> frame, ImgSprite;
    Ref<ui::Picture> ImgTexture;
    Ref<ui::TweenAlpha> PictureTweenalpha;
    HeadImages::Picture m_OwnPicture;
    int64_t m_UserID = 0;
    int m_GameHeadID = 0;
};
