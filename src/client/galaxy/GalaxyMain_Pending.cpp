#include "client/galaxy/GalaxyMain.h"
#include "platform/base/NotBuilt.h"
#include "platform/render/Camera.h"

void GalaxyMain::FollowQuestJump() {
    NotBuilt("GalaxyMain::FollowQuestJump");
}

void GalaxyMain::CreateNewMarchAndRemoveLeaveMarch() {
    NotBuilt("GalaxyMain::CreateNewMarchAndRemoveLeaveMarch");
}

bool GalaxyMain::HasMarchObject(int64_t) {
    NotBuilt("GalaxyMain::HasMarchObject");
    return {};
}

Maybe<MarchObjectData> GalaxyMain::GetMapMarchObjectData(int64_t) {
    NotBuilt("GalaxyMain::GetMapMarchObjectData");
    return {};
}

void GalaxyMain::RefreshAllMarchObject(bool) {
    NotBuilt("GalaxyMain::RefreshAllMarchObject");
}

void GalaxyMain::RefreshMarchObjects(const std::vector<int64_t>&, bool) {
    NotBuilt("GalaxyMain::RefreshMarchObjects");
}

void GalaxyMain::RefreshPlayerMarchObject(int64_t) {
    NotBuilt("GalaxyMain::RefreshPlayerMarchObject");
}

bool GalaxyMain::IsSelfPlayerMapObject(int64_t, int) const {
    NotBuilt("GalaxyMain::IsSelfPlayerMapObject");
    return {};
}

bool GalaxyMain::IsGuildPlayerMapObject(int64_t, int) const {
    NotBuilt("GalaxyMain::IsGuildPlayerMapObject");
    return {};
}

bool GalaxyMain::IsEnemyPlayerMarch(const MarchObjectData&) {
    NotBuilt("GalaxyMain::IsEnemyPlayerMarch");
    return {};
}

GalaxyMarchTeamTag GalaxyMain::GetGalaxyMarchTeamTag(const MarchObjectData&) {
    NotBuilt("GalaxyMain::GetGalaxyMarchTeamTag");
    return {};
}

float GalaxyMain::GetGalaxyMarchLineOffsetY(GalaxyMarchTeamTag) {
    NotBuilt("GalaxyMain::GetGalaxyMarchLineOffsetY");
    return {};
}

bool GalaxyMain::IsNoMoveBattle(int) {
    NotBuilt("GalaxyMain::IsNoMoveBattle");
    return {};
}

bool GalaxyMain::IsNoMoveBattle(int, uint32_t) {
    NotBuilt("GalaxyMain::IsNoMoveBattle");
    return {};
}

bool GalaxyMain::IsHidingState(int) {
    NotBuilt("GalaxyMain::IsHidingState");
    return {};
}

bool GalaxyMain::IsChangePath(const Maybe<MarchObjectData>&) {
    NotBuilt("GalaxyMain::IsChangePath");
    return {};
}

bool GalaxyMain::CheckMarchPosInLoadRange(const Maybe<MarchObjectData>&) {
    NotBuilt("GalaxyMain::CheckMarchPosInLoadRange");
    return {};
}

Maybe<MarchObjectData> GalaxyMain::GetRallyCreatorMarchObjData(int) {
    NotBuilt("GalaxyMain::GetRallyCreatorMarchObjData");
    return {};
}

int64_t GalaxyMain::GetRallyCreatorMarchObjID(int) {
    NotBuilt("GalaxyMain::GetRallyCreatorMarchObjID");
    return {};
}

void GalaxyMain::OnRespSequenceChange(int64_t) {
    NotBuilt("GalaxyMain::OnRespSequenceChange");
}

void GalaxyMain::OnRespSequenceRemove(int64_t) {
    NotBuilt("GalaxyMain::OnRespSequenceRemove");
}

void GalaxyMain::OnRespSequenceRemoveDone(int64_t) {
    NotBuilt("GalaxyMain::OnRespSequenceRemoveDone");
}

void GalaxyMain::OnRecvBattleReport(const Shared<BaseWarBattleReportNew>&) {
    NotBuilt("GalaxyMain::OnRecvBattleReport");
}

void GalaxyMain::ReGenerateAllMarchObject() {
    NotBuilt("GalaxyMain::ReGenerateAllMarchObject");
}

void GalaxyMain::StopAllMapObjectEffect() {
    NotBuilt("GalaxyMain::StopAllMapObjectEffect");
}

void GalaxyMain::RemoveMarch(int64_t) {
    NotBuilt("GalaxyMain::RemoveMarch");
}

void GalaxyMain::GroundClick(Vec3) {
    NotBuilt("GalaxyMain::GroundClick");
}

Vec3 GalaxyMain::GetClickedPos() {
    NotBuilt("GalaxyMain::GetClickedPos");
    return {};
}

void GalaxyMain::OnMouseDrag() {
    NotBuilt("GalaxyMain::OnMouseDrag");
}

bool GalaxyMain::ShowMapObjectInfo(int, int, int) {
    NotBuilt("GalaxyMain::ShowMapObjectInfo");
    return {};
}

Ref<GalaxyUISpacePopUp> GalaxyMain::ShowPopUpTool(bool, Ref<Node>) {
    NotBuilt("GalaxyMain::ShowPopUpTool");
    return {};
}

bool GalaxyMain::ShowMiniTroop(int64_t, bool) {
    NotBuilt("GalaxyMain::ShowMiniTroop");
    return {};
}

void GalaxyMain::ShowMiniTroop(bool, Ref<Node>, const Maybe<MarchObjectData>&) {
    NotBuilt("GalaxyMain::ShowMiniTroop");
}

void GalaxyMain::HideBattleInfo(int64_t) {
    NotBuilt("GalaxyMain::HideBattleInfo");
}

void GalaxyMain::ShowMiniTroop_FromFocus(uint8_t) {
    NotBuilt("GalaxyMain::ShowMiniTroop_FromFocus");
}

bool GalaxyMain::CheckCameraFollowObj(const Ref<Node>&) const {
    NotBuilt("GalaxyMain::CheckCameraFollowObj");
    return {};
}

void GalaxyMain::LoadGalaxyUI(Action<>) {
    NotBuilt("GalaxyMain::LoadGalaxyUI");
}

void GalaxyMain::ResSearch(bool) {
    NotBuilt("GalaxyMain::ResSearch");
}

void GalaxyMain::PosSearch() {
    NotBuilt("GalaxyMain::PosSearch");
}

void GalaxyMain::PopBookmark(bool, int) {
    NotBuilt("GalaxyMain::PopBookmark");
}

void GalaxyMain::PopEditBookmark(UserMapInfo, int, const std::string&, bool, int) {
    NotBuilt("GalaxyMain::PopEditBookmark");
}

void GalaxyMain::PopBuildSpace(UserMapInfo) {
    NotBuilt("GalaxyMain::PopBuildSpace");
}

void GalaxyMain::PopBuildSpaceConfirm(UserMapInfo, const ObjectData&, int) {
    NotBuilt("GalaxyMain::PopBuildSpaceConfirm");
}

void GalaxyMain::CloseGalaxyUITool() {
    NotBuilt("GalaxyMain::CloseGalaxyUITool");
}

void GalaxyMain::PopAttackPlayer(int64_t, const std::string&, int, int, int, const Maybe<ObjectData>&) {
    NotBuilt("GalaxyMain::PopAttackPlayer");
}

void GalaxyMain::QueryUserDetail(int64_t) {
    NotBuilt("GalaxyMain::QueryUserDetail");
}

void GalaxyMain::OnRespQueryUserDetail() {
    NotBuilt("GalaxyMain::OnRespQueryUserDetail");
}

void GalaxyMain::AskRemoveShield(Action<>) {
    NotBuilt("GalaxyMain::AskRemoveShield");
}

void GalaxyMain::RefreshBookMark() {
    NotBuilt("GalaxyMain::RefreshBookMark");
}

void GalaxyMain::RefreshBookMark(int, int, int, int) {
    NotBuilt("GalaxyMain::RefreshBookMark");
}

void GalaxyMain::ClearResourceSearch() {
    NotBuilt("GalaxyMain::ClearResourceSearch");
}

void GalaxyMain::ShowFoundTarget(int, int, int64_t) {
    NotBuilt("GalaxyMain::ShowFoundTarget");
}

void GalaxyMain::SetFreeGo(const FreeGoInfo&) {
    NotBuilt("GalaxyMain::SetFreeGo");
}

void GalaxyMain::SetFreeGoInCamp(const MarchObjectData&, float, float) {
    NotBuilt("GalaxyMain::SetFreeGoInCamp");
}

void GalaxyMain::SetFreeGoInHome(int64_t) {
    NotBuilt("GalaxyMain::SetFreeGoInHome");
}

void GalaxyMain::SetFreeGoInHome(const MarchObjectData&) {
    NotBuilt("GalaxyMain::SetFreeGoInHome");
}

Ref<GalaxyUITroopInfo> GalaxyMain::GenerateTroopInfo() {
    NotBuilt("GalaxyMain::GenerateTroopInfo");
    return {};
}

void GalaxyMain::OnClickTroopInfoCampBtn(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyMain::OnClickTroopInfoCampBtn");
}

void GalaxyMain::OnClickTroopInfoAttackBtn(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyMain::OnClickTroopInfoAttackBtn");
}

void GalaxyMain::OnClickTroopInfoBackBtn(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyMain::OnClickTroopInfoBackBtn");
}

void GalaxyMain::OnClickTroopInfoDetectBtn(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyMain::OnClickTroopInfoDetectBtn");
}

void GalaxyMain::OnClickTroopInfoRallyBtn(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyMain::OnClickTroopInfoRallyBtn");
}

void GalaxyMain::OnClickTroopInfoReinforceBtn(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyMain::OnClickTroopInfoReinforceBtn");
}

void GalaxyMain::CancelAllTroopInfoClick() {
    NotBuilt("GalaxyMain::CancelAllTroopInfoClick");
}

bool GalaxyMain::CancelTroopInfoMain() {
    NotBuilt("GalaxyMain::CancelTroopInfoMain");
    return {};
}

void GalaxyMain::ClearAllTroopInfo() {
    NotBuilt("GalaxyMain::ClearAllTroopInfo");
}

void GalaxyMain::CreateTroopFreeGoLineCtrl() {
    NotBuilt("GalaxyMain::CreateTroopFreeGoLineCtrl");
}

void GalaxyMain::ShowTroopFreeGoLine(const std::vector<Vec3>&, bool) {
    NotBuilt("GalaxyMain::ShowTroopFreeGoLine");
}

void GalaxyMain::CancelTroopFreeGoLine() {
    NotBuilt("GalaxyMain::CancelTroopFreeGoLine");
}

bool GalaxyMain::CheckResourceAvalable(const Maybe<::MapObjectData>&) {
    NotBuilt("GalaxyMain::CheckResourceAvalable");
    return {};
}

bool GalaxyMain::CheckActionPointObject(const Maybe<ObjectData>&, Ref<Node>) {
    NotBuilt("GalaxyMain::CheckActionPointObject");
    return {};
}

bool GalaxyMain::CheckActionPoint(const Maybe<ObjectData>&) {
    NotBuilt("GalaxyMain::CheckActionPoint");
    return {};
}

void GalaxyMain::LoadSpeedUpScene(Ref<Node>) {
    NotBuilt("GalaxyMain::LoadSpeedUpScene");
}

void GalaxyMain::WaitMapDataToReinforce(int64_t) {
    NotBuilt("GalaxyMain::WaitMapDataToReinforce");
}

Ref<Node> GalaxyMain::GenerateRaceTarget(int&, int&) {
    NotBuilt("GalaxyMain::GenerateRaceTarget");
    return {};
}

int64_t GalaxyMain::GetMarchBattleTargetID(int64_t) {
    NotBuilt("GalaxyMain::GetMarchBattleTargetID");
    return {};
}

void GalaxyMain::UpdateMarchBattleState() {
    NotBuilt("GalaxyMain::UpdateMarchBattleState");
}

std::vector<Vec2> GalaxyMain::GetMarchNodePosArray(const MarchObjectData&) {
    NotBuilt("GalaxyMain::GetMarchNodePosArray");
    return {};
}

std::vector<float> GalaxyMain::CalculateAllArrivalTimeByNode(float, const std::vector<Vec2>&) {
    NotBuilt("GalaxyMain::CalculateAllArrivalTimeByNode");
    return {};
}

std::vector<Vec3> GalaxyMain::CalculateMarchNodePosArray(int, const std::vector<Vec2>&) {
    NotBuilt("GalaxyMain::CalculateMarchNodePosArray");
    return {};
}

int GalaxyMain::GetNowIndexByArrivalTime(float, const std::vector<float>&) {
    NotBuilt("GalaxyMain::GetNowIndexByArrivalTime");
    return {};
}

Vec3 GalaxyMain::CalculateFormationPosition(const std::vector<float>&, const std::vector<Vec3>&, float) {
    NotBuilt("GalaxyMain::CalculateFormationPosition");
    return {};
}

void GalaxyMain::InitGalaxyMapBound() {
    NotBuilt("GalaxyMain::InitGalaxyMapBound");
}

void GalaxyMain::InitStellarData(int) {
    NotBuilt("GalaxyMain::InitStellarData");
}

void GalaxyMain::RefreshMapStellarList() {
    NotBuilt("GalaxyMain::RefreshMapStellarList");
}

void GalaxyMain::RefreshSingleMapStellar(int64_t) {
    NotBuilt("GalaxyMain::RefreshSingleMapStellar");
}

std::vector<int64_t> GalaxyMain::GetStallarKeyList() {
    NotBuilt("GalaxyMain::GetStallarKeyList");
    return {};
}

int GalaxyMain::GetStallarObjDataID(int64_t) {
    NotBuilt("GalaxyMain::GetStallarObjDataID");
    return {};
}

void GalaxyMain::CheckCreateTutorialObj() {
    NotBuilt("GalaxyMain::CheckCreateTutorialObj");
}

bool GalaxyMain::CheckTutorialObjType(int) {
    NotBuilt("GalaxyMain::CheckTutorialObjType");
    return {};
}

void GalaxyMain::CheckTriggerTutorial() {
    NotBuilt("GalaxyMain::CheckTriggerTutorial");
}

void GalaxyMain::RefreshGridPlane(bool) {
    NotBuilt("GalaxyMain::RefreshGridPlane");
}

void GalaxyMain::OnTutorialCreatePlayer(int64_t) {
    NotBuilt("GalaxyMain::OnTutorialCreatePlayer");
}

Maybe<MarchObjectData> GalaxyMain::GetTutorialMOD(int64_t) {
    NotBuilt("GalaxyMain::GetTutorialMOD");
    return {};
}

void GalaxyMain::OnRespSummonObjStep02(const std::vector<int64_t>&) {
    NotBuilt("GalaxyMain::OnRespSummonObjStep02");
}

void GalaxyMain::OpenReinforceInfoForStart() {
    NotBuilt("GalaxyMain::OpenReinforceInfoForStart");
}

void GalaxyMain::ReleaseManagers() {
    NotBuilt("GalaxyMain::ReleaseManagers");
}

void GalaxyMain::CreateMapBound(int) {
    NotBuilt("GalaxyMain::CreateMapBound");
}

void GalaxyMain::RefreshMapArtView(int, float, float) {
    NotBuilt("GalaxyMain::RefreshMapArtView");
}

void GalaxyMain::TickManagers(float) {
    NotBuilt("GalaxyMain::TickManagers");
}

void GalaxyMain::FixedTickManagers() {
    NotBuilt("GalaxyMain::FixedTickManagers");
}

void GalaxyMain::StopBattleSoundsAndFireworks() {
    NotBuilt("GalaxyMain::StopBattleSoundsAndFireworks");
}

void GalaxyMain::OpenTroopPanel(const Shared<FreeGoInfo>&, int) {
    NotBuilt("GalaxyMain::OpenTroopPanel");
}

void GalaxyMain::OpenAttackPanelAfterWarFever(const Shared<FreeGoInfo>&, int) {
    NotBuilt("GalaxyMain::OpenAttackPanelAfterWarFever");
}

const std::vector<ObjectData>& GalaxyMain::GetInScreenBattleObjDataList() {
    NotBuilt("GalaxyMain::GetInScreenBattleObjDataList");
    return m_CurrInScreenBattleObjDataList;
}
