/*
 * Prices the chosen broken ships, sends their repair, and handles cancelling and speeding it up.
 * The choice lives in the rows of _ListData; a recount asks the core for its cost and redraws the
 * cost slots and the buttons from the answer. Both ways to repair meet in one sender, whose flag
 * says whether credits pay, and the core answers through SysPluginShip's ReplyCall, set before
 * each request. A successful repair leaves the window and finishes on FlowMgr's flow, while a
 * successful cancel rebuilds the lists in place. During a repair the elapsed time is shared out
 * over the visible cells.
 */
#include <algorithm>
#include <cmath>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/fleet/repair/Factory_Repair_Contents.h"
#include "client/home/BuildingMenu.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr TextId kEmpty{203170004}, kChooseShips{203170005}, kCreditRepair{203170006}, kRepairedNow{203170008},
    kNotEnough{102001001}, kShortOpen{100001992}, kShortClose{100001991}, kOfCapacity{100002003},
    kResourceRepair{203170003}, kCancelTitle{203179015}, kCancelAsk{102003002}, kYes{100004001};
constexpr int kSuccess = 53;

void RefreshHome(int64_t, int64_t) {
    if (MyHome::instance) MyHome::instance->OnRefresh();
}

/// Puts the running repair under the shared countdown with the seconds it has left; true when it was not there.
bool CountDown(SequenceData& job) {
    // This writes into the caller's job, so AfterRepairSent hands the home the same remaining time
    // that the timer got.
    job.time = static_cast<uint32_t>(SysPlugin::TimeIntMinus(1, static_cast<int>(job.time), -1));
    return SequenceTimer::instance->Add(static_cast<float>(job.time), nullptr, &RefreshHome, SequenceType::SHIP_FIX,
                                        job.id, -1);
}

}  // namespace

// Works everything out anew from the rows, so it can be called after any change of the choice or
// of the owned resources. The ids and counts are parallel arrays and skip rows with nothing
// chosen.
void Factory_Repair::CalResCount() {
    _CountFixWeight = 0;
    int broken = 0;
    std::vector<int> instances, selections;
    for (const Row& row : _ListData) {
        broken += row->totalCnt;
        if (row->currSelectedCnt <= 0) continue;
        instances.push_back(row->ship_ID);
        selections.push_back(row->currSelectedCnt);
        _CountFixWeight += row->currSelectedCnt;
    }
    // All slots go dark first, because ShowCost only switches on those it needs; a cost of two
    // resources after one of four would otherwise keep two old slots.
    for (const Ref<Node>& slot : obj_Resource) {
        if (slot) slot->SetActive(false);
    }
    _needcredit = 0;
    std::array<int, kMostCostEntries> types{}, amounts{};
    int count = 0, seconds = 0;
    // With nothing chosen the core is not asked, and the count, the seconds and the credit price
    // all stay 0.
    if (!instances.empty())
        SysPluginShip::GetFixShipResource(instances, selections, count, types, amounts, seconds, _needcredit);
    ShowCost(types, amounts, count);

    m_ResourceButton->ShowIconTextTime(Format::GetTextData(kResourceRepair),
                                       seconds < 1 ? std::string() : Format::SecondsFormat_WithString(seconds));
    // The label counts every broken ship, chosen or not, against _TotalFixWeight.
    Child<ui::Label>("Mode_1/List_To_Repair/Ton/Label_Ton")
        ->SetText(Format::Captioned(
            Format::GetTextData(kChooseShips),
            Format::Text(kOfCapacity, Format::ValueFormat(broken), Format::ValueFormat(_TotalFixWeight))));
    // ShowCost finds nothing short in an empty cost and so reports enough. This must follow it, or
    // an empty choice would get the blue repair button.
    if (count < 1) bEnoughResFix = false;
    if (bEnoughResFix) {
        m_ResourceButton->SetUp(ButtonEnum::BLUE, {this, &Factory_Repair::OnClickRepair});
    } else {
        // The grey button keeps a handler, so a tap on it explains why the repair cannot start.
        m_ResourceButton->SetUp(ButtonEnum::GRAY, {this, &Factory_Repair::_Click_Not_Allow});
    }
    UpdateImmediatelyDoneBtn();
    // Fill is grey while every ship to repair is chosen already.
    const bool allChosen =
        std::ranges::all_of(_ListData, [](const Row& row) { return row->currSelectedCnt >= row->totalCnt; });
    // all_of also holds for an empty list, so the button is grey when there are no rows at all.
    m_SelectAllButton->SetStatus(allChosen ? ButtonEnum::GRAY : ButtonEnum::BLUE);
}

// Adds up the entries of each type into a table indexed by type. Types {2, 3, 2} with amounts
// {100, 50, 30} and a count of 3 give 130 at index 2 and 50 at index 3.
std::array<int, Factory_Repair::kResourceTypes> Factory_Repair::FoldCost(std::span<const int> types,
                                                                         std::span<const int> amounts, int count) {
    // The core may report more entries than it has room for, or types past the table: only what fits is read.
    std::array<int, kResourceTypes> need{};
    const int read = std::clamp(count, 0, static_cast<int>(std::min(types.size(), amounts.size())));
    for (int i = 0; i < read; ++i) {
        const int type = types[i];
        // Type 0 is refused like a negative one, so index 0 stays 0 and never takes a slot in
        // ShowCost.
        if (type <= 0 || type >= kResourceTypes) {
            engine::Log::Warning("[Factory_Repair] a repair costs resource {}, which has no slot", type);
            continue;
        }
        need.at(type) += amounts[i];
    }
    return need;
}

// Fills the slots from the first one on, in the order of the type numbers and not in the core's
// order. It starts from enough and falls to not enough at a type that the player owns too little
// of.
void Factory_Repair::ShowCost(std::span<const int> types, std::span<const int> amounts, int count) {
    const std::array<int, kResourceTypes> need = FoldCost(types, amounts, count);
    bEnoughResFix = true;
    size_t slot = 0;
    for (int type = 0; type < kResourceTypes; ++type) {
        if (need.at(type) == 0) continue;
        if (slot >= obj_Resource.size()) {
            engine::Log::Warning("[Factory_Repair] a repair costs more kinds of resource than there are slots");
            break;
        }
        const Ref<Node> node = obj_Resource.at(slot++);
        node->SetActive(true);
        node->Child<ui::Sprite>("icon")->SetSprite(ResourceType::GetSpriteName(type));
        const int owned = SysPluginResource::Instance()->GetResourceValue(type);
        const Ref<Node> add = node->Child("Btn_Add");
        const Ref<ui::Label> label = node->Child<ui::Label>("Label_Num");
        if (owned < need.at(type)) {
            // Only the owned amount stands between the opening and closing marker texts; the
            // needed amount after the slash stays outside them.
            label->SetText(Format::Fill("[{0}]{1}[{2}]/{3}", Format::GetTextData(kShortOpen),
                                        Format::ValueToSIPrefix(owned), Format::GetTextData(kShortClose),
                                        Format::ValueToSIPrefix(need.at(type))));
            bEnoughResFix = false;
            add->SetActive(true);
            // The type and the need are captured by value, since the loop moves on and the table
            // is gone by the time of the tap.
            ui::Listen(add).click = {this, [this, type, needed = need.at(type)] { OnClickAddResource(type, needed); }};
            // Both arrays grow together, so one index serves a type and its need; the test keeps a
            // type from being listed twice.
            if (std::ranges::count(PopSpeedup::NeedTypeArray, type) == 0) {
                PopSpeedup::NeedTypeArray.push_back(type);
                PopSpeedup::NeedValueArray.push_back(need.at(type));
            }
        } else {
            label->SetText(
                Format::Fill("{0}/{1}", Format::ValueToSIPrefix(owned), Format::ValueToSIPrefix(need.at(type))));
            add->SetActive(false);
        }
    }
}

void Factory_Repair::UpdateImmediatelyDoneBtn() {
    if (!m_CreditButton) return;
    m_CreditButton->SetStatus(ButtonEnum::GREEN);
    m_CreditButton->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kCreditRepair),
                                      Format::ValueFormat(_needcredit));
    // A price of 0 counts as not enough even for a player with credits, as there is nothing to buy
    // then.
    m_CreditButton->IsValueEnough(_needcredit >= 1 &&
                                  SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= _needcredit);
}

void Factory_Repair::OnClickRepair() {
    SetPageRepairingData(false);
}

void Factory_Repair::_Click_Not_Allow() {
    // Tells an empty choice apart from a lack of resources, by the count that the last CalResCount
    // left.
    Msg::Show(_CountFixWeight <= 0 ? kChooseShips : kNotEnough);
}

// The order of the tests decides the message: no idle weight is told before an empty choice. A
// price below 1 ends the tap without a message, and the confirm window opens only after all three.
void Factory_Repair::OnClickRepairNow() {
    if (_CountIdleWeight < 1) return Msg::Show(kEmpty);
    if (_CountFixWeight == 0) return Msg::Show(kChooseShips);
    if (_needcredit < 1) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, _needcredit, {this, &Factory_Repair::ConfirmUse},
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

void Factory_Repair::ConfirmUse(int) {
    SetPageRepairingData(true);
}

// Reads the choice from the rows again at the moment of sending. FixingShipNums is kept on
// SysPluginShip because RespCall needs the number after the answer, when the local arrays are
// gone.
void Factory_Repair::SetPageRepairingData(bool byCredits) {
    const Ref<SysPluginShip> ships = SysPluginShip::Instance();
    ships->FixingShipNums = 0;
    std::vector<int> instances, selections;
    for (const Row& row : _ListData) {
        if (row->currSelectedCnt <= 0) continue;
        instances.push_back(row->ship_ID);
        selections.push_back(row->currSelectedCnt);
        ships->FixingShipNums += row->currSelectedCnt;
    }
    // A repair of no ships is refused here, before it reaches the core.
    if (instances.empty()) return Msg::Show(kChooseShips);
    // The payment flag and the reply must both be in place before the request, since one that was
    // not sent is answered at once, below.
    _ByRuby = byCredits;
    ships->ReplyCall.Set({this, &Factory_Repair::RespCall});
    if (Unsent(SysPluginShip::FixShip(instances, selections, byCredits)))
        SysPluginShip::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
}

void Factory_Repair::RespCall(int result) {
    // A refusal says why in the player's language, as every other answer of the core does.
    if (result != kSuccess) return Msg::ShowResult(result);
    if (_ByRuby) Msg::Show(Format::Text(kRepairedNow, SysPluginShip::Instance()->FixingShipNums));
    // The window closes with every other page; what follows runs on the persistent flow.
    FlowMgr::instance->Start(AfterRepairSent());
    FlowMgr::instance->BackToMainScene(true);
}

// Looks at Instance after the wait instead of relying on the window that started it, which may be
// closed by then. Without a SHIP_FIX sequence there is nothing to count down, and it goes straight
// to closing.
Task Factory_Repair::AfterRepairSent() {
    co_await Wait::EndOfFrame();
    if (Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::SHIP_FIX)) {
        // CountDown stands first so that the timer is added even with no home to show it. The
        // building icon is set only for a job that was not yet under the countdown.
        if (CountDown(*job) && MyHome::instance) {
            MyHome::instance->BuildingStateIconSet(2, 3, MyHome::BuildingState::Building, 2, 3, job,
                                                   SequenceType::SHIP_FIX);
        }
    }
    if (Instance) {
        Instance->CloseUI();
    } else {
        FlowMgr::instance->CloseAllUI(true);
    }
}

// Only asks; the request goes out from _Confirm_Cancel when the player agrees.
void Factory_Repair::OnClickCancelProc() {
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle), {Format::GetTextData(kCancelAsk)},
        {this, &Factory_Repair::_Confirm_Cancel}, nullptr, Format::GetTextData(kYes));
}

void Factory_Repair::_Confirm_Cancel() {
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Repair::CancelProc});
    if (Unsent(SysPluginShip::CancelFixShip())) SysPluginShip::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
}

void Factory_Repair::CancelProc(int result) {
    // Only a success touches the page and the timers.
    if (result == kSuccess) Start(AfterCancel());
}

Task Factory_Repair::AfterCancel() {
    // The home's progress and the timer are both found by the cancelled job's id, so they are
    // removed while _SquenceData still names it, before the sequence is set again after the wait.
    if (_SquenceData) {
        if (MyHome::instance) MyHome::instance->RemoveHomeProgressBySeqID(_SquenceData->id);
        SequenceTimer::instance->RemoveTimer(SequenceType::SHIP_FIX, _SquenceData->id);
    }
    co_await Wait::EndOfFrame();
    SetSequenceData();
    InitList();
    OnClickRepairSelectAll(true);
}

void Factory_Repair::OnClickSpeedUpProc() {
    // The repairing page stays hidden under the speed-up page until CloseSpeedUp shows it again.
    Child("Mode_2")->SetActive(false);
    if (MainUIMgr::instance) MainUIMgr::instance->GetBuildingMenu()->OnClickOpenFixShipSpeedUpUI();
}

// Closing, going back, using an item and using gems all lead to CloseSpeedUp, so the repairing
// page returns whichever way the player takes.
void Factory_Repair::RegistereEventToSpeedUpUI(Ref<PopSpeedup> popup) {
    if (!popup) return;
    popup->SetCloseCallback({this, &Factory_Repair::CloseSpeedUp});
    popup->SetItemUsedCallback({this, &Factory_Repair::CloseSpeedUp});
    popup->SetGemUsedSpeedUpCallback({this, &Factory_Repair::CloseSpeedUp});
    popup->SetBackCallback({this, &Factory_Repair::CloseSpeedUp});
}

void Factory_Repair::CloseSpeedUp() {
    CalResCount();
    Child("Mode_2")->SetActive(true);
    SetSequenceData();
}

void Factory_Repair::OnClickAddResource(int resType, int needValue) {
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, resType](Ref<PopSpeedup> popup) {
                                const auto& types = PopSpeedup::NeedTypeArray;
                                // ShowCost lists a short type before it wires the tap, so the type
                                // is found here. The page opens at its index: with types {3, 5}, a
                                // tap on 5 passes 1.
                                const auto at = std::ranges::find(types, resType);
                                popup->ShowResourceUsePage(types, PopSpeedup::NeedValueArray,
                                                           static_cast<int>(at - types.begin()), true);
                                popup->SetCloseCallback({this, &Factory_Repair::ClosePopUI});
                                popup->SetBackCallback({this, &Factory_Repair::ClosePopUI});
                            }});
    (void)needValue;
}

// The player may own more now, so the cost, the shortages and the buttons are worked out again.
void Factory_Repair::ClosePopUI() {
    CalResCount();
}

// Needs a running repair, because _SquenceData is read without a check. With 600 seconds in total
// and 450 left, 150 have elapsed, and SpentTenths shares them out over the rows in tenths of a
// second.
void Factory_Repair::RefreshFixingProgress(double remainingSeconds) {
    Child<ui::Label>("Mode_2/Label_DevTime")
        ->SetText(Format::SecondsFormat_WithString(static_cast<int>(remainingSeconds)));
    const double elapsed = _SquenceData->total_time - remainingSeconds;
    const std::vector<int> spent = SpentTenths(_ListData_Fixing, elapsed);
    std::vector<std::pair<int, int>> entries;
    for (size_t i = 0; i < spent.size(); ++i) {
        entries.emplace_back(_ListData_Fixing.at(i)->m_ShipInstancePlugin.m_DataID, spent.at(i));
    }
    for (const Ref<Factory_Repair_Content_To_Fix>& cell :
         Child("Mode_2/Panel_Repairing/List_Fixing")->FindAllInChildren<Factory_Repair_Content_To_Fix>()) {
        const auto entry = std::ranges::find(entries, cell->ShipID(), &std::pair<int, int>::first);
        if (entry == entries.end()) continue;
        // Tenths become seconds here: 125 is passed on as 12.5.
        cell->UpdateProgressBar(entry->first, static_cast<float>(entry->second) / 10.0f);
        // Two rows may share a design. Dropping the used entry gives the next cell of that design
        // the next row's time instead of the first one's again.
        entries.erase(entry);
    }
}
