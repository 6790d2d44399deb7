/*
 * Carries out the actions behind the building menu's buttons. FindOperation ties the names in the
 * menu files to handlers and wraps each one so that it runs only while the home base exists. The
 * handlers read the selected area, slot and data id from the menu's members at the moment of the
 * tap, then open a window, start a collection or show a message. The speed-up buttons share
 * ShowSpeedUp, which opens one pop-up for a job in a given queue.
 */
#include <algorithm>
#include <map>
#include <string_view>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildIntro.h"
#include "client/guild/UIGuildMain.h"
#include "client/home/BuildingMenu.h"
#include "client/home/MyHome.h"
#include "client/home/buffs/UI_HomeBuffer.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/panels/Building_Info.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/records/HomeRecords.h"

namespace {

constexpr TextId kComingSoon{199000099};
constexpr int kBuildingInfoDepth = 7000;
constexpr int kSecondShieldSlot = 16;
constexpr int kGuildSupplyPage = UIGuildMain::kMemberTab;

/// Fades the HUD out for a window, unless the window does not exist.
bool HideHudFor(int scene) {
    // The check comes before the fade: the other way round, a missing scene would leave the player
    // with neither the HUD nor a window. Callers return on false without having changed the
    // screen.
    if (!FlowMgr::instance->CheckScene(scene)) return false;
    MainUIMgr::instance->ShowMainUI(false, true);
    return true;
}

void ClearSelection() {
    if (MyHome::instance) MyHome::instance->ClearSelSlot();
}

void OnClickDailyReward() {
    ClearSelection();
    MainUIMgr::instance->ShowDailyReward(nullptr);
}

void OnClickSupplyCenter() {
    MainUIMgr::instance->ShowGuild(kGuildSupplyPage);
}

}  // namespace

// Builds the table and picks one entry from it. The actions capture the menu itself and not its
// selection, so an action made once in SetUp serves whichever building is selected when it runs.
Action<> BuildingMenu::FindOperation(std::string_view name) {
    using enum SequenceType::Type;
    // These helpers capture their argument by value, because the actions they make are kept after
    // this method has returned.
    const auto factory = [this](ShipType::UI_Ship_Type type) {
        return Action<>(this, [this, type] { OpenFactory(static_cast<int>(type)); });
    };
    const auto speedUp = [this](int queue) { return Action<>(this, [this, queue] { SpeedUpShips(queue); }); };
    const auto inGuild = [this](Action<> open) { return Action<>(this, [this, open] { OpenGuildService(open); }); };
    // One handler serves the four collecting buttons, since the station is found by area and slot
    // and not by the resource.
    const Action<> collect{this, &BuildingMenu::Collect};

    const std::map<std::string_view, Action<>> operations{
        {"OnClickComingSoon", [] { Msg::Show(kComingSoon); }},
        {"OnClickBuildInfo", {this, &BuildingMenu::OnClickBuildInfo}},
        {"OnClickUpgrade", {this, &BuildingMenu::OnClickUpgrade}},
        {"OnClickFastUpgrade", {this, &BuildingMenu::OnClickFastUpgrade}},
        {"OnClickBuffer", {this, &BuildingMenu::OnClickBuffer}},
        {"OnClickDefCenter", {this, &BuildingMenu::OnClickDefCenter}},
        {"OnClickDefCenterForceShield", {this, &BuildingMenu::OnClickDefCenterForceShield}},
        {"OnClickSecurityCenter", {this, [this] { OpenWindowAt(Scene::SecurityCenter, m_SelectBuildSlot); }}},
        {"OnClickDefenceWeapon", {this, [this] { OpenWindowAt(Scene::DefenceWeapon, m_SelectBuildSlot); }}},
        {"OnClickTech", {this, &BuildingMenu::OnClickTech}},
        {"OnClickTechSpeedUp", {this, &BuildingMenu::OnClickTechSpeedUp}},
        {"OnClickStore", [] { MainUIMgr::instance->BtnClick_Store(nullptr); }},
        {"OnClickVIPStore", [] { MainUIMgr::instance->BtnClick_VIP_Store(nullptr); }},
        {"OnClickReinforceInfo", inGuild([] { FlowMgr::instance->ShowReinforceInfoScene(); })},
        {"OnClickRallyInfoWar", inGuild([] { FlowMgr::instance->ShowRallyInfoScene(); })},
        {"OnClickHeroClub", [] { MyHome::instance->OpenHeroClubScene(); }},
        {"OnClickDailyReward", &OnClickDailyReward},
        {"OnClickFrigateFactory", [] { MyHome::instance->OpenFrigateFactoryScene(); }},
        {"OnClickCruiserFactory", factory(ShipType::UI_Ship_Type::CRUISER)},
        {"OnClickBattleFactory", factory(ShipType::UI_Ship_Type::BATTLESHIP)},
        {"OnClickAnnihilatorFactory", factory(ShipType::UI_Ship_Type::ANNIHILATOR)},
        {"OnClickShipFrigateSpeedUp", speedUp(SHIP_BODY_BUILD_FRIGATE)},
        {"OnClickShipCruiserSpeedUp", speedUp(SHIP_BODY_BUILD_CRUISER)},
        {"OnClickShipBattleSpeedUp", speedUp(SHIP_BODY_BUILD_BATTLESHIP)},
        {"OnClickShipAnnihilatorSpeedUp", speedUp(SHIP_BODY_BUILD_ANNIHILATOR)},
        {"OnClickFactoryRepair", [] { MyHome::instance->OpenFactoryRepairScene(); }},
        {"OnClickOpenFixShipSpeedUpUI", {this, &BuildingMenu::OnClickOpenFixShipSpeedUpUI}},
        {"OnClickSupplyCenter", &OnClickSupplyCenter},
        {"OnClickCollectionEnergy", collect},
        {"OnClickCollectionMetal", collect},
        {"OnClickCollectionStardust", collect},
        {"OnClickCollectionAntimatter", collect},
        {"OnClickCommandCenter", [] { FlowMgr::instance->ShowCommandCenterScene(); }},
        {"OnClickCommerce", [] { FlowMgr::instance->ShowCommerceScene(); }},
        {"OnClickInformationBoard", &FlowMgr::ShowInformationBoard},
    };
    const auto found = operations.find(name);
    if (found == operations.end()) return nullptr;
    // A menu still open as the base goes away only closes: its buttons act on the base.
    return Action<>(this, [this, operation = found->second] { MyHome::instance ? operation() : CloseMenu(); });
}

void BuildingMenu::TurnCameraTo(int slot) const {
    // The area is the selected building's, but the slot may be another one: the second shield
    // turns the camera to slot 16. Without an automatic camera or an anchored building nothing
    // moves.
    if (AutoCamera::instance && m_SelectBuildingObj)
        AutoCamera::instance->GoBuilding(AutoCamera::AlignType::NewInfoPos, m_SelectBuildArea, slot);
}

void BuildingMenu::OnClickBuildInfo() {
    // Positions 7, 9 and 21 are already turned away by ShowMenu; 8 and 15 can show a menu, but get
    // the message here in place of an information window.
    constexpr int kPositionsWithoutInfo[] = {7, 8, 9, 15, 21};
    if (std::ranges::count(kPositionsWithoutInfo, m_SelectBuildPos) > 0) return Msg::Show(kComingSoon);
    if (!HideHudFor(Scene::BuildingInfoWindow)) return;
    // The data id is copied at the tap, so the window shows the tapped building even if the
    // selection changes before the callback runs.
    const auto fill = [id = m_SelectBuildDataId](Ref<Building_Info> window) {
        window->ShowLevels(id);
        window->SetPanelDepth(kBuildingInfoDepth);
    };
    FlowMgr::instance->ShowScene<Building_Info>(Scene::BuildingInfoWindow, {this, fill});
    CloseMenu();
}

void BuildingMenu::OnClickUpgrade() {
    if (!HideHudFor(Scene::BuildingUpgrade)) return;
    MyHome::OpenUpgradeWindow(m_SelectBuildArea, m_SelectBuildSlot);
    TurnCameraTo(m_SelectBuildSlot);
    MyHome::instance->ShowBuildingSelectedEffect(m_SelectBuildArea, m_SelectBuildSlot);
    ClearSelection();
}

// Selects the given place and then acts as if its fast upgrade button had been tapped. Only the
// area and slot are set, which is all that OnClickFastUpgrade reads; the position and data id keep
// their earlier values.
void BuildingMenu::GoToBuilding_SpeedUpUI(int aArea, int aSlot) {
    m_SelectBuildArea = aArea;
    m_SelectBuildSlot = aSlot;
    OnClickFastUpgrade();
}

void BuildingMenu::OnClickFastUpgrade() {
    int queue = 0;
    // The call also fills in `queue`, as either build queue may be the one working on this slot,
    // and the pop-up has to know which.
    const Maybe<SequenceData> job =
        SysPluginSequence::GetBuildSequenceData(m_SelectBuildArea, m_SelectBuildSlot, queue);
    // The job is tested first, so without one the HUD is not faded out.
    if (!job || !HideHudFor(Scene::UseSpeedUP)) return;
    ShowSpeedUp(queue, job->id, true);
    ClearSelection();
}

void BuildingMenu::ShowSpeedUp(int queue, int jobId, bool withBackButton) {
    // The queue, the job's id and the button flag are captured by value, since the callback may
    // run after this method has returned. Closing the pop-up and speeding up with gems both close
    // the building menu too.
    const auto fill = [=, this](Ref<PopSpeedup> popUp) {
        popUp->ShowNormalSpeedUpPage(queue, jobId, withBackButton);
        popUp->SetCloseCallback({this, &BuildingMenu::CloseMenu});
        popUp->SetGemUsedSpeedUpCallback({this, &BuildingMenu::CloseMenu});
        // Only a ship repair involves the repair window, and only while there is one; it then ties
        // its own handlers to the pop-up.
        if (queue == SequenceType::SHIP_FIX && Factory_Repair::Instance)
            Factory_Repair::Instance->RegistereEventToSpeedUpUI(popUp);
    };
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, {this, fill});
}

void BuildingMenu::OnClickTechSpeedUp() {
    // The job is looked up at the tap: if the research has finished since the button appeared,
    // there is nothing to speed up and the tap does nothing.
    if (const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::TECH))
        ShowSpeedUp(SequenceType::TECH, job->id, false);
}

void BuildingMenu::SpeedUpShips(int queue) {
    // The factory panel's list types are numbered one below the queues, so a queue numbered 5
    // selects list 4. The list is set even when the queue turns out to hold no job.
    Factory_Ship_New_Panel_Static::ListType = queue - 1;
    if (const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queue)) ShowSpeedUp(queue, job->id, false);
}

void BuildingMenu::OnClickOpenFixShipSpeedUpUI() {
    ShowSpeedUp(SequenceType::SHIP_FIX, SysPluginSequence::GetSequenceData(SequenceType::SHIP_FIX).Or({}).id, true);
}

void BuildingMenu::OnClickBuffer() {
    if (!HideHudFor(Scene::Buffs)) return;
    FlowMgr::instance->ShowScene<UI_HomeBuffer>(Scene::Buffs, [](Ref<UI_HomeBuffer> window) { window->Init(); });
}

/// Opens a window that fills itself, beside one of the building's slots.
void BuildingMenu::OpenWindowAt(int scene, int slot) {
    if (!HideHudFor(scene)) return;
    FlowMgr::instance->LoadScene(scene);
    TurnCameraTo(slot);
    ClearSelection();
}

void BuildingMenu::OnClickDefCenter() {
    OpenWindowAt(Scene::Defence, m_SelectBuildSlot);
}

void BuildingMenu::OnClickDefCenterForceShield() {
    // ShowMenu was told whether this is the first shield. The first uses the slot that was tapped,
    // any other the fixed slot 16.
    OpenWindowAt(Scene::ForceShield, m_IsFirstShield ? m_SelectBuildSlot : kSecondShieldSlot);
}

void BuildingMenu::OnClickTech() {
    GuildManager::CheckAddHelpAndVipFree(SequenceType::TECH, -1, -1, -1);
    ClearSelection();
    // The HUD is not faded out here, unlike with HideHudFor; the check only guards against a
    // missing scene. The selection has been cleared by then, whether or not the scene opens.
    if (!FlowMgr::instance->CheckScene(Scene::Tech)) return;
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->LoadScene(Scene::Tech, nullptr, {MainUIMgr::instance, &MainUIMgr::TechSceneCB});
}

/// A player without a guild is invited to join one instead.
void BuildingMenu::OpenGuildService(Action<> open) {
    // `open` runs only for a member of a guild. The selection is cleared in every case, even when
    // the introduction's scene is missing and nothing opens.
    if (GuildManager::IsSelfGuildInfoExist()) {
        open();
    } else if (HideHudFor(Scene::GuildIntro)) {
        FlowMgr::instance->ShowScene<UIGuildIntro>(Scene::GuildIntro,
                                                   [](Ref<UIGuildIntro> window) { window->SetUp(); });
    }
    ClearSelection();
}

void BuildingMenu::OpenFactory(int listType) {
    ClearSelection();
    MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, listType);
}

void BuildingMenu::Collect() {
    WorkstationManager::Instance().GatherStation(m_SelectBuildArea, m_SelectBuildSlot);
    // Collecting opens no window whose closing would take the menu away, so the menu is closed
    // here.
    CloseMenu();
}
