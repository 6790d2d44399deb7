/*
 * Shows the ships of a troop on a 3D stage that is drawn into a texture instead of straight to the
 * screen. SetUp loads the camera and ship prefabs and ties the camera to the texture; after that
 * the ship calls are passed on to the ship group. SetUp has to run first, since the other stage
 * methods use the nodes it stores without checking them. The home lighting is switched off by
 * SetUp and on again when this component is destroyed.
 */
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"

#include "client/fleet/troop_scene/stage/Format_3D_Ship_Group.h"
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Slot.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Format_3D_Mgr);

void Format_3D_Mgr::SetUp() {
    // The texture doubles as the mark that setup is done, so a repeated call does not load the
    // prefabs again.
    if (_RenderTexture) return;
    Instance = this;
    _LinkPrefabSystem = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene());
    _Format3DStageType = Format3DStageType::SELECT_TROOP;
    _FormatCameraGroupGO = _LinkPrefabSystem->GetLinkPrefab(engine::Compose(DIYSHIP_PREFABS_PATH, "format_cam_group"));
    // One place per child of the camera group, of which the first two are filled. The group
    // therefore needs at least two children, or the checked access below throws.
    _FormatCameraPosArray.assign(_FormatCameraGroupGO->ChildCount(), nullptr);
    _FormatCameraPosArray.at(0) = _FormatCameraGroupGO->Child("pt1");
    _FormatCameraPosArray.at(1) = _FormatCameraGroupGO->Child("pt2");
    _CameraGO = _FormatCameraGroupGO->Child("pt1/Camera1");
    _FormatShipGroupGO = _LinkPrefabSystem->GetLinkPrefab(engine::Compose(DIYSHIP_PREFABS_PATH, "format_ship_group"));
    _FormatShipGroup = _FormatShipGroupGO->GetComponent<Format_3D_Ship_Group>();
    _FormatShipGroup->SetUp();
    _RenderTexture = std::make_unique<engine::RenderTexture>(kTextureWidth, kTextureHeight);
    _CameraGO->GetComponent<engine::Camera>()->target = _RenderTexture.get();
    if (MyHome::instance) MyHome::instance->HomeLightingSetActive(false);
}

void Format_3D_Mgr::OnDestroyed() {
    if (MyHome::instance) MyHome::instance->HomeLightingSetActive(true);
}

Ref<engine::RenderTexture> Format_3D_Mgr::GetCameraRenderTexture() const {
    return _RenderTexture.get();
}

void Format_3D_Mgr::SetCameraPosition(Format3DStageType type, bool isLerp) {
    if (isLerp) return;
    // The stage type is the index of the camera point: 0 is pt1 and 1 is pt2. Zeroing the local
    // position and rotation afterwards makes the camera take over the pose of that point.
    const Ref<Node> point = _FormatCameraPosArray.at(static_cast<int>(type));
    _CameraGO->SetParent(point, engine::Keep::Local);
    _CameraGO->SetLocalPosition({});
    _CameraGO->SetLocalRotation(Quat::Identity());
}

void Format_3D_Mgr::AddShip(int insID) {
    _FormatShipGroup->AddShip(insID, false);
}

void Format_3D_Mgr::AddShipByDestroy(int insID) {
    _FormatShipGroup->AddShip(insID, true);
}

void Format_3D_Mgr::RemoveShip(int index) {
    _FormatShipGroup->RemoveShip(index);
}

void Format_3D_Mgr::SetShipDestroy(int index, bool isDestroy) {
    _FormatShipGroup->SetShipDestroy(index, isDestroy);
}

void Format_3D_Mgr::ClearShipGroup() {
    _FormatShipGroup->Release();
}

// Marks only the first empty slot as the next space. If slots 2, 3 and 4 are empty, 2 gets the
// mark while 3 and 4 lose their model and markers; with no empty slot nothing changes.
void Format_3D_Mgr::RefreshNextEmptyShip() {
    const std::vector<Ref<Format_3D_Ship_Slot>> empty = _FormatShipGroup->GetAllEmptyShipSlot();
    for (std::size_t index = 0; index < empty.size(); ++index) {
        if (index == 0) {
            empty[index]->SetNextSpace();
        } else {
            empty[index]->ClearShipModel();
            empty[index]->CloseAllSpace();
        }
    }
}
