#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "platform/base/NotBuilt.h"

void GalaxyUISpacePopUp::ShowGuildBuilding(int, const MapObjectData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowGuildBuilding");
}

void GalaxyUISpacePopUp::ShowGuildResourcePlanet(int, const MapObjectData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowGuildResourcePlanet");
}

void GalaxyUISpacePopUp::ShowGuildResourceStar(int, const MapObjectData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowGuildResourceStar");
}

void GalaxyUISpacePopUp::SetBtn(GalaxyPopupBtn&, GalaxyPopUpBtnType) {
    NotBuilt("GalaxyUISpacePopUp::SetBtn");
}

void GalaxyUISpacePopUp::SetNewBtn(const Ref<UniversalButton>&, GalaxyPopUpBtnType) {
    NotBuilt("GalaxyUISpacePopUp::SetNewBtn");
}

void GalaxyUISpacePopUp::CaculateSize(Vec2, float, float) {
    NotBuilt("GalaxyUISpacePopUp::CaculateSize");
}

void GalaxyUISpacePopUp::OnClickBG() {
    NotBuilt("GalaxyUISpacePopUp::OnClickBG");
}

void GalaxyUISpacePopUp::OnClickBookmark() {
    NotBuilt("GalaxyUISpacePopUp::OnClickBookmark");
}

void GalaxyUISpacePopUp::OnClickSharePos() {
    NotBuilt("GalaxyUISpacePopUp::OnClickSharePos");
}

void GalaxyUISpacePopUp::OnClick_LordInfo() {
    NotBuilt("GalaxyUISpacePopUp::OnClick_LordInfo");
}

void GalaxyUISpacePopUp::OnClickInfo() {
    NotBuilt("GalaxyUISpacePopUp::OnClickInfo");
}

void GalaxyUISpacePopUp::OnClickOwnerInfo() {
    NotBuilt("GalaxyUISpacePopUp::OnClickOwnerInfo");
}

void GalaxyUISpacePopUp::OnClickGuildDetail() {
    NotBuilt("GalaxyUISpacePopUp::OnClickGuildDetail");
}

void GalaxyUISpacePopUp::OnClickReinforce() {
    NotBuilt("GalaxyUISpacePopUp::OnClickReinforce");
}

void GalaxyUISpacePopUp::OnClickFixedPointTeleport() {
    NotBuilt("GalaxyUISpacePopUp::OnClickFixedPointTeleport");
}

void GalaxyUISpacePopUp::OnClickBuyItemAndTeleport() {
    NotBuilt("GalaxyUISpacePopUp::OnClickBuyItemAndTeleport");
}

void GalaxyUISpacePopUp::OnClickCreateGuildBuilding() {
    NotBuilt("GalaxyUISpacePopUp::OnClickCreateGuildBuilding");
}

void GalaxyUISpacePopUp::OnClickItemIconShowHint(const ItemData&, const Ref<UIItemIcon>&) {
    NotBuilt("GalaxyUISpacePopUp::OnClickItemIconShowHint");
}

void GalaxyUISpacePopUp::OnUIPress(Ref<Node>) {
    NotBuilt("GalaxyUISpacePopUp::OnUIPress");
}

void GalaxyUISpacePopUp::OnUITouchUp() {
    NotBuilt("GalaxyUISpacePopUp::OnUITouchUp");
}

void GalaxyUISpacePopUp::OnRecvGuildInviteInfo_(const std::vector<int64_t>&) {
    NotBuilt("GalaxyUISpacePopUp::OnRecvGuildInviteInfo_");
}

void GalaxyUISpacePopUp::ShowAttackPirate(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyUISpacePopUp::ShowAttackPirate");
}

void GalaxyUISpacePopUp::ShowAttackUSEMonster(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyUISpacePopUp::ShowAttackUSEMonster");
}

void GalaxyUISpacePopUp::GO_ScoutOtherTroop() {
    NotBuilt("GalaxyUISpacePopUp::GO_ScoutOtherTroop");
}

int GalaxyUISpacePopUp::CalCostValue(int, int) {
    NotBuilt("GalaxyUISpacePopUp::CalCostValue");
    return {};
}

void GalaxyUISpacePopUp::CheckScoutNotAllowedBuff(int, int) {
    NotBuilt("GalaxyUISpacePopUp::CheckScoutNotAllowedBuff");
}
