/*
 * Shows what a building's next level brings and costs, and decides which action buttons appear.
 * ShowBuildingInfo saves its arguments and then runs SetLV, BuffInit, FrontCheck, BtnTimeSet and
 * ConditionInit; the order matters, as later steps override buttons and click handlers set by
 * earlier ones. OnEnabled replays the saved arguments. The core's prerequisite checks answer
 * through static callbacks, which reach the panel by its instance pointer and fill two lists of
 * unmet ids. Resource shortfalls go into PopSpeedup's static arrays, and leaving that pop-up
 * refreshes the cost rows in place.
 */
#include "client/home/panels/UI_Home_BuildingInfo.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/MyHome.h"
#include "client/home/slots/BuildingData.h"
#include "client/research/TechnologyManager.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/research/tree/Tech_Buff_Module.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/BuffRecords.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_Home_BuildingInfo);

namespace {

constexpr TextId kPanelTitle{193};
/// What the panel shows, and which buildings it reports missing, when it runs without the core bridge.
constexpr int kTestModeRow = 51;
constexpr int kTestModeMissing[] = {52, 103, 105, 1003};
constexpr TextId kMaxLevel{559};
constexpr TextId kCombatPower{203000003};
constexpr TextId kWorkInProgress{203160001};
constexpr TextId kSpeedUp{100004009};
constexpr TextId kCancel{100004002};
constexpr TextId kUpgrade{100004011};
constexpr TextId kBuild{202001007};
constexpr TextId kFinishNow{100004008};

constexpr Color kNameWhite = Color::Bytes(233, 255, 255);
constexpr Color kValueGreen = Color::Bytes(190, 227, 131);
constexpr Color kLitTitle = Color::Rgb(0xc6f68e);
constexpr Color kLitCost = Color::Rgb(0x79ffdb);
constexpr Color kLitResearch = Color::Rgb(0xb4efe7);

// For these two types the row shown is itself the target. For the others the target is the row
// after it.
bool IsBuildType(UI_Home_BuildingInfo::InfoType type) {
    using enum UI_Home_BuildingInfo::InfoType;
    return type == Build || type == Building;
}

// Work is under way for these two, so the panel shows progress and Cancel in place of the
// conditions.
bool IsRunningType(UI_Home_BuildingInfo::InfoType type) {
    using enum UI_Home_BuildingInfo::InfoType;
    return type == Building || type == Upgrading;
}

void ShowNode(const Ref<Node>& node, bool active) {
    // An empty ref is skipped, so callers can pass a node without testing it. The two helpers
    // below do the same for labels.
    if (node) node->SetActive(active);
}

void SetText(const Ref<ui::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetColor(const Ref<ui::Label>& label, Color color) {
    if (label) label->SetColor(color);
}

/// "#,0": whole numbers with grouped thousands.
std::string Grouped(int value) {
    return Format::ValueFormat(value);
}

}  // namespace

void UI_Home_BuildingInfo::OnCreated() {
    instance = this;
    // Without a core bridge the panel makes its own and turns on TestMode, which replaces the row
    // asked for and the list of missing buildings.
    if (!SysPlugin::instance) {
        TestMode = true;
        const Ref<SysPlugin> hub = AddComponent<SysPlugin>();
        hub->Init();
        hub->DataInit();
    }
    // The walk does not stop at the first panel, so the one nearest the root is what UIRoot holds
    // in the end.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        if (const Ref<ui::Panel> panel = node->GetComponent<ui::Panel>()) UIRoot = panel;
    }
    Done_btn = Child("Panel/Buttons/Done_btn");
    Done_Lockbtn = Child("Panel/Buttons/Done_Lockbtn");
    Research_btn = Child("Panel/Buttons/Research_btn");
    Research_Lockbtn = Child("Panel/Buttons/Research_Lockbtn");
    Speedup_btn = Child("Panel/Buttons/Speedup_btn");
    Cancel_btn = Child("Panel/Buttons/Cancel_btn");
    Free_btn = Child("Panel/Buttons/Free_btn");

    // The button shows its time in Upgrade_Time; a layout may give it a second one, tinted with the rest.
    Research_Time = engine::FindOptional<ui::Label>(GetNode(), "Panel/Buttons/Research_btn/Research_Time");
    CurrentLV = Child<ui::Label>("Panel/Level/Line/CurrentLV");
    NextLV = Child<ui::Label>("Panel/Level/Line/NextLV");
    LVArrow = Child("Panel/Level/Line/LVArrow");
    MaxObj = Child("Panel/Level/MaxObj");
    MaxLabel = Child<ui::Label>("Panel/Level/MaxObj/MaxLabel");
    Bot_Line = Child("Panel/Bot_Line");
    Con_Scroll = Child("Panel/Con_Scroll");
    Con_Scroll_Grid = Child<ui::Grid>("Panel/Con_Scroll/Grid");
    Con_Prefab = Child("Panel/Con_Prefab");
    Buff_Grid = Child<ui::Grid>("Panel/Buffs/Scroll/Grid");
    Buff_Prefab = Child("Panel/Buff_Prefab");
    FadeInPanel = Find("Panel");

    Process = Child("Panel/Process");
    ProcessTitleLabel = Child<ui::Label>("Panel/Process/ProcessTitleLabel");
    ProcessTimeLabel = Child<ui::Label>("Panel/Process/ProcessTimeLabel");
    ProcessBar = Child<ui::Sprite>("Panel/Process/ProcessBack/ProcessBar");

    TitleName = Child<ui::Label>("Panel/TitleName");
    Done_Cost = Child<ui::Label>("Panel/Buttons/Done_btn/Price/Done_Cost");
    Done_Title = Child<ui::Label>("Panel/Buttons/Done_btn/Done_Title");
    Upgrade_Time = Child<ui::Label>("Panel/Buttons/Research_btn/Time/Upgrade_Time");
    Upgrade_Title = Child<ui::Label>("Panel/Buttons/Research_btn/Upgrade_Title");
    Free_Title = Child<ui::Label>("Panel/Buttons/Free_btn/Free_Title");
    DoneLock_Cost = Child<ui::Label>("Panel/Buttons/Done_Lockbtn/Price/DoneLock_Cost");
    DoneLock_Title = Child<ui::Label>("Panel/Buttons/Done_Lockbtn/DoneLock_Title");
    UpgradeLock_Time = Child<ui::Label>("Panel/Buttons/Research_Lockbtn/Time/UpgradeLock_Time");
    UpgradeLock_Title = Child<ui::Label>("Panel/Buttons/Research_Lockbtn/UpgradeLock_Title");
    Speedup_Title = Child<ui::Label>("Panel/Buttons/Speedup_btn/Speedup_Title");
    Cancle_Title = Child<ui::Label>("Panel/Buttons/Cancel_btn/Cancle_Title");
    // The two templates stay hidden. AddBuffRow and AddCondition therefore have to switch each
    // copy on.
    ShowNode(Con_Prefab, false);
    ShowNode(Buff_Prefab, false);
}

void UI_Home_BuildingInfo::OnStarted() {
    // The finish-now price turns red or back as the credits change, so it follows the resource
    // notice as well as BtnTimeSet.
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &UI_Home_BuildingInfo::UpdateImmediatelyDoneBtn});
    isClose = false;
    // The flow places a loaded scene's root at its depth after creating it, so the depth is read once it has.
    if (UIRoot) UIRootDepth = UIRoot->Depth();
}

void UI_Home_BuildingInfo::OnDestroyed() {
    // Names the same object and method as OnStarted did, so that the notice no longer calls a
    // destroyed panel.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &UI_Home_BuildingInfo::UpdateImmediatelyDoneBtn});
    // Cleared only while it still points here, as a newer panel may have put itself there already.
    if (instance == this) instance = nullptr;
}

void UI_Home_BuildingInfo::OnEnabled() {
    FadeIn();
    DestroyAllCondition();
    DestroyAllBuff();
    // Builds the panel again from the last arguments. If none were saved, the empty row makes
    // ShowBuildingInfo return early, unless TestMode supplies its own.
    ShowBuildingInfo(SaveCurr_BuildTable, SaveCurr_BuildingTf, SaveCurr_Area, SaveCurr_Slot, SaveCurr_infotype);
}

void UI_Home_BuildingInfo::OnDisabled() {
    DestroyAllCondition();
    DestroyAllBuff();
}

void UI_Home_BuildingInfo::OnFrame() {
    // The timer text is refreshed frame by frame only while some work is being shown; None
    // switches this off.
    if (isNeedRefresh != NeedRefreshType::None) RefreshTime();
}

void UI_Home_BuildingInfo::FadeIn() {
    if (!FadeInPanel) return;
    if (const Ref<ui::Tweener> tween = FadeInPanel->GetComponent<ui::Tweener>()) {
        tween->Replay();
    }
}

void UI_Home_BuildingInfo::SetBuildingData(Ref<BuildingData> building) {
    SaveSelBuildingData = building;
}

int UI_Home_BuildingInfo::NextRowId() const {
    // Gives 0 when no row is shown; row 51 gives 52, which may or may not exist.
    return SaveCurr_BuildTable ? SaveCurr_BuildTable->m_ID + 1 : 0;
}

void UI_Home_BuildingInfo::ShowBuildingInfo(const Maybe<BuildData>& asked, Ref<Node> model, int area, int slot,
                                            InfoType infotype) {
    if (SaveSelBuildingData) SaveSelBuildingData->SelectHide();
    // This is a copy, which matters because OnEnabled passes the saved field itself as `asked` and
    // that field is written next.
    const Maybe<BuildData> row = TestMode ? SysPluginHome::GetBuildData(kTestModeRow) : asked;
    SaveCurr_BuildTable = row;
    SaveCurr_BuildingTf = model;
    SaveCurr_Area = area;
    SaveCurr_Slot = slot;
    SaveCurr_infotype = infotype;

    // Drops the ref to the old queue row, which ConditionInit is going to destroy, and stops the
    // timer until a step below asks for it.
    RefreshConModule = nullptr;
    isNeedRefresh = NeedRefreshType::None;
    if (!titleObj) titleObj = Find<UI_TitleController>("Top03");
    if (!row) return;

    m_Sent = false;
    SelArea = area;
    SelSlot = slot;
    if (titleObj) {
        titleObj->RegisterOnBack(nullptr);
        titleObj->RegisterOnClose({this, &UI_Home_BuildingInfo::OnClose});
        titleObj->SetUp(false);
        titleObj->SetTitleText(Format::GetTextData(kPanelTitle));
    }
    SetText(TitleName, Format::GetTextData(row->m_NameID));
    IsBuildFree = SysPluginHome::IsBuildFree(row->m_ID);
    // Slots count from 1 here, but this call takes one less: slot 3 is asked for as 2. FrontCheck
    // does the same.
    IsUpgradeFree = SysPluginHome::IsUpgradeFree(area, slot - 1);

    int target = row->m_ID + 1;
    if (!IsBuildType(infotype)) {
        if (MyHome::instance) MyHome::instance->AreaBuilding_Upgrade_SaveBuildID(target);
    } else {
        target = row->m_ID;
        BuildBuildID = row->m_ID;
        if (MyHome::instance) {
            MyHome::instance->AreaBuilding_Build_SaveBuildID(row->m_ID);
            // The preview building is made only when none is held, so showing the panel again does
            // not put a second one on the slot.
            if (!PreLoadBuilding) {
                PreLoadBuilding = MyHome::instance->ShowBuildingObj(SelArea, SelSlot, *row, PreLoadBase);
                ShowNode(PreLoadBase, false);
            }
        }
    }

    const Maybe<BuildData> next = SysPluginHome::GetBuildData(target);
    // The following id may belong to another building type. The method then ends before levels,
    // buffs and buttons are touched.
    if (next && next->m_BuildType != row->m_BuildType) return;
    // No following row means the top level. The row's own buffs are still listed, but there is
    // nothing left to start, so the buttons and the progress bar are hidden.
    if (!next) {
        SetLV(row, std::nullopt);
        BuffInit(std::nullopt, *row);
        for (const Ref<Node>& node :
             {Done_btn, Research_btn, Free_btn, Speedup_btn, Cancel_btn, Process, Done_Lockbtn, Research_Lockbtn}) {
            ShowNode(node, false);
        }
        return;
    }
    // A new building has no current level, so SetLV shows 0 and BuffInit has nothing to compare
    // with.
    const Maybe<BuildData> current = IsBuildType(infotype) ? Maybe<BuildData>{} : row;
    SetLV(current, next);
    BuffInit(current, *next);
    FrontCheck(*next, infotype);
    // FrontCheck calls RefreshTime for running work, after which the panel may be closed; it must
    // not be filled any further then.
    if (isClose) return;
    BtnTimeSet(*next, infotype);
    ConditionInit(*next, infotype);
    // Has to follow ConditionInit, because FrontCheck and the cost rows may have shown the lock
    // buttons. While this building's own work runs, neither belongs on the panel.
    if (isNeedRefresh == NeedRefreshType::ThisBuilding) {
        ShowNode(Done_Lockbtn, false);
        ShowNode(Research_Lockbtn, false);
    }
}

// With a next level the two labels read from and to, such as 0 and 1 for a new building. Without
// one, NextLV carries the current level and MaxObj stands beside it.
void UI_Home_BuildingInfo::SetLV(const Maybe<BuildData>& current, const Maybe<BuildData>& next) {
    if (!CurrentLV) return;
    if (next) {
        ShowNode(Bot_Line, true);
        ShowNode(MaxObj, false);
        CurrentLV->SetText(current ? engine::Concat(current->m_BuildLV) : "0");
        SetText(NextLV, engine::Concat(next->m_BuildLV));
        return;
    }
    if (NextLV) {
        Vec3 at = NextLV->GetNode()->LocalPosition();
        at.x -= 70;
        NextLV->GetNode()->SetLocalPosition(at);
    }
    CurrentLV->GetNode()->SetActive(false);
    ShowNode(LVArrow, false);
    ShowNode(MaxObj, true);
    ShowNode(Bot_Line, false);
    SetText(MaxLabel, Format::GetTextData(kMaxLevel));
    if (current) SetText(NextLV, engine::Concat(current->m_BuildLV));
}

Ref<Node> UI_Home_BuildingInfo::AddBuffRow() {
    const Ref<Node> row = ui::AddChild(Buff_Grid->GetNode(), Buff_Prefab);
    row->SetActive(true);
    return row;
}

// Lists the combat power first, then the milestone buffs, then the regular ones. `current` is
// empty for a new building and at the top level.
void UI_Home_BuildingInfo::BuffInit(const Maybe<BuildData>& current, const BuildData& next) {
    if (!Buff_Prefab || !Buff_Grid) return;
    DestroyAllBuff();
    // The grid is laid out 0.02 seconds after the rows are made. Each way out below calls this, so
    // that a list cut short is still put in order.
    const auto relay = [this] { CallAfter(0.02f, &UI_Home_BuildingInfo::RePosBuffGrid); };
    if (next.m_CombatPoint > 0) {
        const auto row = AddBuffRow()->GetComponent<Tech_Buff_Module>();
        row->SetBuffName(Format::GetTextData(kCombatPower));
        row->SetBuffText(Format::ValueFormat(next.m_CombatPoint));
        row->SetBuffNameolor(kNameWhite);
        row->SetImproveBuff();
    }
    relay();
    for (const int id : next.m_BuildBuffTypePlus) {
        // An id of 0 is an empty place in the row, not a buff.
        if (id == 0) continue;
        const auto row = AddBuffRow()->GetComponent<Tech_Buff_Module>();
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(id);
        if (!buff) return relay();
        row->SetBuffName(TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID));
        row->SetBuffText("");
        row->SetBuffNameolor(kNameWhite);
        row->SetNewBuff();
    }
    relay();
    // Without a current level the row is compared with itself, so none of its regular buffs is
    // marked as new or improved.
    const BuildData& base = current ? *current : next;
    for (size_t i = 0; i < next.m_BuildBuffType.size(); ++i) {
        const int id = next.m_BuildBuffType[i];
        if (id == 0) continue;
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(id);
        // An id without a buff row ends the list here; the rows made before it stay.
        if (!buff) return relay();
        // A buff with a first value of 0 is left out.
        if (buff->m_ResultTypeValue1 == 0) continue;
        const auto row = AddBuffRow()->GetComponent<Tech_Buff_Module>();
        row->SetBuffText(TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID));
        row->SetBuffName(Format::GetTextData(buff->m_NameID));
        row->SetBuffTextColor(kValueGreen);
        // The same place in both rows is compared, so the current row needs as many entries as the
        // next. From 0 to 310 is new, from 309 to 310 is improved, and 310 to 310 gets no mark.
        const int was = base.m_BuildBuffType.at(i);
        if (was == 0) {
            row->SetNewBuff();
        } else if (was != id) {
            row->SetImproveBuff();
        }
    }
    relay();
}

// Runs the prerequisite checks and sets the buttons from scratch. RefreshBuildCostInit calls it
// again later with the row and type stored here.
void UI_Home_BuildingInfo::FrontCheck(const BuildData& next, InfoType infotype) {
    nowBuildData = next;
    nowInfoType = infotype;
    // The core reports nothing for a check that passes, so a list from an earlier check must not survive it.
    unpassfront_build.clear();
    unpassfront_tech.clear();
    // The return values are not used. The callbacks fill the two lists, so they must have run by
    // the time these calls return.
    IsCanBuildByBuild(next.m_ID);
    IsCanBuildByTech(next.m_ID);

    // One unmet building or technology is enough for the gray look and for taking the click off
    // Research.
    if (!unpassfront_build.empty() || !unpassfront_tech.empty()) {
        SetDoneBtnGray();
        SetResearchBtnGray();
        ButtonDisable();
    } else {
        SetDoneBtnLight();
        SetResearchBtnLight();
        ButtonInit(infotype);
    }

    const bool running = IsRunningType(infotype);
    // The gray and light looks above have both hidden Process, and the gray one Cancel too, so
    // they are shown here, after them.
    if (running) {
        ShowNode(Cancel_btn, true);
        // Set before RefreshTime, so that the call already works on this building's timer.
        isNeedRefresh = NeedRefreshType::ThisBuilding;
        RefreshTime();
        if (isClose) return;
        ShowNode(Con_Scroll, false);
        ShowNode(Process, true);
        SetText(ProcessTitleLabel, Format::GetTextData(kWorkInProgress));
        SetText(Speedup_Title, Format::GetTextData(kSpeedUp));
        SetText(Cancle_Title, Format::GetTextData(kCancel));
    } else {
        // This building is idle but the first build queue is busy. The panel goes gray and the
        // choice of buttons below is skipped.
        if (CheckBuildSeq()) {
            SetDoneBtnGray();
            SetResearchBtnGray();
            ButtonDisable();
            return;
        }
        ShowNode(Speedup_btn, false);
        ShowNode(Cancel_btn, false);
        isNeedRefresh = NeedRefreshType::None;
        ShowNode(Con_Scroll, true);
        ShowNode(Process, false);
    }

    // Read again, because this method also runs after resources were bought, when the values from
    // ShowBuildingInfo may be out of date.
    IsBuildFree = SysPluginHome::IsBuildFree(next.m_ID);
    IsUpgradeFree = SysPluginHome::IsUpgradeFree(SaveCurr_Area, SaveCurr_Slot - 1);
    const bool free = IsBuildFree || IsUpgradeFree;
    const bool unmet = !unpassfront_build.empty();
    // Starts from both live buttons hidden and Done locked. Running work stops there; an unmet
    // building adds the Research lock; a free start shows Free with Done still locked; otherwise
    // Research and Done come back and the Done lock goes.
    ShowNode(Research_btn, false);
    ShowNode(Done_btn, false);
    ShowNode(Done_Lockbtn, true);
    if (running) {
        ShowNode(Free_btn, false);
        return;
    }
    ShowNode(Research_Lockbtn, unmet);
    ShowNode(Free_btn, free && !unmet);
    if (!free && !unmet) {
        ShowNode(Research_btn, true);
        ShowNode(Done_btn, true);
        ShowNode(Done_Lockbtn, false);
    }
}

// The live buttons and their locked twins get the same words and time, so switching between them
// later needs no new text.
void UI_Home_BuildingInfo::BtnTimeSet(const BuildData& next, InfoType infotype) {
    UpdateImmediatelyDoneBtn();
    const std::string& title = Format::GetTextData(IsBuildType(infotype) ? kBuild : kUpgrade);
    SetText(Upgrade_Title, title);
    SetText(Free_Title, title);
    SetText(Upgrade_Time, Format::SecondsFormat_WithString(next.m_BuildTime));
    SetText(UpgradeLock_Title, title);
    SetText(UpgradeLock_Time, Format::SecondsFormat_WithString(next.m_BuildTime));
}

void UI_Home_BuildingInfo::UpdateImmediatelyDoneBtn() {
    SetText(Done_Title, Format::GetTextData(kFinishNow));
    SetText(DoneLock_Title, Format::GetTextData(kFinishNow));
    const int price = SysPluginHome::Home_GetUpgradeDoneCost(SelArea, SelSlot);
    // Having exactly the price is enough: with a price of 100, 100 credits keep the normal colour
    // and 99 turn it red.
    const bool short_ = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) < price;
    const Color color = short_ ? Format::GetResRedColor() : Format::GetResTypeColor(ResourceType::CREDIT);
    // Both twins are painted, as either of them may be the one on screen.
    for (const Ref<ui::Label>& label : {Done_Cost, DoneLock_Cost}) {
        SetColor(label, color);
        SetText(label, Format::ValueFormat(price));
    }
}

// Condition rows

Ref<Condition_Module> UI_Home_BuildingInfo::AddCondition() {
    const Ref<Node> node = ui::AddChild(Con_Scroll_Grid->GetNode(), Con_Prefab);
    node->SetActive(true);
    const auto row = node->GetComponent<Condition_Module>();
    // The row is initialised before it is returned, so what callers set on it afterwards is not
    // reset.
    row->Init();
    return row;
}

// The rows appear in the order of these calls: queue, buildings, technologies, costs.
// BuildCostInit also has to be last because a shortfall replaces the lock handlers that a full
// queue has set.
void UI_Home_BuildingInfo::ConditionInit(const BuildData& next, InfoType infotype) {
    if (!Con_Prefab || !Con_Scroll_Grid) return;
    DestroyAllCondition();
    FrontBuildConInit(next, infotype);
    FrontTechConInit(next);
    BuildCostInit(next, infotype);
    CallAfter(0.02f, &UI_Home_BuildingInfo::RePositionConGrid);
}

void UI_Home_BuildingInfo::FrontBuildConInit(const BuildData& next, InfoType infotype) {
    RefreshSequenceData();
    // Matters only when work is to be started. For Building and Upgrading the queue may be full
    // because of this very building.
    if (IsBuildingQueueFull() && (infotype == InfoType::Build || infotype == InfoType::Upgrade)) {
        const Ref<Condition_Module> row = AddCondition();
        row->SetTechCondition(TechCondition::Build);
        row->SetStatusUnPass();
        row->SetIcon("res_icon_building");
        row->OnClickGotoCallback = {this, &UI_Home_BuildingInfo::GotoSequenceBuilding};
        // Mode and row are both set before RefreshTime, so that it runs for the new row at once
        // and not from the next frame on.
        isNeedRefresh = NeedRefreshType::OtherBuilding;
        RefreshConModule = row;
        RefreshTime();
        ui::Listen(Done_Lockbtn).click = {this, &UI_Home_BuildingInfo::ShowSeqFull};
        ui::Listener& lock = ui::Listen(Research_Lockbtn);
        // A handler that is already there stays. ButtonInit clears this one when the prerequisites
        // are met, and then the full queue is what a click reports.
        if (!lock.click) lock.click = {this, &UI_Home_BuildingInfo::ShowSeqFull};
    }
    const std::vector<int> missing = unpassfront_build;
    for (const int id : next.m_FrontBuildID) {
        if (id == 0) continue;
        const Maybe<BuildData> required = SysPluginHome::GetBuildData(id);
        // A required id without a row is logged and gets no condition, and the others are still
        // listed.
        if (!required) {
            Debuger::LogWarning(engine::Concat("[UI_Home_BuildingInfo] no building row ", id));
            continue;
        }
        const Ref<Condition_Module> row = AddCondition();
        row->SetTechCondition(TechCondition::Build);
        row->SetConditionName(
            Format::Text(LevelMarks::kNamedLevelMark, Format::GetTextData(required->m_NameID), required->m_BuildLV));
        // A met requirement offers no Go: only an unmet one has somewhere to lead.
        if (std::ranges::count(missing, id) > 0) {
            row->SetStatusUnPass();
        } else {
            row->SetStatusPass();
        }
        row->SetIcon("res_icon_building");
        row->m_BuildID = id;
        row->OnClickGotoCallback = {this, &UI_Home_BuildingInfo::GotoFrontBuilding};
    }
}

void UI_Home_BuildingInfo::FrontTechConInit(const BuildData& next) {
    for (const int id : next.m_FrontTechID) {
        if (id == 0) continue;
        const Maybe<TechData> tech = TechnologyManager::GetTechDataByID(id);
        // An unknown technology is passed over. The rows made here get no Go callback.
        if (!tech) continue;
        const Ref<Condition_Module> row = AddCondition();
        row->SetTechCondition(TechCondition::Tech);
        row->SetConditionName(Format::GetTextData(tech->m_NameID));
        if (std::ranges::count(unpassfront_tech, id) > 0) {
            row->SetStatusUnPass();
        } else {
            row->SetStatusPass();
        }
    }
}

// Fills a cost row and returns whether the resource is short. It serves new rows and rows being
// refreshed, so it sets icon, text, status and callback in both cases.
bool UI_Home_BuildingInfo::FillCostRow(const Ref<Condition_Module>& row, int type, int amount) {
    row->SetTechCondition(TechCondition::Resource);
    row->SetIcon(ResourceType::GetSpriteName(type));
    const int held = SysPluginResource::Instance()->GetResourceValue(type);
    // Holding exactly the amount passes.
    const bool short_ = held < amount;
    if (short_) {
        // Only the amount held takes the unmet colour: for 500 of 1,200 the 500 is marked, and
        // "/1,200" keeps the normal one. A met cost has one colour for both.
        row->SetConditionName(
            engine::Concat(unpass_color, Grouped(held), "[-]", pass_color, "/", Grouped(amount), "[-]"));
        row->SetStatusUnPass();
    } else {
        row->SetConditionName(engine::Concat(pass_color, Grouped(held), "/", Grouped(amount), "[-]"));
        row->SetStatusPass();
    }
    switch (type) {
        case ResourceType::HE3: row->OnClickGotoCallback = {this, &UI_Home_BuildingInfo::BtnClick_HE3}; break;
        case ResourceType::IRON: row->OnClickGotoCallback = {this, &UI_Home_BuildingInfo::BtnClick_IRON}; break;
        case ResourceType::GOLD: row->OnClickGotoCallback = {this, &UI_Home_BuildingInfo::BtnClick_GOLD}; break;
        case ResourceType::DARMATTER:
            row->OnClickGotoCallback = {this, &UI_Home_BuildingInfo::BtnClick_DARMATTER};
            break;
        default:
            Debuger::LogError(engine::Concat("m_UpCostType not found! ", type));
            // Cleared so that a row used before does not keep the handler of another resource.
            row->OnClickGotoCallback = nullptr;
    }
    return short_;
}

// Puts one handler on both lock buttons, so that they give the same reason for being locked.
void UI_Home_BuildingInfo::SetLockHandlers(void (UI_Home_BuildingInfo::*handler)()) {
    ui::Listen(Done_Lockbtn).click = {this, handler};
    ui::Listen(Research_Lockbtn).click = {this, handler};
}

void UI_Home_BuildingInfo::BuildCostInit(const BuildData& next, InfoType infotype) {
    nowBuildData = next;
    conditionModuleList.clear();
    // Has one place for each cost entry, with 0 for the empty ones, whereas conditionModuleList
    // holds just the rows made. Costs of 100, nothing and 50 give {100, 0, 50} and two rows.
    resNeedCost.assign(next.m_UpCostType.size(), 0);
    // These arrays are static and shared with the pop-up, so what an earlier building lacked must
    // be emptied out first.
    PopSpeedup::NeedTypeArray.clear();
    PopSpeedup::NeedValueArray.clear();
    bool short_ = false;
    for (size_t i = 0; i < next.m_UpCostType.size(); ++i) {
        const int type = next.m_UpCostType[i];
        const int amount = next.m_UpCostValue.at(i);
        if (type == 0 || amount == 0) continue;
        const Ref<Condition_Module> row = AddCondition();
        conditionModuleList.push_back(row);
        resNeedCost[i] = amount;
        if (!FillCostRow(row, type, amount)) continue;
        short_ = true;
        // A type is listed once, with the first amount met. That amount is the full cost, not the
        // part still lacking.
        if (std::ranges::count(PopSpeedup::NeedTypeArray, type) == 0) {
            PopSpeedup::NeedTypeArray.push_back(type);
            PopSpeedup::NeedValueArray.push_back(amount);
        }
    }
    // With enough of everything, the handlers and buttons set by the earlier steps stand.
    if (!short_) return;
    SetLockHandlers(&UI_Home_BuildingInfo::ShowNeedRSS);
    // A running upgrade keeps its buttons; the shortfall then changes nothing but the lock
    // handlers.
    if (infotype == InfoType::Upgrading) return;
    ShowNode(Research_Lockbtn, true);
    ShowNode(Research_btn, false);
    ShowNode(Free_btn, false);
}

// Runs when the resource pop-up is left. It refills the existing rows instead of making new ones,
// then works out the lock handlers again.
void UI_Home_BuildingInfo::RefreshBuildCostInit() {
    if (!nowBuildData || conditionModuleList.empty()) return;
    // A copy is needed, because FrontCheck writes nowBuildData while the loop is still reading the
    // row.
    const BuildData next = *nowBuildData;
    resNeedCost.assign(next.m_UpCostType.size(), 0);
    bool short_ = false;
    size_t paired = 0;
    for (size_t i = 0; i < next.m_UpCostType.size(); ++i) {
        const int type = next.m_UpCostType[i];
        if (type == 0) continue;
        if (paired >= conditionModuleList.size()) return;
        const Ref<Condition_Module> row = conditionModuleList[paired++];
        if (!row) return;
        resNeedCost[i] = next.m_UpCostValue.at(i);
        // FillCostRow stands to the left of the || so that it runs for the later rows too, once a
        // shortfall has been found.
        short_ = FillCostRow(row, type, resNeedCost[i]) || short_;
        FrontCheck(next, nowInfoType);
    }
    // Has to come after the loop, since FrontCheck sets the buttons afresh and would undo the
    // lock.
    if (short_) {
        SetLockHandlers(&UI_Home_BuildingInfo::ShowNeedRSS);
        ShowNode(Research_Lockbtn, true);
        ShowNode(Research_btn, false);
        ShowNode(Free_btn, false);
        return;
    }
    // The lock buttons give the first reason that applies: resources, then a missing building,
    // then work on this slot, and otherwise the hint of ShowExistFreeSpeedUp. SequenceData's index
    // is not used afterwards.
    int queue = 0;
    if (!unpassfront_build.empty()) {
        SetLockHandlers(&UI_Home_BuildingInfo::ShowNeedPreBuilding);
    } else if (SysPluginSequence::GetBuildSequenceData(SelArea, SelSlot, queue)) {
        SetLockHandlers(&UI_Home_BuildingInfo::ShowSeqFull);
    } else {
        SetLockHandlers(&UI_Home_BuildingInfo::ShowExistFreeSpeedUp);
    }
}

// Without the second queue the first one decides alone. With it, both must be busy for the queue
// to count as full.
bool UI_Home_BuildingInfo::IsBuildingQueueFull() const {
    const bool first = !!SysPluginSequence::GetSequenceData(SequenceType::BUILD);
    if (!SysPluginHome::IsSecondBuildQueueAlive()) return first;
    return first && SysPluginSequence::GetSequenceData(SequenceType::BUILD2);
}

Maybe<SequenceData> UI_Home_BuildingInfo::CheckBuildSeq() const {
    // Empty while the first queue is idle, which is what FrontCheck tests.
    return SysPluginSequence::GetSequenceData(SequenceType::BUILD);
}

bool UI_Home_BuildingInfo::ResourceCheck(const BuildData& row) const {
    // Stops at the first resource that is short. A row without costs passes.
    for (size_t i = 0; i < row.m_UpCostType.size(); ++i) {
        const int type = row.m_UpCostType[i];
        if (type != 0 && SysPluginResource::Instance()->GetResourceValue(type) < row.m_UpCostValue.at(i)) return false;
    }
    return true;
}

// Missing resources

void UI_Home_BuildingInfo::BtnClick_HE3(int, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The handlers here and below test how many cost entries the row has, empty ones included, as
    // resNeedCost has a place for each.
    if (!resNeedCost.empty()) OnClickAddResource(ResourceType::HE3, 0);
}

void UI_Home_BuildingInfo::BtnClick_IRON(int, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (resNeedCost.size() >= 2) OnClickAddResource(ResourceType::IRON, 0);
}

void UI_Home_BuildingInfo::BtnClick_GOLD(int, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (resNeedCost.size() >= 3) OnClickAddResource(ResourceType::GOLD, 0);
}

void UI_Home_BuildingInfo::BtnClick_DARMATTER(int, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (resNeedCost.size() >= 4) OnClickAddResource(ResourceType::DARMATTER, 0);
}

void UI_Home_BuildingInfo::OnClickAddResource(int resType, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The page can be filled only once the pop-up exists, so this waits for the callback, which
    // carries the resource type along.
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, resType](Ref<PopSpeedup> popUp) { OpenResourcePage(popUp, resType); }});
}

void UI_Home_BuildingInfo::OpenResourcePage(Ref<PopSpeedup> popUp, int resType) {
    const std::vector<int>& types = PopSpeedup::NeedTypeArray;
    // The tab is the type's place among the short ones: if IRON and GOLD are short, in that order,
    // GOLD opens tab 1.
    const int tab = static_cast<int>(std::ranges::find(types, resType) - types.begin());
    popUp->ShowResourceUsePage(types, PopSpeedup::NeedValueArray, tab, true);
    if (const Ref<UI_TitleController> title = popUp->GetNode()->FindInChildren<UI_TitleController>(true)) {
        title->SetTitleText(Format::GetResourceAddTitle(resType));
        // Closing by the title and going back both lead to the refresh, so the rows show the new
        // amounts whichever way the player leaves.
        title->RegisterOnAfterClose_({this, &UI_Home_BuildingInfo::RefreshBuildCostInit});
    }
    popUp->SetBackCallback({this, &UI_Home_BuildingInfo::RefreshBuildCostInit});
}

// Prerequisites

bool UI_Home_BuildingInfo::IsCanBuildByBuild(int rowId) {
    // Fills the list directly from the fixed ids, without asking the core.
    if (TestMode) {
        SetFrontBuildList(kTestModeMissing);
        return false;
    }
    return SysPluginHome::IsCanBuildByBuild(rowId, CoreCallback<&UI_Home_BuildingInfo::CheckFrontByBuild>);
}

bool UI_Home_BuildingInfo::IsCanBuildByTech(int rowId) {
    return SysPluginHome::IsCanBuildByTech(rowId, CoreCallback<&UI_Home_BuildingInfo::CheckFrontByTech>);
}

void UI_Home_BuildingInfo::CheckFrontByBuild(std::span<const int> missing) {
    // Static, as the core's callback carries no panel; the answer goes to the current instance.
    // With no panel it is dropped, and an empty list needs no action because FrontCheck has
    // cleared the old one.
    if (!missing.empty() && instance) instance->SetFrontBuildList(missing);
}

void UI_Home_BuildingInfo::CheckFrontByTech(std::span<const int> missing) {
    if (!missing.empty() && instance) instance->SetFrontTechList(missing);
}

// Button looks

void UI_Home_BuildingInfo::SetDoneBtnGray() {
    // Swaps the live buttons for their locks and hides what belongs to running work. FrontCheck
    // shows Process and Cancel again afterwards if work is under way.
    ShowNode(Done_btn, false);
    ShowNode(Done_Lockbtn, true);
    ShowNode(Research_btn, false);
    ShowNode(Free_btn, false);
    ShowNode(Research_Lockbtn, true);
    ShowNode(Speedup_btn, false);
    ShowNode(Cancel_btn, false);
    ShowNode(Process, false);
}

void UI_Home_BuildingInfo::SetResearchBtnGray() {
    if (Research_btn) {
        if (const auto sprite = Research_btn->GetComponent<ui::Sprite>()) sprite->SetSprite("button_gray");
    }
    // Research_Time may be empty, as not every layout has it; SetColor passes over it.
    for (const Ref<ui::Label>& label : {Upgrade_Title, Upgrade_Time, Research_Time}) SetColor(label, gray_label);
}

void UI_Home_BuildingInfo::SetDoneBtnLight() {
    // Done starts out locked in the light look too. FrontCheck swaps it for the live button once
    // it knows that the start is neither free nor blocked.
    ShowNode(Done_btn, false);
    ShowNode(Done_Lockbtn, true);
    ShowNode(Research_Lockbtn, false);
    ShowNode(Process, false);
    if (Done_btn) {
        if (const auto sprite = Done_btn->GetComponent<ui::Sprite>()) sprite->SetSprite("btn_green");
    }
    SetColor(Done_Title, kLitTitle);
    SetColor(Done_Cost, kLitCost);
}

void UI_Home_BuildingInfo::SetResearchBtnLight() {
    if (Research_btn) {
        if (const auto sprite = Research_btn->GetComponent<ui::Sprite>()) sprite->SetSprite("btn_blue");
    }
    for (const Ref<ui::Label>& label : {Upgrade_Title, Upgrade_Time, Research_Time}) SetColor(label, kLitResearch);
}

void UI_Home_BuildingInfo::ButtonInit(InfoType infotype) {
    if (!Research_btn) return;
    ui::Listen(Research_btn).click = {this, &UI_Home_BuildingInfo::Upgrade};
    ui::Listen(Speedup_btn).click = {this, &UI_Home_BuildingInfo::Speedup};
    ui::Listen(Cancel_btn).click = {this, &UI_Home_BuildingInfo::Cancel};
    // Finishing with credits is a different call for a new building than for an upgrade, while
    // Research and Free share Upgrade for both.
    if (IsBuildType(infotype)) {
        ui::Listen(Done_btn).click = {this, &UI_Home_BuildingInfo::CreditFinishBuild};
    } else {
        ui::Listen(Done_btn).click = {this, &UI_Home_BuildingInfo::CreditFinishUpgrade};
    }
    ui::Listen(Free_btn).click = {this, &UI_Home_BuildingInfo::Upgrade};
    ui::Listen(Done_Lockbtn).click = {this, &UI_Home_BuildingInfo::ShowExistFreeSpeedUp};
    // Left empty on purpose for the condition steps: FrontBuildConInit sets its own handler only
    // if it finds none.
    ui::Listen(Research_Lockbtn).click.Clear();
}

void UI_Home_BuildingInfo::ButtonDisable() {
    // Takes the click off Research only; the lock buttons get theirs from the condition steps.
    if (Research_btn) ui::Listen(Research_btn).click.Clear();
}

void UI_Home_BuildingInfo::RePositionConGrid() {
    // Called 0.02 seconds after the rows were made, so the grid is tested again here.
    if (Con_Scroll_Grid) Con_Scroll_Grid->Reposition();
}

void UI_Home_BuildingInfo::RePosBuffGrid() {
    if (Buff_Grid) Buff_Grid->Reposition();
}

void UI_Home_BuildingInfo::DestroyAllCondition() {
    if (Con_Scroll_Grid) {
        // The old rows go at once, before the caller adds new ones to the same grid, so the two
        // sets are never laid out together.
        for (const Ref<Node>& row : Con_Scroll_Grid->GetNode()->Children()) row->DestroyNow();
    }
    // Emptied along with the rows, so that RefreshBuildCostInit finds no destroyed row to fill and
    // returns.
    conditionModuleList.clear();
}

void UI_Home_BuildingInfo::DestroyAllBuff() {
    // BuffInit calls this before filling the grid, so showing the panel twice does not list the
    // buffs twice.
    if (!Buff_Grid) return;
    for (const Ref<Node>& row : Buff_Grid->GetNode()->Children()) row->DestroyNow();
}
