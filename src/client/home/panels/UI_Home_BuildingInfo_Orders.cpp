/*
 * Sends the player's orders for the selected slot to `MyHome` and keeps the progress display
 * current. Upgrade, instant finish and cancel share the flag `m_Sent`, so the first one to get
 * through blocks the others. Each of them reads the slot and row fields, sends, and then closes
 * the panel, in that order, because `OnClose` clears `BuildBuildID`. The paid finishes, the cancel
 * and the speed-up first open another window and go on in a callback. `RefreshTime` works from the
 * mode in `isNeedRefresh` and closes the panel itself once the slot's job is gone.
 */
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/guild/GuildManager.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/slots/BuildingData.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr TextId kCancelTitle{102003001};
constexpr TextId kCancelQuestion{102003002};
constexpr TextId kYes{100004001};
constexpr TextId kQueueBusy{203000002};
constexpr TextId kNeedResources{102001002};
constexpr TextId kNeedBuilding{900755};
constexpr TextId kNotYet{130};
// Queue type given to the speed-up page when the job's id matches neither build queue.
constexpr int kOtherQueue = 30;

void CloseBuildingMenu() {
    if (MyHome::instance) MyHome::instance->CloseBuildingMenu();
}

}  // namespace

// Callers must send their order before this: `OnClose` sets `BuildBuildID` back to -1, and an
// order built afterwards would have lost its row.
void UI_Home_BuildingInfo::CloseMenuAndPanel() {
    CloseBuildingMenu();
    OnClose();
}

void UI_Home_BuildingInfo::Upgrade() {
    // The panel closes with the order, but a second tap may land in the same frame.
    if (std::exchange(m_Sent, true)) return;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (MyHome::instance) {
        // One button serves both cases. With `BuildBuildID` at -1 the slot's building goes up to
        // `NextRowId()`; any other value is the row to build on the slot. Each case passes its own
        // free flag.
        if (!IsBuildMode()) {
            MyHome::instance->AreaBuilding_Upgrade(NextRowId(), SelArea, SelSlot, false, IsUpgradeFree);
        } else {
            MyHome::instance->AreaBuilding_Build(SelArea, SelSlot, BuildBuildID, false, IsBuildFree);
        }
    }
    CloseMenuAndPanel();
}

// Only asks: the price is fetched as the window opens and the order waits for
// `CreditFinishUpgradeCB`. `m_Sent` stays untouched here, so opening the window does not use up
// the panel's one order.
void UI_Home_BuildingInfo::CreditFinishUpgrade() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, SysPluginHome::Home_GetUpgradeDoneCost(SelArea, SelSlot),
                                    {this, &UI_Home_BuildingInfo::CreditFinishUpgradeCB}, CreditConfirmWindow::kSpend,
                                    CreditConfirmWindow::kShortBy);
}

void UI_Home_BuildingInfo::CreditFinishBuild() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, SysPluginHome::Home_GetUpgradeDoneCost(SelArea, SelSlot),
                                    {this, &UI_Home_BuildingInfo::CreditFinishBuildCB}, CreditConfirmWindow::kSpend,
                                    CreditConfirmWindow::kShortBy);
}

void UI_Home_BuildingInfo::CreditFinishUpgradeCB(int) {
    if (std::exchange(m_Sent, true)) return;
    // Same call as in `Upgrade`, but with the fourth argument true for the paid finish and the
    // free flag always false.
    if (MyHome::instance) MyHome::instance->AreaBuilding_Upgrade(NextRowId(), SelArea, SelSlot, true, false);
    CloseMenuAndPanel();
}

// The int from the window is ignored. `BuildBuildID` is read here, not when the window opened, so
// it must still hold the row at this point.
void UI_Home_BuildingInfo::CreditFinishBuildCB(int) {
    if (std::exchange(m_Sent, true)) return;
    if (MyHome::instance) MyHome::instance->AreaBuilding_Build(SelArea, SelSlot, BuildBuildID, true, false);
    CloseMenuAndPanel();
}

void UI_Home_BuildingInfo::Speedup() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const auto showPage = [this](Ref<PopSpeedup> popUp) {
        // Id 0 stands in when no building is selected. The queues are looked up inside the
        // callback, so they are read when the page is handed over, not when the button is tapped.
        const int id = SaveSelBuildingData ? SaveSelBuildingData->GetSquenceID() : 0;
        const Maybe<SequenceData> first = SysPluginSequence::GetSequenceData(SequenceType::BUILD);
        const Maybe<SequenceData> second = SysPluginSequence::GetSequenceData(SequenceType::BUILD2);
        // The job's queue is found by comparing ids. If the first queue holds job 7 and the second
        // job 9, id 9 gives `BUILD2`, and id 12 gives `kOtherQueue`. An empty queue never matches.
        const int type = first && first->id == id     ? SequenceType::BUILD
                         : second && second->id == id ? SequenceType::BUILD2
                                                      : kOtherQueue;
        popUp->ShowNormalSpeedUpPage(type, id, false);
        popUp->SetGemUsedSpeedUpCallback({this, &UI_Home_BuildingInfo::CreditFinishCB});
        popUp->SetFreeCallback({this, &UI_Home_BuildingInfo::FreeFinishCB});
    };
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, {this, showPage});
}

void UI_Home_BuildingInfo::CreditFinishCB() {
    if (MyHome::instance) MyHome::instance->BuildLvUp(SelArea, SelSlot, true);
    // Ends the building's upgrade and work displays and clears its `bBuild` mark here, on the
    // spot; without a selected building only this step is skipped.
    if (SaveSelBuildingData) {
        SaveSelBuildingData->UpgradeClose();
        SaveSelBuildingData->WorkClose();
        SaveSelBuildingData->bBuild = false;
    }
    CloseMenuAndPanel();
}

void UI_Home_BuildingInfo::FreeFinishCB() {
    if (SaveSelBuildingData) {
        SaveSelBuildingData->UpgradeClose();
        SaveSelBuildingData->WorkClose();
        SaveSelBuildingData->bBuild = false;
    }
    // Here the panel closes before the level-up call, the reverse of `CreditFinishCB`. The copies
    // keep that call independent of what closing does to the panel's fields.
    const int area = SelArea, slot = SelSlot;
    CloseMenuAndPanel();
    if (MyHome::instance) MyHome::instance->BuildLvUp(area, slot, true);
}

void UI_Home_BuildingInfo::Cancel() {
    SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle), {Format::GetTextData(kCancelQuestion)},
        {this, &UI_Home_BuildingInfo::CancelBuildingProcess}, nullptr, Format::GetTextData(kYes));
}

// Runs from the confirm window. The flag is tested here and not in `Cancel`, so a player who opens
// the question and backs out can still give another order.
void UI_Home_BuildingInfo::CancelBuildingProcess() {
    if (std::exchange(m_Sent, true)) return;
    if (MyHome::instance) MyHome::instance->AreaBuilding_Cancel(SelArea, SelSlot);
    CloseMenuAndPanel();
}

// This and the next two methods only explain why a button is locked; they send nothing and leave
// the panel open.
void UI_Home_BuildingInfo::ShowSeqFull() {
    SoundMgr::SoundPlay(SoundMgr::DarkGrayBtnClick);
    Msg::Show(kQueueBusy);
}

void UI_Home_BuildingInfo::ShowNeedRSS() {
    SoundMgr::SoundPlay(SoundMgr::DarkGrayBtnClick);
    Msg::Show(kNeedResources);
}

void UI_Home_BuildingInfo::ShowNeedPreBuilding() {
    SoundMgr::SoundPlay(SoundMgr::DarkGrayBtnClick);
    Msg::Show(kNeedBuilding);
}

void UI_Home_BuildingInfo::ShowExistFreeSpeedUp() {
    if (!unpassfront_build.empty()) return ShowSeqFull();
    Msg::Show(Format::GetTextData(kNotYet));
}

void UI_Home_BuildingInfo::GotoFrontBuilding(int buildID, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Start(DelayGotoBuilding(buildID));
}

void UI_Home_BuildingInfo::GotoSequenceBuilding(int, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Relies on `sqdata` having been filled by `RefreshSequenceData`; with no stored job the tap
    // only makes its sound.
    if (!sqdata || !MyHome::instance) return;
    int type = 0, area = 0, slot = 0;
    // Fills `area` and `slot` from the job's id. `type` is required by the call but not used
    // afterwards.
    SysPluginSequence::GetBuildAreaIDandSlotIndex(sqdata->id, type, area, slot);
    const Ref<BuildingData> building = MyHome::instance->SearchModelByAreaSlot(area, slot);
    if (building) Start(DelayGotoBuilding(building->BuildTableID));
}

Task UI_Home_BuildingInfo::DelayGotoBuilding(int BuildingID) {
    // Under the command wait: a second Go while the free finish or the ask waits for its answer asks nothing more, and
    // a refusal is told.
    if (const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::BUILD)) {
        // With less than 1 left to wait, the job in the first build queue is finished for free,
        // which can empty the queue. Otherwise guild help is requested, provided the player has a
        // guild and the job can still take a request.
        if (SysPluginVip::GetVIPFreeLastWaitingTime(SequenceType::BUILD, job->id) < 1) {
            GuildManager::FreeDoneWaiting(SequenceType::BUILD);
        } else if (GuildManager::IsSelfGuildInfoExist() && SysPluginGuild::CanAddHelp(SequenceType::BUILD, job->id)) {
            GuildManager::AddHelpWaiting(SequenceType::BUILD, job->id);
        }
    }
    BuildBuildID = -1;
    ClearPreview();
    // The free finish or help request and the preview cleanup come before this one-frame pause;
    // the camera, menu and scene change follow it.
    co_await Wait::Frame();
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
    CloseBuildingMenu();
    FlowMgr::instance->GotoBuildingInfo(BuildingID, FlowMgr::EnterInfo);
}

void UI_Home_BuildingInfo::RefreshTime() {
    switch (isNeedRefresh) {
        case NeedRefreshType::ThisBuilding: {
            int queue = 0;
            const Maybe<SequenceData> job = SysPluginSequence::GetBuildSequenceData(SelArea, SelSlot, queue);
            // No job on the slot means the work has ended or was cancelled: the bar is filled, the
            // time cleared and the panel closed. Refreshing is switched off first, so later frames
            // do not close it again.
            if (!job) {
                if (ProcessBar) ProcessBar->SetFillAmount(1);
                if (ProcessTimeLabel) ProcessTimeLabel->SetText("");
                isNeedRefresh = NeedRefreshType::None;
                return OnClose();
            }
            const int remaining =
                SysPlugin::TimeIntMinus(0, static_cast<int>(job->time), static_cast<int>(SysPlugin::GetServerTime()));
            // The test avoids dividing by zero. With 50 seconds left of 200 the bar stands at 1 -
            // 50/200 = 0.75.
            if (ProcessBar && job->total_time > 0) {
                ProcessBar->SetFillAmount(1 - static_cast<float>(remaining) / static_cast<float>(job->total_time));
            }
            if (ProcessTimeLabel) ProcessTimeLabel->SetText(Format::SecondsFormat_WithString(std::max(remaining, 0)));
            return;
        }
        case NeedRefreshType::OtherBuilding: {
            if (!RefreshConModule) return;
            const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::BUILD);
            const int left = job ? Format::TimeLeft(job->time) : 0;
            // Rewrites the row with the first build queue's remaining time. A missing job or a
            // time already past shows as 0, never as a negative.
            RefreshConModule->SetConditionName(Format::GetTextData(kQueueBusy) + " " +
                                               Format::SecondsFormat_WithString(left < 1 ? 0 : left));
            return;
        }
        case NeedRefreshType::None: return;
    }
}

void UI_Home_BuildingInfo::RefreshBuildingInfo(int respBuildingID) {
    // Nothing to redo before a first show, or when the reported row is the one already on display.
    if (!SaveCurr_BuildTable || respBuildingID == SaveCurr_BuildTable->m_ID) return;
    // The old rows go first, then the panel is filled again from the arguments saved at the last
    // show. `SaveCurr_BuildTable` is passed by reference, so `ShowBuildingInfo` works on the
    // panel's own field and sees any change it makes to it.
    DestroyAllCondition();
    DestroyAllBuff();
    ShowBuildingInfo(SaveCurr_BuildTable, SaveCurr_BuildingTf, SaveCurr_Area, SaveCurr_Slot, SaveCurr_infotype);
}

// Removes the preview model and shows the hidden base again. Both references are cleared, so a
// second call, as when `DelayGotoBuilding` is followed by `OnClose`, does nothing.
void UI_Home_BuildingInfo::ClearPreview() {
    if (PreLoadBuilding) PreLoadBuilding->Destroy();
    PreLoadBuilding = nullptr;
    if (PreLoadBase) PreLoadBase->SetActive(true);
    PreLoadBase = nullptr;
}

void UI_Home_BuildingInfo::OnClose() {
    // Set before anything else, so code reached from the calls below already sees `IsClosing()` as
    // true.
    isClose = true;
    isNeedRefresh = NeedRefreshType::None;
    CloseBuildingMenu();
    FlowMgr::instance->BackToMainScene(true);
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
    BuildBuildID = -1;
    ClearPreview();
    if (SaveSelBuildingData) SaveSelBuildingData->SelectHide();
}

// Closes without sending anything; the order to build goes out through `Upgrade` while
// `BuildBuildID` is set.
void UI_Home_BuildingInfo::Build() {
    CloseBuildingMenu();
    OnClose();
}
