/*
 * Turns the research window's button presses into station technology orders. RegisterCallbacks
 * points the window's actions at the controller, SetData picks the technology and draws it, and
 * the start buttons then act on that stored choice. A start first asks QueueIsFull, and the credit
 * path also waits for the confirm dialog before it sends anything. Starting and cancelling drop
 * the actions before they close the window, while the speed-up path closes it only once the other
 * scene is shown.
 */
#include "client/research/window/ResearchController_StationTech.h"
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/research/window/UI_Research_Tech_Mod.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "core_api/enums/ResourceType.h"

namespace {

constexpr TextId kRequirementsUnmet{199000001};
constexpr TextId kEnoughCredits{102000003};
constexpr TextId kShortOfCredits{102000005};
// A running research on one of these pages blocks a new start on all of them.
constexpr int kStationPages[] = {31, 32, 33, 34};
// Has no text of its own yet.
constexpr TextId kQueueFull{955000123};

}  // namespace

// Each action holds a shared pointer to this controller, so a bound window keeps it alive.
// Whatever is set here has to be cleared in ClearCallbacks too, or the window would go on holding
// it.
void ResearchController_StationTech::RegisterCallbacks() {
    ResearchWindow& window = *researchWindow_;
    const Shared<ResearchController_StationTech> self = Self();
    window.OnClickQuickBtn_ = {self, &ResearchController_StationTech::OnClickQuickBtn_};
    window.OnClickQuickLockBtn_ = {self, &ResearchController_StationTech::OnClickQuickLockBtn_};
    window.OnClickNormalBtn_ = {self, &ResearchController_StationTech::OnClickNormalBtn_};
    window.OnClickNormalLockBtn_ = {self, &ResearchController_StationTech::OnClickNormalLockBtn_};
    window.OnClickCancelBtn_ = {self, &ResearchController_StationTech::OnClickCancelBtn_};
    window.OnClickSpeedBtn_ = {self, &ResearchController_StationTech::OnClickSpeedBtn_};
    window.OnClickFreeBtn_ = {self, &ResearchController_StationTech::OnClickFreeBtn_};
    // There is no build handler here, so an action left by an earlier user of the window has to
    // go.
    window.OnClickBuildBtn_ = nullptr;
}

void ResearchController_StationTech::ClearCallbacks() {
    if (!researchWindow_) return;
    ResearchWindow& window = *researchWindow_;
    window.OnClickQuickBtn_ = window.OnClickQuickLockBtn_ = window.OnClickNormalBtn_ = nullptr;
    window.OnClickNormalLockBtn_ = window.OnClickCancelBtn_ = window.OnClickSpeedBtn_ = nullptr;
    window.OnClickFreeBtn_ = window.OnClickBuildBtn_ = nullptr;
}

void ResearchController_StationTech::Init() {
    researchWindow_->GetTechInfoModule()->Hide();
}

// A condition's go button comes here as well, so the open window can move on to a required
// technology. An id without a row draws nothing.
void ResearchController_StationTech::SetData(int techID) {
    techID_ = techID;
    const Maybe<TechData> data = SysPluginTech::GetTechDataByID(techID);
    if (!data) return;
    techData_ = *data;
    ResearchWindow& window = *researchWindow_;
    window.GenerateConditionModules_Tech(*data, SequenceType::STATION_TECH,
                                         {Self(), &ResearchController_StationTech::OnClickTechGoBtn_});
    window.RefeshShowResearching(*data);
    window.RefreshButtonStatus_Tech(*data);
}

bool ResearchController_StationTech::QueueIsFull() {
    // The first running page decides: with a research on page 33, a start for page 31 is refused.
    for (const int page : kStationPages) {
        int running = 0;
        if (SysPluginTech::IsTechRunning(page, running)) {
            Msg::Show(Format::GetTextData(kQueueFull));
            return true;
        }
    }
    return false;
}

void ResearchController_StationTech::CloseWindow() {
    if (researchWindow_) researchWindow_->OnClose();
}

void ResearchController_StationTech::OnClickNormalBtn_() {
    if (QueueIsFull()) return;
    TechnologyManager::TechResearch(techID_);
    // Once the actions are cleared, closing can't call back into this controller through them.
    ClearCallbacks();
    CloseWindow();
}

// Only opens the dialog; OnCreditClickYes_ orders the research. Asking for the queue first spares
// the player a price for a start that would be refused.
void ResearchController_StationTech::OnClickQuickBtn_() {
    if (QueueIsFull()) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, SysPluginTech::GetTechResearchSpeedDoneCost(techData_.m_ID),
                                    {Self(), &ResearchController_StationTech::OnCreditClickYes_}, kEnoughCredits,
                                    kShortOfCredits);
}

void ResearchController_StationTech::OnCreditClickYes_(int) {
    TechnologyManager::TechQuickResearch(techID_);
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_StationTech::OnClickNormalLockBtn_() {
    Msg::Show(kRequirementsUnmet);
}

void ResearchController_StationTech::OnClickQuickLockBtn_() {
    Msg::Show(kRequirementsUnmet);
}

void ResearchController_StationTech::OnClickCancelBtn_() {
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_StationTech::OnClickSpeedBtn_() {
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP,
                                             {Self(), &ResearchController_StationTech::OnSpeedUpShown});
}

void ResearchController_StationTech::OnSpeedUpShown(Ref<PopSpeedup> popUp) {
    // The pop-up goes by the queue job's id, and the technology's id stands in when no job is
    // found: job 812 of technology 3105 passes 812, and without a job 3105 is passed.
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceDataByID(SequenceType::STATION_TECH, techData_.m_ID);
    popUp->ShowNormalSpeedUpPage(SequenceType::STATION_TECH, job ? job->id : techData_.m_ID, true);
    if (PopWindowManager::instance) PopWindowManager::instance->CloseResearchWindow();
}
