/*
 * Shows a portrait in ImgTexture from one of two sources: a commander's icon, loaded by its path,
 * or an uploaded picture, held in m_OwnPicture. SetUp must come first, as it finds the widgets
 * that the other methods use. SetImgHead chooses the source; when this player's upload is not at
 * hand, it asks HeadTextureMgr, which answers through SetHeadTexture. Both sources restart the
 * fade-in.
 */
#include "client/ui/widgets/portraits/Lord_Head.h"

#include <utility>
#include "client/core_bridge/facades/player/SysPluginLord.h"

#include "client/core_bridge/PlayerData.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/portraits/HeadTextureMgr.h"
#include "core_api/records/LordRecords.h"
#include "platform/base/Files.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"

REGISTER_COMPONENT(Lord_Head);

void Lord_Head::SetUp() {
    frame = Find<ui::Sprite>("Back/Frame");
    ImgSprite = Find<ui::Sprite>("ImgPanel/Sprite");
    ImgTexture = Child<ui::Picture>("ImgPanel/ImgTexture");
    PictureTweenalpha = ImgTexture->GetOrAddComponent<ui::TweenAlpha>();
    PictureTweenalpha->from = 0.01f;
    PictureTweenalpha->duration = 0.1f;
    PictureTweenalpha->delay = 0.3f;
    PictureTweenalpha->Replay();
    // With -1 remembered, a first SetImgHead with portrait 5 counts as new and loads its icon.
    m_GameHeadID = -1;
    // One timer serves the portraits together, on the node of the one that made it. SetUp adds
    // another only when the shared reference is empty.
    if (!texturePoolTimer) {
        texturePoolTimer = AddComponent<TexturePoolTimer>();
        texturePoolTimer->SetUp();
    }
    RefreshAtlas();
}

void Lord_Head::SetImgHead(int64_t UserID, int gameHeadId, bool bTween) {
    if (UserID == PlayerData::id()) gameHeadId = SysPluginLord::GetLordID();
    m_UserID = UserID;
    // An uploaded picture covers the icon while the id stays the same. After portrait 5 and then
    // an upload, asking for 5 again must reload the icon.
    const bool isNew = std::exchange(m_GameHeadID, gameHeadId) != gameHeadId || m_OwnPicture;
    if (gameHeadId == 0) {
        // Portrait 0 is a picture of the player's own; this player's is at hand once the service has taken it, and
        // after a restart it comes back from the file server, which kept it.
        const bool self = UserID == PlayerData::id();
        if (const HeadImages::Picture own = self ? HeadTextureMgr::Instance().GetTexture(UserID) : nullptr) {
            SetHeadTexture(own);
        } else {
            // The default fills the time until the pool answers, and stays if no picture comes.
            // For other players it is the final picture here.
            ShowPortrait("Portrait_icon_0000");
            if (self) HeadTextureMgr::Instance().GetHeadTextureFromPool(UserID, GetNode());
        }
    } else if (isNew) {
        SetImgGame(gameHeadId);
    }
    if (bTween) return;
    // Stops the fade that was just restarted; alpha must then be set by hand, or the picture could
    // stay as faint as the fade's start, 0.01.
    PictureTweenalpha->SetEnabled(false);
    ImgTexture->SetAlpha(1);
}

void Lord_Head::SetImgGame(int gameHeadId) {
    // An id without a commander leaves the present picture in place.
    if (const Maybe<CommanderData> commander = SysPluginLord::GetCommanderDataByID(gameHeadId))
        ShowPortrait(commander->m_IconName);
}

void Lord_Head::ShowPortrait(std::string_view iconName) {
    LoadIcon::LoadTexture(ImgTexture->GetNode(), HeadImages::PortraitPath(iconName));
    m_OwnPicture = nullptr;
    ImgTexture->SetActive(true);
    PictureTweenalpha->Replay();
}

void Lord_Head::GetAvatarDownloadUrl(int64_t id) {
    Start(GetTextureFromServer(id));
    ImgTexture->SetActive(true);
}

Task Lord_Head::GetTextureFromServer(int64_t id) {
    return HeadImages::Download(id, {this, [this](HeadImages::Picture picture) { SetHeadTexture(picture); }});
}

void Lord_Head::SetHeadTexture(HeadImages::Picture texture) {
    if (!texture) return;
    // Held here because the picture goes with its last holder, and the pool may drop its own hold
    // while this portrait still shows it.
    m_OwnPicture = texture;
    ImgTexture->SetTexture(texture.Get());
    ImgTexture->SetActive(true);
    PictureTweenalpha->Replay();
}

void Lord_Head::SetHeadTexture(const std::string& fileName) {
    SetHeadTexture(HeadImages::Decode(engine::TryReadFile(fileName).value_or(""), fileName));
}

void Lord_Head::RefreshAtlas() {
    for (const Ref<ui::Sprite>& sprite : {frame, ImgSprite}) {
        if (sprite && !sprite->GetAtlas()) sprite->SetAtlas(LoadPart<ui::Atlas>("UI/IconLord/UI_IconLord"));
    }
}

void Lord_Head::SetDepth(int depth) {
    StackFrom(depth, {Find<ui::Sprite>("Back/Bg"), frame, ImgTexture, ImgSprite});
}
