/*
 * Fills the research window for upgrading a home building and starts the upgrade. SetData looks up
 * the row after the given building id, lists its requirements and costs, and then chooses the
 * buttons. A place that is already in the build queue gets the cancel and speed buttons; any other
 * gets the quick button beside an open or locked normal one. The cost rows are kept in
 * conditionModuleResArray_, and the choice between open and locked is read from them, so the list
 * has to be built before the buttons are refreshed.
 */
#include "client/research/window/ResearchController_HomeBuilding.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/research/ResearchWindow.h"
#include "client/research/conditions/Condition_Module_HomeBuilding.h"
#include "client/research/conditions/Condition_Module_Resource.h"
#include "client/research/window/ResearchButtonModule.h"
#include "client/research/window/UI_Research_HomeBuild_Mod.h"
#include "client/research/window/UI_Research_Tech_Mod.h"
#include "client/shop/PopSpeedup.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"

namespace {

using Button = ResearchButtonModule::ButtonType;
constexpr TextId kLocked{999};

}  // namespace

void ResearchController_HomeBuilding::RegisterCallbacks() {
    ResearchWindow& window = *researchWindow_;
    // One shared handle to this controller serves all the actions below, so the controller has to
    // be owned by a shared pointer already.
    const Shared<ResearchController_HomeBuilding> self = Self();
    window.OnClickQuickBtn_ = {self, &ResearchController_HomeBuilding::OnClickQuickBtn_};
    window.OnClickQuickLockBtn_ = {self, &ResearchController_HomeBuilding::OnClickLockedBtn_};
    window.OnClickNormalBtn_ = {self, &ResearchController_HomeBuilding::OnClickNormalBtn_};
    // The locked button keeps a handler so that a click on it is answered with a message.
    window.OnClickNormalLockBtn_ = {self, &ResearchController_HomeBuilding::OnClickLockedBtn_};
    window.OnClickCancelBtn_ = {self, &ResearchController_HomeBuilding::OnClickCancelBtn_};
    window.OnClickSpeedBtn_ = {self, &ResearchController_HomeBuilding::OnClickLockedBtn_};
    window.OnClickBuildBtn_ = nullptr;
}

void ResearchController_HomeBuilding::ClearCallbacks() {
    // The window may be gone by now, and then there is nothing to release.
    if (!researchWindow_) return;
    ResearchWindow& window = *researchWindow_;
    window.OnClickQuickBtn_ = window.OnClickQuickLockBtn_ = window.OnClickNormalBtn_ = nullptr;
    window.OnClickNormalLockBtn_ = window.OnClickCancelBtn_ = window.OnClickSpeedBtn_ = nullptr;
    window.OnClickBuildBtn_ = nullptr;
}

void ResearchController_HomeBuilding::Init() {
    // Hides the window's technology panel, which has no use for a building. The window has to
    // exist at this point.
    researchWindow_->GetTechInfoModule()->Hide();
}

void ResearchController_HomeBuilding::SetData(int buildID, int area, int slotidx) {
    area_ = area;
    slotidx_ = slotidx;
    // Keeps the id of the row on display, one above the id passed in: 1001 gives 1002.
    buildID_ = buildID + 1;
    const Maybe<BuildData> row = SysPluginHome::GetBuildData(buildID + 1);
    // Without such a row the window keeps its former content, although the three fields above have
    // already changed.
    if (!row) return;
    if (researchWindow_->homeBuildInfoModule) researchWindow_->homeBuildInfoModule->SetData(*row, area, slotidx);
    SetConditionListData_(*row);
    RefreshButtonStatus_(*row);
}

void ResearchController_HomeBuilding::SetConditionListData_(const BuildData& row) {
    ResearchWindow& window = *researchWindow_;
    window.ClearConditions();
    const auto addHomeBuilding = [&window](int id) {
        const Ref<Node> made = window.GenerateConditionModule_Empty();
        window.AddCondition(made);
        const Ref<Condition_Module_HomeBuilding> condition = made->AddComponent<Condition_Module_HomeBuilding>();
        condition->SetBuildingID(id);
        return condition;
    };
    for (const int building : row.m_FrontBuildID) {
        if (building != 0) addHomeBuilding(building);
    }
    for (const int tech : row.m_FrontTechID) {
        if (tech != 0)
            addHomeBuilding(tech)->RegisterOnClickGoBtn(
                {Self(), &ResearchController_HomeBuilding::OnClickConditionTechGoBtn_});
    }
    // The list is static and shared, so entries from whatever was shown before are removed before
    // the cost rows are made.
    PopSpeedup::NeedTypeArray.clear();
    // One place for each cost column, so the index stays the same in both. Columns of type 0 keep
    // a null: types 1, 0, 3 give a row, a null and a row. Assigning also drops the rows of the
    // previous building.
    conditionModuleResArray_.assign(row.m_UpCostType.size(), nullptr);
    for (int index = 0; index < engine::Count(row.m_UpCostType); ++index) {
        if (row.m_UpCostType.at(index) == 0) continue;
        const Ref<Node> made = window.GenerateConditionModule_Empty();
        window.AddCondition(made);
        const Ref<Condition_Module_Resource> cost = made->AddComponent<Condition_Module_Resource>();
        cost->SetResourceType(row.m_UpCostType.at(index), row.m_UpCostValue.at(index));
        conditionModuleResArray_.at(index) = cost;
    }
    window.LayOutConditions();
}

void ResearchController_HomeBuilding::RefreshButtonStatus_(const BuildData& row) {
    ResearchWindow& window = *researchWindow_;
    int area = 0;
    int slot = 0;
    // Works out the area and slot from the row's own position; they are used only to search the
    // build queue.
    MyHome::BuildPosToArea(row.m_BuildPosition, area, slot);
    int queue = 0;
    if (SysPluginSequence::GetBuildSequenceData(area, slot, queue)) {
        // Both buttons are wanted together, so each needs its own call. The return leaves out the
        // price and the normal button, which make no sense for a building already in the queue.
        window.ShowButton(Button::Cancel);
        return window.ShowButton(Button::Speed);
    }
    window.SetQuickButtonCost(SysPluginHome::Home_GetUpgradeDoneCost(area_, slotidx_));
    // Shown whether or not the resources suffice, since this way is paid for in credits.
    window.ShowButton(Button::Quick);
    bool affordable = true;
    for (const Ref<Condition_Module_Resource>& cost : conditionModuleResArray_) {
        // The nulls of unused columns are skipped, so a building without costs counts as
        // affordable.
        if (cost && !cost->GetCanUpgrate()) affordable = false;
    }
    // Returns before a time is set: the duration is put on the button only when the upgrade can be
    // paid for.
    if (!affordable) return window.ShowButton(Button::NormalLock);
    window.SetNormalButtonTime(row.m_BuildTime);
    window.ShowButton(Button::Normal);
}

void ResearchController_HomeBuilding::Upgrade(bool withCredits) {
    if (MyHome::instance) {
        MyHome::instance->AreaBuilding_Upgrade(buildID_ + 1, area_, slotidx_ + 1, withCredits, false);
        MyHome::instance->CloseBuildingMenu();
    }
    // Runs even when there is no home to upgrade, so the window closes either way.
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_HomeBuilding::OnClickQuickBtn_() {
    // Only asks for confirmation. The price is fetched anew at the click and not taken from the
    // button, and the upgrade is left to the callback handed to the dialog.
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, SysPluginHome::Home_GetUpgradeDoneCost(area_, slotidx_),
                                    {Self(), &ResearchController_HomeBuilding::CreditFinishUpgradeCB});
}

void ResearchController_HomeBuilding::OnClickLockedBtn_() {
    Msg::Show(kLocked);
}

void ResearchController_HomeBuilding::OnClickCancelBtn_() {
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_HomeBuilding::CloseWindow() {
    // Does nothing when the window no longer exists.
    if (researchWindow_) researchWindow_->OnClose();
}
