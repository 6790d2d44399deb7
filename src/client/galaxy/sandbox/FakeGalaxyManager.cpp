/*
 * Runs the practice map, from the saved grid to taps, troops and timed battles. OnCreated empties
 * the grid, settles the battles that are due, then puts back the saved bases and the troops still
 * on their way; OnStarted fits the shared touch camera to this grid. Each frame counts down to the
 * next battle and turns a short press into a cell, which is edited, sends a troop or opens the
 * battle scene. The troop lists and the battle time are static and outlive the component, while
 * the grid is written to the preferences only in OnDestroyed.
 */
#include "client/galaxy/sandbox/FakeGalaxyManager.h"

#include <algorithm>
#include <cmath>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Facades.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/marches/CustomLine.h"
#include "client/galaxy/sandbox/FakeGalaxyUnitBeh.h"
#include "client/galaxy/tools/GalaxyUIMilitarySimulation.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(FakeGalaxyManager);

namespace {

using engine::Input;
using engine::TouchPhase;

constexpr int kMillisecondsPerSecond = 1000;
/// A finger that moves further than this pans the map and taps nothing.
constexpr float kTapSlop = 12;

int64_t Now() {
    return Time::UnixMilliseconds();
}

/// Halves go to the even neighbour.
float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

}  // namespace

int64_t& FakeGalaxyManager::NextBattleTime() {
    // Set once, on the first call, to the current time, so the first frame of the first visit
    // already finds a battle due. Later visits go on with the value that was left here.
    static int64_t nextBattleTime = Now();
    return nextBattleTime;
}

void FakeGalaxyManager::OnCreated() {
    _instance = this;
    NextBattleTime();
    Clear();
    if (labelModeBtn && labelModeBtn->GetNode()->Parent())
        ui::Listen(labelModeBtn->GetNode()->Parent()).click = {this, &FakeGalaxyManager::OnClickChangeMode};
    RefreshModeBtn();
    if (btnExit) ui::Listen(btnExit).click = {this, &FakeGalaxyManager::OnClickExit};
    if (objInfoBtn) ui::Listen(objInfoBtn).click = {this, &FakeGalaxyManager::OnClickInfo};
    if (objInfo) ui::Listen(objInfo).click = {this, &FakeGalaxyManager::OnClickInfoBG};

    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        // CreateTroop needs a galaxy facade to measure distances, so without the shared one the
        // map adds a component of its own.
        InstanceGalaxy = SysPlugin::instance->Galaxy;
    } else {
        InstanceGalaxy = GetNode()->AddComponent<SysPluginGalaxy>();
    }
    // Runs before the troops are put back, so those that already count as arrived have left the
    // ready list by then.
    CheckBattleUnit();

    for (int x = 0; x < kMapSize; ++x) {
        for (int y = 0; y < kMapSize; ++y) {
            // A cell that was never saved reads as 0, which is an empty cell. Zero and unknown
            // values are passed over, because Clear has already emptied the grid.
            const int value = engine::Preferences::GetInt(CellKey(x, y), 0);
            if (value == static_cast<int>(FakeGroup::Ally) || value == static_cast<int>(FakeGroup::Enemy))
                SetCell(x, y, static_cast<FakeGroup>(value));
        }
    }

    // The troops still on their way, where they should be by now; CreateTroop adds none of them again.
    const int64_t now = Now();
    for (const GroupUnit& unit : std::vector(listBattleReadyUnit)) {
        // A troop that has arrived but waits for its battle stays in the list and is not drawn.
        if (unit.arrivalTime <= now) continue;
        // The division drops the part of a second: 12,900 ms left gives 12. The result is never
        // negative here, which matters because CreateTroop takes a negative time for a new troop
        // and would list it twice.
        CreateTroop(!unit.bEnemy, unit.area, unit.fromX, unit.fromY, unit.toX, unit.toY,
                    static_cast<int>((unit.arrivalTime - now) / kMillisecondsPerSecond));
    }
}

void FakeGalaxyManager::OnStarted() {
    if (const Shared<GalaxyTouch>& touch = GalaxyTouch::instance) {
        touch->Zoomevent.Clear();
        touch->Zoomevent += Action<int>{this, &FakeGalaxyManager::ShowZoomLevel};
        // The whole grid, and a little around it, is the camera's playground.
        const Vec3 nearCorner = CoordToPos(0, -1, -1);
        const Vec3 farCorner = CoordToPos(0, kMapSize, kMapSize);
        // Cell x grows towards -x, so the far corner gives the smaller x and comes first. With the
        // default sizes the corners are x 16400, z -19106 for cell (-1, -1) and x -16000, z 18873
        // for cell (80, 80).
        touch->GetCamSettingData() = {farCorner.x, nearCorner.x, nearCorner.z, farCorner.z};
    }
    SetZoomData();
    // The back key leaves the map as Leave does, where with nothing stacked it would ask to quit the game; a page that
    // opened the map for its own return has put the map on the stack already.
    const Ref<engine::Scene> scene = GetNode()->GetScene();
    if (!scene || scene->Roots().empty()) return;
    const Ref<Node> root = scene->Roots().front();
    if (std::ranges::find(UIManager::Instance().Entries(), root) == UIManager::Instance().Entries().end())
        UIManager::Instance().AddScene(root, {this, [this] { OnClickExit(); }}, true);
}

void FakeGalaxyManager::OnDestroyed() {
    for (int x = 0; x < kMapSize; ++x) {
        // Empty cells are written too; otherwise a base that was taken away would come back from
        // its old saved value.
        for (int y = 0; y < kMapSize; ++y) engine::Preferences::SetInt(CellKey(x, y), fakeMap.at(x).at(y));
    }
    engine::Preferences::Save();
    // Another map may have put itself here in the meantime, and its entry must stay.
    if (_instance.Get() == this) _instance = nullptr;
}

void FakeGalaxyManager::OnFrame() {
    const int64_t left = NextBattleTime() - Now();
    if (labelBattleTime)
        labelBattleTime->SetText(
            engine::Concat(Format::GetTextData(kBattleTimeText), std::max<int64_t>(0, left / kMillisecondsPerSecond)));
    if (left <= 0) {
        CheckBattleUnit();
        // Counted from now and not from the time that was missed, so coming back after several
        // intervals runs one battle and not one for each.
        NextBattleTime() = Now() + static_cast<int64_t>(battleInterval) * kMillisecondsPerSecond;
    }
    ReadTap();
}

void FakeGalaxyManager::ReadTap() {
    if (Input::TouchCount() != 1) {
        // A second finger ends the press for good: when it lifts, the first finger sends no new
        // Began, so the rest of a pinch cannot turn into a tap.
        m_Pressing = false;
        return;
    }
    const engine::Touch& touch = Input::TouchAt(0);
    if (touch.phase == TouchPhase::Began) {
        // A press that begins over the interface never reaches the map, even if the finger slides
        // off it before lifting.
        m_Pressing = !ui::Events::IsOverUi(touch.position);
        m_PressAt = touch.position;
        return;
    }
    if (!m_Pressing) return;
    // Checked on each frame of the press and not only at its end, so a finger that wanders off and
    // comes back is still no tap.
    if (Vec2::Distance(touch.position, m_PressAt) > kTapSlop) m_Pressing = false;
    if (touch.phase == TouchPhase::Cancelled) m_Pressing = false;
    if (touch.phase != TouchPhase::Ended || !m_Pressing) return;
    m_Pressing = false;
    if (!mainCamera) return;
    const Maybe<engine::RayHit> hit =
        engine::CastRay(mainCamera->ScreenRay(touch.position), engine::kAllLayers, mainCamera->farClip);
    if (!hit) return;
    const Vec2 cell = PosToCoordWithoutMapSetting({hit->point.x, hit->point.z});
    OnClickCell(engine::ToInt(cell.x), engine::ToInt(cell.y));
}

void FakeGalaxyManager::OnClickCell(int x, int y) {
    // Tested before the grid and the mode, so a tap on the centre opens the battle in both modes
    // and can never put a base there. The battle lists are brought up to date before the scene is
    // loaded.
    if (x == offsetPos && y == offsetPos) {
        CheckBattleUnit();
        if (const Ref<FlowMgr> flow = FlowMgr::instance) flow->LoadScene(Scene::BaseWar);
        return;
    }
    if (!IsInGrid(x, y)) return;
    const auto group = static_cast<FakeGroup>(fakeMap.at(x).at(y));
    if (_currMode == FakeGalaxyMode::Mode_Troop) {
        if (group != FakeGroup::Ally && group != FakeGroup::Enemy) return;
        if (msUI) msUI->ShowPage(group == FakeGroup::Ally, x, y, offsetPos, offsetPos, -1);
        return;
    }
    // Goes round through empty, ally and enemy: an enemy cell gives (2 + 1) % 3 = 0 and becomes
    // empty again.
    const int next = (static_cast<int>(group) + 1) % static_cast<int>(FakeGroup::Max);
    SetCell(x, y, static_cast<FakeGroup>(next));
}

// Expects a cell inside the grid, as at() throws for any other; OnClickCell checks this and
// OnCreated loops only over valid cells. The number and the placed base change together, so that
// what is saved matches what is seen.
void FakeGalaxyManager::SetCell(int x, int y, FakeGroup group) {
    fakeMap.at(x).at(y) = static_cast<int>(group);
    Ref<Node>& placed = fakeMapObj.at(x).at(y);
    if (placed) placed->Destroy();
    placed = nullptr;
    const Ref<Node> source = group == FakeGroup::Ally ? origAlly : group == FakeGroup::Enemy ? origEnemy : nullptr;
    if (!source) return;
    placed = source->Clone(baseParent ? baseParent : GetNode());
    placed->SetActive(true);
    placed->SetLocalPosition(CoordToPos(0, x, y));
}

FakeGroup FakeGalaxyManager::GetCell(int x, int y) const {
    // Cells outside the grid read as empty instead of throwing.
    return IsInGrid(x, y) ? static_cast<FakeGroup>(fakeMap.at(x).at(y)) : FakeGroup::Space;
}

Ref<Node> FakeGalaxyManager::GetCellObject(int x, int y) const {
    return IsInGrid(x, y) ? fakeMapObj.at(x).at(y) : nullptr;
}

void FakeGalaxyManager::Clear() {
    for (int x = 0; x < kMapSize; ++x) {
        for (int y = 0; y < kMapSize; ++y) {
            fakeMap.at(x).at(y) = static_cast<int>(FakeGroup::Space);
            if (const Ref<Node> placed = fakeMapObj.at(x).at(y)) placed->Destroy();
            fakeMapObj.at(x).at(y) = nullptr;
        }
    }
}

void FakeGalaxyManager::CreateTroop(bool bAlly, PlayerBattleArea area, int fromX, int fromY, int toX, int toY,
                                    int remainTime) {
    if (!origTroop || !InstanceGalaxy) return;
    const float length = InstanceGalaxy->GetWorldMapLength(kCoreMapID, {fromX, fromY}, kCoreMapID, {toX, toY});
    // Whole seconds, rounded down: a length of 10.5 at 3 seconds a unit takes 31 seconds. The same
    // figure serves the flight and the arrival time, which keeps the two together.
    const int totalTime = engine::ToInt(std::floor(length * movingSpeed));
    const int movingTime = remainTime < 0 ? totalTime : remainTime;

    const Ref<Node> troop = origTroop->Clone(troopParent ? troopParent : GetNode());
    troop->SetActive(true);
    troop->SetLocalPosition({});
    const Vec3 from = CoordToPos(0, fromX, fromY);
    const Vec3 to = CoordToPos(0, toX, toY);
    Vec3 current = from;
    if (remainTime >= 0) {
        // The share of the way still ahead. With 10 of 30 seconds left it is one third, so the
        // troop starts two thirds of the way to its target. A journey of no length puts it on the
        // target and avoids a division by zero.
        const float share = totalTime > 0 ? static_cast<float>(remainTime) / static_cast<float>(totalTime) : 0;
        current = from * share + to * (1 - share);
    }

    // The template must hold the unit as its first child and the line as its second; both are
    // reached by index.
    const Ref<Node> unitNode = troop->ChildAt(0);
    FakeGalaxyUnitBeh::FaceTowards(unitNode, to - from);
    Ref<FakeGalaxyUnitBeh> unit = unitNode->GetComponent<FakeGalaxyUnitBeh>();
    if (!unit) unit = unitNode->AddComponent<FakeGalaxyUnitBeh>();
    const Ref<Node> lineNode = troop->ChildAt(1);
    Ref<CustomLine> line = lineNode->GetComponent<CustomLine>();
    if (!line) line = lineNode->AddComponent<CustomLine>();
    // Must be set before RefreshMovingObj, which draws the line only if it has one.
    unit->movingLine = line;
    unit->RefreshMovingObj(current, from, to, static_cast<float>(movingTime), !bAlly);

    if (remainTime >= 0) return;
    listBattleReadyUnit.push_back({.bEnemy = !bAlly,
                                   .area = area,
                                   .arrivalTime = Now() + static_cast<int64_t>(totalTime) * kMillisecondsPerSecond,
                                   .fromX = fromX,
                                   .fromY = fromY,
                                   .toX = toX,
                                   .toY = toY});
}

void FakeGalaxyManager::CheckBattleUnit() {
    // The cut-off lies one interval before the next battle's time. With that battle at 100,000 ms
    // and an interval of 60 seconds it is 40,000: a troop that arrived at 40,000 joins, one at
    // 40,001 stays ready.
    const int64_t battleTime = NextBattleTime() - static_cast<int64_t>(battleInterval) * kMillisecondsPerSecond;
    int allies = 0;
    int enemies = 0;
    // From the last to the first, so that an erase moves only entries that were already looked at.
    for (int i = engine::Count(listBattleReadyUnit) - 1; i >= 0; --i) {
        const GroupUnit unit = listBattleReadyUnit.at(i);
        if (unit.arrivalTime > battleTime) continue;
        engine::Log::Debug("[FakeGalaxy] A troop that arrived at {} joins the battle of {}", unit.arrivalTime,
                           battleTime);
        ++(unit.bEnemy ? enemies : allies);
        listInBattleUnit.push_back(unit);
        listBattleReadyUnit.erase(listBattleReadyUnit.begin() + i);
    }

    // Each unit of one side takes the nearest one of the other below it in the list, in its own area.
    for (const bool enemyLooks : {true, false}) {
        // A unit looks only at entries before its own, hence two passes: the first finds enemies
        // with an ally earlier in the list, the second allies with an enemy earlier in it. Units
        // without a partner stay in the list and can be paired at a later check.
        for (int i = engine::Count(listInBattleUnit) - 1; i >= 0;) {
            const GroupUnit& unit = listInBattleUnit.at(i);
            int partner = -1;
            if (unit.bEnemy == enemyLooks) {
                for (int j = i - 1; j >= 0 && partner < 0; --j) {
                    const GroupUnit& other = listInBattleUnit.at(j);
                    if (other.bEnemy != enemyLooks && other.area == unit.area) partner = j;
                }
            }
            if (partner < 0) {
                --i;
                continue;
            }
            // The partner always has the lower index, so erasing the higher one first leaves the
            // partner's index valid.
            listInBattleUnit.erase(listInBattleUnit.begin() + i);
            listInBattleUnit.erase(listInBattleUnit.begin() + partner);
            i = engine::Count(listInBattleUnit) - 2;
        }
    }
    // The two counts cover only the troops that joined in this call, not those left over from
    // earlier battles.
    engine::Log::Info("Start Battle... Ally Count:\"{0}\", Enemy Count:\"{1}\", Remain {2} units not ready", allies,
                      enemies, listBattleReadyUnit.size());
}

Vec3 FakeGalaxyManager::CoordToPos(int /*mapID*/, int x, int y) const {
    const int column = x - offsetPos;
    const float shift = engine::Remainder(column, 2) == 0 ? 0.5f : 0;
    // With the default sizes cell (42, 41) is column 2, an even one, and lands at x -800 and z 466
    // * 1.5 = 699.
    return {hexWidth * static_cast<float>(offsetPos - x), 0, hexHeight * (static_cast<float>(y - offsetPos) + shift)};
}

Vec2 FakeGalaxyManager::PosToCoordWithoutMapSetting(Vec2 ground) const {
    // Undoes CoordToPos, column first, because the column decides whether the half cell must be
    // taken off the row. For x -800 and z 699 the column is 2 and the row (233 - 699) / 466 = -1,
    // which gives cell (42, 41) again.
    const float column = RoundHalfToEven(-ground.x / hexWidth);
    const bool even = std::fmod(column, 2.0f) == 0;
    const float row = RoundHalfToEven(((even ? 0.5f * hexHeight : 0) - ground.y) / hexHeight);
    return {column + static_cast<float>(offsetPos), static_cast<float>(offsetPos) - row};
}

void FakeGalaxyManager::RefreshModeBtn() {
    if (labelModeBtn)
        labelModeBtn->SetText(
            Format::GetTextData(_currMode == FakeGalaxyMode::Mode_Edit ? kEditModeText : kTroopModeText));
}

void FakeGalaxyManager::OnClickChangeMode(Ref<Node>) {
    _currMode = _currMode == FakeGalaxyMode::Mode_Edit ? FakeGalaxyMode::Mode_Troop : FakeGalaxyMode::Mode_Edit;
    RefreshModeBtn();
}

void FakeGalaxyManager::OnClickExit(Ref<Node>) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    // The overlay went away with its touch blocked when the practice map came.
    hud->BlockMainUITouch(false);
    if (MyHome::instance) {
        hud->BtnClick_Home(nullptr);
    } else {
        hud->BtnClick_Galaxy(nullptr);
    }
}

void FakeGalaxyManager::OnClickInfo(Ref<Node>) {
    if (objInfo) objInfo->SetActive(true);
}

void FakeGalaxyManager::OnClickInfoBG(Ref<Node>) {
    if (objInfo) objInfo->SetActive(false);
}

void FakeGalaxyManager::SetZoomData() {
    // These are static in GalaxyTouch and are set even when no instance exists; only the speed
    // needs one.
    GalaxyTouch::ZoomDistance = _ZoomDistance;
    GalaxyTouch::Bg_min = BG_Min;
    GalaxyTouch::Bg_max = BG_Max;
    GalaxyTouch::Bgzoomspeed = BGZoomspeed;
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetZoomSpeed(GetZoomSpeedByLevel(_zoomlevel));
}

int FakeGalaxyManager::GetZoomSpeedByLevel(int level) const {
    switch (level) {
        case 2: return Zoomspeed_lv2;
        case 3: return Zoomspeed_lv3;
        case 4: return Zoomspeed_lv4;
        default: return Zoomspeed_lv1;
    }
}

void FakeGalaxyManager::ShowZoomLevel(int level) {
    // A level already on show is dropped here, while ShowLevel1 to ShowLevel4 go past this check
    // and set the speed again.
    if (level < 1 || level > 4 || level == _zoomlevel) return;
    ShowLevel(level);
}

void FakeGalaxyManager::ShowLevel(int level) {
    _zoomlevel = level;
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetZoomSpeed(GetZoomSpeedByLevel(level));
}

std::string FakeGalaxyManager::CellKey(int x, int y) {
    // Cell (3, 7) gives FAKE_PLAYER_MAP_3,7. Loading and saving both build their keys here; with
    // another pattern the grids already saved would no longer be found.
    return fmt::format(fmt::runtime(kCellKey), x, y);
}
