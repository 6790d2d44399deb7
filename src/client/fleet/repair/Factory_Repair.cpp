/*
 * Runs the ship repair window, which has one mode for choosing broken ships and one for watching a
 * running repair. InitPage builds the parts, reads both lists from the core and picks the mode by
 * whether a SHIP_FIX sequence exists. The rows in _ListData are shared with the list cells, so a
 * count changed in a cell is the one the window reads. While a repair runs, the fixed step takes
 * the remaining time from the sequence timer and refreshes the progress.
 */
#include "client/fleet/repair/Factory_Repair.h"

#include <cmath>

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/records/SortClass.h"
#include "client/fleet/repair/Factory_Repair_Contents.h"
#include "client/fleet/repair/HintWindowVer2.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Checked.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(Factory_Repair);

namespace {

constexpr TextId kUnderRepair{203170001}, kTitle{203170002}, kEmpty{203170004}, kChooseShips{203170005},
    kCreditRepair{203170006}, kRequired{100006037}, kSelectAll{201010023}, kCancel{100004002}, kSpeedUp{100004009},
    kResourceRepair{203170003};
constexpr int kTutorialSection = 5;

constexpr std::string_view kResourceSlots[] = {"RssIron", "RssGold", "RssDarkMatter", "RssEnergy"};
constexpr std::string_view kRequiredRes = "Mode_1/List_RequiredRes/";

void SetText(const Ref<Node>& root, std::string_view path, std::string_view text) {
    root->Child<ui::Label>(path)->SetText(text);
}

// Uses nothing of the window, so the timer that calls it doesn't depend on the window's lifetime.
// It does nothing when there is no home.
void RefreshHome(int64_t, int64_t) {
    if (MyHome::instance) MyHome::instance->OnRefresh();
}

}  // namespace

void Factory_Repair::OnCreated() {
    Instance = this;
    m_Title = Child<UI_TitleController>("Panel_UnRepair/Top04");
    m_Title->SetUp(false);
    m_Title->SetTitleText(Format::GetTextData(kTitle));
    m_Title->SetBackButtonEnable(false);
    m_Title->RegisterOnClose({this, &Factory_Repair::CloseUI});
    m_Hint = Child<HintWindowVer2>("Wid_Hint");
}

// Runs at each enabling, so a reopened window reads the ships and the running repair afresh.
void Factory_Repair::OnEnabled() {
    InitPage();
}

void Factory_Repair::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &Factory_Repair::UpdateImmediatelyDoneBtn});
    GetNode()->GetOrAddComponent<NumberToString>();
    CalResCount();
}

void Factory_Repair::OnDestroyed() {
    // Names the same object and method as the registration in OnStarted, so that the resource
    // notice doesn't outlive the window.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &Factory_Repair::UpdateImmediatelyDoneBtn});
}

// The order matters. InitList clears the lists that BuildObjects finds and prints the capacity
// read there; SetSequenceData may take back the empty state that InitList sets; and selecting all
// needs the rows of InitList.
void Factory_Repair::InitPage() {
    BuildObjects();
    InitList();
    SetSequenceData();
    OnClickRepairSelectAll(true);
}

// Rows that fill the screen below the offset, rounded up, plus one spare for a row scrolled partly
// into view. With a height of 1280, an offset of 161 and rows of 122, 1119 / 122 is about 9.2,
// which gives 10 + 1 = 11.
int Factory_Repair::ListPoolSize(int offset, int rowHeight) const {
    return static_cast<int>(std::ceil(static_cast<double>(engine::Screen::Height() - offset) / rowHeight)) + 1;
}

void Factory_Repair::BuildObjects() {
    // InitPage comes here at each enabling, so the parts in this block are set up once. What
    // follows it is reset each time, except the fixing list, which has a guard of its own. The
    // pool size is set before SetUp of the list in both cases.
    if (!m_Built) {
        m_Built = true;
        m_CreditButton = Child<UniversalButton>(engine::Concat(kRequiredRes, "Btn_Ruby/UniversalButton"));
        m_CreditButton->SetUp(ButtonEnum::GREEN, {this, &Factory_Repair::OnClickRepairNow});
        m_CreditButton->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kCreditRepair), "0");
        m_CreditButton->IsValueEnough(false);

        m_ToRepairList = Child<InfiniteScrollView>("Mode_1/List_To_Repair");
        m_ToRepairList->poolSize = ListPoolSize(161, 122);
        m_ToRepairList->SetUp(false);
        SetText(GetNode(), "Mode_1/List_To_Repair/Ton/Label_Ton", Format::GetTextData(kChooseShips));
        SetText(GetNode(), "Mode_2/Ton/Label_Ton", Format::GetTextData(kUnderRepair));
        Child("Mode_1/List_To_Repair/Ton/icon")->SetActive(false);
        Child("Mode_2/Ton/icon")->SetActive(false);
        SetText(GetNode(), engine::Concat(kRequiredRes, "Top/Label_Title"), Format::GetTextData(kRequired));
    }
    // Indexes kResourceSlots by the size of obj_Resource, so the two must keep the same length.
    // The slots start out hidden at each opening.
    for (size_t i = 0; i < obj_Resource.size(); ++i) {
        obj_Resource.at(i) = Child(engine::Concat(kRequiredRes, kResourceSlots[i]));
        obj_Resource.at(i)->SetActive(false);
    }
    if (!m_FixingList) {
        m_FixingList = Child<InfiniteScrollView>("Mode_2/Panel_Repairing/List_Fixing");
        m_FixingList->poolSize = ListPoolSize(213, 88);
        m_FixingList->SetUp(false);
        m_FixingList->SetActive(false);
    }

    m_ResourceButton = Child<UniversalButton>(engine::Concat(kRequiredRes, "Btn_Res/UniversalButton"));
    m_ResourceButton->SetUp(ButtonEnum::GRAY, {this, &Factory_Repair::_Click_Not_Allow});
    m_ResourceButton->ShowIconTextTime(Format::GetTextData(kResourceRepair), Format::SecondsFormat_WithString(0));
    _TotalFixWeight = SysPluginShip::GetMaxFixShipTon();
    Child<UniversalButton>("Mode_2/Btn/BtnCancel/UniversalButton")
        ->SetUp(ButtonEnum::BLUE, {this, &Factory_Repair::OnClickCancelProc});
    Child<UniversalButton>("Mode_2/Btn/BtnCancel/UniversalButton")->ShowText(Format::GetTextData(kCancel));
    Child<UniversalButton>("Mode_2/Btn/BtnAccelerate/UniversalButton")
        ->SetUp(ButtonEnum::BLUE, {this, &Factory_Repair::OnClickSpeedUpProc});
    Child<UniversalButton>("Mode_2/Btn/BtnAccelerate/UniversalButton")->ShowText(Format::GetTextData(kSpeedUp));
    SetText(GetNode(), "Mode_2/Label_Dev", Format::GetTextData(kUnderRepair));
    // Both question buttons open the same hint window, so each picks its mode, 1 for choosing and
    // 2 for repairing, before the text is filled in.
    ui::Listen(Child("Mode_1/List_To_Repair/Ton/BtnQuestion")).click = {this, [this](Ref<Node> button) {
                                                                            m_Hint->SwitchMode_FactoryRepair(1);
                                                                            ShowRepairHint(button);
                                                                        }};
    ui::Listen(Child("Mode_2/Ton/BtnQuestion")).click = {this, [this](Ref<Node> button) {
                                                             m_Hint->SwitchMode_FactoryRepair(2);
                                                             ShowRepairHint(button);
                                                         }};
    m_SelectAllButton = Child<UniversalButton>(engine::Concat(kRequiredRes, "Max/UniversalButton"));
    m_SelectAllButton->SetUp(ButtonEnum::BLUE, {this, [this] { OnClickRepairSelectAll(false); }});
    m_SelectAllButton->ShowText(Format::GetTextData(kSelectAll));
    SetText(GetNode(), "Empty/Label", Format::GetTextData(kEmpty));
}

void Factory_Repair::InitList() {
    _ListData.clear();
    m_ToRepairList->ClearDataList();
    m_FixingList->ClearDataList();

    std::array<int, kMostStacks> instances{}, counts{};
    int size = 0;
    SysPluginShip::GetShipToFix(size, instances, counts);
    std::vector<SortClass> sorted;
    int waiting = 0;
    // The size reported by the core is held to the length of the arrays: 130 stacks would be read
    // as 100, and a negative size as none.
    for (int i = 0; i < std::clamp(size, 0, kMostStacks); ++i) {
        if (counts.at(i) <= 0) continue;
        ShipInstancePlugin stack;
        SysPluginShip::GetShipInstance(instances.at(i), stack);
        const Maybe<NewShipData> design = SysPluginData::GetNewShipData(stack.m_DataID);
        if (!design) {
            // A stack without a design is left out of both the list and the waiting count, so the
            // empty state is decided by ships that can be shown.
            engine::Log::Warning("[Factory_Repair] stack {} has no design {}", instances.at(i), stack.m_DataID);
            continue;
        }
        // The count goes in as the fourth value and comes back below as Data3, which becomes the
        // total of the row.
        sorted.push_back({instances.at(i), design->m_Quality, design->m_ShipType, counts.at(i),
                          SysPluginShip::GetShipQualityByDataID(stack.m_DataID)});
        waiting += counts.at(i);
    }
    if (!sorted.empty()) {
        SortClass::BubbleSort_Data(sorted, 1, false);
        std::vector<std::any> entries;
        for (const SortClass& row : sorted) {
            if (row.Data3 <= 0) continue;
            // Rows start with nothing selected; the select-all at the end of InitPage raises them
            // to their totals. The list entry holds the same shared row, not a copy.
            _ListData.push_back(MakeShared<RepairContentData>(row.ID, 0, row.Data3));
            entries.emplace_back(_ListData.back());
        }
        m_ToRepairList->GenerateDataList(std::move(entries));
    }
    _CountIdleWeight = waiting;

    std::vector<SortClass> fixing;
    const int underRepair = SysPluginShip::GetFixingShipData(fixing);
    m_FixingList->SetActive(underRepair > 0);
    _ListData_Fixing.clear();
    std::vector<std::any> entries;
    for (const SortClass& row : fixing) {
        if (row.Data3 <= 0) continue;
        const Row entry = MakeShared<RepairContentData>(row.ID, row.Data3);
        SysPluginShip::GetShipInstance(row.ID, entry->m_ShipInstancePlugin);
        // The seconds for one ship are kept in the row because SpentTenths multiplies them by the
        // row's count to get the span of the stack.
        entry->m_FixingCostTime = SysPluginShip::GetCurUnitShipFixTime(row.ID);
        _ListData_Fixing.push_back(entry);
        entries.emplace_back(entry);
    }
    if (!entries.empty()) m_FixingList->GenerateDataList(std::move(entries));
    SwitchEmptyUI(waiting < 1);
    SetText(GetNode(), "Mode_2/Label_Select",
            Format::Fill("{0}/{1}", Format::ValueFormat(underRepair), Format::ValueFormat(_TotalFixWeight)));
}

void Factory_Repair::SetSequenceData() {
    _SquenceData = SysPluginSequence::GetSequenceData(SequenceType::SHIP_FIX);
    // No sequence means that no repair is running, so the window shows the choosing mode and
    // leaves the empty state as InitList set it.
    if (!_SquenceData) return SwitchMode(false);
    _SquenceData->time = static_cast<uint32_t>(SysPlugin::TimeIntMinus(1, static_cast<int>(_SquenceData->time), -1));
    // The timer is filed under the sequence type and ID. OnFixedStep reads the remaining time and
    // CloseUI removes the timer by the same pair, so the three must agree.
    SequenceTimer::instance->Add(static_cast<float>(_SquenceData->time), nullptr, &RefreshHome, SequenceType::SHIP_FIX,
                                 _SquenceData->id, -1);
    SwitchMode(true);
    // When all broken ships are already under repair, InitList finds none waiting and shows the
    // empty notice. A running repair has to hide it again.
    SwitchEmptyUI(false);
}

void Factory_Repair::SwitchMode(bool repairing) {
    Child("Mode_1")->SetActive(!repairing);
    Child("Mode_2")->SetActive(repairing);
    if (repairing) {
        const Ref<Node> holder = Child("Mode_2/Clone");
        // Removes at most two children of the holder. DestroyNow takes the first child out at
        // once, so the front is a different child on the next pass, and the emptiness check is
        // repeated before each.
        for (int i = 0; i < 2 && !holder->Children().empty(); ++i) holder->Children().front()->DestroyNow();
    }
    Child<ui::ScrollView>("Mode_1/List_To_Repair/Scrollview")->ResetPosition();
}

void Factory_Repair::SwitchEmptyUI(bool empty) {
    Child("Empty")->SetActive(empty);
    Child(engine::Concat(kRequiredRes, "Max"))->SetActive(!empty);
    Child("Mode_1/List_RequiredRes")->SetActive(!empty);
    Child("Mode_1/Line")->SetActive(!empty);
}

// Raises each row to its full count first, then has the visible cells follow. The rows must come
// first, because the cost is counted from the choice and the cells are shared views of it.
void Factory_Repair::OnClickRepairSelectAll(bool isInitPage) {
    _CountFixWeight = 0;
    for (const Row& row : _ListData) row->currSelectedCnt = row->totalCnt;
    if (isInitPage) {
        // When the page opens, the cost is counted a tenth of a second later instead of at once; a
        // tap on the button counts it immediately.
        Start(CalResCountLater());
    } else {
        CalResCount();
    }
    for (const Ref<Factory_Repair_Content_To_Repair>& cell :
         Child("Mode_1/List_To_Repair/Scrollview/Table")->FindAllInChildren<Factory_Repair_Content_To_Repair>()) {
        // Cells are pooled, so one left over from a longer list can carry an index past the
        // present rows and is skipped.
        if (cell->DataListIndex() >= std::ssize(_ListData)) continue;
        cell->TakeSelectionOfRow();
        _CountFixWeight += _ListData.at(cell->DataListIndex())->currSelectedCnt;
    }
}

Task Factory_Repair::CalResCountLater() {
    co_await Wait::Seconds(0.1);
    CalResCount();
}

void Factory_Repair::CloseUI() {
    // Without this the timer would go on after the window closes. There is none to remove when no
    // repair was running.
    if (_SquenceData) SequenceTimer::instance->RemoveTimer(SequenceType::SHIP_FIX, _SquenceData->id);
    FlowMgr::instance->CloseAllUI(true);
}

// Gives one value per row, in the order of the rows, by handing out the elapsed seconds stack by
// stack. With 3 ships of 20 s, then 2 ships of 30 s, and 75 s elapsed, the first stack uses its
// whole 60 s and yields 600; the remaining 15 s give the second 150. Rows after the time has run
// out get 0, as do all rows when the elapsed time is not positive.
std::vector<int> Factory_Repair::SpentTenths(std::span<const Row> rows, double elapsed) {
    std::vector<int> spent;
    for (const Row& row : rows) {
        const double span = static_cast<double>(row->totalCnt) * row->m_FixingCostTime;
        int progress = 0;
        if (elapsed > 0) {
            if (elapsed <= span) {
                // The stack being repaired takes all the time left, rounded down to a tenth: 12.37
                // s becomes 123. Setting elapsed to 0 keeps later stacks at 0.
                progress = engine::ToInt(std::floor(elapsed * 10));
                elapsed = 0;
            } else {
                progress = engine::ToInt(span * 10);
                elapsed -= span;
            }
        }
        spent.push_back(progress);
    }
    return spent;
}

void Factory_Repair::OnFixedStep() {
    m_FixedTime += engine::Time::kFixedStep;
    // Stands before the sequence check because the tutorial countdown must also run when no repair
    // is under way.
    CheckTutorial();
    if (!_SquenceData) return;
    const double remaining = SequenceTimer::instance->GetTimerCount(SequenceType::SHIP_FIX, _SquenceData->id);
    // Progress is refreshed at most once per 0.3 s of fixed time, and not at all once the timer
    // has run down.
    if (remaining <= 0 || m_FixedTime - LastUpdateFixingShipTime < 0.3f) return;
    LastUpdateFixingShipTime = m_FixedTime;
    RefreshFixingProgress(remaining);
}

// A countdown that fires once: the step that brings the time to 0 or below makes the check, and
// later steps return at the first line. If no ship is waiting at that step, the tutorial is not
// triggered.
void Factory_Repair::CheckTutorial() {
    if (m_CheckTutorialTime <= 0) return;
    m_CheckTutorialTime -= engine::Time::kFixedStep;
    if (m_CheckTutorialTime > 0 || !SysPluginShip::HasShipWaitingForFix()) return;
    TutorialFlowMgr::Instance().CheckTriggerTutorial(kTutorialSection, false);
}

int Factory_Repair::GetHintParameter(int modulusIndex) {
    return SysPluginData::GetModulusValue(modulusIndex, 1);
}

void Factory_Repair::ShowRepairHint(Ref<Node> button) {
    constexpr TextId kHint{203170010};
    // The values fill the text by position, so their order and the repeated constants have to
    // match its placeholders.
    const std::string text =
        Format::Text(kHint, GetHintParameter(1258), GetHintParameter(1258), GetHintParameter(1258),
                     GetHintParameter(1259), GetHintParameter(1260), GetHintParameter(1260), GetHintParameter(1253));
    m_Hint->AddTxtContent({text});
    m_Hint->PlayOpenClose(true, button);
}
