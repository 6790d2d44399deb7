#include "client/galaxy/GalaxyMain.h"
#include "platform/base/NotBuilt.h"
#include "platform/render/Camera.h"

void GalaxyMain::ClearResourceSearch() {
    NotBuilt("GalaxyMain::ClearResourceSearch");
}

void GalaxyMain::ShowFoundTarget(int, int, int64_t) {
    NotBuilt("GalaxyMain::ShowFoundTarget");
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

void GalaxyMain::CreateMapBound(int) {
    NotBuilt("GalaxyMain::CreateMapBound");
}

void GalaxyMain::RefreshMapArtView(int, float, float) {
    NotBuilt("GalaxyMain::RefreshMapArtView");
}
