/*
 * Fetches the guild's stellar list from the core and lays it out as titled grids of cards, then
 * keeps the cards' countdowns running. Pop asks for the list, and StellarInfoCallBack answers by
 * starting two tasks side by side: InitList builds the cards, while QueryStellarInfoByKey requests
 * details of the occupied ones and hands over to RefreshStellarInfo. FillUnit puts each occupied
 * card into UpdateList, which Tick walks about once a second. ClearList stops the tasks and
 * empties the shared lists, so it has to come between one layout and the next. SetUp must have
 * found the parts before Pop uses them.
 */
#include "client/galaxy/stellar/GalaxyUIStellarList.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(GalaxyUIStellarList);

namespace {

constexpr TextId kTitle{208010002};
constexpr TextId kEmpty1{208031006};
constexpr TextId kEmpty2{208031007};
constexpr TextId kPosition{100001001};
// Indexed by a stellar's DataStatus, so the order matters. kOccupied and kQuiet are positions in
// this array as well.
constexpr TextId kStatusTexts[] = {TextId{208030004}, TextId{202002001}, TextId{208031005}, TextId{201020007}};
constexpr int kOccupied = 2;
constexpr int kQuiet = 1;
constexpr float kHintWidth = 550;
// The window's height with its list, and with only the two lines that say the guild holds no star.
constexpr float kListHeight = 560;
constexpr float kEmptyHeight = 280;

/// Which designer constant holds a stellar group's times.
int ModulusOf(int group) {
    // 0 stands for a group without a constant, which ReadModulusTime answers with zero times.
    switch (group) {
        case 5: return 586;
        case 7: return 581;
        case 8: return 582;
        case 9: return 583;
        case 10: return 584;
        default: return 0;
    }
}

// The elapsed share of a countdown, from the time still left: 900 left of 3600 gives 0.75, and 0
// left gives a full bar. A duration of 0, as for a group without a constant, gives an empty bar
// instead of a division by zero.
float Filled(int time, int duration) {
    return duration > 0 ? static_cast<float>(duration - time) / static_cast<float>(duration) : 0;
}

// The veil over the guild's star list while it is laid out, which the layout's end or the window's close ends, and no
// other part's.
TimeoutManager::Waits g_Laying;

}  // namespace

// The constant is a comma-separated text whose first part is skipped: "1,60,120,300" gives 60, 120
// and 300. Each part is read by itself, so a missing or unreadable one becomes 0 and leaves the
// others as they are.
GalaxyUIStellarList::ModulusTime GalaxyUIStellarList::ReadModulusTime(int group) {
    ModulusTime times;
    const int id = ModulusOf(group);
    if (id == 0) return times;
    const std::vector<std::string> parts = engine::Split(SysPluginData::GetModulusData(id), ',');
    const auto part = [&](size_t i) { return i < parts.size() ? engine::TryParse<int>(parts[i]).value_or(0) : 0; };
    times.frequenceTime = part(1);
    times.durativeTime = part(2);
    times.occupyTime = part(3);
    return times;
}

void GalaxyUIStellarList::OnCreated() {
    GetNode()->GetOrAddComponent<NumberToString>();
}

void GalaxyUIStellarList::SetUp() {
    TweenWindow::SetUp();
    // The parts are looked up on the first call only, while the title's texts and callbacks are
    // set again on each call.
    if (!m_Found) {
        m_Found = true;
        const Ref<Node> list = Child("Panel/Content/List");
        CloneType = list->Child("Clone/Type");
        CloneUnit = list->Child("Clone/Unit");
        CloneGrid = list->Child("Clone/Grid");
        CloneEmpty = list->Child("Clone/Empty");
        ScrollView = list->Child<ui::ScrollView>("Scrollview");
        Table = list->Child<ui::Table>("Scrollview/Table");
        m_Empty = Child("Panel/Content/Epmty");
    }
    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("Panel/Content/TitleBg01");
    title->SetUp();
    title->SetTitleText(Format::GetTextData(kTitle));
    title->SetDepth(Format::GetMaxPanelDepth(GetNode()));
    title->RegisterOnClickBackBtnCallback({});
    title->RegisterOnClickCloseBtnCallback({this, &GalaxyUIStellarList::OnClose});
    Child<ui::Label>("Panel/Content/Epmty/Label_1")->SetText(Format::GetTextData(kEmpty1));
    Child<ui::Label>("Panel/Content/Epmty/Label_2")->SetText(Format::GetTextData(kEmpty2));
}

void GalaxyUIStellarList::InitObjs() {
    m_Empty->SetActive(true);
    SysPluginGuild::QueryGuildStellar(CoreCallback<&GalaxyUIStellarList::StellarInfoCallBack>);
    ClearList();
}

void GalaxyUIStellarList::ClearList() {
    initIdx = 0;
    StellarListCount = 0;
    // Stopped before the maps are emptied: a layout still under way would otherwise wake up next
    // frame and go on with groups and nodes that are gone.
    StopAllTasks();
    if (Table) {
        // Walks from the last child down, so that removing one does not shift those still to be
        // visited.
        for (int i = Table->GetNode()->ChildCount() - 1; i >= 0; --i) Table->GetNode()->ChildAt(i)->DestroyNow();
    }
    UpdateList.clear();
    Sort_List.clear();
    MapGrid.clear();
    MapTitle.clear();
    MapModulusTime.clear();
    QueryInfo.clear();
}

// Opens in the short, empty form, since the number of stars is not known until StellarInfoCallBack
// runs. That callback then picks the height and hides the empty lines if there is something to
// list.
void GalaxyUIStellarList::Pop() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    GetNode()->SetActive(true);
    m_Empty->SetActive(true);
    WindowFit::SetHeight(Child<ui::Widget>("Panel/Content"), kEmptyHeight);
    // Keeps the half-built list out of sight; InitList sets the alpha back to 1 once the last card
    // stands.
    if (const Ref<ui::Element> panel = ScrollView->GetComponent<ui::Element>()) panel->SetAlpha(0.01f);
    ClearList();
    InitObjs();
    PlayTweenWindow();
}

// Static, so it finds the window through PopWindowManager. The answer may come after the window
// has been closed, and then the veil just started is ended again and nothing is built.
void GalaxyUIStellarList::StellarInfoCallBack() {
    g_Laying.Start(true);
    const Ref<GalaxyUIStellarList> window =
        PopWindowManager::instance ? PopWindowManager::instance->StellarListWindow : nullptr;
    if (!window || !window->IsActiveInHierarchy()) return g_Laying.End();
    window->StellarListCount = SysPluginGalaxy::GetGuildStellarListCount();
    window->ScrollView->GetNode()->SetActive(window->StellarListCount >= 1);
    if (window->StellarListCount >= 1) window->m_Empty->SetActive(false);
    WindowFit::SetHeight(window->Child<ui::Widget>("Panel/Content"),
                         window->StellarListCount >= 1 ? kListHeight : kEmptyHeight);
    window->Start(window->InitList());
    window->Start(window->QueryStellarInfoByKey());
}

// Builds one card per frame, and on its first stellar also the title and grid of a group. Titles
// and grids thus stand in the order the groups were met until the end, when the groups are sorted
// and their nodes moved to match. Position is kept in initIdx, which ClearList sets back to 0.
Task GalaxyUIStellarList::InitList() {
    while (initIdx < StellarListCount) {
        const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetGuildStellarInfoByIndex(initIdx);
        const Maybe<ObjectData> row = stellar ? SysPluginGalaxy::GetObjectData(stellar->DataId) : Maybe<ObjectData>{};
        // An entry without a record or a designer row is passed over without spending a frame, so
        // the list may hold fewer cards than StellarListCount.
        if (!stellar || !row) {
            ++initIdx;
            continue;
        }
        const int group = row->m_Group;
        if (!MapGrid.contains(group)) {
            Sort_List.emplace_back(stellar->DataId, group);
            const Ref<Node> title = CloneType->Clone(Table->GetNode());
            title->SetName(engine::Concat("title", group));
            title->SetActive(true);
            title->Child<ui::Label>("Label_Type")->SetText(SysPlugin::Sys_GetTextData(TextId{row->m_NameID}));
            MapTitle[group] = title;
            MapModulusTime[group] = ReadModulusTime(group);
            const Ref<Node> grid = CloneGrid->Clone(Table->GetNode());
            grid->SetName(engine::Concat("type_", group));
            grid->SetActive(true);
            MapGrid[group] = grid;
            Table->Reposition();
        }
        const Ref<Node> grid = MapGrid[group];
        const Ref<Node> unit = CloneUnit->Clone(grid);
        unit->SetActive(true);
        unit->SetName(engine::Concat(stellar->MapX, ",", stellar->MapY));
        FillUnit(unit, *stellar, *row);
        grid->GetComponent<ui::Grid>()->Reposition();
        ScrollView->ResetPosition();
        ++initIdx;
        co_await Wait::EndOfFrame();
    }
    // Orders the groups by number, highest first.
    std::stable_sort(Sort_List.begin(), Sort_List.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [group, grid] : MapGrid) {
        const Ref<ui::Grid> layout = grid->GetComponent<ui::Grid>();
        const int perLine = std::max(layout->perLine, 1);
        // Fills up a grid that has less than one full line: with 3 per line, a single card gets
        // two empty ones. A grid of 4 cards already exceeds the line length and gets none.
        for (int cards = grid->ChildCount(); cards < perLine; ++cards) {
            const Ref<Node> empty = CloneEmpty->Clone(grid);
            empty->SetName("emptyUnit");
            empty->SetActive(true);
        }
        layout->Reposition();
    }
    for (size_t k = 0; k < Sort_List.size(); ++k) {
        // Title and grid of a group take neighbouring places in the table. With groups 9, 7 and 5,
        // group 7 has k = 1, so its title goes to place 2 and its grid to place 3.
        const int group = Sort_List[k].second;
        MapTitle[group]->SetSiblingIndex(static_cast<int>(2 * k));
        MapGrid[group]->SetSiblingIndex(static_cast<int>(2 * k + 1));
    }
    Table->Reposition();
    ScrollView->ResetPosition();
    if (StellarListCount < 1) {
        m_Empty->SetActive(true);
        g_Laying.End();
        co_return;
    }
    m_Empty->SetActive(false);
    if (const Ref<ui::Element> panel = ScrollView->GetComponent<ui::Element>()) panel->SetAlpha(1);
    g_Laying.End();
}

void GalaxyUIStellarList::FillUnit(Ref<Node> unit, const StellarInfo& stellar, const ObjectData& row) {
    unit->Child<ui::Label>("Content/Variable/Label_Name")->SetText(SysPlugin::Sys_GetTextData(TextId{row.m_NameID}));
    // The label shows map coordinates divided by 10 with the remainder dropped, so 1234 reads 123.
    // The click below passes on the full coordinates.
    unit->Child<ui::Label>("Content/Variable/Label_Position")
        ->SetText("[u]" + Format::Text(kPosition, stellar.MapX / 10, stellar.MapY / 10));
    const Ref<Node> position = unit->Child("Content/Variable/Label_Position/Btn");
    const int id = stellar.MapId, x = stellar.MapX, y = stellar.MapY;
    ui::Listen(position).click = {this, [this, id, x, y] { OnClickUnitPos(id, x, y); }};
    if (SoundMgr::instance) SoundMgr::ButtonSoundPlay(position, SoundMgr::ConfirmBtnClick);

    const Ref<ui::Label> status = unit->Child<ui::Label>("Content/Variable/Label_Status");
    // Statuses past the known four show the quiet text.
    status->SetText(Format::GetTextData(stellar.DataStatus < std::size(kStatusTexts) ? kStatusTexts[stellar.DataStatus]
                                                                                     : kStatusTexts[kQuiet]));
    status->SetColor(Color::White());
    const Ref<ui::ProgressBar> bar = unit->Child<ui::ProgressBar>("Content/Variable/Progress");
    unit->Child<ui::Label>("Content/Variable/Progress/Label_Progress")->SetText("");
    if (stellar.DataStatus == kOccupied) {
        // InitList enters the group's times before it calls this, so the lookup finds them; a
        // group without a constant has an occupyTime of 0 and its bar stays empty.
        const int duration = MapModulusTime[row.m_Group].occupyTime;
        const int time = static_cast<int>(stellar.Occupy_time);
        unit->Child<ui::Sprite>("Content/Variable/Progress/Progress")
            ->SetColor(stellar.OccupyId == GuildManager::GetSelfGuildID() ? Color_My_Occupy : Color_Enemy_Occupy);
        bar->GetNode()->SetActive(true);
        bar->SetValue(Filled(time, duration));
        // The key is made the same way as in QueryStellarInfoByKey, which lets RefreshStellarInfo
        // match its answer to this card. NextStateStartTime starts at 0, unknown, until that
        // answer is in. The end is fixed now from the server clock, and Tick works out the time
        // left from it.
        UpdateList.push_back({SysPluginGalaxy::MakeStaticMapObjId(stellar.MapId, stellar.MapX, stellar.MapY), unit,
                              time, duration, stellar.OccupyId, 0,
                              SysPlugin::GetServerTime() + static_cast<uint32_t>(time)});
    } else {
        bar->GetNode()->SetActive(false);
    }

    const Ref<Node> buffs = unit->Child("Content/Variable/Buff");
    int line = 0;
    // Up to three buffs compete for two lines. One that has no data takes no line, so if the first
    // is missing the other two move up.
    for (const int variable : {2, 3, 4}) {
        if (line >= 2 || line >= buffs->ChildCount()) break;
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(row.m_Variable.at(variable));
        if (!buff) continue;
        if (const Ref<ui::Label> label = buffs->ChildAt(line)->GetComponent<ui::Label>()) {
            label->SetText(TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, TextId{buff->m_DescriptionID}));
        }
        ++line;
    }
    // Blanks the lines no buff has filled, which would otherwise keep the text of the cloned card.
    for (int rest = line; rest < std::min(2, buffs->ChildCount()); ++rest) {
        if (const Ref<ui::Label> label = buffs->ChildAt(rest)->GetComponent<ui::Label>()) label->SetText("");
    }
    unit->Child<ui::Sprite>("Content/Variable/SpriteIcon")->SetSprite(std::string(row.m_IconName));
    const Ref<Node> info = unit->Child("Content/Static/BtnInfo/BtnInfo");
    const int dataID = stellar.DataId;
    ui::Listen(info).click = {this, [this, info, dataID] { ClickHint(info, dataID); }};
}

// Spreads the requests over frames, one index at a time, and asks once per key. Only occupied
// stellars are asked about, as only their cards count down.
Task GalaxyUIStellarList::QueryStellarInfoByKey() {
    for (int i = 0; i < StellarListCount; ++i) {
        const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetGuildStellarInfoByIndex(i);
        if (stellar && stellar->DataStatus == kOccupied) {
            const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(stellar->MapId, stellar->MapX, stellar->MapY);
            if (std::find(QueryInfo.begin(), QueryInfo.end(), key) == QueryInfo.end()) {
                QueryInfo.push_back(key);
                SysPluginGalaxy::ReqQueryObjInfo(stellar->MapId, stellar->MapX, stellar->MapY, 0);
            }
        }
        co_await Wait::EndOfFrame();
    }
    // Starts after the last index. InitList needs at most a frame per index too, so the occupied
    // cards are in UpdateList by the time their answers are applied.
    Start(RefreshStellarInfo());
}

Task GalaxyUIStellarList::RefreshStellarInfo() {
    while (!QueryInfo.empty()) {
        co_await Wait::EndOfFrame();
        std::erase_if(QueryInfo, [this](int64_t key) {
            const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(key);
            // No answer yet: the key stays in QueryInfo and is looked up again next frame. The
            // task ends when the last key is gone or ClearList stops it.
            if (!stellar) return false;
            for (UnitDetail& entry : UpdateList) {
                if (entry.mapObjID == key) entry.NextStateStartTime = stellar->NextStateStartTime;
            }
            return true;
        });
    }
}

void GalaxyUIStellarList::OnFrame() {
    timer_f += Time::Delta();
    if (timer_f < 1) return;
    // Dropping the surplus makes the interval slightly longer than a second, but the countdown
    // does not drift, as Tick reads the server clock.
    timer_f = 0;
    Tick();
}

void GalaxyUIStellarList::Tick() {
    const uint32_t now = SysPlugin::GetServerTime();
    bool rebuild = false;
    // A finished entry leaves the list as it is walked, so the walk keeps its own place.
    for (size_t i = 0; i < UpdateList.size();) {
        UnitDetail& entry = UpdateList[i];
        // Both times are unsigned, so the comparison comes first. An end of 1000 gives 60 at 940
        // and 0 at 1005, where a bare subtraction would wrap to a huge number.
        entry.time = entry.ends > now ? static_cast<int>(entry.ends - now) : 0;
        if (entry.unit) {
            entry.unit->Child<ui::Label>("Content/Variable/Progress/Label_Progress")
                ->SetText(Format::SecondsFormat2(entry.time));
            entry.unit->Child<ui::ProgressBar>("Content/Variable/Progress")
                ->SetValue(Filled(entry.time, entry.timeDuration));
        }
        // The core's next state time can end an occupation before the countdown does. 0 means
        // unknown and must not count as a time already past.
        bool finished = entry.NextStateStartTime > 0 && entry.NextStateStartTime <= now;
        if (!finished) finished = entry.time <= 0;
        if (!finished) {
            ++i;
            continue;
        }
        // When another guild's occupation ends, the guild's holdings may have changed, so the list
        // is asked for anew. When the own guild's ends, the card only needs its bar hidden and the
        // quiet text, and its entry leaves the list.
        if (entry.OccupyID != GuildManager::GetSelfGuildID()) {
            rebuild = true;
            ++i;
            continue;
        }
        if (entry.unit) {
            entry.unit->Child("Content/Variable/Progress")->SetActive(false);
            entry.unit->Child<ui::Label>("Content/Variable/Label_Status")
                ->SetText(Format::GetTextData(kStatusTexts[kQuiet]));
        }
        UpdateList.erase(UpdateList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Left until the walk is over, because InitObjs empties UpdateList, the very list being
    // walked. That also drops the finished entries kept above.
    if (rebuild) InitObjs();
}

void GalaxyUIStellarList::OnClickUnitPos(int id, int x, int y) {
    // From the home scene the galaxy has to be entered first, with the target handed to
    // EnterGalaxy; on the map the view simply moves. The coordinates are passed by value, so they
    // survive OnClose, which destroys the card that was clicked.
    const bool inGalaxy = static_cast<bool>(GalaxyMain::instance);
    OnClose();
    if (!inGalaxy) {
        if (FlowMgr::instance) {
            FlowMgr::instance->CloseAllUI(true);
            FlowMgr::instance->SaveScreen();
        }
        if (MyHome::instance) MyHome::instance->ShowHomeCamera(false);
        if (MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(id, x, y, true);
        return;
    }
    GuildManager::CloseGuildScene();
    GalaxyMain::instance->ChangeView(
        UserMapInfo(static_cast<int16_t>(id), static_cast<int16_t>(x), static_cast<int16_t>(y)), true);
}

void GalaxyUIStellarList::ClickHint(Ref<Node> BtnInfo, int dataID) {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(dataID);
    // Checked before the labels are created, so that none are made without a hint window to take
    // them.
    if (!row || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    std::vector<Ref<Node>> lines;
    for (const TextId text : {TextId{row->m_NameID}, TextId{row->m_DescriptionID}}) {
        lines.push_back(HintLabelItem::Create(SysPlugin::Sys_GetTextData(text), kHintWidth)->GetNode());
    }
    PopWindowManager::instance->hintWindow->PopUp(BtnInfo->Position(), lines, ui::Pivot::Left, true);
}

void GalaxyUIStellarList::OnClose() {
    TweenWindow::OnClose();
    // A layout that the close stops never ends its wait.
    g_Laying.End();
    ClearList();
    initIdx = 0;
    GetNode()->SetActive(false);
}
