/*
 * Drives the camera of the factory stage and the turning of its rig. CreationSetUp links the rig
 * and must run before _Init, which reads the markers into a map from model number to views. Each
 * _SetTween method looks up the model's views, stores the goal in the two _Vector_Camera fields
 * and lets _TweenCamera move there from the present pose. Forward moves also leave themselves in
 * CameraPlayReverse for _TweenReverse. Scroll_Rotate turns the rig's root, not the camera, so both
 * motions add up, and a camera move swings the root back to its zero angle.
 */
#include "client/fleet/factory/Factory_CameraMgr.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Bloom.h"
#include "platform/render/effects/ColorGrading.h"
#include "platform/render/effects/DepthOfField.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Factory_CameraMgr);
REGISTER_COMPONENT(Scroll_Rotate, {"_OnPress", &Scroll_Rotate::_OnPress}, {"_OnRelease", &Scroll_Rotate::_OnRelease});

namespace {

constexpr TextId kNoCamera{955000170}, kBorrowedCamera{955000171}, kNoCameraView{955000172};

constexpr std::string_view kCamRoot = "DiyShip/Prefabs/cam_root";
constexpr std::string_view kShipPoint = "DiyShip/Prefabs/diy_ship_pt";
constexpr Color kStageSky{0.212f, 0.227f, 0.259f, 1};
constexpr float kGlare = 0.2f;
constexpr float kFullBloom = 0.8f;
// Models are of one family when they agree after integer division: 3012 and 3047 both give 3.
constexpr int kModelsOfAFamily = 1000;

using Views = Factory_CameraMgr::shipCameraData;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

// Twice the window's own tween time; without a window it is 2 * 0.25, half a second.
float TweenSeconds() {
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    return 2 * (root ? root->_TweenDuration : 0.25f);
}

void ShowModel(int shipID, int mode) {
    if (const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance)
        models->_SetMesh(shipID, mode);
}

Ref<LinkScenePrefabSystem> LinksOf(const Ref<Node>& node) {
    return LinkScenePrefabSystem::FindSystemBySelfScene(node->GetScene());
}

}  // namespace

void Factory_CameraMgr::CreationSetUp() {
    // Both the window and OnCreated call this, so the second call must do nothing. Otherwise it
    // would save the stage's sky colour as the one to restore.
    if (_instance) return;
    _instance = this;
    _Link_Prefab_System = LinksOf(GetNode());
    _Cam_Root = _Link_Prefab_System->GetLinkPrefab(kCamRoot);
    _Diy_Ship_Pt = _Link_Prefab_System->GetLinkPrefab(kShipPoint);
    // The ship stays hidden until _Init has found a model and placed the camera.
    _Diy_Ship_Pt->SetActive(false);
    _Camera_Ship = _Cam_Root->Child("Camera");
    if (const Ref<engine::Camera> camera = _Camera_Ship->GetComponent<engine::Camera>())
        camera->layerMask = engine::MaskOf(engine::LayerNamed("Space"));
    if (const Ref<engine::DepthOfField> focus = _Camera_Ship->GetComponent<engine::DepthOfField>())
        focus->focusTarget = _Diy_Ship_Pt;
    if (const Ref<engine::Bloom> bloom = _Camera_Ship->GetComponent<engine::Bloom>()) bloom->glare = kGlare;
    m_PositionTween = _Camera_Ship->GetOrAddComponent<ui::TweenPosition>();
    m_RotationTween = _Camera_Ship->GetOrAddComponent<ui::TweenRotation>();
    _UITweener_Camera = {m_PositionTween.As<ui::Tweener>(), m_RotationTween.As<ui::Tweener>()};
    // The tweens stay off until _TweenCamera has given them a start and a goal.
    m_PositionTween->SetEnabled(false);
    m_RotationTween->SetEnabled(false);
    engine::Ambient& ambient = engine::Ambient::Current();
    // The old sky must be read before it is overwritten, since OnDisabled puts it back.
    _ambientSkyColor = ambient.sky;
    ambient.sky = kStageSky;
    m_Started = true;
    for (const Ref<Node>& root : GetNode()->GetScene()->Roots()) {
        // The picture that shows the stage is in one of the scene's roots.
        if (const auto picture = engine::FindOptional<ui::Picture>(root, "StageTexture")) m_StagePicture = picture;
    }
    FitStagePicture();
}

// Does nothing without a camera or a picture, or while the texture already has the screen's size.
// It runs every late frame, so a resized window gets a new texture on the next one.
void Factory_CameraMgr::FitStagePicture() {
    const Ref<engine::Camera> camera = _Camera_Ship ? _Camera_Ship->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !m_StagePicture) return;
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (m_StageTexture && m_StageTexture->Width() == width && m_StageTexture->Height() == height) return;
    // Replacing the texture frees the old one, while the camera and the picture hold plain
    // pointers to it. Both must be pointed at the new one before anything draws.
    m_StageTexture = std::make_unique<engine::RenderTexture>(width, height);
    camera->target = m_StageTexture.get();
    m_StagePicture->SetTexture(m_StageTexture.get());
}

void Factory_CameraMgr::OnLateFrame() {
    FitStagePicture();
    CoverScene();
}

void Factory_CameraMgr::CoverScene() {
    // A picture that is hidden by a parent or partly transparent does not count as covering,
    // because the scene below would show through.
    const bool covers = m_StagePicture && m_StagePicture->IsActiveInHierarchy() && m_StagePicture->FinalAlpha() >= 1;
    if (!covers) {
        if (m_CoveredCamera) m_CoveredCamera->SetEnabled(true);
        m_CoveredCamera = nullptr;
        return;
    }
    // While a camera is held, no other is looked up, so exactly the one switched off here is
    // switched on again.
    if (m_CoveredCamera) return;
    const Ref<engine::Camera> below = engine::Camera::Main();
    // A camera that draws into a texture, or that belongs to the stage's own scene, is left
    // running: only the one behind the window may stop.
    if (!below || below->target || below->GetNode()->GetScene() == GetNode()->GetScene()) return;
    below->SetEnabled(false);
    m_CoveredCamera = below;
}

// The texture is freed with this component, so the camera and the picture must let go of it here.
// The covered camera is switched on again because no later frame would do it.
void Factory_CameraMgr::OnDestroyed() {
    if (m_CoveredCamera) m_CoveredCamera->SetEnabled(true);
    if (const Ref<engine::Camera> camera = _Camera_Ship ? _Camera_Ship->GetComponent<engine::Camera>() : nullptr)
        camera->target = nullptr;
    if (m_StagePicture) m_StagePicture->SetTexture(nullptr);
}

void Factory_CameraMgr::OnDisabled() {
    // Without the set-up there is no saved colour, and restoring would write an unset one.
    if (m_Started) engine::Ambient::Current().sky = _ambientSkyColor;
}

// Gives -1 for an unknown design and 0 when the path is not a number, so callers test for less
// than 1.
int Factory_CameraMgr::ModelOf(int shipID) const {
    const Maybe<ShipData> row = SysPluginData::GetShipData(shipID);
    if (!row) {
        engine::Log::Warning("null Data");
        return -1;
    }
    return engine::TryParse<int>(row->m_PrefabResPathHigh.str()).value_or(0);
}

// Looks for the model's own views, then for the lowest number of its family, as the map is sorted.
// With only 3012 and 3047 known, 3050 borrows from 3012. Null means that the whole family has no
// markers, and callers then leave the camera alone.
const Views* Factory_CameraMgr::SetUpOf(int model) {
    if (const auto found = _ShipCameraData.find(model); found != _ShipCameraData.end()) return &found->second;
    Msg::Show(Format::Text(kNoCamera, model));
    for (const auto& [number, views] : _ShipCameraData) {
        if (number / kModelsOfAFamily != model / kModelsOfAFamily) continue;
        Msg::Show(Format::Text(kBorrowedCamera, number));
        const Views copy = views;
        // Storing the copy under the model's own number makes the next lookup succeed at once,
        // without the messages. The pointer stays good when other models are added, since a
        // std::map does not move its entries.
        return &(_ShipCameraData[model] = copy);
    }
    return nullptr;
}

void Factory_CameraMgr::_Init(int shipID, bool jump) {
    _Vector_Camera_Location = _Camera_Ship->LocalPosition();
    _Vector_Camera_Rotation = _Camera_Ship->LocalEuler();
    _Transform_start_L = _Cam_Root->Find("start_L");
    _Transform_start_S = _Cam_Root->Find("start_S");
    _Transform_start_M = _Cam_Root->Find("start_M");
    const int listType = Factory_Ship_New_Panel_Static::m_ListType;
    // Class 1 starts at S, class 2 at M and the others up to 4 at L. Above 4 the camera keeps its
    // present pose.
    const Ref<Node> start = listType == 1   ? _Transform_start_S
                            : listType == 2 ? _Transform_start_M
                            : listType <= 4 ? _Transform_start_L
                                            : nullptr;
    if (start) {
        _Camera_Ship->SetLocalPosition(start->LocalPosition());
        _Camera_Ship->SetLocalEuler(start->LocalEuler());
    }
    const int model = ModelOf(shipID);
    if (model < 1) return;
    const Ref<Node> diy = _Cam_Root->Child("diy");
    // The children of "diy" decide which models exist; the other three groups are only searched
    // for the same names. Children whose names are not numbers are skipped.
    for (const Ref<Node>& marker : diy->Children()) {
        const std::optional<int> number = engine::TryParse<int>(marker->Name());
        if (!number) continue;
        Views& views = _ShipCameraData[*number];
        views._CameraPosition_diy = marker->LocalPosition();
        views._CameraRotation_diy = marker->LocalEuler();
        const auto read = [&](std::string_view group, Vec3& position, Vec3& rotation) {
            const Ref<Node> other = _Cam_Root->Child(group)->Find(marker->Name());
            // A missing marker is reported and leaves that view of the entry as it was; the
            // remaining groups are still read.
            if (!other) return Msg::Show(Format::Text(kNoCameraView, group, marker->Name()));
            position = other->LocalPosition();
            rotation = other->LocalEuler();
        };
        read("components", views._CameraPosition_components, views._CameraRotation_components);
        read("preview", views._CameraPosition_preview, views._CameraRotation_preview);
        read("source", views._CameraPosition_source, views._CameraRotation_source);
    }
    // Must follow the loop above, which fills the map that this searches.
    const Views* views = SetUpOf(model);
    if (jump) {
        // A running tween would go on writing the camera's pose and undo the jump.
        m_PositionTween->SetEnabled(false);
        m_RotationTween->SetEnabled(false);
        _Set_Static_Camera(shipID, true);
    } else if (views) {
        _Vector_Camera_Location = views->_CameraPosition_diy;
        _Vector_Camera_Rotation = views->_CameraRotation_diy;
        _SetTween(true);
    }
    _Diy_Ship_Pt->SetActive(true);
}

// With a jump the camera is put at the source view at once; without one it glides to the diy view.
void Factory_CameraMgr::_Set_Static_Camera(int shipID, bool jump) {
    const int model = ModelOf(shipID);
    if (model < 1) return;
    const Views* views = SetUpOf(model);
    if (jump) {
        if (!views) return;
        _Camera_Ship->SetLocalPosition(views->_CameraPosition_source);
        _Camera_Ship->SetLocalEuler(views->_CameraRotation_source);
        _Vector_Camera_Location = views->_CameraPosition_source;
        _Vector_Camera_Rotation = views->_CameraRotation_source;
        return;
    }
    engine::Log::Debug("_Set_Static_Camera :  shipID = {}. meshID = {}", shipID, model);
    if (!views) return;
    _Vector_Camera_Location = views->_CameraPosition_diy;
    _Vector_Camera_Rotation = views->_CameraRotation_diy;
    _SetTween(true);
}

void Factory_CameraMgr::_SetTweenPreview(int shipID, bool forward) {
    const int model = ModelOf(shipID);
    const Views* views = model >= 1 ? SetUpOf(model) : nullptr;
    if (!views) return;
    if (forward) {
        // A forward move registers its own method, so that _TweenReverse can call it with false.
        // The way back clears the entry, so a second reverse does nothing.
        CameraPlayReverse = {this, &Factory_CameraMgr::_SetTweenPreview};
        _Vector_Camera_Location = views->_CameraPosition_preview;
        _Vector_Camera_Rotation = views->_CameraRotation_preview;
    } else {
        CameraPlayReverse = nullptr;
        _Vector_Camera_Location = views->_CameraPosition_diy;
        _Vector_Camera_Rotation = views->_CameraRotation_diy;
    }
    _SetTween(true);
}

void Factory_CameraMgr::_SetTweenComponents(int shipID, bool forward) {
    const int model = ModelOf(shipID);
    const Views* views = model >= 1 ? SetUpOf(model) : nullptr;
    if (!views) return;
    if (forward) {
        // Mode 1 is set for the components view and mode 0 on the way back, in step with the glow
        // that fades out on the way there and in again on the return.
        ShowModel(shipID, 1);
        CameraPlayReverse = {this, &Factory_CameraMgr::_SetTweenComponents};
        _Vector_Camera_Location = views->_CameraPosition_components;
        _Vector_Camera_Rotation = views->_CameraRotation_components;
    } else {
        ShowModel(shipID, 0);
        CameraPlayReverse = nullptr;
        _Vector_Camera_Location = views->_CameraPosition_diy;
        _Vector_Camera_Rotation = views->_CameraRotation_diy;
    }
    Start(_TweenCameraBloom(!forward));
    _SetTween(true);
}

void Factory_CameraMgr::_SetTweenSource(int shipID, bool forward) {
    const int model = ModelOf(shipID);
    const Views* views = model >= 1 ? SetUpOf(model) : nullptr;
    if (!views) return;
    if (forward) {
        const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
        // The model goes back to mode 0 only when the move starts from the modify page; from other
        // pages it keeps its mode.
        if (root && root->_CurrentPage == Page::Panel_Page_Ship_Moify) ShowModel(shipID, 0);
        CameraPlayReverse = {this, &Factory_CameraMgr::_SetTweenSource};
        _Vector_Camera_Location = views->_CameraPosition_source;
        _Vector_Camera_Rotation = views->_CameraRotation_source;
        Start(_TweenCameraBloom(true));
    } else {
        CameraPlayReverse = nullptr;
        // The way back from the source view leads to the components view, unlike the other reverse
        // moves, which end at diy.
        _Vector_Camera_Location = views->_CameraPosition_components;
        _Vector_Camera_Rotation = views->_CameraRotation_components;
    }
    _SetTween(true);
}

void Factory_CameraMgr::_SetTweenDiy(int shipID, bool) {
    const int model = ModelOf(shipID);
    const Views* views = model >= 1 ? SetUpOf(model) : nullptr;
    if (!views) return;
    // This move has no way back, so a stored one is dropped and _TweenReverse has nothing to play.
    CameraPlayReverse = nullptr;
    _Vector_Camera_Location = views->_CameraPosition_diy;
    _Vector_Camera_Rotation = views->_CameraRotation_diy;
    _SetTween(true);
}

void Factory_CameraMgr::_TweenReverse(int shipID) {
    // The action is copied first, because the method it calls clears CameraPlayReverse while it is
    // still running.
    if (const PlayReverseAction back = CameraPlayReverse) back(shipID, false);
}

void Factory_CameraMgr::_SetTween(bool forward) {
    _TweenCamera(forward);
}

void Factory_CameraMgr::_TweenCamera(bool forward) {
    const float seconds = TweenSeconds();
    const engine::Curve curve = engine::Curve::Parse(forward ? "in-quad" : "in-out-quad");
    // Starting from the pose of the moment lets a new move interrupt a running one without a jump.
    m_PositionTween->from = _Camera_Ship->LocalPosition();
    m_PositionTween->to = _Vector_Camera_Location;
    m_RotationTween->from = _Camera_Ship->LocalEuler();
    m_RotationTween->to = _Vector_Camera_Rotation;
    for (const Ref<ui::Tweener>& tween : _UITweener_Camera) {
        tween->SetEnabled(true);
        tween->duration = seconds;
        tween->delay = 0;
        tween->curve = curve;
        tween->Replay(true);
    }
    // Ends a drag and restarts the idle time, so that Scroll_Rotate does not write the rig's
    // angles while the tween below turns it back.
    if (Scroll_Rotate::_instance) Scroll_Rotate::_instance->_OnRelease();
    const Ref<ui::TweenRotation> rig = _Cam_Root->GetComponent<ui::TweenRotation>();
    const Vec3 angles = _Cam_Root->LocalEuler();
    if (rig && angles != Vec3{}) {
        rig->from = angles;
        // Takes the shorter way round: from 90 degrees back to 0, but from 270 on to 360, a turn
        // of 90 instead of 270.
        rig->to = angles.y < 180 ? Vec3{} : Vec3{angles.x, 360, angles.z};
        rig->duration = seconds;
        rig->curve = engine::Curve::Parse("in-out-quad");
        rig->SetEnabled(true);
        rig->Replay(true);
    }
}

// Moves the glow by 0.1 every tenth of a second, so the way between 0 and 0.8 takes about eight
// steps. The colour grading runs the other way by 0.125 a step, which adds up to 1 over those
// eight. It starts from the present intensity, so a glow already at its goal changes nothing.
Task Factory_CameraMgr::_TweenCameraBloom(bool forward) {
    const Ref<engine::Bloom> bloom = _Camera_Ship->GetComponent<engine::Bloom>();
    if (!bloom) co_return;
    const Ref<engine::ColorGrading> grading = _Camera_Ship->GetComponent<engine::ColorGrading>();
    while (bloom && (forward ? bloom->intensity < kFullBloom : bloom->intensity > 0)) {
        bloom->intensity += forward ? 0.1f : -0.1f;
        if (grading) grading->blend += forward ? -0.125f : 0.125f;
        co_await Wait::Seconds(0.1);
    }
}

void Scroll_Rotate::OnCreated() {
    _instance = this;
    const Ref<LinkScenePrefabSystem> links = LinksOf(GetNode());
    // Without the link system both nodes stay null, and OnFrame then does nothing.
    _Ship = links ? links->GetLinkPrefab(kShipPoint) : nullptr;
    _cam_root = links ? links->GetLinkPrefab(kCamRoot) : nullptr;
    _UIEventListener = GetNode()->GetOrAddComponent<ui::Listener>();
    ui::Listener& listener = ui::Listen(GetNode());
    listener.press =
        Action<Ref<Node>, bool>{this, [this](Ref<Node>, bool pressed) { pressed ? _OnPress() : _OnRelease(); }};
}

void Scroll_Rotate::OnStarted() {
    _Start_Time = Time::Now();
}

// Keeps the pointer and the rig's angles of this moment, from which OnFrame works out the whole
// drag.
void Scroll_Rotate::_OnPress() {
    bPress = true;
    _PressPosition = Vec3(engine::Input::Pointer(), 0);
    if (_cam_root) _EulerAngles = _cam_root->LocalEuler();
}

void Scroll_Rotate::_OnRelease() {
    bPress = false;
    // Refills the wait before the rig turns by itself; _TweenCamera calls this too, not only the
    // listener.
    _idle_time = _idle_Time;
}

void Scroll_Rotate::OnFrame() {
    if (!_cam_root) return;
    if (bPress) {
        // Measured from the press and not from the last frame, so no error builds up. At 0.1
        // degrees a unit, a drag of 200 turns the rig by 20 degrees from where it stood.
        const float moved = engine::Input::Pointer().x - _PressPosition.x;
        _cam_root->SetLocalEuler({_EulerAngles.x, _EulerAngles.y + moved * _Scroll_of_angle, _EulerAngles.z});
        return;
    }
    // The wait runs down only while nothing is pressed and stops at exactly 0, after which the
    // slow turn begins on the next frame.
    if (_idle_time > 0) {
        _idle_time = std::max(_idle_time - Time::Delta(), 0.0f);
        return;
    }
    const Vec3 angles = _cam_root->LocalEuler();
    // Scaling by the frame time makes the speed independent of the frame rate: at the default of 1
    // degree a second, a full turn takes six minutes.
    _cam_root->SetLocalEuler({angles.x, angles.y + _second_of_angle * Time::Delta(), angles.z});
}
