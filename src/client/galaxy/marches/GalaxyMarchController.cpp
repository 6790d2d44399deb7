/*
 * Moves one march over the galaxy map and decides how much of it is drawn. Set, SetBattle and
 * SetHide each store a new record through SetMarchData, work out a centre and a point to look at,
 * and hand both to UpdateFormation, which places the anchor node and passes the pose on to the
 * formation controller. OnUpdate repeats that each frame while the march travels, slides to a new
 * centre or follows a rally leader, and sleeps once the pose stands still. Zoom level, distance
 * from the view and team decide between full ships, a simple model and no model. The battle and
 * skill calls are passed on to the formation and to the troop's info panel, if one is attached.
 */
#include "client/galaxy/marches/GalaxyMarchController.h"

#include <algorithm>

#include "client/battle/VertexColor.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Facades.h"
#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/animations/GalaxyTroopAnim.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchLineController.h"
#include "client/galaxy/marches/GalaxyMarchType.h"
#include "client/galaxy/objects/GalaxyUITroopInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/sound/AudioManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"

namespace {

constexpr int kClickSound = 1005;
constexpr float kShortestSmoothTime = 0.25f;
constexpr float kLongestSmoothTime = 2.0f;
// From this distance on, a slide takes the longest time.
constexpr float kLongestSmoothDistance = 40;
/// Within so many map scales of the view centre a march is drawn in full.
constexpr float kNearMarchDistance = 30;

// Without a map every coordinate becomes the world origin, so callers need no null check of their
// own.
Vec3 Coord(const Ref<GalaxyMain>& galaxy, int mapID, float x, float y) {
    return galaxy ? galaxy->CoordToPos(mapID, x, y) : Vec3{};
}

}  // namespace

GalaxyMarchController::GalaxyMarchController() : MARCH_OFFSET(0, 3, 0) {}

void GalaxyMarchController::SetUp() {
    m_TimeManager = TimeManager::Instance();
    m_GalaxyMain = GalaxyMain::instance;

    // The anchor comes first, because the mark lines, the collider, the leg ring and the simple
    // model all hang below it and move with it.
    m_CenterTarget = Node::Create("CenterTarget", GetNode());
    LoadMarkLine(NORMAL_MARKLINE_PATH, m_NormalMarklineObj, m_NormalMarklineLineRenderer, m_NormalMarklineVertexColor);
    LoadMarkLine(RALLY_MARKLINE_PATH, m_RallyMarklineObj, m_RallyMarklineLineRenderer, m_RallyMarklineVertexColor);

    const Ref<Node> colliderNode = Node::Create("GalaxyCollider", m_CenterTarget);
    colliderNode->SetLocalPosition(MARCH_OFFSET);
    m_MarchCollider = colliderNode->AddComponent<GalaxyCollider>();
    m_MarchCollider->SetSphereCollider(TOUCH_RADIUS);
    m_MarchCollider->RegisterOnClickUpCallback({this, &GalaxyMarchController::OnClickGalaxyCollider});
    if (m_GalaxyMain) m_MarchCollider->RegisterOnDragEndCallback({m_GalaxyMain, &GalaxyMain::OnMouseDrag});

    // The ships' parent is a sibling of the anchor, not its child. Moving the anchor therefore
    // does not carry the ships along; UpdateFormation has to hand the pose to the formation
    // controller.
    m_FormationParent = m_FormationParentObj = Node::Create("FormationParent", GetNode());

    const Ref<Node> formation = ResourcesLoader::Instance()->GetAssetObject<Node>(FORMATION_PATH)->Clone(GetNode());
    m_FormationCtrl = formation->Child<GalaxyFormationController>(".");
    m_FormationCtrl->SetUp();
    m_FormationCtrl->SetUnitParent(m_FormationParent);

    const Ref<Node> line = ResourcesLoader::Instance()->GetAssetObject<Node>(MARCH_LINE_PATH)->Clone(GetNode());
    m_MarchLineCtrl = line->Child<GalaxyMarchLineController>(".");
    m_MarchLineCtrl->SetUp();
}

void GalaxyMarchController::LoadMarkLine(const char* path, Ref<Node>& obj, Ref<engine::Line>& lineRenderer,
                                         Ref<VertexColor>& vertexColor) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    // A missing asset leaves the node, line and colour references as they were, which is why
    // SetMarchMarkline tests each one before use.
    if (!source) return;
    obj = source->Clone(m_CenterTarget);
    obj->SetLocalPosition({});
    obj->SetActive(false);
    lineRenderer = obj->FindInChildren<engine::Line>(true);
    vertexColor = obj->FindInChildren<VertexColor>(true);
    if (vertexColor) vertexColor->SetUp();
}

int GalaxyMarchController::CurrZoomLevel() const {
    // With no map the level counts as 1, the one at which IsShowMarchFormation lets full ships
    // appear.
    return m_GalaxyMain ? m_GalaxyMain->GetCurrZoomLevel() : 1;
}

GalaxyMarchTeamTag GalaxyMarchController::TeamTag() const {
    return m_GalaxyMain ? m_GalaxyMain->GetGalaxyMarchTeamTag(m_MarchObjectData) : GalaxyMarchTeamTag::OTHER_PLAYER;
}

Vec3 GalaxyMarchController::AtAnchorHeight(Vec3 point) const {
    return {point.x, m_CenterTarget->Position().y, point.z};
}

// Clears the leg's remaining time, the slide and the followed leader. Callers that want one of
// these must set it after this call, and whoever needs the old record, type or timers must copy
// them before it.
void GalaxyMarchController::SetMarchData(MarchSettingType type, const MarchObjectData& marchObjData) {
    WakeUpdate();
    m_CurrMarchSettingType = type;
    m_MarchObjectData = marchObjData;
    m_FormationCtrl->SetMarchObjectData(marchObjData);
    m_HidingFollowMarchId = 0;
    m_OverProgressTimer = 0;
    m_CenterPosSmoothTimer = 0;
}

float GalaxyMarchController::GetMarchSmoothTime(Vec3 from, Vec3 to) {
    // The time grows in a straight line with distance and then stays level: 20 units give a
    // fraction of 0.5 and 0.25 + 1.75 * 0.5 = 1.125 seconds, while 40 units or more give 2
    // seconds.
    const float fraction = std::clamp(Vec3::Distance(from, to) / kLongestSmoothDistance, 0.0f, 1.0f);
    return kShortestSmoothTime + (kLongestSmoothTime - kShortestSmoothTime) * fraction;
}

// The slide starts from where the anchor stands now, so one that interrupts another goes on
// without a jump. m_CurrCenterPos must already hold the new goal, since the duration is measured
// against it.
void GalaxyMarchController::StartSmoothing() {
    WakeUpdate();
    m_UpdateCenterPos = m_CenterTarget->Position();
    m_CenterPosSmoothTime = m_CenterPosSmoothTimer = GetMarchSmoothTime(m_UpdateCenterPos, m_CurrCenterPos);
}

// currTime is the time left on the leg, not the time gone: a total of 60 with a currTime of 20
// means that 40 seconds have passed.
void GalaxyMarchController::Set(const MarchObjectData& marchObjData, float totalTime, float currTime,
                                bool needSetPosRightNow) {
    if (marchObjData.obj_type == ObjectType::TROOP && !marchObjData.player_name.empty()) {
        Debuger::Log(engine::Concat(" Set ", marchObjData.player_name.view(), " / Time [", currTime, "/", totalTime,
                                    "] / From ", marchObjData.from_x, ",", marchObjData.from_y, " / Pos ",
                                    marchObjData.pos_x, ",", marchObjData.pos_y, " / To ", marchObjData.to_x, ",",
                                    marchObjData.to_y));
    }
    // These three are read before SetMarchData overwrites them; the leg animation and the choice
    // to slide compare the old state with the new.
    const MarchSettingType previous = m_CurrMarchSettingType;
    const int64_t previousID = m_MarchObjectData.ID;
    const int previousState = m_MarchObjectData.free_go_state;
    currTime = std::min(totalTime, currTime);
    // A total of -1 keeps the leg's clock running under a new record. The minimum above has
    // already pulled any larger currTime down to -1, so a total of -1 with a currTime of 5 also
    // lands here. The timers are saved and put back because SetMarchData sets the remaining time
    // to zero.
    if (totalTime == -1 && currTime == -1) {
        totalTime = m_OverProgressTimeInUpdate;
        currTime = m_OverProgressTimer;
        SetMarchData(MarchSettingType::NORMAL, marchObjData);
        m_OverProgressTimeInUpdate = totalTime;
        m_OverProgressTimer = currTime;
    } else {
        SetMarchData(MarchSettingType::NORMAL, marchObjData);
    }
    const std::vector<Vec2> nodes =
        m_GalaxyMain ? m_GalaxyMain->GetMarchNodePosArray(marchObjData) : std::vector<Vec2>{};
    const int state = marchObjData.free_go_state;
    // A march in one of these states stands still, so its centre comes from the record's position
    // and not from its path.
    if (IsNeedLookatTarget(state)) {
        ShowLegAnimation(false);
        m_FormationCtrl->SetFormationMovingType(GalaxyMarchType::STOP);
        m_CurrCenterPos = Coord(m_GalaxyMain, marchObjData.map_id, marchObjData.pos_x, marchObjData.pos_y);
        // Without an immediate placement the old look-at point stays, and with it the way the
        // fleet was heading.
        if (needSetPosRightNow) m_CurrLookatPos = AtAnchorHeight(GetMarchDirection(marchObjData));
        // Camping and idle fleets slide to their place, and OnUpdate poses them from the next
        // frame on. The other standing states are posed on their place at once.
        if (IsCampState(state) && !needSetPosRightNow) {
            StartSmoothing();
        } else {
            UpdateFormation();
        }
    } else {
        if (IsShowMarkLine()) ShowIfPresent(m_NormalMarklineObj, false);
        // This has to come before UpdateCenterPosAndRon, which reads the timers and the two path
        // arrays set here.
        SetMarchLine(totalTime, currTime, marchObjData.from_map_id, nodes);
        m_FormationCtrl->SetFormationMovingType(GalaxyMarchType::MOVING);
        UpdateCenterPosAndRon();
        // A march coming out of hiding was anchored at its hiding place, so it is put straight on
        // its path instead of sliding there.
        if (previous != MarchSettingType::HIDE && !needSetPosRightNow) StartSmoothing();
        UpdateFormation();
        PlayLegAnimation(previousID, previousState, totalTime, currTime);
    }
    // A path that ends where it began has no line to draw.
    const bool samePoint = nodes.empty() || nodes.front() == nodes.back();
    if (samePoint || IsNeedHideLine(state)) m_MarchLineCtrl->Hide();
    SetMarchMarkline(TeamTag());
    // Despite its name this switches the touch collider only; the ships are built and recovered in
    // UpdateMarchView and SetMarchLod.
    ToggleFormation(true);
}

// Runs the ring round the player's own fleets. It needs the ID and state from before the new
// record, to tell a repeated record from a new leg.
void GalaxyMarchController::PlayLegAnimation(int64_t previousID, int previousState, float totalTime,
                                             float remainingTime) {
    // A leg younger than this is seen to begin; an older one comes into view with its ring open.
    constexpr float kFreshLeg = 1.5f;
    const int state = m_MarchObjectData.free_go_state;
    // The states of a march on its way: 12 to 22, then every even one to 38.
    const bool onItsWay = (state >= FreeGoState::GO_HOME && state <= FreeGoState::GO_BAR_BASE) ||
                          (state >= FreeGoState::GO_STAR && state <= FreeGoState::GO_CORE && state % 2 == 0);
    if (TeamTag() != GalaxyMarchTeamTag::SELF || !onItsWay || IsNeedHideLine(state)) return ShowLegAnimation(false);
    // A new record for the leg already on show must not start the ring again. The ring has to be
    // active as well, so a leg whose ring was hidden meanwhile is set up anew.
    const bool sameLeg = m_TroopAnim && m_TroopAnim->GetNode()->IsActive() && previousID == m_MarchObjectData.ID &&
                         previousState == state;
    if (sameLeg) return;
    // The ring is cloned on first need, so marches that never show one do not load it.
    if (!m_TroopAnim) {
        const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(TROOP_ANIM_PATH);
        if (!source) return;
        m_TroopAnim = source->Clone(m_CenterTarget)->GetComponent<GalaxyTroopAnim>();
        if (!m_TroopAnim) return;
    }
    ShowLegAnimation(true);
    const bool back = state == FreeGoState::GO_HOME;
    // A clock carried over by Set may have run below zero, as nothing stops it at zero when it is
    // counted down.
    const float remaining = std::max(0.0f, remainingTime);
    // With a total of 60, 59 seconds left means the leg is 1 second old and its opening is played;
    // with 40 left it is 20 seconds old and the ring is set straight to its opened state.
    if (totalTime - remaining < kFreshLeg) {
        m_TroopAnim->PlayTroopGOStart();
    } else if (back) {
        m_TroopAnim->SetStateToBackStart();
    } else {
        m_TroopAnim->SetStateToGoFin();
    }
    // The closing part is given the time left on the leg, and the way home has one of its own.
    if (back) {
        m_TroopAnim->PlayTroopBackEnd(remaining);
    } else {
        m_TroopAnim->PlayTroopGoEnd(remaining);
    }
}

void GalaxyMarchController::ShowLegAnimation(bool show) {
    if (!m_TroopAnim) return;
    const Ref<Node> ring = m_TroopAnim->GetNode();
    ring->SetLocalPosition({});
    // The active flag also serves PlayLegAnimation as its sign that the current leg is on show.
    if (ring->IsActive() != show) ring->SetActive(show);
}

void GalaxyMarchController::SetBattle(const MarchObjectData& marchObjData, bool needSetPosRightNow) {
    WakeUpdate();
    SetMarchData(MarchSettingType::BATTLE, marchObjData);
    ShowLegAnimation(false);
    m_FormationCtrl->SetFormationMovingType(GalaxyMarchType::STOP);
    m_CurrCenterPos = Coord(m_GalaxyMain, marchObjData.map_id, marchObjData.pos_x, marchObjData.pos_y);
    // Either way m_CurrCenterPos is the goal. The immediate case also ends any slide, so that
    // UpdateFormation below takes the goal itself.
    if (needSetPosRightNow) {
        m_UpdateCenterPos = m_CurrCenterPos;
        m_CenterPosSmoothTimer = 0;
    } else {
        StartSmoothing();
    }
    m_CurrLookatPos = AtAnchorHeight(GetTargetCenterPos(marchObjData));
    // When a slide has just begun its timer is still full, so this call leaves the fleet where it
    // stands and only turns it towards the target.
    UpdateFormation();
    m_MarchLineCtrl->Hide();
    SetMarchMarkline(TeamTag());
    ToggleFormation(true);
}

void GalaxyMarchController::SetHide(const MarchObjectData& marchObjData) {
    WakeUpdate();
    SetMarchData(MarchSettingType::HIDE, marchObjData);
    ShowLegAnimation(false);
    m_FormationCtrl->SetFormationMovingType(GalaxyMarchType::STOP);
    // Start and goal of the slide are set to the same point, so the hidden march is moved without
    // one.
    m_CurrCenterPos = m_UpdateCenterPos = GetHidePosition(marchObjData);
    m_CurrLookatPos = AtAnchorHeight(GetTargetCenterPos(marchObjData));
    UpdateFormation();
    // A hidden rally member keeps to the rally creator's march while OnUpdate runs; the creator
    // does not follow itself. This comes after SetMarchData, which clears the followed ID.
    if (marchObjData.rally_id > 0 && m_GalaxyMain) {
        const int64_t leader = m_GalaxyMain->GetRallyCreatorMarchObjID(marchObjData.rally_id);
        if (leader != 0 && leader != marchObjData.ID) m_HidingFollowMarchId = leader;
    }
    m_MarchLineCtrl->Hide();
    ShowIfPresent(m_NormalMarklineObj, false);
    ShowIfPresent(m_RallyMarklineObj, false);
    // With its collider off, a hidden march takes no taps.
    ToggleFormation(false);
    m_IsSelected = false;
}

void GalaxyMarchController::SetMarchLine(float totalTime, float currTime, int nodeMapID,
                                         const std::vector<Vec2>& nodes) {
    WakeUpdate();
    m_OverProgressTimeInUpdate = totalTime;
    m_OverProgressTimer = currTime;
    // The clock is counted down by differences from this moment, so it is stamped together with
    // the remaining time.
    m_ProgressRealtime = m_TimeManager->RealtimeSinceStartup;
    if (!m_GalaxyMain) return;
    // Arrival times and world points are built from the same nodes and are later read by a shared
    // index. The line is refreshed last because it draws the world points.
    m_CurrArrivalTimeArray = GalaxyMain::CalculateAllArrivalTimeByNode(totalTime, nodes);
    m_CurrNodeWorldPosArray = m_GalaxyMain->CalculateMarchNodePosArray(nodeMapID, nodes);
    RefreshMarchLine(true);
}

// Counts down by real time since the last call and not by frame time, so several calls in one
// frame take off only what has passed between them. With a total of 60 and 20 left, a call half a
// second later leaves 19.5 and places the fleet at 40.5 seconds along its path.
void GalaxyMarchController::UpdateCenterPosAndRon() {
    WakeUpdate();
    if (m_CurrArrivalTimeArray.empty() || m_CurrNodeWorldPosArray.empty()) return;
    const double now = m_TimeManager->RealtimeSinceStartup;
    m_OverProgressTimer -= static_cast<float>(now - m_ProgressRealtime);
    m_ProgressRealtime = now;
    const float elapsed = m_OverProgressTimeInUpdate - m_OverProgressTimer;
    int target = GalaxyMain::GetNowIndexByArrivalTime(elapsed, m_CurrArrivalTimeArray);
    // An index outside the path becomes the last node, so the fleet faces the end of its route and
    // the lookup below stays in range.
    if (target < 0 || target >= static_cast<int>(m_CurrNodeWorldPosArray.size())) {
        target = static_cast<int>(m_CurrNodeWorldPosArray.size()) - 1;
    }
    m_TempTargetNodeIndex = target;
    m_CurrCenterPos = GalaxyMain::CalculateFormationPosition(m_CurrArrivalTimeArray, m_CurrNodeWorldPosArray, elapsed);
    m_CurrLookatPos = m_CurrNodeWorldPosArray.at(target);
}

void GalaxyMarchController::UpdateFormation() {
    WakeUpdate();
    const bool smoothing = m_CenterPosSmoothTimer > 0 && m_CenterPosSmoothTime > 0;
    const Vec3 position =
        smoothing ? Vec3::Lerp(m_UpdateCenterPos, m_CurrCenterPos, 1 - m_CenterPosSmoothTimer / m_CenterPosSmoothTime)
                  : m_CurrCenterPos;
    // The comparison has to be made before the stored pose is overwritten. It is exact, so the
    // smallest movement keeps the march awake.
    m_PosedAgain = m_Posed && position == m_PosedAt && m_CurrLookatPos == m_PosedFacing;
    m_Posed = true;
    m_PosedAt = position;
    m_PosedFacing = m_CurrLookatPos;
    m_CenterTarget->SetPosition(position);
    // The look-at point is brought to the anchor's height, so the fleet turns but does not tilt.
    const Vec3 facing = Vec3(m_CurrLookatPos.x, position.y, m_CurrLookatPos.z) - position;
    // A look-at point straight above, below or on the anchor gives no direction, and the last
    // rotation is kept.
    if (facing.LengthSquared() > 0) m_CenterTarget->SetRotation(Quat::LookRotation(facing));
    m_FormationCtrl->SetFormationPositionAndRotation(position + MARCH_OFFSET, m_CenterTarget->Rotation());
}

void GalaxyMarchController::OnUpdate() {
    // The path is advanced before the slide and the pose, so both work with this frame's centre.
    if (m_OverProgressTimer > 0) UpdateCenterPosAndRon();
    if (m_CenterPosSmoothTimer > 0) {
        m_CenterPosSmoothTimer -= m_TimeManager->DeltaTime;
        if (m_CenterPosSmoothTimer <= 0) m_CenterPosSmoothTimer = 0;
    } else if (m_CurrMarchSettingType == MarchSettingType::HIDE && m_HidingFollowMarchId > 0) {
        if (const Ref<GalaxyMarchController> leader = GetTargetMarchController(m_HidingFollowMarchId)) {
            m_CurrCenterPos = leader->GetMarchPosition();
        } else if (m_GalaxyMain) {
            if (const Maybe<MarchObjectData> record = m_GalaxyMain->GetMapMarchObjectData(m_HidingFollowMarchId)) {
                m_CurrCenterPos = Coord(m_GalaxyMain, record->map_id, record->pos_x, record->pos_y);
            }
        }
    }
    UpdateFormation();
    // Posed twice alike with nothing left to run down or follow, it would pose the same again every frame: the
    // formation's centre has stopped, and its anchor and rotation stand. Whatever changes that wakes it.
    const bool following = m_CurrMarchSettingType == MarchSettingType::HIDE && m_HidingFollowMarchId > 0;
    // A follower stays awake even when its leader rests, because nothing in the leader's movement
    // wakes it.
    if (m_PosedAgain && m_OverProgressTimer <= 0 && m_CenterPosSmoothTimer <= 0 && !following) SleepUntilWoken();
}

void GalaxyMarchController::OnMoved() {
    // The pose is set in world space, so after a move the next frame has to place the anchor
    // again, even if the march was asleep.
    WakeUpdate();
}

void GalaxyMarchController::OnEnableMe() {
    WakeUpdate();
}

Vec3 GalaxyMarchController::GetMarchPosition() const {
    // Before SetUp there is no anchor, and the origin is returned.
    return m_CenterTarget ? m_CenterTarget->Position() : Vec3{};
}

bool GalaxyMarchController::HasDirection(const MarchObjectData& marchData) {
    return marchData.from_x != marchData.pos_x || marchData.from_y != marchData.pos_y;
}

// Returns a point to look at, not a direction: the way travelled is laid on once more beyond the
// present place. A fleet that started at x = 0 and stands at x = 10 looks at x = 20. On arrival
// the end is taken on the destination's map, whose ID may differ from the record's current one.
Vec3 GalaxyMarchController::GetMarchDirection(const MarchObjectData& record) const {
    const Vec3 here = Coord(m_GalaxyMain, record.map_id, record.pos_x, record.pos_y);
    const Vec3 start = Coord(m_GalaxyMain, record.from_map_id, record.from_x, record.from_y);
    const bool arrived = record.pos_x == record.to_x && record.pos_y == record.to_y;
    const Vec3 end = arrived ? Coord(m_GalaxyMain, record.to_map_id, record.to_x, record.to_y) : here;
    return here + (end - start);
}

// Tries the likeliest target first and falls through when one cannot be found: a march for a
// positive ID, a map object for a negative one, then the way travelled, then the opponent the map
// knows for this battle. If all fail it returns the march's own position.
Vec3 GalaxyMarchController::GetTargetCenterPos(const MarchObjectData& record) const {
    if (record.target_obj_id > 0) {
        if (const Ref<GalaxyMarchController> target = GetTargetMarchController(record.target_obj_id)) {
            return target->GetMarchPosition();
        }
    } else if (record.target_obj_id < 0 && m_GalaxyMain && m_GalaxyMain->HasExistMapObject(record.target_obj_id)) {
        if (const Ref<GalaxyUnitBeh> view = m_GalaxyMain->GetMapObject(record.target_obj_id)) {
            return view->GetNode()->Position();
        }
    }
    if (HasDirection(record)) return GetMarchDirection(record);
    if (m_GalaxyMain) {
        const int64_t battleTarget = m_GalaxyMain->GetMarchBattleTargetID(record.ID);
        if (battleTarget > 0) {
            if (const Ref<GalaxyMarchController> target = GetTargetMarchController(battleTarget)) {
                return target->GetMarchPosition();
            }
        }
    }
    return GetMarchPosition();
}

Vec3 GalaxyMarchController::GetHidePosition(const MarchObjectData& record) const {
    const Vec3 here = Coord(m_GalaxyMain, record.map_id, record.pos_x, record.pos_y);
    if (record.InStateObjId > 0) {
        const Ref<GalaxyMarchController> host = GetTargetMarchController(record.InStateObjId);
        return host ? host->GetMarchPosition() : here;
    }
    if (record.InStateObjId < 0) {
        // A negative ID names a map object, whose cell is worked out from the ID itself, so the
        // object need not have a view on the map.
        const UserMapInfo cell = GalaxyMain::GetMapObjectPoint(record.InStateObjId);
        return Coord(m_GalaxyMain, record.to_map_id, cell.map_x, cell.map_y);
    }
    return here;
}

Ref<GalaxyMarchController> GalaxyMarchController::GetTargetMarchController(int64_t targetObjID) const {
    // Zero and negative IDs do not name marches, so callers may pass a raw target ID and need only
    // test the result for null.
    if (targetObjID <= 0 || !m_GalaxyMain || !m_GalaxyMain->HasMarchObject(targetObjID)) return nullptr;
    return m_GalaxyMain->GetMapMarchController(targetObjID);
}

// A target that is itself a march may have moved since the path was made, so its present position
// replaces the path's end.
Vec3 GalaxyMarchController::GetTrueEndWorldNodePos(Vec3 oriEndPos) const {
    const Ref<GalaxyMarchController> target = GetTargetMarchController(m_MarchObjectData.target_obj_id);
    return target ? target->GetMarchPosition() : oriEndPos;
}

bool GalaxyMarchController::IsCampState(int state) {
    return state == FreeGoState::IN_CAMP || state == FreeGoState::IN_BARBARIAN_IDLE;
}

bool GalaxyMarchController::IsNeedLookatTarget(int state) {
    switch (state) {
        case FreeGoState::IN_CAMP:
        case FreeGoState::IN_BARBARIAN:
        case FreeGoState::IN_PLAYER:
        case FreeGoState::IN_PLAYERHOME:
        case FreeGoState::IN_BARBARIAN_IDLE:
        case FreeGoState::IN_BARBARIAN_ATTACK: return true;
        default: return false;
    }
}

bool GalaxyMarchController::IsNeedHideLine(int state) {
    // Patrolling and chasing marches do move, but they too go without a line.
    return IsNeedLookatTarget(state) || state == FreeGoState::GO_BARBARIAN_PATROL ||
           state == FreeGoState::GO_BARBARIAN_CHASE;
}

bool GalaxyMarchController::IsShowMarchFormation() const {
    return CurrZoomLevel() <= 1 && !IsMarchHide();
}

bool GalaxyMarchController::IsShowMarkLine() const {
    const int zoom = CurrZoomLevel();
    const bool troop = m_MarchObjectData.obj_type == ObjectType::TROOP;
    // Things other than troops keep their mark line at zoom 1 only, other players' troops up to
    // zoom 3, and the player's own at every level, as long as the state is not a hiding one.
    if (!troop && zoom > 1) return false;
    const bool own =
        m_GalaxyMain && m_GalaxyMain->IsSelfPlayerMapObject(m_MarchObjectData.owner_id, m_MarchObjectData.obj_type);
    if (troop && zoom > 3 && !own) return false;
    return !GalaxyMain::IsHidingState(m_MarchObjectData.free_go_state);
}

// The exception for the player's own mining fleets at zoom 4: callers show the mark line or simple
// model for them even where IsShowMarkLine refuses.
bool GalaxyMarchController::IsSelfMarchHideInMapObject() const {
    return m_GalaxyMain && CurrZoomLevel() == 4 && m_MarchObjectData.free_go_state == FreeGoState::IN_MINING &&
           m_GalaxyMain->IsSelfPlayerMapObject(m_MarchObjectData.owner_id, m_MarchObjectData.obj_type);
}

void GalaxyMarchController::UpdateMarchView() {
    if (!m_GalaxyMain) return;
    // During the opening tutorial every march counts as near, whatever the view shows.
    bool near = TutorialFlowMgr::Instance().IsInStartTutorial();
    if (!near && m_GalaxyMain->currViewPos) {
        const UserMapInfo view = *m_GalaxyMain->currViewPos;
        const Vec3 anchor = m_CenterTarget->Position();
        const Vec2 cell = m_GalaxyMain->PosToCoord(view.map_id, anchor.XZ());
        const float distance = FacadeOrDetached(&Facades::Galaxy)
                                   ->GetWorldMapLength(view.map_id, {view.map_x, view.map_y}, view.map_id,
                                                       {engine::ToInt(cell.x), engine::ToInt(cell.y)});
        // The limit grows with the map's scale: at a MapScaleX of 2, marches up to 60 away are
        // near.
        near = distance <= kNearMarchDistance * m_GalaxyMain->MapScaleX;
    }
    const GalaxyMarchTeamTag tag = TeamTag();
    const bool full = tag == GalaxyMarchTeamTag::SELF || near;
    // The line is redrawn only when the march changes between full and reduced. The new flag is
    // stored first because RefreshMarchLine passes it on, and only other teams' marches fade in on
    // coming near.
    if (full != m_ShowFullMarch) {
        m_ShowFullMarch = full;
        RefreshMarchLine(near && tag != GalaxyMarchTeamTag::SELF);
    }
    if (!full) {
        if (!m_FormationCtrl->IsFormationClear()) m_FormationCtrl->OnRecovery();
        return;
    }
    if (IsShowMarchFormation()) {
        // Ships are built only when there are none, so repeated calls do not rebuild a fleet on
        // show.
        if (m_FormationCtrl->IsFormationClear()) UpdateFormationNow();
        RefreshBattleEffect(m_MarchObjectData);
    } else if (!m_FormationCtrl->IsFormationClear()) {
        m_FormationCtrl->OnRecovery();
    }
    ShowIfPresent(m_NormalMarklineObj, IsShowMarkLine() || IsSelfMarchHideInMapObject());
}

void GalaxyMarchController::SetMarchLod(int zoomLevel) {
    if (m_UITroopInfo) m_UITroopInfo->SetMarchLod(zoomLevel);
    // At zoom 1 the simple model gives way to the real ships, which UpdateMarchView builds if the
    // march is near or the player's own.
    if (zoomLevel == 1) {
        ClearSimpleFormationObj();
        UpdateMarchView();
        return;
    }
    if (zoomLevel < 2 || zoomLevel > 4) return;
    const bool show = IsShowMarkLine() || IsSelfMarchHideInMapObject();
    ShowIfPresent(m_NormalMarklineObj, show);
    const GalaxyMarchTeamTag tag = TeamTag();
    // The model depends on the team, so one made for the same tag is only switched on or off; a
    // changed tag leads to a new one below.
    if (m_SimpleFormationObj && m_TempTeamTag == static_cast<int>(tag)) {
        if (m_SimpleFormationObj->IsActive() != show) m_SimpleFormationObj->SetActive(show);
        return;
    }
    if (!m_FormationCtrl->IsFormationClear()) m_FormationCtrl->OnRecovery();
    if (IsMarchHide() && !IsSelfMarchHideInMapObject()) return;
    if (m_MarchObjectData.obj_type != ObjectType::TROOP) return;
    // The player's own troops get a model even while their mark line is off; others wait until
    // theirs may be shown.
    if (!show && tag != GalaxyMarchTeamTag::SELF) return;
    ClearSimpleFormationObj();
    const char* model = tag == GalaxyMarchTeamTag::SELF           ? "map_troop_PlayerArmy"
                        : tag == GalaxyMarchTeamTag::GUILD_MEMBER ? "map_troop_AllianceArmy"
                                                                  : "map_troop_OthersArmy";
    const Ref<Node> source =
        ResourcesLoader::Instance()->GetAssetObject<Node>(engine::Compose(SIMPLE_MODEL_PATH, model));
    if (!source) return;
    m_SimpleFormationObj = source->Clone(m_CenterTarget);
    m_SimpleFormationObj->SetLocalPosition(MARCH_OFFSET);
    m_SimpleFormationObj->SetLocalRotation(Quat::Identity());
    m_TempTeamTag = static_cast<int>(tag);
}

void GalaxyMarchController::ClearSimpleFormationObj() {
    if (m_SimpleFormationObj) m_SimpleFormationObj->DestroyNow();
    // Cleared so that SetMarchLod sees there is no model and makes a new one.
    m_SimpleFormationObj = nullptr;
}

void GalaxyMarchController::RefreshMarchLine(bool showTween) {
    // A line needs a moving march in the normal setting, a path whose ends differ, and at least
    // two world points, which exist only after SetMarchLine has run.
    const bool drawable = [&] {
        if (m_CurrMarchSettingType != MarchSettingType::NORMAL || !m_GalaxyMain) return false;
        if (IsNeedHideLine(m_MarchObjectData.free_go_state)) return false;
        const std::vector<Vec2> nodes = m_GalaxyMain->GetMarchNodePosArray(m_MarchObjectData);
        return nodes.size() >= 2 && nodes.front() != nodes.back() && m_CurrNodeWorldPosArray.size() >= 2;
    }();
    if (!drawable) {
        m_MarchLineCtrl->Hide();
        return;
    }
    const GalaxyMarchTeamTag tag = TeamTag();
    m_MarchLineCtrl->SetPositionOffsetY(GalaxyMain::GetGalaxyMarchLineOffsetY(tag));
    m_MarchLineCtrl->Set(tag, m_CurrNodeWorldPosArray, m_ShowFullMarch);
    if (showTween) m_MarchLineCtrl->StartTweenAlpha();
}

void GalaxyMarchController::SetMarchMarkline(GalaxyMarchTeamTag marchTeamTag) {
    const Color color = Format::GetMarchTeamTagColor(marchTeamTag);
    // The normal and the rally mark line are both coloured, so whichever is shown has the team's
    // colour.
    for (const Ref<engine::Line>& line : {m_NormalMarklineLineRenderer, m_RallyMarklineLineRenderer}) {
        if (line) line->SetColors(color);
    }
    for (const Ref<VertexColor>& mesh : {m_NormalMarklineVertexColor, m_RallyMarklineVertexColor}) {
        if (mesh) mesh->SetColor(color);
    }
}

void GalaxyMarchController::ToggleFormation(bool enable) {
    if (m_MarchCollider && m_MarchCollider->IsEnable() != enable) m_MarchCollider->SetEnable(enable);
}

void GalaxyMarchController::OnClickGalaxyCollider() {
    if (!m_GalaxyMain) return;
    // While a ghost is placed, a tap belongs to the placement: the fleet's menu would take the map's menu from the
    // ghost's page, and its orders would hide the HUD's part that holds the page, leaving the player the ghost alone.
    const Shared<GalaxyTouch>& touch = GalaxyTouch::instance;
    if (touch && (touch->IsInDraging() || touch->CheckInDragObjectMode())) return;
    // Beyond zoom 1 the tap goes through the fleet to the ground: a ray from the pointer finds the
    // point, and the map handles it as a click there. At zoom 1 it opens the fleet's menu.
    if (m_GalaxyMain->GetCurrZoomLevel() > 1) {
        const Ref<engine::Camera> camera = m_GalaxyMain->GetGalaxyCamera();
        if (!camera) return;
        const Maybe<engine::RayHit> hit =
            engine::CastRay(camera->ScreenRay(engine::Input::Pointer()), engine::kAllLayers, camera->farClip);
        if (hit) m_GalaxyMain->GroundClick(hit->point);
        return;
    }
    m_GalaxyMain->ShowMiniTroop(true, m_CenterTarget, m_MarchObjectData);
    AudioManager::Instance().PlayAudio(kClickSound);
}

void GalaxyMarchController::RefreshUITroopInfo() {
    if (m_UITroopInfo) m_UITroopInfo->RefreshUI(m_MarchObjectData, m_IsSelected, m_IsBattle, m_CenterTarget);
}

void GalaxyMarchController::RefreshUITroopInfo(const MarchObjectData& marchObjData) {
    // Without a panel the new record is not stored either. With one, only the record and the panel
    // change; timers, path and pose stay as they are.
    if (!m_UITroopInfo) return;
    m_MarchObjectData = marchObjData;
    RefreshUITroopInfo();
}

void GalaxyMarchController::RefreshBattleEffect(const Maybe<MarchObjectData>& record) {
    // Outside battle, or without a record, any running effect is stopped. In battle, a target that
    // cannot be found leaves the current effect as it is.
    if (!record || !m_IsBattle) {
        m_FormationCtrl->StopGameEffect();
        return;
    }
    if (!m_GalaxyMain) return;
    const int64_t target = m_GalaxyMain->GetMarchBattleTargetID(record->ID);
    if (const Ref<GalaxyMarchController> march = GetTargetMarchController(target)) {
        m_FormationCtrl->PlayNormalAtkEffect(record, march->GetMarchPositionAddOffset());
    } else if (target < 0 && m_GalaxyMain->HasExistMapObject(target)) {
        if (const Ref<GalaxyUnitBeh> view = m_GalaxyMain->GetMapObject(target)) {
            if (const Ref<Node> model = view->GetModelUnitTransform()) {
                m_FormationCtrl->PlayNormalAtkEffect(record, model->Position());
            }
        }
    }
}

void GalaxyMarchController::UpdateFormationNow() {
    m_FormationCtrl->GenerateFormation();
    // The time that passed while there were no ships must not count as one long step for the new
    // ones.
    m_FormationCtrl->ResetTime();
    const int state = m_MarchObjectData.free_go_state;
    // The path arrays of an earlier leg outlive a change of state, so working out the centre here
    // would pull a standing or hidden fleet back onto its old path.
    if (IsNeedLookatTarget(state) || GalaxyMain::IsHidingState(state)) return;
    UpdateCenterPosAndRon();
    UpdateFormation();
}

void GalaxyMarchController::RefreshUITroopInfoByBattleReport(uint32_t currentEnergy, uint32_t currentShield,
                                                             uint32_t currentArmor, uint32_t originalArmor) {
    if (m_UITroopInfo) {
        // The battle's figures go to the panel only; the stored record keeps its own.
        m_UITroopInfo->RefreshUIByBattleReport(currentEnergy, currentShield, currentArmor, originalArmor,
                                               m_CenterTarget);
    }
}

void GalaxyMarchController::PlayDefeatedEffect() {
    if (m_UITroopInfo) m_UITroopInfo->PlayDefeatedEffect(m_MarchObjectData.owner_id);
}

void GalaxyMarchController::PlayHurtEffect(uint32_t skillID) {
    // The ships shake whether or not a panel is attached.
    m_FormationCtrl->AddHitForceBySkill(skillID);
    if (m_UITroopInfo) m_UITroopInfo->PlayHurtEffect();
}

void GalaxyMarchController::PlaySkillEffect(uint32_t skillID, Vec3 targetPos, bool firstCaptain,
                                            bool showUISkillEffect) {
    // A cast outside the screen, widened or narrowed by the given margin, is skipped altogether,
    // the panel's part included.
    if (!m_GalaxyMain || !m_GalaxyMain->CheckPosShowInScreen(GetMarchPosition(), GalaxyMain::SHOW_MAP_OBJ_FADEOUT)) {
        return;
    }
    m_FormationCtrl->PlaySkillAtkEffect(skillID, targetPos);
    if (!showUISkillEffect || !m_UITroopInfo) return;
    firstCaptain ? m_UITroopInfo->PlayFirstSkillEffect() : m_UITroopInfo->PlaySecondSkillEffect();
}

void GalaxyMarchController::PlayBuffEffect(uint32_t buffID, Vec3 targetPos) {
    // The same screen test as for skills, but a buff has no part in the panel.
    if (!m_GalaxyMain || !m_GalaxyMain->CheckPosShowInScreen(GetMarchPosition(), GalaxyMain::SHOW_MAP_OBJ_FADEOUT)) {
        return;
    }
    m_FormationCtrl->PlayBuffEffect(buffID, targetPos);
}

void GalaxyMarchController::AddBattleReportDebugText(const std::string& text) {
    if (m_UITroopInfo) m_UITroopInfo->AddBattleReportDebugText(text);
}

void GalaxyMarchController::CacheUITroopInfo(Ref<GalaxyUITroopInfo> uiTroopInfo) {
    m_UITroopInfo = uiTroopInfo;
    // The panel is told its march, so the two know each other until OnRecovery lets go of it;
    // passing null detaches it here.
    if (m_UITroopInfo) m_UITroopInfo->SetMarchController(this);
}

void GalaxyMarchController::DebugClonePathLine() {
    if (!DebugMode) return;
    // The earlier copy goes first, so at most one is kept. It shares the live line's parent and
    // stays as a snapshot when that line changes.
    if (m_DebugClonePathLine) m_DebugClonePathLine->DestroyNow();
    const Ref<Node> line = m_MarchLineCtrl->GetNode();
    m_DebugClonePathLine = line->Clone(line->Parent());
}

void GalaxyMarchController::OnRecovery() {
    // An inactive march counts as recovered already, so a second call does nothing.
    if (!GetNode()->IsActive()) return;
    // Woken before it is handed back, so that its next use does not begin asleep.
    WakeUpdate();
    m_IsSelected = false;
    m_OverProgressTimer = 0;
    m_CenterPosSmoothTimer = 0;
    m_FormationCtrl->OnRecovery();
    ShowLegAnimation(false);
    if (m_UITroopInfo) m_UITroopInfo->OnRecovery();
    // The panel is let go after its own recovery, so that later calls on this march cannot reach
    // it.
    m_UITroopInfo = nullptr;
    OnRecoveryObject();
}

REGISTER_COMPONENT(GalaxyMarchController);
