/*
 * Passes the reveal's calls on to the hall's ship stage, and does nothing while that stage can't
 * be had.
 */
#include "client/captains/recruit/hall/SV_Crest_Panel_LotteryAnim.h"

#include "client/captains/recruit/hall/HeroClub_3D.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SV_Crest_Panel_LotteryAnim);

// Looked up on demand and then kept; a failed lookup is tried again at the next call.
Ref<HeroClub_3D> SV_Crest_Panel_LotteryAnim::Stage() {
    if (!ShipAnim && HeroClub_SceneMgr::Instance()) ShipAnim = HeroClub_SceneMgr::Instance()->Get3D();
    return ShipAnim;
}

void SV_Crest_Panel_LotteryAnim::ResetAnim() {
    if (const Ref<HeroClub_3D> stage = Stage()) stage->ResetAnim();
}

void SV_Crest_Panel_LotteryAnim::PlayShipAnim(int idx, int count) {
    if (const Ref<HeroClub_3D> stage = Stage()) stage->PlayShipAnim(idx, count);
}
