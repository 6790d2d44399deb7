/*
 * Runs the technology window: sets it up once, switches between the category menu and a category's
 * tree, keeps the running research's countdown in step, and hides itself while the speed-up pop-up
 * is open. Control comes in from taps and from the callbacks that Init registers with
 * TechnologyManager and SysPluginSequence, which OnDestroyed takes back. When a research ends or
 * is cancelled, the cells are redrawn through ShowCellState, which works from the group's status,
 * so the held technologies and the cell's own row must be current before it runs.
 */
#include "client/research/UI_Tech_Mgr.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/home/MyHome.h"
#include "client/research/ResearchWindow.h"
#include "client/research/tree/TechMenu_mgr.h"
#include "client/research/tree/Tech_Module.h"
#include "client/research/tree/UI_TechMaxLV_Page.h"
#include "client/research/tree/UI_Tech_Info_Page.h"
#include "client/research/tree/UI_Tech_Tree_Page.h"
#include "client/research/tree/UI_Tech_Window.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Checked.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Tech_Mgr);

namespace {

// The key under which GetModulusValue finds the number of tree slots, not the number itself.
constexpr int kTreeSlots = 241;
constexpr int kFirstTab = 101;
constexpr TextId kTitle{208010005};
constexpr TextId kResearchStarted{203030006};
constexpr std::string_view kSlotTemplate = "prefabs/Tech/Tech_Container";
// Filled with the id of the level to reach, so a target of 1204 is sent as "!uptech,1204".
constexpr std::string_view kLevelUpCommand = "!uptech,{0}";
constexpr int kChatWorld = 0;

}  // namespace

// The flag is set before any work, so a second call, from OnStarted or from whoever loaded the
// scene, returns at once and neither clones the slots nor registers the callbacks twice. instance
// is set before the pages' own Init calls, because the parts of the screen reach the window
// through it.
void UI_Tech_Mgr::Init() {
    if (m_Initialised) return;
    m_Initialised = true;
    top = Child<UI_TitleController>("Top_Panel/Top04");
    Tech_container_prefab = LoadPart(kSlotTemplate);
    instance = this;

    TechnologyManager& manager = TechnologyManager::Instance();
    manager.GetAllGroupID();
    manager.RefreshMyTech();

    // The slots are made once and shared by all pages of the tree. pos[0] is the place for group
    // position 1, and TechUIInit refuses positions beyond this count, so the table value limits
    // how far down a page can reach.
    const int slots = engine::ToInt(SysPluginData::GetModulusValue(kTreeSlots));
    for (int index = 0; index < slots; ++index) {
        const Ref<Node> slot = Tech_container_prefab->Clone(Tech_Tree_Page->TreeGrid->GetNode());
        PlaceUnder(slot, nullptr);
        slot->SetActive(true);
        pos.push_back(slot);
    }

    // The two results differ: a normal start closes the whole UI and shows a message, while a
    // quick research leaves the window open and updates its cell in place.
    manager.RegisterTechResearchcb({this, &UI_Tech_Mgr::CloseUI_Tech_Window});
    manager.RegisterQuickResearchcb({this, &UI_Tech_Mgr::CloseUI_Tech_WindowOnly});
    TechnologyManager::RegisterSeqCompleteNotifyResp();
    manager.RegisterUIseqcb({this, &UI_Tech_Mgr::UpgradeUIByID});
    SysPluginSequence::Instance()->RegistSeqChangeNotify({this, &UI_Tech_Mgr::SeqChangeNotifyResp});
    TechnologyManager::isTechPageOpen = true;

    Tech_Menu_Page->Init();
    Tech_Info_Page->Init();
    Tech_MaxLV_Page->Init();
    // This page may be left unset in the scene; the three pages above are used without a check.
    if (Tech_Window_Page) Tech_Window_Page->Init();
    ShowMenuPage();
    SetUpTabs();
    Tech_Menu_Page->SetMenu(initTechDataTab);
}

void UI_Tech_Mgr::OnStarted() {
    Init();
}

// Puts the window in its menu state: closing is possible, going back is not. The research bar and
// the progress counts are read again here, as both may have changed since the menu was last shown.
void UI_Tech_Mgr::ShowMenuPage() {
    top->RegisterOnClose({this, &UI_Tech_Mgr::CloseClick});
    top->RegisterOnBack(nullptr);
    top->SetBackButtonEnable(false);
    top->SetUp(false);
    ResearchingInit();
    Tech_Menu_Page->ReCountProgress();
    Tech_Menu_Page->SetActive(true);
    Tech_Tree_Page->SetActive(false);
    Tech_Info_Page->SetActive(false);
}

void UI_Tech_Mgr::SetUpTabs() {
    std::vector<std::string> titles;
    for (const int type : {kFirstTab, kFirstTab + 1}) {
        const Maybe<TechTypeData> data = SysPluginTech::GetTechTypeDataByID(type);
        // A category without a row still adds an empty title, so that titles and icons keep
        // matching by index.
        titles.push_back(data ? SysPlugin::Sys_GetTextData(data->m_NameID) : std::string());
    }
    const Ref<LeftTabController> tabs = Child<LeftTabController>("Tech_Tree_Page/Tab/TabLeft");
    tabs->RegisterOnClickPage({this, &UI_Tech_Mgr::OnClickTab_});
    tabs->SetUp(titles, {"Icon_Tab_Economy", "Icon_Tab_Military"}, initTechDataTab);
}

void UI_Tech_Mgr::OnClickTab_(int tabIndex, int) {
    Tech_Menu_Page->SetMenu(tabIndex);
    initTechDataTab = tabIndex;
}

// The tree page is made active before its cells are built. If the same category and page were
// built last, TechUIInit returns early and the cells appear as they were left.
void UI_Tech_Mgr::OpenTechUI(int gather, int page) {
    top->SetUp(false);
    top->SetTitleText(Format::GetTextData(kTitle));
    Tech_Menu_Page->SetActive(false);
    Tech_Tree_Page->SetActive(true);
    TechUIInit(gather, page);
}

// The timers and notices hold callbacks bound to this window, so they are taken back before it
// goes. SequenceTimer and SysPlugin may already be gone by then, which is why each is tested
// first; the last two removals are skipped without SysPlugin.
void UI_Tech_Mgr::OnDestroyed() {
    TechnologyManager::isTechPageOpen = false;
    if (SequenceTimer::instance) {
        for (const int64_t id : seqtimer_list) SequenceTimer::instance->RemoveTimer(SequenceType::TECH, id);
    }
    seqtimer_list.clear();
    TechnologyManager::Instance().UnregisterAllCallBack();
    if (!SysPlugin::instance) return;
    TechnologyManager::RemoveSeqCompleteNotifyResp();
    SysPluginSequence::Instance()->RemoveSeqChangeNotify({this, &UI_Tech_Mgr::SeqChangeNotifyResp});
}

void UI_Tech_Mgr::ResearchingInit() {
    TechnologyManager& manager = TechnologyManager::Instance();
    if (!manager.isResearching()) return Tech_Tree_Page->ToggleSpeedUpProgressBar(false);
    // Read after isResearching has said yes, since sqdata is dereferenced without a check.
    const SequenceData job = *manager.sqdata;
    // job.time is the moment of the end, so the time left is the difference: an end at 5000 with
    // the clock at 4400 starts a countdown of 600.
    SetTimer(static_cast<int>(job.time) - SysPlugin::CurrentTime(), job.id);
    Tech_Tree_Page->ToggleSpeedUpProgressBar(true);
    Tech_Tree_Page->CheclFunctionBtn();
    Tech_Tree_Page->SetSequenceType(job.id);
}

// maxtime is the time left, not the full length of the research. The id is noted on each call,
// even when it is already in the list or no timer service exists; the list serves just to remove
// timers later, so a repeated id means a repeated removal.
void UI_Tech_Mgr::SetTimer(int maxtime, int64_t id) {
    if (SequenceTimer::instance)
        SequenceTimer::instance->Add(static_cast<float>(maxtime), {this, &UI_Tech_Mgr::TechSequencePerMiliSec},
                                     {this, &UI_Tech_Mgr::TechSequenceComplete}, SequenceType::TECH, id);
    seqtimer_list.push_back(id);
    Tech_Tree_Page->ToggleSpeedUpProgressBar(true);
    Tech_Tree_Page->SetSequenceType(id);
    // The research may belong to a page that is not built, and then there is no cell to mark.
    if (const Ref<Tech_Module> cell = GetModuleByID(static_cast<int>(id))) cell->SetDeveloping();
}

// The tree page's bar is refreshed whichever page is built; the cell's bar needs its cell on the
// current page. The cell's bar is measured against the full research time from the table, so it
// keeps its scale when the countdown was started midway.
void UI_Tech_Mgr::TechSequencePerMiliSec(int64_t, int64_t id, float time) {
    if (Tech_Tree_Page) Tech_Tree_Page->RefreshSequence();
    const Ref<Tech_Module> cell = GetModuleByID(static_cast<int>(id));
    const Maybe<TechData> row = TechnologyManager::GetTechDataByID(static_cast<int>(id));
    if (cell && row) cell->SetProgressBar(time, static_cast<float>(row->m_ProTime));
}

// Chooses which level the tap is about. With level id 1203 held and 1204 next, the target is 1204;
// at the highest level, or with no next row, it stays 1203; a group not begun gives its first
// level. A target of 0 means no row was found, and the tap then opens nothing.
void UI_Tech_Mgr::techOnClick(Ref<Tech_Module> cell) {
    Taps::PlayConfirm();
    TechnologyManager& manager = TechnologyManager::Instance();
    const int group = cell->GetGroup();
    const Maybe<TechData> held = manager.SelfDataByGroup(group);
    int target = 0;
    if (held) {
        const Maybe<TechData> next = TechnologyManager::GetNextLevelData(held->m_ID);
        target = manager.CheckMaxLV(group) || !next ? held->m_ID : next->m_ID;
    } else if (const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(group)) {
        target = first->m_ID;
    }
    if (target == 0) return;

    // With system debug on and left Shift held, the tap sends the level-up command to chat instead
    // and leaves the window state untouched.
    if (LinkSystem::GetSystemDebug() && engine::Input::Held(engine::Key::LeftShift))
        return SyspluginChat::Chat_Send(kChatWorld, Format::Fill(kLevelUpCommand, target));
    if (PopWindowManager::instance && PopWindowManager::instance->researchWindow)
        PopWindowManager::instance->researchWindow->PopTechResearch(target);
    TechnologyManager::isTechWindowOpen = true;
    // Keeps the level the cell shows, which for a held technology can be one below the target just
    // opened.
    _currentWindowID = cell->TechID();
}

// The held technologies are read again even when the window is hidden; everything after the active
// check only concerns what is on screen. Callers that have hidden the window must show it first,
// as ResearchWindowFree does.
void UI_Tech_Mgr::UpgradeUIByID(int ID) {
    TechnologyManager& manager = TechnologyManager::Instance();
    manager.RefreshMyTech();
    if (!IsActiveInHierarchy()) return;
    Tech_Tree_Page->ToggleSpeedUpProgressBar(false);
    const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(TechnologyManager::GetGroupByID(ID));
    if (!first) return;
    if (Tech_Menu_Page->IsActiveInHierarchy()) Tech_Menu_Page->ReCountProgress();
    if (SequenceTimer::instance) SequenceTimer::instance->RemoveTimer(SequenceType::TECH, ID);

    // A cell still shows the level before the one just finished. If 1204 ends in a group that
    // starts at 1201, the search is for 1203; if 1201 itself ends, the cell already carries 1201.
    // This counts on the ids within a group running in sequence.
    const Ref<Tech_Module> cell = GetModuleByID(ID == first->m_ID ? ID : ID - 1);
    const Maybe<TechData> row = TechnologyManager::GetTechDataByID(ID);
    if (!cell || !row) return;
    // The new row goes in before ShowCellState, because the status can depend on the level the
    // cell shows.
    cell->UISettingByData(*row);
    cell->CloseProgressBar();
    ShowCellState(cell);
    // The finished level can change the technologies listed behind it, so each of them is redrawn,
    // together with the ones listed in front of it. Zero entries are empty places in the table. A
    // missing row gives a value-initialised list, which adds nothing to redraw.
    for (const int back : row->m_BackTechID) {
        if (back == 0) continue;
        ShowCellState(back);
        const Maybe<TechData> backRow = TechnologyManager::GetTechDataByID(back);
        for (const int front : backRow ? backRow->m_FrontTechID : decltype(row->m_FrontTechID){}) {
            if (front != 0) ShowCellState(front);
        }
    }
}

// The research window's close reads the research again before the core has taken a cancelled one back, so the tree
// follows the queue itself.
void UI_Tech_Mgr::SeqChangeNotifyResp(int type, int) {
    // A change that leaves a research running, such as a new start, is ignored here, and so are
    // changes of other queues.
    if (type == SequenceType::TECH && !TechnologyManager::Instance().isResearching()) OnResearchCancelled();
}

// The order matters. Old timers and bars go first, because ResearchingInit may start a countdown
// and mark a cell as developing if a research is running after all; closing the bars afterwards
// would wipe that out. The cell states come last.
void UI_Tech_Mgr::OnResearchCancelled() {
    if (SequenceTimer::instance) {
        for (const int64_t id : seqtimer_list) SequenceTimer::instance->RemoveTimer(SequenceType::TECH, id);
    }
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) cell->CloseProgressBar();
    ResearchingInit();
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) ShowCellState(cell);
}

void UI_Tech_Mgr::ShowCellState(const Ref<Tech_Module>& cell) {
    const TechStatus status = CheckTechStatusByGroup(cell->GetGroup());
    cell->SetLayoutByStatus(status);
    cell->SetLineLightByStatus(status);
}

void UI_Tech_Mgr::ShowCellState(int techId) {
    if (const Ref<Tech_Module> cell = GetModuleByID(techId)) ShowCellState(cell);
}

// A refused request changes nothing on screen. After an accepted one the bars and timers go at
// once, but the cell layouts are not recomputed here: the queue may still report the research as
// running, so that is left to OnResearchCancelled.
bool UI_Tech_Mgr::CancelResearch(int ID) {
    if (!TechnologyManager::CancelTechResearch(ID)) return false;
    if (const Ref<Tech_Module> cell = GetModuleByID(ID)) cell->CloseProgressBar();
    Tech_Tree_Page->ToggleSpeedUpProgressBar(false);
    if (SequenceTimer::instance) SequenceTimer::instance->RemoveTimer(SequenceType::TECH, ID);
    if (MyHome::instance) MyHome::instance->RemoveHomeProgressBySeqID(ID);
    return true;
}

void UI_Tech_Mgr::SpeedResearch(int ID) {
    // The scene callback receives just the pop-up, so the id waits in this field until
    // OnSpeedUpShown reads it.
    m_SpeedID = ID;
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, {this, &UI_Tech_Mgr::OnSpeedUpShown});
}

// The window hides itself while the pop-up is up. Each callback registered here leads to a handler
// that shows the window again, so any further way out of the pop-up needs one too, or the window
// stays hidden.
void UI_Tech_Mgr::OnSpeedUpShown(Ref<PopSpeedup> popUp) {
    popUp->ShowNormalSpeedUpPage(SequenceType::TECH, m_SpeedID, true);
    popUp->SetCloseCallback({this, &UI_Tech_Mgr::ResearchWindowClose});
    popUp->SetItemUsedCallback({this, &UI_Tech_Mgr::ResearchWindowItemUsed});
    popUp->SetGemUsedSpeedUpCallback({this, &UI_Tech_Mgr::ResearchWindowGemUsed});
    popUp->SetFreeCallback({this, &UI_Tech_Mgr::ResearchWindowFree});
    popUp->SetBackCallback({this, &UI_Tech_Mgr::ResearchWindowClose});
    SetActive(false);
    OnSpeedResearchLoaded_();
}

void UI_Tech_Mgr::ResearchWindowClose() {
    SetActive(true);
    OnSpeedResearchClose_();
}

void UI_Tech_Mgr::ResearchWindowItemUsed() {
    SetActive(true);
    OnSpeedResearchItemUsed_();
}

void UI_Tech_Mgr::ResearchWindowGemUsed() {
    SetActive(true);
    OnSpeedResearchGemUsed_();
}

void UI_Tech_Mgr::ResearchWindowFree() {
    // The window must be active before UpgradeUIByID, which otherwise stops after reading the held
    // technologies and leaves the tree outdated.
    SetActive(true);
    UpgradeUIByID(TechnologyManager::ResearchingID);
    OnSpeedResearchFree_();
}

// Each slot holds one action, and registering replaces the former one; this empties all five.
void UI_Tech_Mgr::ClearSpeedResearchActions() {
    OnSpeedResearchLoaded_ = OnSpeedResearchItemUsed_ = OnSpeedResearchGemUsed_ = nullptr;
    OnSpeedResearchClose_ = OnSpeedResearchFree_ = nullptr;
}

void UI_Tech_Mgr::CloseUI_Tech_Window(int techID, int) {
    CloseClick();
    const Maybe<TechData> row = TechnologyManager::GetTechDataByID(techID);
    // If the id has no row, a default row stands in and the message is still shown.
    Msg::Show(Format::Text(kResearchStarted, SysPlugin::Sys_GetTextData(row.Or({}).m_NameID)));
}

void UI_Tech_Mgr::CloseClick() {
    FlowMgr::instance->CloseAllUI(true);
}

void UI_Tech_Mgr::OpenTechWindowByTechGroup(int group) {
    if (const Ref<Tech_Module> cell = GetModuleByGroup(group)) techOnClick(cell);
}

// Fills the table without showing its page, so call this before OpenInfoPage.
void UI_Tech_Mgr::OpenInfoTable(int group) {
    Tech_Info_Page->InitTableByGroup(group);
}

void UI_Tech_Mgr::OpenInfoPage() {
    Tech_Info_Page->SetActive(true);
    Tech_Info_Page->PlayTweenWindow();
}

// Tests the costs and requirements of the row given, so pass the level to be reached, not the one
// held.
bool UI_Tech_Mgr::CheckUpgradable(const TechData& data) {
    return TechnologyManager::ResourceCheck(data) && TechnologyManager::CheckPreparation(data.m_ID);
}
