/*
 * Shows a commander's portrait or, for lord 0, the picture that the player uploaded.
 */
#include "client/ui/widgets/portraits/UI_LordIcon.h"

#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/records/LordRecords.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_LordIcon);

void UI_LordIcon::SetUp(int64_t playerID, int lordID) {
    Child("Btn/ImgPanel/Sprite")->SetActive(false);
    m_PlayerHeadTx = Child<ui::Picture>("Btn/Back/ImgTexture");
    // A reused icon may still be downloading for its former player; that picture would otherwise
    // arrive late and cover the new one.
    StopAllTasks();
    if (lordID == 0) {
        Start(HeadImages::Download(HeadImages::AvatarUrl(playerID), "LordInfoNewMgr request.error",
                                   {this, &UI_LordIcon::ShowOwnPicture}));
    } else if (const Maybe<CommanderData> commander = SysPluginLord::GetCommanderDataByID(lordID)) {
        LoadIcon::LoadBuiltInTexture(m_PlayerHeadTx, HeadImages::PortraitPath(commander->m_IconName));
    }
}

void UI_LordIcon::ShowOwnPicture(HeadImages::Picture picture) {
    // Kept as a member, since the texture goes when its last holder does.
    m_OwnPicture = picture;
    m_PlayerHeadTx->SetTexture(picture.Get());
}
