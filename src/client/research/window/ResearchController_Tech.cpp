/*
 * Runs the research window for a home technology, from showing its conditions to starting,
 * cancelling or speeding up the research. SetData stores the id that the later handlers order
 * with, and most endings clear the window's actions and then close it. The speed-up is the long
 * way round: its page closes this window, so the callbacks given to the technology window hold the
 * controller until the page reports back. The isClose_ flag tells SpeedResearchClose whether the
 * research was settled on that page or the player just left it.
 */
#include "client/research/window/ResearchController_Tech.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/window/UI_Research_Tech_Mod.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"

namespace {

constexpr TextId kQueueBusy{199000021};
constexpr TextId kRequirementsUnmet{199000001};
constexpr TextId kFinished{203030008};
constexpr TextId kEnoughCredits{102000003};
constexpr TextId kShortOfCredits{102000005};

}  // namespace

void ResearchController_Tech::RegisterCallbacks() {
    ResearchWindow& window = *researchWindow_;
    const Shared<ResearchController_Tech> self = Self();
    window.OnClickCloseBtn_ = {self, &ResearchController_Tech::OnClickCloseBtn_};
    window.OnClickQuickBtn_ = {self, &ResearchController_Tech::OnClickQuickBtn_};
    window.OnClickQuickLockBtn_ = {self, &ResearchController_Tech::OnClickQuickLockBtn_};
    window.OnClickNormalBtn_ = {self, &ResearchController_Tech::OnClickNormalBtn_};
    window.OnClickNormalLockBtn_ = {self, &ResearchController_Tech::OnClickNormalLockBtn_};
    window.OnClickCancelBtn_ = {self, &ResearchController_Tech::OnClickCancelBtn_};
    window.OnClickSpeedBtn_ = {self, &ResearchController_Tech::OnClickSpeedBtn_};
    window.OnClickFreeBtn_ = {self, &ResearchController_Tech::OnClickFreeBtn_};
    window.OnClickBuildBtn_ = nullptr;
    // Lets the window report that the countdown has run out, which ends the visit as a finished
    // speed-up does.
    window.OnResearchTimeComplete_ = {self, &ResearchController_Tech::ResearchTimeComplete};
}

void ResearchController_Tech::ClearCallbacks() {
    if (!researchWindow_) return;
    ResearchWindow& window = *researchWindow_;
    window.OnClickCloseBtn_ = window.OnClickQuickBtn_ = window.OnClickQuickLockBtn_ = nullptr;
    window.OnClickNormalBtn_ = window.OnClickNormalLockBtn_ = window.OnClickCancelBtn_ = nullptr;
    window.OnClickSpeedBtn_ = window.OnClickFreeBtn_ = window.OnClickBuildBtn_ = nullptr;
    // Keep this list equal to the one in RegisterCallbacks, because an action left behind would
    // still hold the controller.
    window.OnResearchTimeComplete_ = nullptr;
}

void ResearchController_Tech::Init() {
    const Ref<UI_Research_Tech_Mod> pane = researchWindow_->GetTechInfoModule();
    pane->Hide();
    pane->Show();
}

void ResearchController_Tech::SetData(int techID) {
    techID_ = techID;
    // A newly shown technology has no speed-up outcome yet, so leaving the speed-up page must be
    // able to open the window again.
    isClose_ = false;
    const Maybe<TechData> data = SysPluginTech::GetTechDataByID(techID);
    if (!data) return;
    ResearchWindow& window = *researchWindow_;
    window.GenerateConditionModules_Tech(*data, SequenceType::TECH,
                                         {Self(), &ResearchController_Tech::OnClickTechGoBtn_});
    window.RefeshShowResearching(*data);
    window.RefreshButtonStatus_Tech(*data);
    // The pane goes by group, not by level, and works out the held and the next level itself.
    window.GetTechInfoModule()->SetLayoutByTechGroup(data->m_Group);
}

void ResearchController_Tech::OnClickTechGoBtn_(int id) {
    Taps::PlayConfirm();
    SetData(id);
}

// Refreshes the technology window and lets go of the controller, but doesn't close the research
// window itself.
void ResearchController_Tech::OnClickCloseBtn_() {
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->ResearchingInit();
    ClearCallbacks();
}

void ResearchController_Tech::CloseWindow() {
    if (researchWindow_) researchWindow_->OnClose();
}

void ResearchController_Tech::OnClickNormalBtn_() {
    TechnologyManager::TechResearch(techID_);
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_Tech::OnClickNormalLockBtn_() {
    // A running research is named first, even if the conditions are unmet as well.
    Msg::Show(TechnologyManager::Instance().isResearching() ? kQueueBusy : kRequirementsUnmet);
}

void ResearchController_Tech::OnClickQuickBtn_() {
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, SysPluginTech::GetTechResearchSpeedDoneCost(techID_),
                                    {Self(), &ResearchController_Tech::OnCreditClickYes_}, kEnoughCredits,
                                    kShortOfCredits);
}

void ResearchController_Tech::OnCreditClickYes_(int) {
    // The answer goes to a static function because the next two lines let go of this controller,
    // which may no longer exist when the answer comes.
    TechnologyManager::TechQuickResearch(techID_, &ResearchController_Tech::OnQuickResearchAnswered);
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_Tech::OnQuickResearchAnswered(int techID, int result) {
    if (result != GameResult::BASIC_SUCCESS) return;
    const Maybe<TechData> data = TechnologyManager::GetTechDataByID(techID);
    Msg::Show(Format::Text(kFinished, SysPlugin::Sys_GetTextData(data.Or({}).m_NameID)));
}

// There are three outcomes: a running research gives the busy text, met building and technology
// conditions give no message, and otherwise the unmet text shows.
void ResearchController_Tech::OnClickQuickLockBtn_() {
    if (TechnologyManager::Instance().isResearching()) return Msg::Show(kQueueBusy);
    if (TechnologyManager::IsCanResearchByBuild(techID_) && TechnologyManager::IsCanResearchByTech(techID_)) return;
    Msg::Show(kRequirementsUnmet);
}

void ResearchController_Tech::OnClickCancelBtn_() {
    // The cancel order goes through the technology window; without that window this only closes.
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->CancelResearch(techID_);
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_Tech::OnClickFreeBtn_() {
    TechnologyManager::TechFreeResearch(techID_);
    ClearCallbacks();
    CloseWindow();
}

// Speeds up the research that is running, by ResearchingID, and not the technology on show.
// Without a running research or a technology window nothing happens and this window stays open.
void ResearchController_Tech::OnClickSpeedBtn_() {
    TechnologyManager& manager = TechnologyManager::Instance();
    const Ref<UI_Tech_Mgr> techWindow = UI_Tech_Mgr::instance;
    if (!manager.isResearching() || !techWindow) return;
    techWindow->SpeedResearch(TechnologyManager::ResearchingID);
    const Shared<ResearchController_Tech> self = Self();
    // Closing the window on load drops its actions, so the shared pointers in the four
    // registrations below are what carry the controller through the speed-up.
    techWindow->RegisterOnSpeedResearchLoaded({researchWindow_, &ResearchWindow::OnClose});
    techWindow->RegisterOnSpeedResearchClose({self, &ResearchController_Tech::SpeedResearchClose});
    techWindow->RegisterOnSpeedResearchItemUsed({self, &ResearchController_Tech::SpeedResearchItemUsed});
    techWindow->RegisterOnSpeedResearchGemUsed({self, &ResearchController_Tech::SpeedResearchGemUsed});
    techWindow->RegisterOnSpeedResearchFree({self, &ResearchController_Tech::SpeedResearchFree});
}

// Leaving the page without a result finds isClose_ false and shows the technology again. After an
// item was used isClose_ is true, so the flag is reset and the window stays closed.
void ResearchController_Tech::SpeedResearchClose() {
    // The loaded page closed the window and cleared its actions, so it opens again bound to this research.
    if (!isClose_) {
        if (researchWindow_) researchWindow_->PopTechResearch(techID_);
        return;
    }
    isClose_ = false;
    CloseWindow();
}

void ResearchController_Tech::SpeedResearchItemUsed() {
    // Has to be set before the speed-up page reports its close, or SpeedResearchClose would open
    // the window again.
    isClose_ = true;
    ClearCallbacks();
    CloseWindow();
    // The close action that would refresh the technology window was cleared above, so the refresh
    // is called directly.
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->ResearchingInit();
}

// Shared by the gem, free and time-complete endings. It differs from SpeedResearchItemUsed in
// leaving the technology window unrefreshed.
void ResearchController_Tech::EndAfterSpeedUp() {
    isClose_ = true;
    ClearCallbacks();
    CloseWindow();
}
