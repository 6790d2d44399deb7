/*
 * Stands for one fixed object of the galaxy map, a building or a player's base, with its models,
 * status effects, bookmark marker and battle effects. A record and MapID are set first, Load takes
 * the models from the pool, and RefreshModel shows the one for a zoom level. ForceUpdate is the
 * repeated step: it switches the object as it enters or leaves the screen, renews its ID and
 * drives the attack effects. Taps come in through a collider child and go on to GalaxyMain. Pooled
 * nodes are kept with the path they were taken under, because Clear needs that path to give them
 * back.
 */
#include "client/galaxy/objects/GalaxyUnitBeh.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/animations/GalaxyTroopCollectingAnim.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/battle/GalaxyBattleSoundManager.h"
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"

namespace {

using core_api::object_type::ObjectType;
constexpr uint32_t kBuildingOnFire = 4;
constexpr int kGuildSatelliteColourBase = 2481;
constexpr int kTapSound = 1005;
constexpr int kZoomLevels = 4;
/// The column of an object's designer row that names its attack and hit effects.
constexpr size_t kBattleEffectColumn = 9;

/// The smoke and flame sizes grow with the base: levels 7 to 30 in steps of six, anything else the smallest.
int GetPlayerEffectNumber(int baseLevel) {
    if (baseLevel < 7 || baseLevel > 30) return 1;
    // Integer division groups six levels at a time: 7 to 12 give 2, 13 to 18 give 3, 19 to 24 give
    // 4 and 25 to 30 give 5. Level 18, for example, is 17 / 6 + 1 = 3. The result is part of a
    // prefab name in EffectPathFor, so a wider range needs matching prefabs.
    return (baseLevel - 1) / 6 + 1;
}

}  // namespace

void GalaxyUnitBeh::SetUp() {
    m_TimeManager = TimeManager::Instance();
    m_GalaxyMain = GalaxyMain::instance;
    m_ModelUnit = Child<Node>("ModelUnit");
    m_ModelHeightLine = Child<Node>("ModelHeightLine");
    m_UnitShowEffectParent = Child<Node>("UnitShowEffectParent");

    const int levels = m_GalaxyMain ? m_GalaxyMain->GetMaxZoomLevel() : kZoomLevels;
    // A negative level count is raised to 0 before the cast, which would otherwise turn it into a
    // huge array size.
    const size_t count = static_cast<size_t>(std::max(levels, 0));
    // The six arrays run in parallel: index k belongs to zoom level k + 1 in each of them. They
    // share one size, so an index checked against m_ModelZoomArray is valid in the others too.
    m_ModelZoomArray.assign(count, nullptr);
    m_ModelZoomPathArray.assign(count, {});
    m_ModelHeightArray.assign(count, 0);
    m_ModelRotationArray.assign(count, 0);
    m_ModelColliderRadiusArray.assign(count, DEFAULT_COLLIDER_RADIUS);
    m_ModelColliderCenterArray.assign(count, {});

    // The collider hangs under the object's own node, not under ModelUnit. It therefore does not
    // turn or rise with the model, and SetHeight and RefreshModel have to carry the height and the
    // rotation over to it.
    const Ref<Node> colliderNode = Node::Create("GalaxyCollider", GetNode());
    colliderNode->SetLocalPosition({});
    m_ClickCollider = colliderNode->AddComponent<GalaxyCollider>();
    m_ClickCollider->RegisterOnClickDownCallback({this, &GalaxyUnitBeh::OnClickDownGalaxyCollider});
    m_ClickCollider->RegisterOnClickUpCallback({this, &GalaxyUnitBeh::OnClickUpGalaxyCollider});
    // The callback holds no reference to this object and looks GalaxyMain up when the drag ends,
    // so it does nothing if the map has gone by then.
    m_ClickCollider->RegisterOnDragEndCallback(Action<>::Ownerless([] {
        if (GalaxyMain::instance) GalaxyMain::instance->OnMouseDrag();
    }));
    m_IsDragable = false;
}

// Records.

void GalaxyUnitBeh::SetBuildingData(const Maybe<::MapObjectData>& data) {
    // Both counters change with each change of record, even when the new one is empty, so a result
    // remembered under an older count can be told to be out of date. Any new way of changing the
    // records has to raise them as well.
    ++s_CullVersion;
    ++s_RecordsVersion;
    m_BuildingData = data;
    // An object holds one kind of record at a time, and setting one removes the other. Passing an
    // empty value clears only its own kind, so it cannot wipe a player record set in the meantime.
    if (data) m_PlayerData.Reset();
}

// Mirror of SetBuildingData. Code further down tests m_BuildingData first and takes m_PlayerData
// otherwise, which relies on the two excluding each other.
void GalaxyUnitBeh::SetPlayerData(const Maybe<MapPlayerData>& data) {
    ++s_CullVersion;
    ++s_RecordsVersion;
    m_PlayerData = data;
    if (data) m_BuildingData.Reset();
}

void GalaxyUnitBeh::ClearCacheData() {
    ++s_CullVersion;
    ++s_RecordsVersion;
    m_BuildingData.Reset();
    m_PlayerData.Reset();
}

// A building is looked up by its own id, while a player's base uses its level as the row number. A
// base of level 12 therefore reads row 12, and its look changes with its level.
Maybe<ObjectData> GalaxyUnitBeh::GetObjData() const {
    if (m_BuildingData) return SysPluginGalaxy::GetObjectData(static_cast<int>(m_BuildingData->id));
    if (m_PlayerData) return SysPluginGalaxy::GetObjectData(m_PlayerData->space_base_lv);
    return {};
}

void GalaxyUnitBeh::SetGatheringOwner(int64_t playerID, uint8_t troopID, const std::string& playerName) {
    m_GatheringPlayerSet = PlayerSet(playerID, troopID, playerName);
    ShowCollectingAnim(true);
}

void GalaxyUnitBeh::ClearGatheringOwner() {
    m_GatheringPlayerSet.Reset();
    ShowCollectingAnim(false);
}

// The animation node is cloned on first use and afterwards only switched on and off, so hiding it
// costs no new clone next time.
void GalaxyUnitBeh::ShowCollectingAnim(bool show) {
    if (!show) {
        if (m_CollectingAnim) m_CollectingAnim->GetNode()->SetActive(false);
        return;
    }
    if (!m_CollectingAnim) {
        const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(COLLECTING_ANIM_PATH);
        if (!source) return;
        m_CollectingAnim = source->Clone(GetNode())->GetComponent<GalaxyTroopCollectingAnim>();
        if (!m_CollectingAnim) return;
    }
    const Ref<Node> drones = m_CollectingAnim->GetNode();
    drones->SetLocalPosition({});
    // An animation that is already running is left alone; calling SetGatheringOwner again, for a
    // new owner for instance, does not restart it.
    if (drones->IsActive()) return;
    drones->SetActive(true);
    m_CollectingAnim->Play();
}

int GalaxyUnitBeh::ZoomLevel() const {
    // Without a GalaxyMain the nearest level, 1, is assumed.
    return GalaxyMain::instance ? GalaxyMain::instance->GetCurrZoomLevel() : 1;
}

// Models.

void GalaxyUnitBeh::Load() {
    // Fetches one model per zoom level and measures where its collider belongs, but shows none of
    // them. Without a designer row, or while the tutorial hides base objects, no model is loaded,
    // yet the visibility flags at the end are still set.
    const Maybe<ObjectData> row = GetObjData();
    if (row && !TutorialFlowMgr::Instance().IsInTutorialDontShowBaseObj()) {
        for (size_t k = 0; k < m_ModelZoomArray.size(); ++k) {
            // Index k asks for level k + 1. A level with a 2D look or no prefab name gets no
            // model, and RefreshModel then shows nothing at that level.
            const PrefabInfo look = GalaxyMain::GetPrefabInfo(row, static_cast<int>(k) + 1);
            if (look.m_Is2D || look.m_PrefabName.empty()) continue;
            const std::string path = Format::Fill(MODEL_PATH, look.m_PrefabName);
            m_ModelZoomPathArray[k] = path;
            // Levels with the same prefab share one node instead of taking two from the pool. If
            // levels 1 and 2 both name the same path, slot 1 points at the node of slot 0. Clear
            // has to allow for this sharing when it returns the models.
            for (size_t other = 0; other < m_ModelZoomArray.size(); ++other) {
                if (other != k && m_ModelZoomArray[other] && m_ModelZoomPathArray[other] == path) {
                    m_ModelZoomArray[k] = m_ModelZoomArray[other];
                    break;
                }
            }
            if (!m_ModelZoomArray[k]) {
                m_ModelZoomArray[k] = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path, m_ModelUnit, true);
            }
            const Ref<Node> model = m_ModelZoomArray[k];
            if (!model) continue;
            m_ModelHeightArray[k] = look.m_ModelHeight;
            m_ModelRotationArray[k] = row->m_ObjRotation;
            // Models stay switched off until RefreshModel picks one, so the models of several
            // levels are not drawn on top of each other.
            model->SetActive(false);
            if (const Ref<engine::SphereCollider> sphere = model->FindInChildren<engine::SphereCollider>(true)) {
                // The prefab's own sphere is turned off and only its measurements are kept, since
                // the object has a single click collider of its own that takes them over.
                sphere->SetEnabled(false);
                m_ModelColliderRadiusArray[k] = sphere->radius;
                // The centre goes through world space into the space of ModelUnit, which takes out
                // whatever height and rotation ModelUnit has at this moment. RefreshModel adds the
                // right ones back for each level.
                m_ModelColliderCenterArray[k] = m_ModelUnit->ToLocal(sphere->GetNode()->ToWorld(sphere->center));
            } else {
                m_ModelColliderRadiusArray[k] = DEFAULT_COLLIDER_RADIUS;
                m_ModelColliderCenterArray[k] = DrawnCenter(model);
            }
        }
    }
    ++s_CullVersion;
    // Starting from true makes the next ForceUpdate switch off an object that is out of view. One
    // that is in view causes no change there, so its model appears only after a call to
    // RefreshModel.
    m_PrevbShownInScreen = true;
    m_CurrbShownInScreen = ComputeShownInScreen();
}

bool GalaxyUnitBeh::ShownAt(Vec3 position, float margin) {
    const Ref<GalaxyMain> main = GalaxyMain::instance;
    // With no GalaxyMain there is nothing to test against and the object counts as shown; with a
    // map but no camera it counts as hidden.
    if (!main) return true;
    const Ref<engine::Camera> camera = main->GetGalaxyCamera();
    return camera && ShownAtViewport(camera->WorldToViewport(position), margin);
}

bool GalaxyUnitBeh::ShownAtViewport(Vec3 viewport, float margin) {
    // A little more room below the screen than above it, where the plates stand over their objects.
    const float top = margin + 0.25f;
    // The viewport runs from 0 to 1 in both directions. With a margin of 0, x may lie from 0 to 1
    // and y from -1 to 1.25; with a margin of 0.5, x from -0.5 to 1.5 and y from -1.5 to 1.75. A
    // point with z of 0 or less is not in front of the camera and is rejected.
    const float bottom = margin + 1;
    return viewport.z > 0 && viewport.x >= -margin && viewport.x <= 1 + margin && viewport.y >= -bottom &&
           viewport.y <= 1 + top;
}

float GalaxyUnitBeh::ScreenMargin() const {
    const bool starCircle = m_BuildingData && m_BuildingData->type == ObjectType::STAR_CICLE;
    // The margin is measured in screens, so a star circle stays shown up to six screens further
    // out than other objects. Its drawing reaches far beyond the position that is tested.
    return GalaxyMain::SHOW_MAP_OBJ_FADEOUT + (starCircle ? 6.f : 0.f);
}

bool GalaxyUnitBeh::ComputeShownInScreen() const {
    return ShownAt(GetNode()->Position(), ScreenMargin());
}

// Shows the model of one zoom level, hides the others and moves the collider and the status
// effects to match. At a level without a model the effect parent stays off, so no effect hangs
// over an empty place.
void GalaxyUnitBeh::RefreshModel(int zoomLevel) {
    m_UnitShowEffectParent->SetActive(false);
    const int k = zoomLevel - 1;
    const Ref<Node> chosen =
        k >= 0 && k < static_cast<int>(m_ModelZoomArray.size()) ? m_ModelZoomArray[static_cast<size_t>(k)] : nullptr;
    for (const Ref<Node>& model : m_ModelZoomArray) {
        // A shared node can sit in several slots, so nodes are compared with the chosen one rather
        // than by index. Otherwise a model used by both the old and the new level would be
        // switched off and on again.
        if (model && model->IsActive() && model != chosen) model->SetActive(false);
    }
    if (chosen) {
        const auto index = static_cast<size_t>(k);
        if (!chosen->IsActive()) chosen->SetActive(true);
        m_UnitShowEffectParent->SetActive(true);
        SetHeight(m_ModelHeightArray[index]);
        SetEulerAngle(m_ModelRotationArray[index]);
        // The stored centre is in unrotated model space, and the collider does not turn with the
        // model, so the same yaw is applied here. A centre of (1, 0, 0) on a model turned by 180
        // degrees becomes (-1, 0, 0).
        const Vec3 center = Quat::Euler(0, m_ModelRotationArray[index], 0) * m_ModelColliderCenterArray[index];
        SetColliderRadius(m_ModelColliderRadiusArray[index], center);
    }
    if (m_GuildBookMarkEffect) RefreshGuildBookMarkEffectZoomLevel(zoomLevel);
}

// Returns the model only while it is active, so a level that is loaded but not on show gives null,
// as does a level outside the array.
Ref<Node> GalaxyUnitBeh::ModelAt(int zoomLevel) const {
    const int k = zoomLevel - 1;
    if (k < 0 || k >= static_cast<int>(m_ModelZoomArray.size())) return {};
    const Ref<Node>& model = m_ModelZoomArray[static_cast<size_t>(k)];
    return model && model->IsActive() ? model : nullptr;
}

Vec3 GalaxyUnitBeh::DrawnCenter(const Ref<Node>& model) const {
    Maybe<engine::Bounds> drawn;
    // Merges the bounds of all drawn parts, inactive ones included, in world space before taking
    // the centre. A model that draws nothing yields the origin of ModelUnit. Load uses this when
    // the prefab has no sphere collider.
    for (const Ref<engine::ModelView>& view : model->FindAllInChildren<engine::ModelView>(true)) {
        const engine::Bounds bounds = view->LocalBounds().Transformed(view->GetNode()->LocalToWorld());
        if (drawn) {
            drawn->Include(bounds);
        } else {
            drawn = bounds;
        }
    }
    return drawn ? m_ModelUnit->ToLocal(drawn->center) : Vec3{};
}

// Collider, model and effect parent have to rise together; moving only one would put taps or
// effects beside the visible model.
void GalaxyUnitBeh::SetHeight(float height) {
    const Vec3 position{0, height, 0};
    if (m_ClickCollider) m_ClickCollider->GetNode()->SetLocalPosition(position);
    m_ModelUnit->SetLocalPosition(position);
    m_UnitShowEffectParent->SetLocalPosition(position);
}

void GalaxyUnitBeh::SetEulerAngle(float angle) {
    m_ModelUnit->SetLocalEuler({0, angle, 0});
    m_UnitShowEffectParent->SetLocalEuler({0, angle, 0});
}

void GalaxyUnitBeh::SetColliderRadius(float radius, Vec3 center) {
    if (m_ClickCollider) m_ClickCollider->SetSphereCollider(radius, center);
}

// The step.

void GalaxyUnitBeh::ForceUpdate(bool fights) {
    // One step: visibility first, then the ID, then the battle. The early exit also guarantees
    // that one of the two records exists, which the coordinate lookups below depend on.
    if (!m_BuildingData && !m_PlayerData) return;
    m_CurrbShownInScreen = ComputeShownInScreen();
    // Only a change acts, so the node is not switched on each step. Coming back into view also
    // refreshes the model, as the zoom level may have changed while the object was hidden.
    if (m_PrevbShownInScreen && !m_CurrbShownInScreen) {
        GetNode()->SetActive(false);
    } else if (!m_PrevbShownInScreen && m_CurrbShownInScreen) {
        GetNode()->SetActive(true);
        RefreshModel(ZoomLevel());
    }
    m_PrevbShownInScreen = m_CurrbShownInScreen;

    const Ref<GalaxyMain> main = GalaxyMain::instance;
    // The map currently viewed takes precedence over MapID, which serves when there is no view
    // position.
    const int mapID = main && main->currViewPos ? main->currViewPos->map_id : MapID;
    const int x = m_BuildingData ? m_BuildingData->map_x : m_PlayerData->map_x;
    const int y = m_BuildingData ? m_BuildingData->map_y : m_PlayerData->map_y;
    m_ObjID = SysPluginGalaxy::MakeStaticMapObjId(mapID, x, y);
    // The ID is renewed even when the caller does not want battle work, because the shield lookup
    // and the battle plate both use m_ObjID.
    if (m_ObjID == 0 || !fights) return;

    GalaxyBattleManager& battles = GalaxyBattleManager::Instance();
    const bool attacked = battles.IsAtk(m_ObjID);
    if (ZoomLevel() != 1 || !attacked) {
        RecoveryUIObjectBattleInfo();
        StopGameEffect();
    }
    if (!attacked || !main) return;
    const Ref<GalaxyMarchController> attacker = main->GetMapMarchController(battles.GetGalaxyBattleTarget(m_ObjID));
    if (!attacker || LiteModeManager::IsLiteModeActive()) return;
    const Ref<GalaxyFormationController> formation = attacker->GetFormationCtrl();
    // The effects aim at the formation's node if the march has one, otherwise at the position of
    // the march itself.
    const Vec3 target = formation ? formation->GetNode()->Position() : attacker->GetMarchPosition();
    // Called again on each step of an attack. The three methods move or turn an effect that is
    // still running and start a new one only after it has ended.
    PlayNormalAtk(target);
    PlayNormalHit(target);
    PlaySelfNormalHit();
}

// Status effects.

bool GalaxyUnitBeh::EffectConditionFor(GalaxyUnitShowEffect slot) const {
    // Tells whether a status effect should be visible now, judged from the records and without
    // looking at what is shown. A player's base and a building have separate rules, and an object
    // without a record wants none.
    if (m_PlayerData) {
        switch (slot) {
            case SHIELD: return SysPluginGalaxy::IsPlayer_Shield(m_PlayerData->home_flag);
            case SMOKE: return SysPluginGalaxy::IsPlayer_Smoke(m_PlayerData->player_id);
            case FIRE: return SysPluginGalaxy::IsPlayer_Fire(m_PlayerData->player_id);
            default: return false;
        }
    }
    if (!m_BuildingData) return false;
    const int type = m_BuildingData->type;
    if (slot == SHIELD) {
        if (type != ObjectType::STAR_CICLE && type != ObjectType::LEAGUE_GATE) return false;
        const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(
            m_ObjID ? m_ObjID
                    : SysPluginGalaxy::MakeStaticMapObjId(MapID, m_BuildingData->map_x, m_BuildingData->map_y));
        return stellar && (stellar->TableStatus == 0 || stellar->TableStatus == 2 || stellar->DataStatus == 0);
    }
    // A core wants every slot but the shield. EffectPathFor has a path only for its loop effect,
    // so smoke and flame stay empty there.
    if (type == ObjectType::CORE) return true;
    if (type != ObjectType::LEAGUE_BASE && type != ObjectType::LEAGUE_SATELLITE) return false;
    const Maybe<GuildBuildingObjInfo> building = GalaxyGuildAreaManager::Instance().FindGuildBuildingObjInfo(
        SysPluginGalaxy::MakeStaticMapObjId(MapID, m_BuildingData->map_x, m_BuildingData->map_y));
    // Smoke and flame of a guild building hang on the same flag bit, so both appear and vanish
    // together.
    return building && (building->Flag & kBuildingOnFire) != 0;
}

// True means that EffectConditionFor answers false in every slot for this record. The two lists of
// types have to agree: a type given an effect there must be added here as well.
bool GalaxyUnitBeh::WantsNoStatus(const ::MapObjectData& record) {
    // The types whose effects EffectConditionFor looks up, or shows always.
    switch (record.type) {
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::CORE:
        case ObjectType::LEAGUE_BASE:
        case ObjectType::LEAGUE_SATELLITE: return false;
        default: return true;
    }
}

// An empty path is a normal answer meaning that there is nothing to show, and ShowEffect stops on
// it. For a player's base of level 18 the flame is "bigmap/Prefabs/fx_home_flame_3".
std::string GalaxyUnitBeh::EffectPathFor(GalaxyUnitShowEffect slot) const {
    if (m_PlayerData) {
        const int number = GetPlayerEffectNumber(m_PlayerData->space_base_lv);
        switch (slot) {
            case SHIELD: return "bigmap/Prefabs/shield";
            case SMOKE: return Format::Fill("bigmap/Prefabs/fx_home_smoke_{0}", number);
            case FIRE: return Format::Fill("bigmap/Prefabs/fx_home_flame_{0}", number);
            default: return {};
        }
    }
    if (!m_BuildingData) return {};
    const int type = m_BuildingData->type;
    switch (slot) {
        case SHIELD: {
            if (type == ObjectType::LEAGUE_GATE) return "bigmap/Prefabs/shield_2";
            const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(
                SysPluginGalaxy::MakeStaticMapObjId(MapID, m_BuildingData->map_x, m_BuildingData->map_y));
            // The shield prefab is chosen by the level in the star's designer row, so level 2
            // gives "bigmap/Prefabs/shield_3_2". If the star or its row cannot be found, the path
            // is empty and no shield appears.
            const Maybe<ObjectData> row =
                stellar ? SysPluginGalaxy::GetObjectData(stellar->DataId) : Maybe<ObjectData>{};
            return row ? Format::Fill("bigmap/Prefabs/shield_3_{0}", row->m_LV) : std::string();
        }
        case SMOKE:
            if (type == ObjectType::LEAGUE_BASE) return "bigmap/Prefabs/fx_AllianceCenter_smoke";
            if (type == ObjectType::LEAGUE_SATELLITE) return "bigmap/Prefabs/fx_AllianceMark_smoke";
            return {};
        case FIRE:
            if (type == ObjectType::LEAGUE_BASE) return "bigmap/Prefabs/fx_AllianceCenter_flame";
            if (type == ObjectType::LEAGUE_SATELLITE) return "bigmap/Prefabs/fx_AllianceMark_flame";
            return {};
        case OBJ_LOOPEFFECT: {
            if (type != ObjectType::CORE) return {};
            const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(m_BuildingData->id));
            if (!row || row->m_LoopEffect <= 0) return {};
            const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(row->m_LoopEffect);
            return effect && !effect->m_MainEffectName.empty()
                       ? Format::Fill(STATUS_EFFECT_PATH, effect->m_MainEffectName.str())
                       : std::string();
        }
        default: return {};
    }
}

// Brings each slot in line with its condition and acts only on a difference, so an effect that is
// already showing is neither restarted nor taken from the pool a second time.
void GalaxyUnitBeh::RefreshBattleStatusView() {
    for (int slot = 0; slot < COUNT; ++slot) {
        const auto kind = static_cast<GalaxyUnitShowEffect>(slot);
        const bool wanted = EffectConditionFor(kind);
        const bool shown = static_cast<bool>(m_UnitShowEffectArray.at(slot));
        if (wanted && !shown) {
            ShowEffect(kind);
        } else if (!wanted && shown) {
            ClearEffect(kind);
        }
    }
}

void GalaxyUnitBeh::ShowEffect(GalaxyUnitShowEffect slot) {
    // Returns whatever the slot held and cancels its pending call before the slot is overwritten;
    // otherwise the old node would be lost to the pool.
    ClearEffect(slot);
    const std::string path = EffectPathFor(slot);
    if (path.empty()) return;
    const Ref<Node> effect = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path, m_UnitShowEffectParent, true);
    if (!effect) return;
    effect->SetActive(true);
    m_UnitShowEffectArray.at(slot) = effect;
    m_UnitShowEffectPathArray.at(slot) = path;
    // Smoke and flame on a player's base end by themselves after the time left. Building effects
    // get no timer and stay until RefreshBattleStatusView finds their condition gone or Clear
    // runs.
    if (m_PlayerData && slot == FIRE) {
        CallAfter(static_cast<float>(SysPluginGalaxy::GetPlayerBurnLeftTime(m_PlayerData->player_id)),
                  &GalaxyUnitBeh::ClearFireEffect);
    } else if (m_PlayerData && slot == SMOKE) {
        CallAfter(static_cast<float>(SysPluginGalaxy::GetPlayerSmokeLeftTime(m_PlayerData->player_id)),
                  &GalaxyUnitBeh::ClearSmokeEffect);
    }
}

void GalaxyUnitBeh::ClearEffect(GalaxyUnitShowEffect slot) {
    // A call left pending would later remove an effect that a newer ShowEffect had put into the
    // same slot, perhaps for another object after reuse.
    if (slot == FIRE) CancelCall(&GalaxyUnitBeh::ClearFireEffect);
    if (slot == SMOKE) CancelCall(&GalaxyUnitBeh::ClearSmokeEffect);
    Ref<Node>& effect = m_UnitShowEffectArray.at(slot);
    // The node goes back under the path it was taken with, which is why the path is stored beside
    // it and cleared only afterwards.
    if (effect) ObjectPoolManager::Instance()->RecoveryObject(effect, m_UnitShowEffectPathArray.at(slot));
    effect = nullptr;
    m_UnitShowEffectPathArray.at(slot).clear();
}

// The guild bookmark marker.

void GalaxyUnitBeh::DestroyGuildBookMarkEffect() {
    // The marker is a plain clone and not a pooled node, so it is destroyed. Type and index go
    // back to -1, the values that stand for no marker.
    if (m_GuildBookMarkEffect) m_GuildBookMarkEffect->Destroy();
    m_GuildBookMarkEffect = nullptr;
    m_GuildBookMarkType = -1;
    m_GuildBookMarkIndex = -1;
}

void GalaxyUnitBeh::ShowGuildBookMarkEffect() {
    int index = -1;
    Maybe<BookMarkInfo> mark;
    if (m_BuildingData) {
        mark = SysPluginGuild::GetGuildBookMarkInfo(MapID, m_BuildingData->map_x, m_BuildingData->map_y, index);
    } else if (m_PlayerData) {
        mark = SysPluginGuild::GetGuildBookMarkInfo(MapID, m_PlayerData->map_x, m_PlayerData->map_y, index);
    }
    if (!mark) {
        DestroyGuildBookMarkEffect();
        return;
    }
    const int type = mark->type;
    const int markIndex = index + 1;
    // The marker is rebuilt only when its type or number has changed. The test sits inside this
    // check, so if the prefab could not be loaded last time, the next call tries again.
    if (m_GuildBookMarkEffect) {
        if (type == m_GuildBookMarkType && markIndex == m_GuildBookMarkIndex) return;
        DestroyGuildBookMarkEffect();
    }
    static constexpr std::string_view kMarkers[] = {"map_marker_attack_{0}", "map_marker_defense_{0}",
                                                    "map_marker_notice_{0}"};
    // Guards the lookup in the three-entry table. The old marker has already been removed by now,
    // so a mark of an unlisted type leaves the object without one.
    if (type < 0 || type > 2) return;
    // Numbers count from 1 and have at least two digits: index 4 gives "05" and index 11 gives
    // "12", so a mark of type 0 at index 4 names "map_marker_attack_05".
    const std::string number = markIndex < 10 ? Format::Fill("0{0}", markIndex) : std::to_string(markIndex);
    const std::string path = Format::Fill(MODEL_PATH, Format::Fill(kMarkers[type], number));
    m_GuildBookMarkType = type;
    m_GuildBookMarkIndex = markIndex;
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!source) return;
    m_GuildBookMarkEffect = source->Clone(GetNode());
    m_GuildBookMarkEffect->SetLocalPosition({0, 2, 0});
    m_GuildBookMarkEffect->SetLocalRotation({});
    // A fresh clone has the prefab's own scale, so the one for the current zoom is set at once
    // rather than at the next RefreshModel.
    RefreshGuildBookMarkEffectZoomLevel(ZoomLevel());
}

void GalaxyUnitBeh::RefreshGuildBookMarkEffectZoomLevel(int zoomLevel) {
    if (!m_GuildBookMarkEffect) return;
    // The marker grows as the camera moves away, from 0.26 at the nearest level to 1.8 at level 4
    // and beyond.
    float scale = 1.8f;
    if (zoomLevel <= 1) {
        scale = 0.26f;
    } else if (zoomLevel == 2) {
        scale = 0.6f;
    } else if (zoomLevel == 3) {
        scale = 0.84f;
    }
    m_GuildBookMarkEffect->SetLocalScale(Vec3{scale, scale, scale});
}

Ref<Node> GalaxyUnitBeh::FindGuildBookMarkBindTarget() const {
    return m_GuildBookMarkEffect ? m_GuildBookMarkEffect->Find<Node>("MarkTarget") : nullptr;
}

// Battle.

void GalaxyUnitBeh::RefreshUIObjectBattleInfo(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                              uint32_t originalArmor, const std::vector<uint32_t>& captainDataIDs) {
    // The battle plate exists for the nearest level only. It is looked up by m_ObjID, so
    // ForceUpdate must have run for the current record first. The reference is kept for
    // PlaySkillEffect and let go by RecoveryUIObjectBattleInfo.
    if (ZoomLevel() > 1 || !GalaxyMain::instance) return;
    m_UIObjectInfo = GalaxyMain::instance->GetMapObjectInfo(m_ObjID).As<GalaxyUIObjectInfo>();
    if (m_UIObjectInfo) {
        m_UIObjectInfo->RefreshBattle(currentEnergy, currentShield, currentArmor, originalArmor, captainDataIDs);
    }
}

void GalaxyUnitBeh::RecoveryUIObjectBattleInfo() {
    if (m_UIObjectInfo) m_UIObjectInfo->StopBattle();
    m_UIObjectInfo = nullptr;
}

// A finished effect may leave its reference behind here, so the state of its node, not the
// reference alone, decides whether it is still playing.
bool GalaxyUnitBeh::Running(const Ref<GalaxyEffectController>& effect) {
    return effect && effect->IsActiveInHierarchy();
}

// Takes an effect from the pool and places it in world space. Null means that the prefab or its
// controller is missing, and each caller has to stop on it; a node without a controller goes
// straight back to the pool.
Ref<GalaxyEffectController> GalaxyUnitBeh::TakeEffect(const std::string& path, Vec3 position) {
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path, GetNode(), true);
    if (!node) return {};
    const Ref<GalaxyEffectController> effect = node->GetComponent<GalaxyEffectController>();
    if (!effect) {
        engine::Log::Warning("{} has no effect controller", path);
        ObjectPoolManager::Instance()->RecoveryObject(node, path);
        return {};
    }
    node->SetPosition(position);
    return effect;
}

Maybe<NewEffect> GalaxyUnitBeh::GetBattleEffect() const {
    const Maybe<ObjectData> row = GetObjData();
    // Either lookup may fail. The caller then plays nothing, and the log tells which of the two
    // was missing.
    if (!row) {
        engine::Log::Info("objData is null.");
        return {};
    }
    const int effectID = row->m_Variable.at(kBattleEffectColumn);
    Maybe<NewEffect> effect = SysPluginData::GetNewEffect(effectID);
    if (!effect) engine::Log::Info("{} : effectData is null.", effectID);
    return effect;
}

// Plays the object's own attack from its model towards the target. While it runs, only its
// direction is corrected, which lets it follow a moving march without restarting.
void GalaxyUnitBeh::PlayNormalAtk(Vec3 targetPos) {
    if (Running(m_NormalAtkCtrl)) {
        m_NormalAtkCtrl->GetNode()->LookAt(targetPos);
        return;
    }
    const Maybe<NewEffect> effect = GetBattleEffect();
    if (!effect) return;
    GalaxyFormationEffectManager& effects = GalaxyFormationEffectManager::Instance();
    if (effect->m_MainEffectName.empty() || effects.IsAttackEffectReachMaximum()) return;
    m_NormalAtkCtrl =
        TakeEffect(std::string(EFFECT_FOLDER_PATH) + effect->m_MainEffectName.str(), m_ModelUnit->Position());
    if (!m_NormalAtkCtrl) return;
    m_NormalAtkCtrl->GetNode()->LookAt(targetPos);
    // Turned towards the target before it starts, so the first frame already points the right way.
    // It then joins the shared list of attack effects.
    m_NormalAtkCtrl->Play();
    m_NormalAtkCtrl->SetEffectType(GalaxyFormationEffectManager::ATTACK);
    effects.m_AttackEffectList.push_back(m_NormalAtkCtrl);
}

void GalaxyUnitBeh::PlayNormalHit(Vec3 targetPos) {
    if (Running(m_NormalHitCtrl)) {
        // The hit effect sits on the attacker, so it is moved along with it, whereas the attack
        // effect above is only turned.
        m_NormalHitCtrl->GetNode()->SetPosition(targetPos);
        return;
    }
    const Maybe<NewEffect> effect = GetBattleEffect();
    if (!effect) return;
    GalaxyFormationEffectManager& effects = GalaxyFormationEffectManager::Instance();
    if (effect->m_HitedEffectName.empty() || effects.IsHitEffectReachMaximum()) return;
    m_NormalHitCtrl = TakeEffect(std::string(EFFECT_FOLDER_PATH) + effect->m_HitedEffectName.str(), targetPos);
    if (!m_NormalHitCtrl) return;
    m_NormalHitCtrl->Play();
    m_NormalHitCtrl->SetEffectType(GalaxyFormationEffectManager::HIT);
    effects.m_HitEffectList.push_back(m_NormalHitCtrl);
}

// Shows the object itself being hit. It uses one fixed prefab instead of the designer row, so it
// also plays for objects whose row names no effects, and it shares the limit and the list of the
// other hit effects.
void GalaxyUnitBeh::PlaySelfNormalHit() {
    if (Running(m_SelfNormalHitCtrl)) {
        m_SelfNormalHitCtrl->GetNode()->SetPosition(m_ModelUnit->Position());
        return;
    }
    GalaxyFormationEffectManager& effects = GalaxyFormationEffectManager::Instance();
    if (effects.IsHitEffectReachMaximum()) return;
    m_SelfNormalHitCtrl = TakeEffect("Effect/Prefabs/fx_attack_001_01", m_ModelUnit->Position());
    if (!m_SelfNormalHitCtrl) return;
    m_SelfNormalHitCtrl->Play();
    m_SelfNormalHitCtrl->SetEffectType(GalaxyFormationEffectManager::HIT);
    effects.m_HitEffectList.push_back(m_SelfNormalHitCtrl);
}

void GalaxyUnitBeh::StopGameEffect() {
    for (Ref<GalaxyEffectController>* effect : {&m_NormalAtkCtrl, &m_NormalHitCtrl, &m_SelfNormalHitCtrl}) {
        // Only an effect still playing is recovered; one that has ended is just forgotten, since
        // its node may already serve someone else.
        if (Running(*effect)) (*effect)->OnRecovery();
        *effect = nullptr;
    }
}

void GalaxyUnitBeh::PlaySkillEffect(uint32_t skillID, Vec3 targetPos, bool firstCaptain, bool showUISkillEffect) {
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(static_cast<int>(skillID));
    if (!skill) {
        engine::Log::Info("{} : skillData is null.", skillID);
        return;
    }
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(skill->m_NewEffectID);
    if (!effect) {
        engine::Log::Info("{} : effectData is null.", skill->m_NewEffectID);
        return;
    }
    // Without a battle plate the skill is not shown at all, neither on the plate nor in the scene.
    // RefreshUIObjectBattleInfo has to have found the plate beforehand.
    if (!m_UIObjectInfo) return;
    if (showUISkillEffect) {
        if (firstCaptain) {
            m_UIObjectInfo->PlayFirstSkillEffect();
        } else {
            m_UIObjectInfo->PlaySecondSkillEffect();
        }
    }
    GalaxyFormationEffectManager& effects = GalaxyFormationEffectManager::Instance();
    // The limit concerns only the scene effects; the animation on the plate has already started by
    // now. One check covers both the main and the hit effect below.
    if (effects.IsMainEffectReachMaximum()) return;
    if (!effect->m_MainEffectName.empty()) {
        const Ref<GalaxyEffectController> main =
            TakeEffect(std::string(EFFECT_FOLDER_PATH) + effect->m_MainEffectName.str(), m_ModelUnit->Position());
        if (!main) return;
        main->GetNode()->LookAt(targetPos);
        main->Play();
        GalaxyBattleSoundManager::PlayBattleSkillSound(effect->m_MainEffectSound.str());
        main->SetEffectType(GalaxyFormationEffectManager::MAIN);
        effects.m_MainEffectList.push_back(main);
    }
    if (!effect->m_HitedEffectName.empty()) {
        const Ref<GalaxyEffectController> hit =
            TakeEffect(std::string(EFFECT_FOLDER_PATH) + effect->m_HitedEffectName.str(), targetPos);
        if (!hit) return;
        hit->Play();
        GalaxyBattleSoundManager::PlayBattleSkillSound(effect->m_HitedEffectSound.str());
        // The hit effect of a skill is entered as MAIN, in the same list as its main effect, and
        // not among the normal hits.
        hit->SetEffectType(GalaxyFormationEffectManager::MAIN);
        effects.m_MainEffectList.push_back(hit);
    }
}

void GalaxyUnitBeh::PlayBuffEffect(uint32_t buffID, Vec3 targetPos) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(static_cast<int>(buffID));
    if (!buff) {
        engine::Log::Info("{} : buffData is null.", buffID);
        return;
    }
    // A buff only names its effect; playing it follows the same path as any other single effect.
    // Unlike a skill it needs no battle plate and makes no sound here.
    PlayEffect(buff->m_NewEffectID, targetPos);
}

void GalaxyUnitBeh::PlayEffect(int effectID, Vec3 targetPos) {
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(effectID);
    if (!effect) {
        engine::Log::Info("{} : effectData is null.", effectID);
        return;
    }
    GalaxyFormationEffectManager& effects = GalaxyFormationEffectManager::Instance();
    if (effects.IsMainEffectReachMaximum()) return;
    if (!effect->m_MainEffectName.empty()) {
        const Ref<GalaxyEffectController> main =
            TakeEffect(std::string(EFFECT_FOLDER_PATH) + effect->m_MainEffectName.str(), m_ModelUnit->Position());
        if (!main) return;
        // Looking at one's own position has no direction, so an effect aimed at the object itself
        // keeps the rotation it has.
        if (targetPos != main->GetNode()->Position()) main->GetNode()->LookAt(targetPos);
        main->Play();
        main->SetEffectType(GalaxyFormationEffectManager::MAIN);
        effects.m_MainEffectList.push_back(main);
    }
    if (!effect->m_HitedEffectName.empty()) {
        const Ref<GalaxyEffectController> hit =
            TakeEffect(std::string(EFFECT_FOLDER_PATH) + effect->m_HitedEffectName.str(), targetPos);
        if (!hit) return;
        hit->Play();
        hit->SetEffectType(GalaxyFormationEffectManager::MAIN);
        effects.m_MainEffectList.push_back(hit);
    }
}

void GalaxyUnitBeh::SetSatelliteColor(const GuildMapInfo& guildMapInfo) {
    // The size test protects the read of Icon[4], the fifth element, below.
    if (guildMapInfo.Icon.size() <= 4 || !m_BuildingData ||
        static_cast<int>(m_BuildingData->id) != GalaxyGuildAreaManager::OBJID_GUILD_SATELLITE_ID) {
        return;
    }
    const Ref<Node> glow = Find<Node>("ModelUnit/map_AllianceMark(Clone)/fx_map_AllianceMark");
    if (!glow) return;
    // The low four bits give a choice from 0 to 15, which is added to the base row. A value of
    // 0x35 gives 5 and so row 2486; the rows used run from 2481 to 2496.
    const int choice = guildMapInfo.Icon[4] & 0x0F;
    const Color colour =
        Format::CovertStringToColor32(SysPluginData::GetModulusData(kGuildSatelliteColourBase + choice));
    for (const Ref<engine::Drawable>& drawable : glow->FindAllInChildren<engine::Drawable>(true)) {
        drawable->OwnMaterial()->SetColor("_Color", colour);
    }
}

// Taps.

void GalaxyUnitBeh::OnClickUpGalaxyCollider() {
    const Shared<GalaxyTouch>& touch = GalaxyTouch::instance;
    // While a ghost is placed, a tap belongs to the placement, whose page the touch has opened again beside the ghost:
    // the ghost's own cell or another object's menu over it would leave the player placing with neither.
    if (touch && (touch->IsInDraging() || touch->CheckInDragObjectMode())) return;
    // The touch is told that the drag is over before the tap is handled, and only a tap that was
    // not part of a drag gets this far.
    if (touch) touch->DragFinish();
    const Ref<GalaxyMain> main = GalaxyMain::instance;
    if (!main) return;
    if (ZoomLevel() <= 1) {
        if (m_BuildingData || m_PlayerData) {
            const int x = m_BuildingData ? m_BuildingData->map_x : m_PlayerData->map_x;
            const int y = m_BuildingData ? m_BuildingData->map_y : m_PlayerData->map_y;
            // Up close, a tap opens the object's info. If the map declines to show any, the tap
            // falls through and counts as one on the ground, so it is not lost.
            if (main->ShowMapObjectInfo(MapID, x, y)) {
                SoundMgr::SoundPlay(kTapSound);
                return;
            }
        }
        main->GroundClick(main->GetClickedPos());
        return;
    }
    const Vec3 clicked = main->GetClickedPos();
    // Further out the object does not answer itself and the tap goes to the ground. A zero
    // position is taken as no position and is ignored.
    if (clicked != Vec3{}) main->GroundClick(clicked);
}

// Reset.

void GalaxyUnitBeh::ClearSimpleModel(int index) {
    // Only forgets the slot; the node is neither destroyed nor returned. Clear therefore hands the
    // models back first and calls this afterwards.
    if (index < 0 || index >= static_cast<int>(m_ModelZoomArray.size())) {
        engine::Log::Info("[GalaxyUnitBeh] ClearSimpleModel error! index >= m_ModelZoomArray.Length ({})",
                          GetNode()->Name());
        return;
    }
    const auto k = static_cast<size_t>(index);
    m_ModelZoomArray[k] = nullptr;
    m_ModelZoomPathArray[k].clear();
}

// Brings the object back to an empty state for reuse. The models and effects can be returned after
// the records are gone, because their pool paths are stored apart from the records.
void GalaxyUnitBeh::Clear() {
    MapID = -1;
    // A leftover ID would make EffectConditionFor look up the star of the previous object until
    // the next ForceUpdate.
    m_ObjID = 0;
    ClearCacheData();
    m_BuildingName.clear();
    ClearGatheringOwner();
    for (size_t k = 0; k < m_ModelZoomArray.size(); ++k) {
        const Ref<Node> model = m_ModelZoomArray[k];
        if (!model) continue;
        bool returned = false;
        // Load lets several levels share one node, and returning it twice would let the pool hand
        // it to two owners. If slots 0 and 1 hold the same node, slot 0 returns it and slot 1
        // finds it here and skips it.
        for (size_t earlier = 0; earlier < k; ++earlier) returned = returned || m_ModelZoomArray[earlier] == model;
        if (!returned) {
            // With no path there is no pool entry to return the node to, so it is destroyed.
            if (m_ModelZoomPathArray[k].empty()) {
                model->Destroy();
            } else {
                ObjectPoolManager::Instance()->RecoveryObject(model, m_ModelZoomPathArray[k]);
            }
        }
    }
    // Needs a pass of its own: the search for shared nodes above compares with earlier slots,
    // which must still be filled while it runs.
    for (size_t k = 0; k < m_ModelZoomArray.size(); ++k) ClearSimpleModel(static_cast<int>(k));
    for (int slot = 0; slot < COUNT; ++slot) ClearEffect(static_cast<GalaxyUnitShowEffect>(slot));
    SetHeight(0);
    RecoveryUIObjectBattleInfo();
    StopGameEffect();
}

void GalaxyUnitBeh::OnRecovery() {
    // The clean-up comes before OnRecoveryObject, so the object goes back without the models and
    // effects of its last record.
    Clear();
    OnRecoveryObject();
}

REGISTER_COMPONENT(GalaxyUnitBeh);
