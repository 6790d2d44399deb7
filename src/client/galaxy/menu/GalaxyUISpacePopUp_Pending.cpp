#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "platform/base/NotBuilt.h"

void GalaxyUISpacePopUp::setUP() {
    NotBuilt("GalaxyUISpacePopUp::setUP");
}

void GalaxyUISpacePopUp::Show() {
    NotBuilt("GalaxyUISpacePopUp::Show");
}

void GalaxyUISpacePopUp::SetType(int) {
    NotBuilt("GalaxyUISpacePopUp::SetType");
}

GalaxyUISpacePopUp::BtnList& GalaxyUISpacePopUp::AddShowBtn(const BtnList*) {
    NotBuilt("GalaxyUISpacePopUp::AddShowBtn");
    return tempShowPopType;
}

void GalaxyUISpacePopUp::RefreshPopUp(const BtnList*) {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopUp");
}

void GalaxyUISpacePopUp::ShowDifferentMapMsg(bool) {
    NotBuilt("GalaxyUISpacePopUp::ShowDifferentMapMsg");
}

bool GalaxyUISpacePopUp::CheckInBookmark(const UserMapInfo&) const {
    NotBuilt("GalaxyUISpacePopUp::CheckInBookmark");
    return {};
}

void GalaxyUISpacePopUp::UpdateInfo() {
    NotBuilt("GalaxyUISpacePopUp::UpdateInfo");
}

void GalaxyUISpacePopUp::UpdateTime() {
    NotBuilt("GalaxyUISpacePopUp::UpdateTime");
}

void GalaxyUISpacePopUp::OnRecvQueryGuildInfo(int) {
    NotBuilt("GalaxyUISpacePopUp::OnRecvQueryGuildInfo");
}

void GalaxyUISpacePopUp::ShowPlayer(int, const MapPlayerData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowPlayer");
}

void GalaxyUISpacePopUp::ShowCreateGuildBuilding(int, Ref<Node>) {
    NotBuilt("GalaxyUISpacePopUp::ShowCreateGuildBuilding");
}

void GalaxyUISpacePopUp::ShowFixedPointTeleport(Ref<Node>, int, ActionRef, Action<>, int, bool) {
    NotBuilt("GalaxyUISpacePopUp::ShowFixedPointTeleport");
}

void GalaxyUISpacePopUp::ShowTerritoryTeleport(Ref<Node>, int, ActionRef, Action<>, int, bool) {
    NotBuilt("GalaxyUISpacePopUp::ShowTerritoryTeleport");
}

void GalaxyUISpacePopUp::SetTeleportVariable(Ref<Node>, ActionRef, Action<>) {
    NotBuilt("GalaxyUISpacePopUp::SetTeleportVariable");
}

int GalaxyUISpacePopUp::SetTeleportItemInfo(int, const Ref<Node>&, const Ref<ui::Label>&, const Ref<ui::Label>&,
                                            const Ref<ui::Label>&) {
    NotBuilt("GalaxyUISpacePopUp::SetTeleportItemInfo");
    return {};
}

void GalaxyUISpacePopUp::SetTeleportButton(int, bool, int) {
    NotBuilt("GalaxyUISpacePopUp::SetTeleportButton");
}

void GalaxyUISpacePopUp::ShowMonster(int, const MapObjectData&, const std::string&, const PlayerSet&) {
    NotBuilt("GalaxyUISpacePopUp::ShowMonster");
}

void GalaxyUISpacePopUp::SetHeadUserID(const QueryLordDetailInfo&) {
    NotBuilt("GalaxyUISpacePopUp::SetHeadUserID");
}

TextId GalaxyUISpacePopUp::WarFeverQuestion() {
    NotBuilt("GalaxyUISpacePopUp::WarFeverQuestion");
    return {};
}

void GalaxyUISpacePopUp::ConfirmWarFeverThen(Action<>) {
    NotBuilt("GalaxyUISpacePopUp::ConfirmWarFeverThen");
}

void GalaxyUISpacePopUp::OpenTroopPanel(TroopInfoEnums::TroopListEvent) {
    NotBuilt("GalaxyUISpacePopUp::OpenTroopPanel");
}

void GalaxyUISpacePopUp::OnOpenAttackTroopInfoSceneAfterCheckTerrory(int) {
    NotBuilt("GalaxyUISpacePopUp::OnOpenAttackTroopInfoSceneAfterCheckTerrory");
}

void GalaxyUISpacePopUp::OnOpenRallyTroopInfoSceneAfterCheckTerrory(int) {
    NotBuilt("GalaxyUISpacePopUp::OnOpenRallyTroopInfoSceneAfterCheckTerrory");
}

void GalaxyUISpacePopUp::OnStarObjectCheckTerrory(int) {
    NotBuilt("GalaxyUISpacePopUp::OnStarObjectCheckTerrory");
}

void GalaxyUISpacePopUp::OnRespQueryLoadDetail() {
    NotBuilt("GalaxyUISpacePopUp::OnRespQueryLoadDetail");
}

void GalaxyUISpacePopUp::OnRespQueryScoutDetail() {
    NotBuilt("GalaxyUISpacePopUp::OnRespQueryScoutDetail");
}

void GalaxyUISpacePopUp::MakeScoutTroopCallBack(int, int) {
    NotBuilt("GalaxyUISpacePopUp::MakeScoutTroopCallBack");
}

void GalaxyUISpacePopUp::BuyMoveItemCallback(int, int, int) {
    NotBuilt("GalaxyUISpacePopUp::BuyMoveItemCallback");
}

void GalaxyUISpacePopUp::ShowRes(int, const MapObjectData&, const std::string&, const PlayerSet&) {
    NotBuilt("GalaxyUISpacePopUp::ShowRes");
}

void GalaxyUISpacePopUp::RefreshPopObjData() {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjData");
}

void GalaxyUISpacePopUp::RefreshPopObjPlayerRes(const QueryUserDetailInfo&) {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjPlayerRes");
}

void GalaxyUISpacePopUp::RefreshPopObjPlayerRes() {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjPlayerRes");
}

void GalaxyUISpacePopUp::RefreshPopObjPlayer(int64_t, const std::string&) {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjPlayer");
}

void GalaxyUISpacePopUp::ShowUniverse(int, const MapObjectData&, const std::string&) {
    NotBuilt("GalaxyUISpacePopUp::ShowUniverse");
}

void GalaxyUISpacePopUp::CallRefreshUniverseInfo(int64_t) {
    NotBuilt("GalaxyUISpacePopUp::CallRefreshUniverseInfo");
}

void GalaxyUISpacePopUp::ShowPirateBuilding(int, const MapObjectData&, const std::string&) {
    NotBuilt("GalaxyUISpacePopUp::ShowPirateBuilding");
}

void GalaxyUISpacePopUp::ShowCoreObj(int, const MapObjectData&, const std::string&) {
    NotBuilt("GalaxyUISpacePopUp::ShowCoreObj");
}

void GalaxyUISpacePopUp::CheckIsInFirstTutorial() {
    NotBuilt("GalaxyUISpacePopUp::CheckIsInFirstTutorial");
}

void GalaxyUISpacePopUp::RefreshStellarInfo() {
    NotBuilt("GalaxyUISpacePopUp::RefreshStellarInfo");
}

void GalaxyUISpacePopUp::SetObjPos(Vec3) {
    NotBuilt("GalaxyUISpacePopUp::SetObjPos");
}

void GalaxyUISpacePopUp::SwitchIconStatus(const std::vector<Ref<Node>>&, int) {
    NotBuilt("GalaxyUISpacePopUp::SwitchIconStatus");
}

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

void GalaxyUISpacePopUp::CloseNewUIAll() {
    NotBuilt("GalaxyUISpacePopUp::CloseNewUIAll");
}

void GalaxyUISpacePopUp::SetMarkIcon(const Ref<Node>&) {
    NotBuilt("GalaxyUISpacePopUp::SetMarkIcon");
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
