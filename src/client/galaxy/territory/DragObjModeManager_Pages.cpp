/*
 * Fills the pop-up menu beside an object being placed on the galaxy map with a page chosen by the
 * current drag mode. Each teleport page gets two callbacks: a condition that yields a refusal
 * text, or 0 when nothing objects, and a confirm that ends the drag and sends the move request.
 * Both read the ghost's position when they run, so they follow a ghost that has moved since the
 * page opened. Mixed mode first picks one of the three teleport pages.
 */
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "platform/base/Checked.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"

namespace {

constexpr TextId kNoPath = 208030008;
constexpr TextId kBaseTooStrong = 199000004;
constexpr TextId kNewPlayerMoveRefused = 210000006;
constexpr int kBaseBuilding = 101;
constexpr int kNewPlayerLevel = 2622;
constexpr uint8_t kMoveFixedPoint = 0;
constexpr uint8_t kMoveNewPlayer = 3;
constexpr uint8_t kMoveTerritory = 4;

int BaseLevel() {
    return static_cast<uint8_t>(SysPluginHome::GetBuildingLV(kBaseBuilding));
}

int NewPlayerLimit() {
    return engine::ToInt(SysPluginData::GetModulusValue(kNewPlayerLevel));
}

// Reports 0 while the resource plugin is absent, which ChooseMixedTeleport treats as holding none
// of the item.
int ItemCount(int itemID) {
    return SysPlugin::instance && SysPlugin::instance->Resource
               ? SysPlugin::instance->Resource->GetResourceValue(itemID)
               : 0;
}

bool TeleportItemsUpgraded() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::TeleportItemUpgarde);
}

// Gives 0 when the home's map info is missing. Conditions and move requests use this map for their
// target, so a teleport stays on the home's map.
int BaseMap() {
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    return home ? home->map_id : 0;
}

/// Where the menu stands beside the ghost: its screen point, moved from the screen's centre.
Vec2 MenuPoint(Ref<Node> ghost) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!ghost || !camera) return {};
    const Vec3 p = camera->WorldToScreen(ghost->Position());
    // Turns the screen point into an offset from the centre: on a 1920 x 1080 screen a ghost at
    // (1000, 600) gives (1000 - 960 + 10, 600 - 540 + 70) = (50, 130).
    return {p.x - static_cast<float>(engine::Screen::Width() / 2) + 10,
            p.y - static_cast<float>(engine::Screen::Height() / 2) + 70};
}

Ref<GalaxyUISpacePopUp> OpenMenu() {
    return GalaxyMain::instance ? GalaxyMain::instance->ShowPopUpTool(true, {}) : nullptr;
}

}  // namespace

void DragObjModeManager::OpenDragableObjPopupUI(int objDataID, Ref<Node> ghost) {
    // A tap on the map or the ghost while the teleport's purchase waits would offer the purchase again.
    if (m_PageHeldForAnswer) return;
    // Without a galaxy camera the menu still opens, placed from a zero point.
    const bool hasCamera = GalaxyMain::instance && GalaxyMain::instance->GetGalaxyCamera();
    const Vec2 point = hasCamera ? MenuPoint(ghost) : Vec2{};
    const Ref<GalaxyUISpacePopUp> menu = OpenMenu();
    if (!menu) return;
    switch (m_currentType) {
        case GuildBuilding:
        case ResourcePlanet:
            menu->ShowCreateGuildBuilding(objDataID, ghost);
            menu->CaculateSize(point, 10, 50);
            break;
        case Teleport:
            ShowFixedTeleportWindow(objDataID, ghost, menu);
            menu->CaculateSize(point, 10, 50);
            break;
        case TeleportNewB:
            ShowNewBTeleportWindow(objDataID, ghost, menu);
            menu->CaculateSize(point, 10, 50);
            break;
        case TeleportTerritory: ShowTerritoryTeleportWindow(objDataID, ghost, menu); break;
        case TeleportMixed: ShowMixedTeleportWindow(objDataID, ghost, point, menu); break;
        case None: break;
    }
}

// Returns 0 when the move may go ahead, else the text to show. `shown` is the text already
// standing: the territory page keeps it without testing again, while the fixed page ignores it and
// judges the present spot afresh.
TextId DragObjModeManager::TeleportCondition(DragObjModeType page, Ref<Node> ghost, int objDataID, TextId shown) {
    const GridPoint pos = GhostPosition(ghost);
    std::vector<int64_t> hits;
    const auto x = static_cast<float>(pos.x), y = static_cast<float>(pos.y);
    switch (page) {
        case Teleport: {
            // CheckCanTeleport answers only yes or no, so the reason is taken from m_ErrorCode; a
            // failure with no code there leaves the decision to the tests below.
            if (!CheckCanTeleport(hits, x, y, objDataID, false) && m_ErrorCode != 0) return m_ErrorCode;
            // With upgraded items a spot inside the player's own guild area needs no path from
            // home, so this has to come before the path test.
            if (TeleportItemsUpgraded() && CheckPosInSelfGuild(pos, SizeOf(objDataID), true)) return 0;
            TextId refusal = 0;
            CheckPathFindingFromHome(refusal, {BaseMap(), pos.x, pos.y});
            return refusal;
        }
        case TeleportNewB:
            // Tested before `shown`, so a base over the limit gets this text even when another
            // refusal already stands. With a limit of 6, level 6 passes and level 7 doesn't.
            if (BaseLevel() > NewPlayerLimit()) return kBaseTooStrong;
            if (shown != 0) return shown;
            if (!CheckCanTeleport(hits, x, y, objDataID, false) && m_ErrorCode != 0) return m_ErrorCode;
            return SysPluginTeleport::IsNewPlayerMoveOk(BaseMap(), pos.x, pos.y) ? 0 : kNewPlayerMoveRefused;
        case TeleportTerritory:
            if (shown != 0) return shown;
            return CheckCanTeleport(hits, x, y, objDataID, true) ? 0 : m_ErrorCode;
        default: return 0;
    }
}

void DragObjModeManager::ConfirmTeleport(DragObjModeType page, Ref<Node> ghost) {
    // Read before the drag is ended, because the ghost can't be relied on after that.
    const GridPoint pos = GhostPosition(ghost);
    if (GalaxyTouch::instance) GalaxyTouch::instance->DestroyDragableObj();
    const uint8_t move = page == TeleportNewB        ? kMoveNewPlayer
                         : page == TeleportTerritory ? kMoveTerritory
                                                     : kMoveFixedPoint;
    SentOrTold(SysPluginTeleport::ReqMoveMapPlayer(BaseMap(), pos.x, pos.y, move));
}

namespace {

// Captures its values rather than the manager, which it looks up on each call. The slot goes in as
// the text already shown and comes out holding the new verdict.
GalaxyUISpacePopUp::ActionRef ConditionOf(DragObjModeManager::DragObjModeType page, Ref<Node> ghost, int objDataID) {
    return GalaxyUISpacePopUp::ActionRef::Ownerless([page, ghost, objDataID](TextId& slot) {
        slot = DragObjModeManager::Instance().TeleportCondition(page, ghost, objDataID, slot);
    });
}

Action<> ConfirmOf(DragObjModeManager::DragObjModeType page, Ref<Node> ghost) {
    return Action<>::Ownerless([page, ghost] { DragObjModeManager::Instance().ConfirmTeleport(page, ghost); });
}

}  // namespace

void DragObjModeManager::ShowFixedTeleportWindow(int objDataID, Ref<Node> ghost, Ref<GalaxyUISpacePopUp> menu) {
    if (!menu) return;
    menu->ShowFixedPointTeleport(ghost, m_ErrorCode, ConditionOf(Teleport, ghost, objDataID),
                                 ConfirmOf(Teleport, ghost), ID_ITEM_TELEPORT, true);
}

void DragObjModeManager::ShowNewBTeleportWindow(int objDataID, Ref<Node> ghost, Ref<GalaxyUISpacePopUp> menu) {
    if (!menu) return;
    menu->ShowFixedPointTeleport(ghost, m_ErrorCode, ConditionOf(TeleportNewB, ghost, objDataID),
                                 ConfirmOf(TeleportNewB, ghost), ID_ITEM_TELEPORT_NEWB, false);
}

void DragObjModeManager::ShowTerritoryTeleportWindow(int objDataID, Ref<Node> ghost, Ref<GalaxyUISpacePopUp> menu) {
    if (!menu) return;
    const auto condition = ConditionOf(TeleportTerritory, ghost, objDataID);
    const auto confirm = ConfirmOf(TeleportTerritory, ghost);
    if (!TeleportItemsUpgraded()) {
        return menu->ShowFixedPointTeleport(ghost, m_ErrorCode, condition, confirm, ID_ITEM_TELEPORT_TERRITORY, false);
    }
    menu->ShowTerritoryTeleport(ghost, m_ErrorCode, condition, confirm, ID_ITEM_TELEPORT_TERRITORY, false);
    menu->CaculateSize(MenuPoint(ghost), 10, 50);
}

// With only new-player items held, the base level alone decides: against a limit of 6, level 5
// gives TeleportNewB and level 7 gives Teleport. With nothing held the fixed page is the fallback.
DragObjModeManager::DragObjModeType DragObjModeManager::ChooseMixedTeleport(GridPoint pos, int objDataID) {
    const int fixed = ItemCount(ID_ITEM_TELEPORT);
    const int newPlayer = ItemCount(ID_ITEM_TELEPORT_NEWB);
    const int territory = ItemCount(ID_ITEM_TELEPORT_TERRITORY);
    const bool tooStrong = BaseLevel() > NewPlayerLimit();
    if (fixed == 0 && newPlayer == 0 && territory == 0) return Teleport;
    if (fixed == 0 && territory == 0) return tooStrong ? Teleport : TeleportNewB;
    if (territory >= 1 && CheckPosInSelfGuild(pos, SizeOf(objDataID), false)) return TeleportTerritory;
    TextId refusal = 0;
    // From here the new-player page needs a spot with no path from home; a reachable one goes to
    // the fixed page. The item and level tests come first, so the path search is skipped when they
    // already decide.
    if (newPlayer < 1 || tooStrong || CheckPathFindingFromHome(refusal, {BaseMap(), pos.x, pos.y}) ||
        !SysPluginTeleport::IsNewPlayerMoveOk(BaseMap(), pos.x, pos.y))
        return Teleport;
    return TeleportNewB;
}

void DragObjModeManager::ShowMixedTeleportWindow(int objDataID, Ref<Node> ghost, Vec2 screenPoint,
                                                 Ref<GalaxyUISpacePopUp> menu) {
    if (!menu) return;
    switch (ChooseMixedTeleport(GhostPosition(ghost), objDataID)) {
        case TeleportTerritory: return ShowTerritoryTeleportWindow(objDataID, ghost, menu);
        case TeleportNewB: ShowNewBTeleportWindow(objDataID, ghost, menu); break;
        default: ShowFixedTeleportWindow(objDataID, ghost, menu); break;
    }
    menu->CaculateSize(screenPoint, 10, 50);
}

// `pos` is in map units and `cell` in grid cells, so (1234, 567) lies in cell (123, 56); each test
// must get the scale it is written for. The chain stops at the first failure, so the later tests
// may never see `hits`.
bool DragObjModeManager::CheckCanTeleport(std::vector<int64_t>& hits, float x, float y, int objDataID,
                                          bool inTerritory) {
    const GridPoint pos{engine::ToInt(x), engine::ToInt(y)};
    const int s = SizeOf(objDataID);
    const GridPoint cell{pos.x / GRID_REAL_SIZE, pos.y / GRID_REAL_SIZE};
    return CheckPosNotInInBarrier(cell, s) && CheckPosNoOtherGuild(pos, s) &&
           (!inTerritory || CheckPosInSelfGuild(pos, s, true)) && CheckPosOverlapOtherObj(cell, s, hits) &&
           CheckPosCloseToOtherObj(pos, s, hits) && CheckNoShipOutside();
}

// Overwrites `refusal` whatever it held: 0 when a path exists, kNoPath otherwise. A missing home
// position counts as no path.
bool DragObjModeManager::CheckPathFindingFromHome(TextId& refusal, UserMapInfo target) {
    refusal = 0;
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    const bool found = home && SysPluginGalaxy::CheckCanFindPath(home->map_id, home->map_x, home->map_y, target.map_id,
                                                                 target.map_x, target.map_y);
    if (!found) refusal = kNoPath;
    return found;
}
