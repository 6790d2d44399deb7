/*
 * Runs the window in which a technology, a station technology or a building is started, sped up or
 * cancelled. Each Pop method shows the window and hands it to a new controller, which registers
 * its callbacks, initialises and then takes the data. The window offers the shared parts for this:
 * requirement rows, buttons, the progress bar and the layout. Button taps come to the window first
 * and are relayed to the handlers that are set. While a queue is busy, its job is kept in
 * tempSeqData_, and RefreshSeqTime counts it down and reopens the window when it ends.
 */
#include "client/research/ResearchWindow.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/research/conditions/Condition_Module_Building.h"
#include "client/research/conditions/Condition_Module_Resource.h"
#include "client/research/conditions/Condition_Module_Tech.h"
#include "client/research/window/ResearchButtonModule.h"
#include "client/research/window/ResearchController_BuildSpaceBase.h"
#include "client/research/window/ResearchController_HomeBuilding.h"
#include "client/research/window/ResearchController_StationTech.h"
#include "client/research/window/ResearchController_Tech.h"
#include "client/research/window/UIProcess.h"
#include "client/research/window/UI_Research_Tech_Mod.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(ResearchWindow);

namespace {

using Button = ResearchButtonModule::ButtonType;

constexpr TextId kTitle{208070003};
constexpr TextId kRequirements{269};
constexpr TextId kQueueBusy{274};
constexpr TextId kQueueBusyFor{203030007};
constexpr TextId kRunning{203030001};
constexpr TextId kAtTopLevel{203000004};
constexpr TextId kCancelTitle{102003001};
constexpr TextId kCancelQuestion{102003002};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr float kRelayoutDelay = 0.2f;

/// A tap on one of the window's buttons plays its sound and goes to the controller's handler, if one is set.
void Relay(const Action<>& handler, int sound) {
    if (!handler) return;
    SoundMgr::SoundPlay(sound);
    handler();
}

// The cancel action of the table of levels. It looks the window up again when it runs instead of
// holding on to it, so a window that has gone by then is simply not shown.
void ShowResearchWindowAfterTable() {
    SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    if (PopWindowManager::instance && PopWindowManager::instance->researchWindow)
        PopWindowManager::instance->researchWindow->Show();
}

}  // namespace

// Looks up the children that methods such as ShowRequirements and ShowButton use unchecked, so it
// has to run before any Pop method. It leaves the window hidden.
void ResearchWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &ResearchWindow::ClickCloseBtn_});

    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("Content/TitleBg01");
    title->SetActive(true);
    title->SetUp(Format::GetTextData(kTitle), nullptr, {this, &ResearchWindow::Close});

    infoRootObj_ = Child("Content/Table_New/InfoRootObj");
    conditionRootObj_ = Child("Content/Table_New/ConditionRootObj");
    conditionTitleLabel_ = Child<ui::Label>("Content/Table_New/ConditionRootObj/TitleLabel");
    conditionTitleLabel_->SetText(Format::GetTextData(kRequirements));
    decoTopSprite_ = Child<ui::Sprite>("Content/Table_New/ConditionRootObj/TopDeco");
    table_ = Child<ui::Table>("Content/Table_New");
    table_->SetActive(true);
    conditionModuleScrollView_ =
        Child<SimpleScrollView>("Content/Table_New/ConditionRootObj/ConditionModuleScrollView");
    conditionModuleScrollView_->SetUp();
    maxLevelLabel_ = Child<ui::Label>("Content/Table_New/ConditionRootObj/MAXLV");

    researchBtnModule_ = Child<ResearchButtonModule>("Content/Table_New/ConditionRootObj/ResearchButtonModule");
    researchBtnModule_->SetUp();
    // The buttons are bound to the window's own methods once, here. Those read the current handler
    // at each tap, so a new controller can take over without binding the buttons again.
    const std::pair<Button, Action<>> clicks[] = {
        {Button::Quick, {this, &ResearchWindow::ClickQuickBtn_}},
        {Button::QuickLock, {this, &ResearchWindow::ClickQuickLockBtn_}},
        {Button::Normal, {this, &ResearchWindow::ClickNormalBtn_}},
        {Button::NormalLock, {this, &ResearchWindow::ClickNormalLockBtn_}},
        {Button::Cancel, {this, &ResearchWindow::ClickCancelBtn_}},
        {Button::Speed, {this, &ResearchWindow::ClickSpeedBtn_}},
        {Button::Free, {this, &ResearchWindow::ClickFreeBtn_}},
        {Button::Build, {this, &ResearchWindow::ClickBuildBtn_}},
    };
    for (const auto& [type, click] : clicks) researchBtnModule_->RegisterButtonCallback(type, click);
    // Paired with the removal in OnDestroyed, which has to name the same object and method.
    SysPluginResource::Instance()->RegistResourceChangeNotify(
        {researchBtnModule_, &ResearchButtonModule::UpdateImmediatelyDoneBtn});

    uiProcess_ = Child<UIProcess>("Content/Table_New/ConditionRootObj/UIProcess");
    uiProcess_->SetUp();
    uiProcess_->RegisterOnPerMillSec(nullptr);
    uiProcess_->RegisterOnTimeComplete({this, &ResearchWindow::ResearchTimeComplete_});
    // Touches the scroll view, the requirements title and the decoration as well as the bar, so it
    // can run only after all of them have been found.
    EnableResearchProcess(false);

    ui::Listen(Child("Content/Table_New/InfoRootObj/Tech_Mod/BtnInfo/BtnInfo")).click = {
        this, &ResearchWindow::ShowTechInfoWindow};
    InfoObjsSetUp_();
    SetActive(false);
}

void ResearchWindow::InfoObjsSetUp_() {
    TechInfoModule = Child<UI_Research_Tech_Mod>("Content/Table_New/InfoRootObj/Tech_Mod");
    TechInfoModule->SetUp();
}

// The module is null when SetUp never ran, and the plugin may already be gone at shutdown; either
// way there is nothing to unregister.
void ResearchWindow::OnDestroyed() {
    if (researchBtnModule_ && SysPlugin::instance)
        SysPluginResource::Instance()->RemoveResourceChangeNotify(
            {researchBtnModule_, &ResearchButtonModule::UpdateImmediatelyDoneBtn});
}

// First half of an opening. The window is made active before the controller fills it, and
// EndOpening plays the animation only once the content is in place.
void ResearchWindow::BeginOpening() {
    // Opened again on its queue's timer, it stays under what was opened over it.
    FlowMgr::RefreshDepthOnShow(GetNode());
    SetActive(true);
}

void ResearchWindow::EndOpening() {
    PlayTweenWindow();
}

void ResearchWindow::ShowRequirements(bool shown) {
    conditionRootObj_->SetActive(shown);
}

// The callbacks are registered before SetData, so they are in place when the data arrives. The
// local pointer gives up its share of the controller on return, so the controller lives on only
// through shares held elsewhere.
void ResearchWindow::PopTechResearch(int techID) {
    BeginOpening();
    ShowRequirements(true);
    const auto controller = MakeShared<ResearchController_Tech>(Ref<ResearchWindow>(this));
    controller->RegisterCallbacks();
    controller->Init();
    controller->SetData(techID);
    EndOpening();
}

void ResearchWindow::PopTalentResearch(int techID) {
    BeginOpening();
    ShowRequirements(true);
    const auto controller = MakeShared<ResearchController_StationTech>(Ref<ResearchWindow>(this));
    controller->RegisterCallbacks();
    controller->Init();
    controller->SetData(techID);
    // Measured after SetData, so panels that the data brought in count towards the greatest depth.
    controller->SetDepth(Format::GetMaxPanelDepth(GetNode()));
    EndOpening();
}

void ResearchWindow::PopHomeBuildResearch(int buildID, int area, int slotIndex) {
    BeginOpening();
    // A home building opens without the requirements section, unlike the other kinds.
    ShowRequirements(false);
    const auto controller = MakeShared<ResearchController_HomeBuilding>(Ref<ResearchWindow>(this));
    controller->RegisterCallbacks();
    controller->Init();
    controller->SetData(buildID, area, slotIndex);
    EndOpening();
}

void ResearchWindow::PopBuildSpaceBase(const UserMapInfo& coord, const ObjectData& objData,
                                       const DrawingData& drawData) {
    BeginOpening();
    ShowRequirements(true);
    const auto controller = MakeShared<ResearchController_BuildSpaceBase>(Ref<ResearchWindow>(this));
    controller->RegisterCallbacks();
    controller->Init();
    controller->SetData(coord, objData, drawData);
    EndOpening();
}

void ResearchWindow::ShowButton(int type) {
    researchBtnModule_->ShowButton(static_cast<Button>(type));
}

void ResearchWindow::SetQuickButtonCost(int credits) {
    researchBtnModule_->SetQuickButtonCost(credits);
}

void ResearchWindow::SetNormalButtonTime(int seconds) {
    researchBtnModule_->SetNormalButtonTime(seconds);
}

// Gives null when SetUp has not run yet, so a caller can ask early.
Ref<Node> ResearchWindow::GetButtonObject(int type) const {
    return researchBtnModule_ ? researchBtnModule_->GetButtonObject(static_cast<Button>(type)) : nullptr;
}

// The clone starts under the window itself; the caller moves it into the list with AddCondition.
Ref<Node> ResearchWindow::GenerateConditionModule_Empty() {
    const Ref<Node> row = conditionModule->Clone(GetNode());
    row->SetActive(true);
    return row;
}

void ResearchWindow::AddCondition(const Ref<Node>& row) {
    conditionModuleScrollView_->AddItem(row);
}

void ResearchWindow::ClearConditions() {
    conditionModuleScrollView_->ClearAllItem();
}

void ResearchWindow::LayOutConditions() {
    conditionModuleScrollView_->TableReposition();
    conditionModuleScrollView_->ScrollViewReposition();
}

// Rebuilds the requirement rows for one technology in a fixed order: a busy queue, buildings,
// earlier technologies, then resource costs. It also sets techID_, which
// RefreshButtonStatus_TechSelf, RefreshSeqTime and ShowTechInfoWindow rely on later.
void ResearchWindow::GenerateConditionModules_Tech(const TechData& data, SequenceType::Type queueType,
                                                   Action<int> onTechGo) {
    PopSpeedup::NeedTypeArray.clear();
    PopSpeedup::NeedValueArray.clear();
    techID_ = data.m_ID;
    ClearConditions();
    // RefreshButtonStatus_Tech reads these rows to find a shortage, so the rows of the previous
    // technology must not stay in it, even when the top level ends the method early.
    conditionModuleResArray_.clear();

    maxLevelLabel_->SetActive(false);
    if (TechnologyManager::Instance().CheckMaxLV(data.m_Group)) {
        maxLevelLabel_->SetText(Format::GetTextData(kAtTopLevel));
        maxLevelLabel_->SetActive(true);
        return;
    }

    tempSeqData_ = SysPluginSequence::GetSequenceData(queueType);
    // Stays null when the queue is free, and RefreshSeqTime then has nothing to count down.
    seqCondtionMod_ = nullptr;
    if (tempSeqData_) {
        tempSeqType_ = queueType;
        const Ref<Node> row = GenerateConditionModule_Empty();
        // The template already carries a plain Condition_Module, so this row only fetches it,
        // while the rows below add a component of their own kind.
        seqCondtionMod_ = row->GetComponent<Condition_Module>();
        seqCondtionMod_->Init();
        seqCondtionMod_->SetStatusUnPass();
        seqCondtionMod_->SetIcon("icon_con_tech01");
        // The zero time is a placeholder until RefreshSeqTime writes the remaining time over it.
        seqCondtionMod_->SetConditionName(Format::Text(kQueueBusy, Format::SecondsFormat_WithString(0)));
        seqCondtionMod_->OnClickGotoCallback = {this, &ResearchWindow::ClickGotoOtherTech_};
        AddCondition(row);
    }

    for (const int building : data.m_FrontBuildID) {
        // A zero id is an empty slot, here and in the loops below.
        if (building == 0) continue;
        const Ref<Node> row = GenerateConditionModule_Empty();
        AddCondition(row);
        row->AddComponent<Condition_Module_Building>()->SetBuildingID(building);
    }
    for (const int tech : data.m_FrontTechID) {
        if (tech == 0) continue;
        const Ref<Node> row = GenerateConditionModule_Empty();
        AddCondition(row);
        const Ref<Condition_Module_Tech> condition = row->AddComponent<Condition_Module_Tech>();
        condition->RegisterOnClickGoBtn(onTechGo);
        condition->SetTechID(tech);
    }

    PopSpeedup::NeedTypeArray.clear();
    // Both lists start as zeros with one slot for each cost type of the row, and GetTechResource
    // fills them in.
    std::vector<int> types(data.m_TechCostType.size());
    std::vector<int> values(data.m_TechCostType.size());
    SysPluginTech::GetTechResource(data.m_ID, types, values);
    // Keeps the same indices as types, with null where there is no cost: types {1, 0, 3} leave a
    // row, a null and a row. Readers have to check for the null.
    conditionModuleResArray_.assign(types.size(), nullptr);
    for (int index = 0; index < engine::Count(types); ++index) {
        if (types.at(index) == 0) continue;
        const Ref<Node> row = GenerateConditionModule_Empty();
        AddCondition(row);
        const Ref<Condition_Module_Resource> cost = row->AddComponent<Condition_Module_Resource>();
        // Lets the buttons be chosen again from the amounts held at that time, without building
        // the rows anew.
        cost->RegisterClosePopSpeedup({this, &ResearchWindow::RefreshButtonStatus_TechSelf});
        cost->SetResourceType(types.at(index), values.at(index));
        conditionModuleResArray_.at(index) = cost;
    }
    LayOutConditions();
}

// Shows the bar only while this very technology is in its queue; another job there leaves the
// requirements up.
void ResearchWindow::RefeshShowResearching(const TechData& data) {
    const SequenceType::Type queue = TechnologyManager::GetSeqTypeByTechData(data);
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceDataByID(queue, data.m_ID);
    if (!job) return EnableResearchProcess(false);
    EnableResearchProcess(true);
    // The time of the job is its end, so the difference is what remains: an end of 5000 at time
    // 4940 gives 60 seconds.
    uiProcess_->PopUp(queue, job->id, static_cast<int>(job->time) - SysPlugin::CurrentTime(), job->total_time);
    uiProcess_->SetProcessLabel(
        Format::Fill("{0} {1}", SysPlugin::Sys_GetTextData(data.m_NameID), Format::GetTextData(kRunning)));
}

// The bar and the requirements take turns in the same section, so exactly one of them is switched
// on. The section itself is left alone.
void ResearchWindow::EnableResearchProcess(bool enable) {
    uiProcess_->SetActive(enable);
    conditionModuleScrollView_->SetActive(!enable);
    conditionTitleLabel_->SetActive(!enable);
    decoTopSprite_->SetActive(!enable);
}

// Lays the table out at once and again after a short delay, so parts whose size changes in between
// are placed correctly by the second pass.
void ResearchWindow::CalculateAnchor(bool infoShown, bool requirementsShown) {
    infoRootObj_->SetActive(infoShown);
    conditionRootObj_->SetActive(requirementsShown);
    table_->Reposition();
    Start(Relayout());
}

Task ResearchWindow::Relayout() {
    co_await Wait::Seconds(kRelayoutDelay);
    table_->Reposition();
}

// Picks the buttons from the state of the technology. Both sides are hidden first, because the
// branches only ever show buttons and would otherwise leave the previous choice visible.
void ResearchWindow::RefreshButtonStatus_Tech(const TechData& data) {
    TechnologyManager& manager = TechnologyManager::Instance();
    researchBtnModule_->HideLeftButtons_();
    researchBtnModule_->HideRightButtons_();
    const SequenceType::Type queue = TechnologyManager::GetSeqTypeByTechData(data);
    const bool atTop = manager.CheckMaxLV(data.m_Group);
    const int held = manager.SelfLevelByGroup(data.m_Group);

    // At the top level the section stays, since it holds the label that says so, but no button is
    // shown.
    if (atTop && queue == SequenceType::TECH) return CalculateAnchor(true, true);
    // A station technology is judged by the level on show: holding level 3, the window for level 2
    // or 3 loses its requirements and buttons, while level 4 goes on.
    if (held >= data.m_LV && queue == SequenceType::STATION_TECH) return CalculateAnchor(true, false);
    // Both queues are searched by id, so a running job offers cancel and speed-up whichever queue
    // it is in.
    if (SysPluginSequence::GetSequenceDataByID(SequenceType::TECH, data.m_ID) ||
        SysPluginSequence::GetSequenceDataByID(SequenceType::STATION_TECH, data.m_ID)) {
        CalculateAnchor(true, true);
        ShowButton(Button::Cancel);
        return ShowButton(Button::Speed);
    }

    const bool canStart = TechnologyManager::CheckPreparation(data.m_ID);
    const bool queueBusy = TechnologyManager::isResearching(queue);
    CalculateAnchor(true, true);
    if (!queueBusy && canStart) {
        SetQuickButtonCost(SysPluginTech::GetTechResearchSpeedDoneCost(data.m_ID));
        bool short_ = false;
        for (const Ref<Condition_Module_Resource>& cost : conditionModuleResArray_) {
            // Only a need above the stock counts: needing 500 with 300 held is short, needing 500
            // with 500 held is not. One shortage is enough to settle it.
            if (cost && cost->GetCurrNeedValue() > cost->GetCurrHaveValue()) {
                short_ = true;
                break;
            }
        }
        // With a shortage the quick button stays open while the normal start is locked.
        if (short_) {
            ShowButton(Button::Quick);
            ShowButton(Button::NormalLock);
        } else if (SysPluginTech::IsTechFree(data.m_ID) && queue == SequenceType::TECH) {
            ShowButton(Button::QuickLock);
            // Returns early, so the free start does not set a research time on the normal button.
            return ShowButton(Button::Free);
        } else {
            ShowButton(Button::Quick);
            ShowButton(Button::Normal);
        }
    } else {
        // A busy queue or a failed preparation check locks both ways to start, yet the cost and
        // the time are still filled in.
        ShowButton(Button::QuickLock);
        SetQuickButtonCost(SysPluginTech::GetTechResearchSpeedDoneCost(data.m_ID));
        ShowButton(Button::NormalLock);
    }
    SetNormalButtonTime(SysPluginTech::GetTechResearchTime(data.m_ID));
}

// Runs the button choice again for the technology on show. A techID_ of 0 means that none has been
// set yet.
void ResearchWindow::RefreshButtonStatus_TechSelf() {
    PopSpeedup::NeedTypeArray.clear();
    PopSpeedup::NeedValueArray.clear();
    if (techID_ == 0) return;
    if (const Maybe<TechData> data = SysPluginTech::GetTechDataByID(techID_)) RefreshButtonStatus_Tech(*data);
}

void ResearchWindow::RefreshSeqTime() {
    if (!tempSeqData_ || !seqCondtionMod_) return;
    // The extra second makes the countdown end on time: with an end of 1000, time 990 shows 9,
    // time 999 shows 0, and time 1000 gives -1, which reopens the window.
    tempSeqSec_ = static_cast<int>(tempSeqData_->time) - SysPlugin::CurrentTime() - 1;
    if (tempSeqSec_ >= 0)
        return seqCondtionMod_->SetConditionName(
            Format::Text(kQueueBusyFor, Format::SecondsFormat_WithString(tempSeqSec_)));
    Reopen(techID_);
}

// Forgets the finished or abandoned job first, so the countdown cannot reopen the window again on
// old data. The id comes by value, so it survives this reset even when it was read from the job
// itself. Any queue type other than TECH opens as a station technology.
void ResearchWindow::Reopen(int techID) {
    tempSeqData_ = std::nullopt;
    tempSeqType_ == SequenceType::TECH ? PopTechResearch(techID) : PopTalentResearch(techID);
}

// Jumps to the technology that occupies the queue; both arguments of the click are ignored.
void ResearchWindow::ClickGotoOtherTech_(int, int) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (tempSeqData_) Reopen(tempSeqData_->id);
}

void ResearchWindow::HideAllInfoModule() {
    if (TechInfoModule) TechInfoModule->Hide();
}

void ResearchWindow::Show() {
    SetActive(true);
    // Hidden under the table of levels, it fell off the window stack; back over the tree, the back key closes it.
    PlayTweenWindow();
}

void ResearchWindow::ClickQuickBtn_() {
    Relay(OnClickQuickBtn_, SoundMgr::ConfirmBtnClick);
}

void ResearchWindow::ClickNormalBtn_() {
    Relay(OnClickNormalBtn_, SoundMgr::ConfirmBtnClick);
}

void ResearchWindow::ClickSpeedBtn_() {
    Relay(OnClickSpeedBtn_, SoundMgr::ConfirmBtnClick);
}

void ResearchWindow::ClickFreeBtn_() {
    Relay(OnClickFreeBtn_, SoundMgr::ConfirmBtnClick);
}

void ResearchWindow::ClickBuildBtn_() {
    Relay(OnClickBuildBtn_, SoundMgr::ConfirmBtnClick);
}

// A locked button still reaches its handler, which can respond to the tap; only the sound differs.
void ResearchWindow::ClickQuickLockBtn_() {
    Relay(OnClickQuickLockBtn_, SoundMgr::DarkGrayBtnClick);
}

void ResearchWindow::ClickNormalLockBtn_() {
    Relay(OnClickNormalLockBtn_, SoundMgr::DarkGrayBtnClick);
}

// Does not go through Relay, because the handler may run only after the player has confirmed.
// Without the window manager there is no way to ask, so nothing is cancelled.
void ResearchWindow::ClickCancelBtn_() {
    SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle), {Format::GetTextData(kCancelQuestion)},
        {this, &ResearchWindow::ConfirmCancel}, nullptr, Format::GetTextData(kYes), Format::GetTextData(kNo));
}

void ResearchWindow::ConfirmCancel() {
    OnClickCancelBtn_();
}

// The handler is optional and comes with the sound, while Close runs in either case. A tap on the
// background ends up here, but the close button of the title goes straight to Close and skips the
// handler.
void ResearchWindow::ClickCloseBtn_() {
    if (OnClickCloseBtn_) {
        SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
        OnClickCloseBtn_();
    }
    Close();
}

// Goes through the button's path, so a close from outside also runs the close handler.
void ResearchWindow::OnClose() {
    TweenWindow::OnClose();
    ClickCloseBtn_();
}

// Brings the technology tree up to date before hiding, if the tree is there.
void ResearchWindow::Close() {
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->ResearchingInit();
    SetActive(false);
}

void ResearchWindow::ResearchTimeComplete_() {
    OnResearchTimeComplete_();
}

// Swaps this window for the table of levels of its technology, and closing the table brings it
// back through ShowResearchWindowAfterTable. The empty description makes the table hide that line.
void ResearchWindow::ShowTechInfoWindow() {
    const Maybe<TechData> data = TechnologyManager::GetTechDataByID(techID_);
    if (!data || !PopWindowManager::instance || !PopWindowManager::instance->buffDetailInfoWindow) return;
    const Ref<BuffDetailInfoWindow> table = PopWindowManager::instance->buffDetailInfoWindow;
    // SetData reads this flag during PopUp, so setting it later would build the rows with the flag
    // of the previous opener.
    table->SetGuild(GuildManager::IsGuildTech(data));
    table->PopUp(data->m_Group, data->m_ID, SysPlugin::Sys_GetTextData(data->m_NameID), "");
    table->RegisterOnClickCancelBtn(&ShowResearchWindowAfterTable);
    // A group without buffs closes the table at once; this window then stays.
    if (table->IsActive()) SetActive(false);
}
