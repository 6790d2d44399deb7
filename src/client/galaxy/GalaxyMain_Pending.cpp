#include "client/galaxy/GalaxyMain.h"
#include "platform/base/NotBuilt.h"

void GalaxyMain::SetGalaxyCameraShow(bool) {
    NotBuilt("GalaxyMain::SetGalaxyCameraShow");
}

void GalaxyMain::SetGalaxyUIRootShow(bool) {
    NotBuilt("GalaxyMain::SetGalaxyUIRootShow");
}

void GalaxyMain::RefreshScene() {
    NotBuilt("GalaxyMain::RefreshScene");
}

void GalaxyMain::KeepViewAsStartPosition() {
    NotBuilt("GalaxyMain::KeepViewAsStartPosition");
}

void GalaxyMain::UpdatePlayerObjectFX(int64_t) {
    NotBuilt("GalaxyMain::UpdatePlayerObjectFX");
}

void GalaxyMain::FollowQuestJump() {
    NotBuilt("GalaxyMain::FollowQuestJump");
}

void GalaxyMain::ClearResourceSearch() {
    NotBuilt("GalaxyMain::ClearResourceSearch");
}

void GalaxyMain::ShowFoundTarget(int, int, int64_t) {
    NotBuilt("GalaxyMain::ShowFoundTarget");
}

void GalaxyMain::ChangeView(UserMapInfo, bool) {
    NotBuilt("GalaxyMain::ChangeView");
}

Vec3 GalaxyMain::CoordToPos(int, float, float) {
    NotBuilt("GalaxyMain::CoordToPos");
    return {};
}

void GalaxyMain::RefreshBookMark() {
    NotBuilt("GalaxyMain::RefreshBookMark");
}

void GalaxyMain::CheckCreateTutorialObj() {
    NotBuilt("GalaxyMain::CheckCreateTutorialObj");
}

Maybe<MarchObjectData> GalaxyMain::GetTutorialMOD(int64_t) {
    NotBuilt("GalaxyMain::GetTutorialMOD");
    return {};
}

Vec3 GalaxyMain::GetTroopScreenPos(int64_t) {
    NotBuilt("GalaxyMain::GetTroopScreenPos");
    return {};
}

Ref<engine::Component> GalaxyMain::GetMapObjectInfo(int64_t) {
    NotBuilt("GalaxyMain::GetMapObjectInfo");
    return {};
}

Ref<engine::Camera> GalaxyMain::GetGalaxyCamera() {
    NotBuilt("GalaxyMain::GetGalaxyCamera");
    return {};
}

Vec2 GalaxyMain::PosToCoord(int, Vec2) {
    NotBuilt("GalaxyMain::PosToCoord");
    return {};
}

void GalaxyMain::ReturnViewToHome() {
    NotBuilt("GalaxyMain::ReturnViewToHome");
}

void GalaxyMain::PosSearch() {
    NotBuilt("GalaxyMain::PosSearch");
}

void GalaxyMain::PopBookmark(bool, int) {
    NotBuilt("GalaxyMain::PopBookmark");
}

void GalaxyMain::RefreshMiniMap() {
    NotBuilt("GalaxyMain::RefreshMiniMap");
}

void GalaxyMain::RefreshPlayerMarchObject(int64_t) {
    NotBuilt("GalaxyMain::RefreshPlayerMarchObject");
}

void GalaxyMain::RefreshBookMark(int, int, int, int) {
    NotBuilt("GalaxyMain::RefreshBookMark");
}

void GalaxyMain::ShowPopUpTool(bool) {
    NotBuilt("GalaxyMain::ShowPopUpTool");
}

bool GalaxyMain::HasExistMapObject(int, int, int) {
    NotBuilt("GalaxyMain::HasExistMapObject");
    return {};
}

PrefabInfo GalaxyMain::GetPrefabInfo(const Maybe<ObjectData>&, int) {
    NotBuilt("GalaxyMain::GetPrefabInfo");
    return {};
}

int GalaxyMain::GetMaxZoomLevel() const {
    NotBuilt("GalaxyMain::GetMaxZoomLevel");
    return 4;
}

int GalaxyMain::GetCurrZoomLevel() const {
    NotBuilt("GalaxyMain::GetCurrZoomLevel");
    return 1;
}

float GalaxyMain::GetMapObjZoomValue(float nearValue, float, int, int) {
    NotBuilt("GalaxyMain::GetMapObjZoomValue");
    return nearValue;
}

Ref<engine::Camera> GalaxyMain::GetGalaxyUICamera() {
    NotBuilt("GalaxyMain::GetGalaxyUICamera");
    return {};
}

bool GalaxyMain::CheckPosShowInScreen(Vec3, float, float, float, float) {
    NotBuilt("GalaxyMain::CheckPosShowInScreen");
    return true;
}

int64_t GalaxyMain::GetCurrentMapObjectKey(int, int) const {
    NotBuilt("GalaxyMain::GetCurrentMapObjectKey");
    return 0;
}

Ref<GalaxyUnitBeh> GalaxyMain::GetMapObject(int64_t) {
    NotBuilt("GalaxyMain::GetMapObject");
    return {};
}

Ref<GalaxyMarchController> GalaxyMain::GetMapMarchController(int64_t) {
    NotBuilt("GalaxyMain::GetMapMarchController");
    return {};
}

bool GalaxyMain::IsGuildPlayerMapObject(int64_t, int) const {
    NotBuilt("GalaxyMain::IsGuildPlayerMapObject");
    return false;
}

GalaxyMarchTeamTag GalaxyMain::GetGalaxyMarchTeamTag(const MarchObjectData&) {
    NotBuilt("GalaxyMain::GetGalaxyMarchTeamTag");
    return GalaxyMarchTeamTag::OTHER_PLAYER;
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
    return false;
}
