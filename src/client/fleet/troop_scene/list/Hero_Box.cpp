/*
 * Shows a captain's portrait, a line or nothing by switching two child nodes on and off. No state
 * is kept beside those two active flags, and the queries at the end read them back. `ObjInit` must
 * come first, since the rest uses the nodes it finds.
 */
#include "client/fleet/troop_scene/list/Hero_Box.h"

#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Hero_Box);

void Hero_Box::ObjInit() {
    Img = Child<ui::Sprite>("Hero_Img");
    empty = Child("empty_line");
}

void Hero_Box::Setempty() {
    Img->SetActive(false);
    empty->SetActive(false);
}

void Hero_Box::SetLock() {
    Img->SetActive(false);
    empty->SetActive(true);
}

void Hero_Box::SetImgByInsID(int InsID) {
    if (InsID == 0) return Setempty();
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(InsID);
    if (!captain) return;
    Img->SetSprite(LoadIcon::GetCmdSpriteNameByDataId(captain->m_DataID));
    Img->SetActive(true);
    empty->SetActive(false);
}

bool Hero_Box::IsShowingCaptain() const {
    return Img->IsActive();
}

bool Hero_Box::IsLockShown() const {
    return empty->IsActive() && !Img->IsActive();
}
