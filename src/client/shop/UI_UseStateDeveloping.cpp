/*
 * Shows the time left of a running queue and ties its cancel button to the right way of stopping
 * that kind of job. ShowDeveloping stores the queue's type and id, and ChooseLook turns them into
 * an icon and a cancel action; OnUpdate then redraws the countdown from the live queue data. The
 * base class draws on a developing tip, and the _Sub class overrides the drawing for a compact bar
 * while sharing the rest. The cancel methods rely on the stored id or on the research manager's
 * current one.
 */
#include "client/shop/UI_UseStateDeveloping.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/home/MyHome.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Developing_Tip.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/UI_SpeedUpProgressBar.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/SequenceType.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_UseStateDeveloping);
REGISTER_COMPONENT(UI_UseStateDeveloping_Sub);

namespace {

enum IconType { kDefaultIcon = 0, kShipIcon = 1, kTechIcon = 2 };

void ClosePopUp() {
    if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) popUp->OnClickCloseBtn();
}

void LeaveHomeSelection() {
    if (!MyHome::instance) return;
    MyHome::instance->CloseBuildingMenu();
    MyHome::instance->ClearSelSlot();
}

}  // namespace

// Drawing

bool UI_UseStateDeveloping::IsDrawing() const {
    // OnUpdate tests this before DrawTime, which uses the widget without a null check.
    return m_Developing && m_Developing->GetNode()->IsActiveInHierarchy();
}

void UI_UseStateDeveloping::DrawTime(float rest, float max) {
    m_Developing->SetDevelopingUI(rest, max);
}

void UI_UseStateDeveloping::OnUpdate() {
    // The id starts at -1, so nothing is drawn before ShowDeveloping has named a queue.
    if (!IsDrawing() || currSequenceType >= SequenceType::MAX || currSequenceID < 0) return;
    // The queue is found by type alone; the id only serves as a guard above. If no such queue is
    // found, the last drawn time stays.
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(currSequenceType);
    if (!job) return;
    currRemainTime = static_cast<float>(SysPlugin::TimeIntMinus(1, job->time, -1));
    DrawTime(currRemainTime, static_cast<float>(job->total_time));
}

void UI_UseStateDeveloping::SetPanelDepth(int depth) {
    if (m_Developing) m_Developing->panel_depth = depth;
}

void UI_UseStateDeveloping::SetPredicValue(float value) {
    if (m_Developing) m_Developing->SetPredicValue(value);
}

void UI_UseStateDeveloping::SetLastWaitingTime(int showType, int sequenceID) {
    lastWaitingTime = SysPluginVip::GetVIPFreeLastWaitingTime(showType, sequenceID);
}

// Writes only what the kind needs: a default icon leaves iconParam as the caller set it, and an
// unknown kind leaves all three outputs alone. Callers therefore start them at zero and empty.
bool UI_UseStateDeveloping::ChooseLook(int type, int id, int& iconType, int& iconParam, Action<>& cancel) {
    using enum SequenceType::Type;
    switch (type) {
        case BUILD:
        case BUILD2:
            iconType = kDefaultIcon;
            cancel = {this, &UI_UseStateDeveloping::CancelBuild};
            return true;
        case SHIP_BODY_BUILD_FRIGATE:
        case SHIP_BODY_BUILD_CRUISER:
        case SHIP_BODY_BUILD_ANNIHILATOR:
        case SHIP_BODY_BUILD_BATTLESHIP: {
            ShipInstancePlugin ship;
            SysPluginShip::GetShipInstance(id, ship);
            iconType = kShipIcon;
            // The icon wants the ship's data id, while the queue carries the id of the ship
            // instance.
            iconParam = ship.m_DataID;
            cancel = {this, &UI_UseStateDeveloping::CancelShip};
            return true;
        }
        case TECH:
            iconType = kTechIcon;
            iconParam = id;
            cancel = {this, &UI_UseStateDeveloping::CancelTech};
            return true;
        case SHIP_FIX:
            iconType = kDefaultIcon;
            cancel = {this, &UI_UseStateDeveloping::CancelShipFix};
            return true;
        default: return false;
    }
}

void UI_UseStateDeveloping::ShowDeveloping(bool open, const std::string& title, int type, int id) {
    // Drops the callback CancelTech may have registered for an earlier research, and does so even
    // when there is no widget to draw on.
    TechnologyManager::Instance().UnRegisterCancelResearchcb();
    if (!m_Developing) return;
    m_Developing->ShowSpeedBtn(false);
    m_Developing->ShowCancelBtn(true);
    // Stored before the open test, so a closed pane also follows the new queue.
    currSequenceType = type;
    currSequenceID = id;
    m_Developing->GetNode()->SetActive(true);
    if (!open) {
        m_Developing->SetUnDeveloping();
        return;
    }
    m_Developing->SetMarqueeText(title);
    m_Developing->SetDeveloping();
    int iconType = 0, iconParam = 0;
    Action<> cancel;
    // For an unknown kind the title and countdown are already up, and the icon and cancel action
    // stay as they were.
    if (!ChooseLook(type, id, iconType, iconParam, cancel)) return;
    m_Developing->SetIcon(iconType, iconParam);
    m_Developing->SetOnCancel(cancel);
    // A repair gets its cancel action like the others, but its button is hidden; this undoes the
    // ShowCancelBtn(true) above.
    if (type == SequenceType::SHIP_FIX) m_Developing->ShowCancelBtn(false);
}

// Cancelling

void UI_UseStateDeveloping::CancelBuild() {
    LeaveHomeSelection();
    // Copied before the pop-up closes, so the slot lookup below does not depend on the pane's
    // state after that.
    const int id = currSequenceID;
    ClosePopUp();
    int queue = 0, area = 0, slot = 0;
    SysPluginSequence::GetBuildAreaIDandSlotIndex(id, queue, area, slot);
    if (MyHome::instance) MyHome::instance->AreaBuilding_Cancel(area, slot);
}

void UI_UseStateDeveloping::CancelShip() {
    if (MyHome::instance) MyHome::instance->ClearSelSlot();
    ClosePopUp();
    Factory_Ship_New_Page_Ship_Main::CancelBuildShipProc();
}

// Unlike the other cancels, this one leaves the pop-up open; OnCancelTechResearchCallBack closes
// it.
void UI_UseStateDeveloping::CancelTech() {
    TechnologyManager& research = TechnologyManager::Instance();
    if (!research.isResearching()) return;
    // Registered before the request goes out, so the callback is in place however soon the answer
    // comes. It is static and so needs no living pane.
    research.RegisterCancelResearchcb(&UI_UseStateDeveloping::OnCancelTechResearchCallBack);
    // An open research page handles the cancel itself; otherwise the request goes straight to the
    // manager.
    if (UI_Tech_Mgr::instance) {
        UI_Tech_Mgr::instance->CancelResearch(TechnologyManager::ResearchingID);
    } else {
        TechnologyManager::CancelTechResearch(TechnologyManager::ResearchingID);
    }
}

void UI_UseStateDeveloping::OnCancelTechResearchCallBack(int) {
    // With the pop-up gone there is nothing to close, and the home screen is left alone too.
    if (!PopSpeedup::Instance()) return;
    if (MyHome::instance) {
        LeaveHomeSelection();
        MyHome::instance->RemoveHomeProgressBySeqID(TechnologyManager::ResearchingID);
    }
    ClosePopUp();
}

// With a repair page present, that page carries out the cancel. Otherwise the request is sent from
// here, and the local traces are removed at once by passing success to CancelShipFixProc instead
// of waiting for a reply.
void UI_UseStateDeveloping::CancelShipFix() {
    LeaveHomeSelection();
    ClosePopUp();
    if (Factory_Repair::Instance) {
        Factory_Repair::Instance->_Confirm_Cancel();
        return;
    }
    SysPluginShip::Instance()->ReplyCall.Clear();
    SentOrTold(SysPluginShip::CancelFixShip());
    CancelShipFixProc(GameResult::BASIC_SUCCESS);
}

// Removes the home progress and the timer of the stored queue, so currSequenceID must still be the
// repair's id. Any result but success changes nothing.
void UI_UseStateDeveloping::CancelShipFixProc(int result) {
    if (result != GameResult::BASIC_SUCCESS) return;
    if (MyHome::instance) MyHome::instance->RemoveHomeProgressBySeqID(currSequenceID);
    if (SequenceTimer::instance) SequenceTimer::instance->RemoveTimer(SequenceType::SHIP_FIX, currSequenceID);
}

// On a compact bar

bool UI_UseStateDeveloping_Sub::IsDrawing() const {
    return speedUpProgressBar && speedUpProgressBar->GetNode()->IsActiveInHierarchy();
}

void UI_UseStateDeveloping_Sub::DrawTime(float rest, float max) {
    speedUpProgressBar->SetDevelopingUI(rest, max);
}

void UI_UseStateDeveloping_Sub::SetPanelDepth(int depth) {
    if (speedUpProgressBar) speedUpProgressBar->SetPanelDepth(depth);
}

void UI_UseStateDeveloping_Sub::SetPredicValue(float value) {
    if (speedUpProgressBar) speedUpProgressBar->SetPredicValue(value);
}

// Follows the same steps as the base version, with the title going to a Caption text instead of a
// marquee.
void UI_UseStateDeveloping_Sub::ShowDeveloping(bool open, const std::string& title, int type, int id) {
    if (!speedUpProgressBar) return;
    speedUpProgressBar->GetNode()->SetActive(true);
    // The pane names the job it speeds up (research, ships, a building), which its layout cannot know.
    SetTextAt(speedUpProgressBar->GetNode(), "Caption", title);
    speedUpProgressBar->ShowUI(PopSpeedup::DEVELOGING);
    currSequenceType = type;
    currSequenceID = id;
    if (!open) {
        // Hides the bar's parts but leaves its node active, so IsDrawing stays true as long as the
        // parents are active.
        speedUpProgressBar->SetDeveloping(false);
        return;
    }
    // Hides and shows the parts once more, so the icon and the cancel button's visibility must be
    // set after it.
    speedUpProgressBar->SetDeveloping(true);
    int iconType = 0, iconParam = 0;
    Action<> cancel;
    if (!ChooseLook(type, id, iconType, iconParam, cancel)) return;
    speedUpProgressBar->SetIcon(iconType, iconParam);
    speedUpProgressBar->SetOnCancel(cancel);
    if (type == SequenceType::SHIP_FIX) speedUpProgressBar->ShowCancelBtn(false);
}
