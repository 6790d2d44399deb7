#include "client/galaxy/GalaxyMain.h"
#include "platform/base/NotBuilt.h"
#include "platform/render/Camera.h"

void GalaxyMain::FollowQuestJump() {
    NotBuilt("GalaxyMain::FollowQuestJump");
}

void GalaxyMain::ClearResourceSearch() {
    NotBuilt("GalaxyMain::ClearResourceSearch");
}

void GalaxyMain::ShowFoundTarget(int, int, int64_t) {
    NotBuilt("GalaxyMain::ShowFoundTarget");
}

int64_t GalaxyMain::GetMarchBattleTargetID(int64_t) {
    NotBuilt("GalaxyMain::GetMarchBattleTargetID");
    return {};
}

const std::vector<ObjectData>& GalaxyMain::GetInScreenBattleObjDataList() {
    NotBuilt("GalaxyMain::GetInScreenBattleObjDataList");
    static const std::vector<ObjectData> kNone;
    return kNone;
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

void GalaxyMain::CreateMapBound(int) {
    NotBuilt("GalaxyMain::CreateMapBound");
}

void GalaxyMain::RefreshMapArtView(int, float, float) {
    NotBuilt("GalaxyMain::RefreshMapArtView");
}
