/*
 * Turns touches on the home scene into selections, menus and windows. OnTouchBegin maps the
 * collider hit to an area and slot and remembers an unbuilt slot separately; OnTouchMove drops the
 * selection, so that a drag does not count as a tap. OnTouchUp decides what the tap does: close an
 * open menu, open the window for an empty slot, or go through ClickArea and ToggleMenu to the
 * building's menu. The selection fields are shared by all these steps, and ClearSelSlot resets
 * them together.
 */
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "client/content/utilities/MovingBg.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/home/BuildingMenu.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/camera/HomeCamSetting.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/slots/BuildingData.h"
#include "client/home/upgrade/UIBuildingUpgrade.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/AudioManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "core_api/records/HomeRecords.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Events.h"

namespace {

constexpr int kTapSound = 1005;
constexpr std::string_view kFirstShieldCollider = "Admin_Touch3";
constexpr std::string_view kSecondShieldCollider = "Admin_Touch16";

using ColliderTable = std::map<std::string, HomePlace, std::less<>>;

// Built from lists in which the position is the collider's number and the value its slot, so
// reordering a list changes what a touch selects. Several colliders may lead to one slot:
// Admin_Touch3 and Admin_Touch16 both give {1, 13}, and Military_Touch2, 7 and 11 all give {2, 2}.
ColliderTable MakeColliderTable() {
    ColliderTable table;
    // The slot of each collider of a family, by the number in its name.
    const auto add = [&](std::string_view family, int area, std::initializer_list<int> slots) {
        int number = 0;
        for (const int slot : slots) table[fmt::format("{}_Touch{}", family, ++number)] = {area, slot};
    };
    add("Admin", 1, {1, 7, 13, 8, 12, 4, 6, 11, 10, 9, 2, 5, 15, 3, 14, 13});
    add("Military", 2, {1, 2, 3, 4, 5, 6, 2, 7, 8, 9, 2});
    add("Workstation", 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    add("Jail", 8, {1, 2});
    return table;
}

bool IsOpen(int scene) {
    return !!FlowMgr::instance->GetScene(scene);
}

/// Not once another main scene has begun to load: a window opened then would show over that scene, unstacked.
bool IsSceneTouchable() {
    return MainUIMgr::instance && FlowMgr::instance && PlayerData::GetCurrUIIdx() == -1 &&
           FlowMgr::GetCurrSceneIdx() == Scene::Home;
}

}  // namespace

void MyHome::OnTouchBegin(const engine::RayHit& hit) {
    if (!IsSceneTouchable() || backtohome) return;
    OnTouchBegin_Step2(hit.node->Name());
    if (SelArea < 1 || SelSlotNum < 1) return;
    // Only an unbuilt slot is kept as the choice for a new building; OnTouchUp reads it to tell
    // the two kinds of tap apart.
    if (HomePlace{SelArea, SelSlotNum}.IsBuilt()) return;
    BuildSelArea = SelArea;
    BuildSelSlotNum = SelSlotNum;
    BuildSelPoint = hit.node;
}

void MyHome::OnTouchBegin_Step2(std::string_view colliderName) {
    static const ColliderTable kColliders = MakeColliderTable();
    // ClickArea opens a menu only while this is not 0.
    SelBuildMenu = 1;
    if (const auto found = kColliders.find(colliderName); found != kColliders.end()) {
        SelectIfGiven(found->second.area, found->second.slot);
        // Both colliders select the same slot, so this flag alone tells the menu which one was
        // touched. Other colliders leave it as it was.
        if (colliderName == kFirstShieldCollider) m_IsFirstShield = true;
        if (colliderName == kSecondShieldCollider) m_IsFirstShield = false;
    } else {
        // A collider missing from the table counts as a touch on nothing.
        ClearSelSlot();
    }
    SelBuildingData = BuildingAt(SelArea, SelSlotNum);
}

void MyHome::OnTouchMove() {
    // Runs on the first move of a drag only, as m_IsTouch is set just below. Names appear and
    // progress bars fade until the release.
    if (!m_IsTouch && !TutorialFlowMgr::Instance().IsInAnyTutorial()) {
        if (m_BuildingNameMgr) m_BuildingNameMgr->FadeIn();
        if (m_BuildingProgressMgr) m_BuildingProgressMgr->FadeOut();
    }
    m_IsTouch = true;
    // Without this the release at the end of a drag would open whatever lay under its start.
    if (!backtohome) ClearSelSlot();
}

void MyHome::OnTouchUp() {
    // The fades of a drag are undone before the checks below, so names and bars return even when
    // the release itself is ignored.
    if (std::exchange(m_IsTouch, false)) {
        if (m_BuildingNameMgr) m_BuildingNameMgr->FadeOut();
        if (m_BuildingProgressMgr) m_BuildingProgressMgr->FadeIn();
    }
    if (!IsSceneTouchable()) return;
    // Either flag uses up exactly one release, and both are cleared together.
    if (LockTouch || backtohome) {
        LockTouch = backtohome = false;
        return;
    }
    // What came over the spot pressed while the finger was down takes the release.
    if (LinkHomeTouch::instance && LinkHomeTouch::instance->m_GameTouchHome->ReleaseIsTheInterfaces()) return;
    if (TutorialFlowMgr::Instance().IsInStartTutorial()) return OnTouchUpInTutorial();

    const Ref<Node> pressed = ui::Events::Selected();
    if (pressed && pressed->Tag() == "BlockTouch") return;
    // With a menu open, a tap elsewhere only closes it and selects nothing new.
    if (m_BuildingMenu && m_BuildingMenu->IsShowMenu()) return ClearSelSlot();
    if (IsOpen(Scene::BuildingSelect)) return;
    // Both must still hold: a drag or a cleared selection sets them to -1, and the tap then falls
    // through to ClickArea.
    if (BuildSelArea != -1 && SelArea != -1) return OnTouchUp_ShowBuildingUrage();
    if (!onAutoEnterFlag) ClickArea();
}

void MyHome::OnTouchUpInTutorial() {
    const int step = TutorialFlowMgr::Instance().currID;
    // At these steps the tap takes the empty-slot route; at a menu step it goes to ClickArea,
    // unless it landed on the open menu, which handles it itself.
    if (step == 9 || step == 33 || step == 53) return OnTouchUp_ShowBuildingUrage();
    const bool isOnMenu = m_BuildingMenu && m_BuildingMenu->IsShowMenu() && ui::Events::Selected();
    if (BuildingMenu::IsTutorialMenuStep(step) && !isOnMenu) ClickArea();
}

void MyHome::OnZoom(float value, Vec3 angles) {
    Debuger::Log(fmt::format("OnZoom: {},{}", value, angles.x));
}

void MyHome::OnMoveBg(Vec3 move, bool addForce) {
    if (MovingBg::instance) MovingBg::instance->MovingBG(move.XY(), addForce);
}

void MyHome::OnTouchUp_ShowBuildingUrage() {
    if (BuildSelArea < 1 || BuildSelSlotNum < 1) return ClickArea();
    int queue = 0;
    const bool building = !!SysPluginSequence::GetBuildSequenceData(SelArea, SelSlotNum, queue);
    // Outside the start tutorial a slot without a job offers the list of buildings. In the
    // tutorial the building panel opens even with no job running.
    if (!building && !TutorialFlowMgr::Instance().IsInStartTutorial()) return OpenBuildingSelect();
    // A construction under way shows its progress in the building panel.
    if (!FlowMgr::instance->CheckScene(Scene::BuildingInfo)) return;
    AudioManager::Instance().PlayAudio(kTapSound);
    FlowMgr::instance->LoadScene(Scene::BuildingInfo, nullptr, {this, &MyHome::BuildingGotoSCFinish});
    if (AutoCamera::instance) AutoCamera::instance->GoBuilding(AutoCamera::AlignType::NewInfoPos, SelArea, SelSlotNum);
    ShowBuildingSelectedEffect(SelArea, SelSlotNum);
}

/// The list of what may stand on the empty slot chosen.
void MyHome::OpenBuildingSelect() {
    if (!FlowMgr::instance->CheckScene(Scene::BuildingSelect)) return;
    AudioManager::Instance().PlayAudio(kTapSound);
    FlowMgr::instance->LoadScene(Scene::BuildingSelect, nullptr, {this, &MyHome::BuildingSelectResSCFinish});
    ShowBuildingSelectedEffect(SelArea, SelSlotNum);
}

void MyHome::OpenUpgradeWindow(int area, int slot, Action<Ref<engine::Scene>> then) {
    // Runs when the scene has loaded, by which time the base may be gone. It therefore captures
    // values instead of this, and checks instance.
    const auto fill = [area, slot, then](Ref<engine::Scene> scene) {
        // Reset before the window is looked for, because ClearSelSlot does nothing while this flag
        // is set.
        if (instance) instance->m_IsOpenBuildUpgradeUI = false;
        const Ref<UIBuildingUpgrade> window = scene->FindComponent<UIBuildingUpgrade>();
        if (!window) return;
        window->SetUp();
        window->SetData(area, slot);
        if (TutorialFlowMgr::Instance().IsInStartTutorial() && TutorialFlowMgr::tutorialFlowMain) {
            TutorialFlowMgr::tutorialFlowMain->TutorialBU_Scripts = window;
        }
        // Reached only if the window was found, after it has been filled.
        then(scene);
    };
    FlowMgr::instance->LoadScene(Scene::BuildingUpgrade, nullptr, SceneCallback::Ownerless(fill));
}

void MyHome::ClickArea() {
    engine::Guard("ClickArea", this, [&] {
        // With nothing selected, or with the info window open, a tap can only close the menu.
        if (IsOpen(Scene::BuildingInfoWindow) || SelArea == -1) {
            if (m_BuildingMenu && m_BuildingMenu->IsShowMenu()) m_BuildingMenu->CloseMenu();
        } else if (SelBuildMenu != 0) {
            ToggleMenu();
        }
    });
}

// Closes the menu if it is open, otherwise prepares it for the selected building. For an empty
// slot the id passed on is 0, and BuildingBtnSet then shows no menu.
void MyHome::ToggleMenu() {
    Maybe<BuildData> standing;
    // In test mode the core is not asked, so the build type stays as it was and no building is
    // found.
    if (!bTestMode && SysPlugin::instance) {
        standing = StandingRow(SelArea, SelSlotNum);
        SelBuildType = standing ? standing->m_BuildType : AreaToBuildType(SelArea, SelSlotNum);
    }
    if (!GetBlockSceneRootObj(SelArea)) return;
    const Ref<Node> point = GetPointObj(SelArea, SelSlotNum);
    if (!point)
        return Debuger::LogError("ClickArea PointObj Fail!!" + GetBuildingPointName(SelArea, SelSlotNum, false));

    if (m_BuildingMenu) {
        if (m_BuildingMenu->IsShowMenu()) return m_BuildingMenu->CloseMenu();
        AudioManager::Instance().PlayAudio(kTapSound);
        // The anchor and building are set before BuildingBtnSet shows the menu.
        m_BuildingMenu->SetAnchor(point);
        m_BuildingMenu->SetSelectBuildingData(point->GetComponent<BuildingData>());
    }
    BuildingBtnSet(0, standing ? standing->m_ID : 0);
}

void MyHome::BuildingBtnSet(int, int BuildDataID) {
    if (BuildDataID <= 0 || !MainUIMgr::instance) return;
    SelBuildDataID = BuildDataID;
    InitBuildingMenu();
    Debuger::Log("[MyHome.BuildingBtnSet] : ShowMenu");
    if (!m_BuildingMenu) return;
    // The positions under work are taken at this moment and not renewed while the menu is open,
    // which is why a finished job closes it.
    m_BuildingMenu->ShowMenu(SelBuildDataID, AreaToBuildPos(SelArea, SelSlotNum), PositionsUnderWork(),
                             m_IsFirstShield);
}

void MyHome::CloseBuildingMenu() {
    if (m_BuildingMenu) m_BuildingMenu->CloseMenu();
}

// Drops the whole selection, the choice of an empty slot and the menu. While the upgrade window is
// being opened it does nothing, so the selection survives the touches in between.
void MyHome::ClearSelSlot() {
    if (m_IsOpenBuildUpgradeUI) return;
    ClearSelArea();
    SelBuildType = -1;
    ClearEmptySlotChoice();
    CloseBuildingMenu();
}

void MyHome::ClearEmptySlotChoice() {
    BuildSelArea = BuildSelSlotNum = -1;
    BuildSelPoint = nullptr;
}

void MyHome::ShowBuildingSelectedEffect(int area, int slot) {
    for (const Ref<BuildingData>& building : BuildingsAt({area, slot})) {
        // An outline added earlier is reused, as clearing the effect only disables the component.
        const Ref<engine::Outline> outline = building->GetOrAddComponent<engine::Outline>();
        outline->SetEnabled(true);
        m_OutlineEffect.push_back(outline);
    }
}

void MyHome::ClearBuildingSelectedEffect() {
    // The exchange empties the list as it is read, so a second call finds nothing to disable.
    for (const Ref<engine::Outline>& outline : std::exchange(m_OutlineEffect, {})) outline->SetEnabled(false);
}

void MyHome::OpenFactoryRepairScene() {
    ClearSelSlot();
    if (!FlowMgr::instance->CheckScene(Scene::FactoryRepair)) return;
    // The screen is saved only once the scene check has passed, and before loading begins.
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->LoadScene(Scene::FactoryRepair, nullptr, {MainUIMgr::instance, &MainUIMgr::SceneFinish});
}

// A bubble of the base may be tapped while the overlay is away, as the game signs in again: the tap opens nothing.
void MyHome::OpenFrigateFactoryScene() {
    ClearSelSlot();
    if (MainUIMgr::instance)
        MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, static_cast<int>(ShipType::UI_Ship_Type::FRIGATE));
}

void MyHome::OpenHeroClubScene() {
    ClearSelSlot();
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_MeritLotteryStore(nullptr);
}
