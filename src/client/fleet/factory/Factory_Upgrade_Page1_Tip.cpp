/*
 * Drives the tip of the running blueprint job and the matching units in both lists, along with the
 * cancel and speed-up actions. `Init_SquenceData` is the hub: a finished job, a confirmed cancel
 * and the speed-up pop-up lead back to it, and it reads both queues again instead of patching what
 * is shown. `_SquenceData`, `_SquenceTimer` and `Procing_ID` carry the shown job between calls.
 * `SetHomeProcSlider` has to run before `Init_SquenceData`, because it needs the old record that
 * the latter clears once both queues are empty.
 */
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/home/MyHome.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/text/Marquee_Label.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using Mode = Factory_Upgrade_Main::UI_Mode;

constexpr TextId kFailed{955000177};
constexpr TextId kUnlocking{670}, kResearching{268}, kRaisingClass{203160011};
constexpr TextId kCancelTitle{102003001}, kCancelAsk{102003002}, kYes{100004001};
// `_DLL_Check` takes this one result as success and reports every other value as a failure.
constexpr int kSuccess = 53;

/// The name and level of the ship or module that a blueprint row makes; empty without that row.
Maybe<std::pair<std::string, int>> MadeBy(int drawingId) {
    const Maybe<DrawingData> row = SysPluginData::GetDrawingData(drawingId);
    if (!row) return {};
    // `m_SearchID` is a ship id or a module id depending on the type; every type other than
    // `DRAWING_SHIP` is looked up as a module.
    if (row->m_Type == DrawingType::DRAWING_SHIP) {
        const Maybe<ShipData> ship = SysPluginData::GetShipData(row->m_SearchID);
        if (ship) return std::pair{Format::GetTextData(ship->m_NameID), ship->m_LV};
        return {};
    }
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(row->m_SearchID);
    if (module) return std::pair{Format::GetTextData(module->m_NameID), module->m_LV};
    return {};
}

}  // namespace

// A class raise is queued under a table id, while the maps are keyed by blueprint id, so the
// records are searched backwards. If blueprint 1001 has `m_tableID` 1002, a class queue id of 1002
// gives 1001. Without a match the queue id itself is returned.
int Factory_Upgrade_Page1::QueueUnitId(bool classQueue, int queueId) const {
    if (!classQueue) return queueId;
    for (const auto& [id, data] : _DrawingTechList_Quailty) {
        if (data.m_tableID == queueId) return id;
    }
    return queueId;
}

void Factory_Upgrade_Page1::ShowProcess(const Ref<Node>& unit, bool classQueue, int queueId, int seconds, int total) {
    ShowAt(unit, "Status/Upgrade", false);
    ShowAt(unit, "Status/UnLucked", false);
    ShowAt(unit, "Status/Process", true);
    const Ref<ui::Label> label = unit->Find<ui::Label>("Status/Process/Label");
    // `at` throws on a missing key, so a blueprint that is not in the map leaves the label's text
    // as it was.
    if (label && !classQueue && _DrawingTechList.contains(queueId)) {
        label->SetText(Format::GetTextData(_DrawingTechList.at(queueId) == DrawingState::UNLOCK_READY ? kUnlocking
                                                                                                      : kResearching));
    }
    if (label && classQueue) label->SetText(Format::GetTextData(kRaisingClass));
    if (const Ref<ui::Label> time = unit->Find<ui::Label>("Status/Process/Label_Time"))
        time->SetText(Format::SecondsFormat_WithString(seconds));
    // `seconds` is the time left, so the bar shows the elapsed share: 50 left of 200 gives 0.75. A
    // total of zero gives an empty bar instead of a division by zero.
    if (const Ref<ui::Sprite> bar = unit->Find<ui::Sprite>("Status/Process/Proc_bar"))
        bar->SetFillAmount(total > 0 ? static_cast<float>(total - seconds) / static_cast<float>(total) : 0);
}

void Factory_Upgrade_Page1::Init_SquenceData() {
    _Object_Process_1->SetActive(false);
    _Object_Process_2->SetActive(true);
    const Maybe<SequenceData> level = SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue());
    const Maybe<SequenceData> raise = SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue());
    // Both queues are empty, so the page goes idle. `Procing_ID` still holds the last job here,
    // which is how its units are found; it may be cleared only after the loop and the refresh.
    if (!level && !raise) {
        for (int list = 0; list < 2; ++list) {
            const Ref<Node> unit = UnitOf(list, Procing_ID);
            if (unit && unit->Find("Status/Process") && unit->Child("Status/Process")->IsActive()) {
                ShowAt(unit, "Status/Process", false);
                ShowAt(unit, "Status/Upgrade", true);
            }
        }
        // An id of 0 means no job was shown before, so an idle page that gets here again does not
        // reload its lists.
        if (Procing_ID > 0) RefreshList(Procing_ID);
        Procing_ID = 0;
        _SquenceTimer = 0;
        _SquenceData.Reset();
        if (Factory_Upgrade_Main::_instance && Factory_Upgrade_Main::_instance->Child("Panel_Page2")->IsActive())
            Factory_Upgrade_Main::_instance->SwitchPage();
        return;
    }
    // The class raise wins if both queues hold a job; the level job is then not shown.
    const bool classQueue = static_cast<bool>(raise);
    _SquenceData = classQueue ? raise : level;
    const int queueType = classQueue ? Factory_Upgrade_Main::ClassQueue() : Factory_Upgrade_Main::LevelQueue();
    _SquenceTimer = static_cast<float>(SequenceTimer::instance->GetTimerCount(queueType, _SquenceData->id));
    _Object_Process_1->SetActive(true);
    _Object_Process_2->SetActive(false);
    // When the job's row, ship or module is not found, the texts and units stay as they are, but
    // `Procing_ID` below is still updated.
    if (const Maybe<std::pair<std::string, int>> made = MadeBy(_SquenceData->id)) {
        std::string text;
        // A level job whose blueprint is not in the map leaves `text` empty, and the tip's label
        // is then set to that empty text.
        if (!classQueue && _DrawingTechList.contains(_SquenceData->id)) {
            const TextId what =
                _DrawingTechList.at(_SquenceData->id) == DrawingState::UNLOCK_READY ? kUnlocking : kResearching;
            text = Format::Captioned(Format::GetTextData(what), engine::Concat(made->first, " Lv", made->second));
        }
        if (classQueue)
            text =
                Format::Captioned(Format::GetTextData(kRaisingClass), engine::Concat(made->first, " Lv", made->second));
        const int seconds = static_cast<int>(_SquenceTimer);
        _Label_Proc_Time->SetText(Factory_Upgrade_Main::ListsShips() ? Format::SecondsFormat_WithString(seconds)
                                                                     : Format::ConvertToTimeFormat(seconds));
        _Label_Proc->SetText(text);
        if (marquee) marquee->SetMarqueeText(text);
        // Units are found by blueprint id, whereas `ShowProcess` gets the queue's own id, which it
        // looks up only for level jobs.
        const int unitId = QueueUnitId(classQueue, _SquenceData->id);
        for (int list = 0; list < 2; ++list) {
            if (const Ref<Node> unit = UnitOf(list, unitId))
                ShowProcess(unit, classQueue, _SquenceData->id, seconds, _SquenceData->total_time);
        }
    }
    // Kept past the end of the job, so that the idle branch above can tell that one was shown.
    Procing_ID = _SquenceData->id;
    if (marquee) marquee->MarqueeStart();
}

// Both arguments are ignored, since the queues are read again in any case.
void Factory_Upgrade_Page1::_DoneSquence_CallBack(int64_t, int64_t) {
    Init_SquenceData();
}

void Factory_Upgrade_Page1::CancelProc() {
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle), {Format::GetTextData(kCancelAsk)},
        {this, &Factory_Upgrade_Page1::_Confirm_Cancel}, nullptr, Format::GetTextData(kYes));
}

void Factory_Upgrade_Page1::_Confirm_Cancel() {
    // The job may end while the question is open; its record is then gone and no request is sent.
    if (!_SquenceData) return;
    // The reply handler and the mode are set before sending, because a request that cannot be sent
    // calls `ReplyCall` on the spot. With the mode set afterwards, `MODE_SEND_REQ` would overwrite
    // the `MODE_NORMAL` that `_DLL_Check` restores.
    SysPluginDrawingTech::Instance()->ReplyCall.Set({this, &Factory_Upgrade_Page1::_DLL_Check});
    Factory_Upgrade_Main::SetMode(Mode::MODE_SEND_REQ);
    // Same precedence as in `Init_SquenceData`, so that the id in `_SquenceData` goes to the
    // request of the queue it was read from.
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue())) {
        if (Unsent(SysPluginDrawingTech::CanelDrawingTechUpQuality(_SquenceData->id)))
            SysPluginDrawingTech::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
    } else if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue())) {
        if (Unsent(SysPluginDrawingTech::CanelDrawingTechResearch(_SquenceData->id)))
            SysPluginDrawingTech::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
    }
    const Ref<Factory_Upgrade_Page2> page = Factory_Upgrade_Page2::_instance;
    if (page && page->_Obj_Working->IsActive() && Factory_Upgrade_Main::_instance)
        Factory_Upgrade_Main::_instance->SwitchPage();
}

void Factory_Upgrade_Page1::_DLL_Check(int result) {
    // Restored before the result is tested, so that a failed cancel leaves the waiting mode too.
    Factory_Upgrade_Main::SetMode(Mode::MODE_NORMAL);
    if (result != kSuccess) return Msg::Show(kFailed);
    Start(DelayProc());
}

Task Factory_Upgrade_Page1::DelayProc() {
    // Comes first because it removes the timer by the id in `_SquenceData`, which
    // `Init_SquenceData` resets when no job is left.
    SetHomeProcSlider();
    Init_SquenceData();
    co_await Wait::Frame();
}

void Factory_Upgrade_Page1::OnClickSpeedUpProc() {
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this](Ref<PopSpeedup> popup) {
                                // The queues are read when the pop-up is handed over, not at the
                                // click; `MAX` remains if neither holds a job by then.
                                int type = SequenceType::MAX;
                                if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue()))
                                    type = Factory_Upgrade_Main::ClassQueue();
                                else if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue()))
                                    type = Factory_Upgrade_Main::LevelQueue();
                                popup->ShowNormalSpeedUpPage(type, Procing_ID, true);
                                // Closing, using an item and paying with gems share one handler,
                                // which works out the new state from the queues and so needs no
                                // word of what happened.
                                popup->SetCloseCallback({this, &Factory_Upgrade_Page1::ClosePopUI});
                                popup->SetItemUsedCallback({this, &Factory_Upgrade_Page1::ClosePopUI});
                                popup->SetGemUsedSpeedUpCallback({this, &Factory_Upgrade_Page1::ClosePopUI});
                            }});
}

void Factory_Upgrade_Page1::ClosePopUI() {
    const Ref<Factory_Upgrade_Page2> page = Factory_Upgrade_Page2::_instance;
    if (page && page->_Obj_Working->IsActive() && Factory_Upgrade_Main::_instance)
        Factory_Upgrade_Main::_instance->SwitchPage();
    SetHomeProcSlider();
    Init_SquenceData();
}

void Factory_Upgrade_Page1::SetHomeProcSlider() {
    // Function 1 stands for the level queue and any other value for the class queue; without a
    // live main page, 1 is assumed.
    const int function = Factory_Upgrade_Main::_instance ? Factory_Upgrade_Main::_instance->_Function : 1;
    const int type = function == 1 ? Factory_Upgrade_Main::LevelQueue() : Factory_Upgrade_Main::ClassQueue();
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(type);
    if (job) {
        if (MyHome::instance)
            MyHome::instance->BuildingStateIconSet(2, 2, MyHome::BuildingState::Building, 2, 2, _SquenceData, type);
        return;
    }
    // The queue no longer has the job, so the last shown record is the only source of the timer's
    // id; without that record no timer is removed.
    if (_SquenceData) SequenceTimer::instance->RemoveTimer(type, _SquenceData->id);
    if (MyHome::instance) MyHome::instance->BuildingStateIconSet(2, 2, MyHome::BuildingState::None, 2, 2, {}, type);
}
