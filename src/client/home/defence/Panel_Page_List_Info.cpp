/*
 * Shows the players with troops marching on or fighting at the base, one row per player, split
 * over an attackers' and a defenders' tab. A rebuild clears the old rows, reads the march records
 * from the core, clones a row for each player from a hidden template and asks for the troops'
 * details, which arrive later in a static callback. That callback finds the rows again by node
 * name, so the names must be built the same way on both sides. The panel stays nearly transparent
 * until DelayResetTable has laid out the tab. Each row then runs its own count-down, independent
 * of the page.
 */
#include "client/home/defence/Panel_Page_List_Info.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(Panel_Page_List_Info);
REGISTER_COMPONENT(Player_List_Detail);

namespace {

constexpr TextId kTabTitles[] = {597, 598};
constexpr const char* kTabIcons[] = {"icon_attack", "icon_defend03"};
constexpr const char* kTables[] = {"Table_Attacked", "Table_Defense"};
constexpr TextId kFighting{594};
constexpr TextId kArriving{100000014};
constexpr TextId kNoName{900020};
// The panel is faded, not switched off, so its rows stay active and can be laid out before
// DelayResetTable sets the alpha back to 1.
constexpr float kHiddenAlpha = 0.01f;
constexpr float kSettle = 0.5f;
constexpr int kShipKinds = 10;

// Key by which the reply handler finds a row made by _Set_UI. Both pass the state of the player's
// first record: state 2 and player 77 give "Type_2_ID_77".
std::string RowName(int state, int64_t player) {
    return Format::Fill("Type_{0}_ID_{1}", state, player);
}

}  // namespace

// The page

void Panel_Page_List_Info::Refresh(float tick) {
    // Ended by DelayResetTable, which both ways out of here schedule through RefreshNotify.
    _Settling.Start(true);
    if (!GetNode()->IsActiveInHierarchy()) return RefreshNotify();
    // Drops a rebuild still waiting, so several refreshes in a row lead to one rebuild, timed by
    // the latest.
    CancelCall(&Panel_Page_List_Info::RefreshNotify);
    CallAfter(tick, &Panel_Page_List_Info::RefreshNotify);
}

void Panel_Page_List_Info::RefreshNotify() {
    // The page is set up on its first rebuild, and _ScrollView doubles as the sign that this has
    // been done. Clearing must come before reading, because reading appends to the lists. The tab
    // is chosen again last, when its rows exist.
    if (!_ScrollView) _Init();
    Clear_Data_and_Table();
    GetAttackPlayerInfoList();
    OnClickTab_(_ViewType);
}

void Panel_Page_List_Info::_Init() {
    _ScrollView = Child<ui::ScrollView>("List/InfoScrollView/ScrollViewPanel");
    for (int tab = 0; tab < _TYPE_MAX; ++tab) {
        _Table.at(tab) = _ScrollView->GetNode()->Child<ui::Table>(kTables[tab]);
        // The row template. Clear_Data_and_Table spares each table's first child, so the template
        // has to stay in that place.
        _Clone_Unit.at(tab) = _Table.at(tab)->GetNode()->Child("Unit");
        _Clone_Unit.at(tab)->SetActive(false);
        _Table.at(tab)->Reposition();
        _Table.at(tab)->SetActive(false);
    }
    if (const Ref<ui::Panel> panel = _ScrollView->GetComponent<ui::Panel>()) panel->SetAlpha(kHiddenAlpha);
    const Ref<UI_RightPageController> tabs = Child<UI_RightPageController>("TabRight");
    tabs->SetUp({Format::GetTextData(kTabTitles[0]), Format::GetTextData(kTabTitles[1])}, {kTabIcons[0], kTabIcons[1]},
                0);
    tabs->RegisterOnClickPage({this, &Panel_Page_List_Info::OnClickTab_});
    // The callback is static and looks the page up through _Instance, so it holds no pointer to
    // this object.
    if (SysPlugin::instance) SysPlugin::instance->Home->SetSecurityUpdateCB(Action<>(&Panel_Page_List_Info::_UpdateCB));
}

// A hidden page ignores the update; a visible one rebuilds a second later.
void Panel_Page_List_Info::_UpdateCB() {
    if (const Ref<Panel_Page_List_Info> page = _Instance; page && page->GetNode()->IsActiveInHierarchy())
        page->Refresh(1);
}

void Panel_Page_List_Info::Clear_Data_and_Table() {
    if (const Ref<ui::Panel> panel = _ScrollView->GetComponent<ui::Panel>()) panel->SetAlpha(kHiddenAlpha);
    for (const Ref<ui::Table>& table : _Table) {
        for (const Ref<Node>& row : table->GetNode()->Children()) {
            // Child 0 is the template that later rows are cloned from; destroying it would leave
            // _Set_UI with nothing to clone.
            if (row != table->GetNode()->ChildAt(0)) row->DestroyNow();
        }
    }
    _List_PlayerInfo.clear();
    m_Order.clear();
}

// Without a guild of one's own there are no guild mates, so everyone counts as an attacker and the
// second test is skipped.
Panel_Page_List_Info::ListType Panel_Page_List_Info::TableOf(int64_t playerID) {
    if (!GuildManager::GetSelfGuildInfo()) return _TYPE_ATTACKED;
    return GuildManager::IsSameGuild(playerID) ? _TYPE_DEFENSE : _TYPE_ATTACKED;
}

void Panel_Page_List_Info::GetAttackPlayerInfoList() {
    // Kept in a member because the reply handler walks the same number of indexes. It also counts
    // records that are skipped below.
    _ListCnt = SysPluginGalaxy::GetAttackPlayerByInfoCount();
    std::vector<int64_t> players;
    std::vector<uint8_t> troops;
    for (int i = 0; i < _ListCnt; ++i) {
        const Maybe<MapPlayerAttackByInfo> record = SysPluginGalaxy::GetAttackPlayerByInfoByIndex(i);
        if (!record) continue;
        std::vector<MapPlayerAttackByInfo>& list = _List_PlayerInfo[record->player_id];
        // The map sorts by player id, so m_Order remembers who came first. Records of players 9,
        // 4, 9 give the order 9, 4, with two records under 9 and one under 4, while the request
        // below still carries all three player and troop pairs.
        if (list.empty()) m_Order.push_back(record->player_id);
        list.push_back(*record);
        players.push_back(record->player_id);
        troops.push_back(record->troop_id);
    }
    if (!players.empty())
        SysPluginGalaxy::Regist_PlayerTroopInfo(static_cast<int>(players.size()), players, troops,
                                                CoreCallback<&Panel_Page_List_Info::_Resp_List_PlayerTroopInfo>);
    _Set_UI();
}

void Panel_Page_List_Info::_Set_UI() {
    Ref<ui::Table> chosen;
    for (const int64_t player : m_Order) {
        const MapPlayerAttackByInfo& first = _List_PlayerInfo.at(player).front();
        // A player whose troops are already fighting is listed by the side it is on, as one still on its way.
        const ListType type = TableOf(player);
        // After the loop this is the table of the last player in the order, and only that one is
        // laid out here. The visible tab gets its layout from DelayResetTable.
        chosen = _Table.at(type);
        const Ref<Node> row = _Clone_Unit.at(type)->Clone(chosen->GetNode());
        row->ResetTransform();
        row->SetName(RowName(first.state, player));
        row->SetActive(true);
        row->GetOrAddComponent<Player_List_Detail>()->_Set_Info(_List_PlayerInfo.at(player));
        const Ref<Node> toggle = row->Child("Info/Btn_Toogle");
        const Ref<Node> table = row->Child("Info/Table");
        ui::Listen(toggle).click = {this, [this, toggle, table] { _Toggle_Detail(toggle, table); }};
    }
    if (chosen && _ScrollView) {
        chosen->Reposition();
        _ScrollView->ResetPosition();
    }
    CallAfter(kSettle, &Panel_Page_List_Info::DelayResetTable);
}

// The page is looked up again because it may be gone by the time the answer comes.
void Panel_Page_List_Info::_Resp_List_PlayerTroopInfo(std::span<const int>) {
    const Ref<Panel_Page_List_Info> page = _Instance;
    if (!page) return;
    page->_List_TroopInfo.clear();
    for (int i = 0; i < page->_ListCnt; ++i) {
        if (const Maybe<AttackList_PLAYER> troop = SysPluginGalaxy::Get_PlayerTroopInfo(i))
            page->_List_TroopInfo[troop->PlayerId].push_back(*troop);
    }
    // Players without troop details keep the row built from their march records. A row is also
    // skipped when it is no longer found under the same table and name, for instance because the
    // player's guild changed in between.
    for (const auto& [player, records] : page->_List_PlayerInfo) {
        const auto troops = page->_List_TroopInfo.find(player);
        if (troops == page->_List_TroopInfo.end()) continue;
        const Ref<Node> row = page->_Table.at(TableOf(player))->GetNode()->Find(RowName(records.front().state, player));
        if (const Ref<Player_List_Detail> detail = row ? row->GetComponent<Player_List_Detail>() : nullptr)
            detail->_Set_Troop(troops->second);
    }
}

void Panel_Page_List_Info::OnClickTab_(int tabIndex) {
    // Also drops a tab click that comes before _Init has filled the tables.
    if (tabIndex < 0 || tabIndex >= _TYPE_MAX || !_ScrollView) return;
    if (const Ref<ui::Panel> panel = _ScrollView->GetComponent<ui::Panel>()) panel->SetAlpha(kHiddenAlpha);
    // Hiding comes before showing because both may be the same table, as when RefreshNotify picks
    // the current tab again; the other way round it would end up hidden.
    _Table.at(_ViewType)->SetActive(false);
    _Table.at(tabIndex)->SetActive(true);
    // Restarts the half second, so quick tab changes, or the call _Set_UI has just scheduled, end
    // in a single layout.
    CancelCall(&Panel_Page_List_Info::DelayResetTable);
    CallAfter(kSettle, &Panel_Page_List_Info::DelayResetTable);
    _ViewType = static_cast<ListType>(tabIndex);
}

// Rows are placed and the scroll position reset while still faded, and only then is the panel made
// visible and the wait ended.
void Panel_Page_List_Info::DelayResetTable() {
    _Table.at(_ViewType)->Reposition();
    _ScrollView->ResetPosition();
    if (const Ref<ui::Panel> panel = _ScrollView->GetComponent<ui::Panel>()) panel->SetAlpha(1);
    _Settling.End();
}

void Panel_Page_List_Info::_Toggle_Detail(Ref<Node> toggle, Ref<Node> table) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (table) {
        table->SetActive(!table->IsActive());
        // The arrow is turned by half a circle while the details are open.
        if (toggle) toggle->SetLocalEuler({0, 0, table->IsActive() ? 180.0f : 0.0f});
    }
    Start(LayOutWhenOpen(std::move(toggle), std::move(table)));
}

// The nodes are taken by value: a coroutine's parameters live on in its frame across each
// co_await, whereas references could dangle. An opened table passes the loop after one frame. A
// closed one keeps the task waiting until the table is active or the toggle is on; without a
// Toggle component only the table counts. The tab laid out is the one shown at that later moment.
Task Panel_Page_List_Info::LayOutWhenOpen(Ref<Node> toggle, Ref<Node> table) {
    if (!toggle || !table) co_return;
    co_await Wait::EndOfFrame();
    const Ref<ui::Toggle> on = toggle->GetComponent<ui::Toggle>();
    while (!(on && on->IsOn()) && table && !table->IsActive()) co_await Wait::EndOfFrame();
    _Table.at(_ViewType)->Reposition();
}

// One player

void Player_List_Detail::_Init() {
    FindOnce(_UISprite_Guild_Level, GetNode(), "Info/PlayerAvatar/Pic/Sprite");
    ShowIfPresent(_UISprite_Guild_Level, false);
    FindOnce(_UILabel_PlayerName, GetNode(), "Info/PlayerAvatar/Detail/Label_Name");
    FindOnce(_UITable_Detail, GetNode(), "Info/Table");
    // The line template is taken once and hidden; _Init runs again from _Set_Troop.
    if (_UITable_Detail && !_Clone_Detail) {
        _Clone_Detail = _UITable_Detail->GetNode()->ChildAt(0);
        _Clone_Detail->SetActive(false);
    }
    FindOnce(_UILabel_Power, GetNode(), "Info/PlayerAvatar/Detail/Label_Power");
}

// Lines are only added, never removed, so this expects a freshly cloned row, which the page
// provides on each rebuild.
void Player_List_Detail::_Set_Info(const std::vector<MapPlayerAttackByInfo>& records) {
    _Init();
    if (records.empty()) return;
    // Names are chosen by players, so markup in them is escaped and appears as plain text.
    SetTextIfPresent(_UILabel_PlayerName, ui::EscapeMarkup(std::string(records.front().player_name)));
    _CountDown.clear();
    _CountDown_Label.clear();
    _modify_key.clear();
    for (const MapPlayerAttackByInfo& record : records) {
        const Ref<Node> line = _Clone_Detail->Clone(_UITable_Detail->GetNode());
        line->ResetTransform();
        // UpdateTime and _Set_Troop find the line by this name.
        line->SetName("Troop_" + std::to_string(record.troop_id));
        line->SetActive(true);
        _Set_Player(line, record);
    }
    _UITable_Detail->Reposition();
}

void Player_List_Detail::_Set_Player(const Ref<Node>& line, const MapPlayerAttackByInfo& record) {
    SetTextAt(line, "Target/Status/Fighting/Label_Status", Format::GetTextData(kFighting));
    const uint32_t now = SysPlugin::GetServerTime();
    // Seconds under way. With a start of 1000, a travel time of 100 and a server time of 1030, 30
    // have passed and 70 are shown as left.
    const int passed = static_cast<int>((now - record.move_time_Start) % 65536);
    SetTextAt(line, "Target/Status/Moving/Label_Status",
              Format::Fill("{0} {1}", Format::GetTextData(kArriving),
                           Format::SecondsFormat_WithString(record.move_time - passed)));
    // Both marks are hidden first, so that exactly one is shown below.
    ShowAt(line, "Target/Status/Fighting", false);
    ShowAt(line, "Target/Status/Moving", false);
    if (const Ref<Node> pic = GetNode()->Find("Info/PlayerAvatar/Pic")) {
        const Ref<PlayerAvatar> avatar = pic->GetOrAddComponent<PlayerAvatar>();
        avatar->SetUp();
        avatar->ChangeAvatarIcon(record.lord_id == 0 ? 1 : record.lord_id);
    }
    // A troop with less than a second to go counts as arrived and gets no count-down.
    if (Format::TimeLeft(record.move_time_End) < 1) return ShowAt(line, "Target/Status/Fighting", true);
    ShowAt(line, "Target/Status/Moving", true);
    _CountDown[record.troop_id] = static_cast<int16_t>(record.move_time_Start + record.move_time - now);
    _CountDown_Label[record.troop_id] = line->Find<ui::Label>("Target/Status/Moving/Label_Status");
    // One timer serves all troops of the row, so it is started only if none is pending. It runs at
    // once, then every second.
    if (!IsCallPending(&Player_List_Detail::UpdateTime)) CallRepeating(0, 1, &Player_List_Detail::UpdateTime);
}

// The first loop lowers only troops listed by the previous call, so a new troop is shown once at
// its full time. With 3 seconds left the calls show 3, 2, 1, 0, and the fifth switches the line to
// fighting. Walking the copied keys lets the loop erase from the map without breaking its own
// iteration.
void Player_List_Detail::UpdateTime() {
    for (const int troop : _modify_key) {
        const auto left = _CountDown.find(troop);
        if (left == _CountDown.end()) continue;
        if (--left->second < 0) {
            _CountDown.erase(left);
            _CountDown_Label.erase(troop);
            ShowAt(_UITable_Detail->GetNode(), Format::Fill("Troop_{0}/Target/Status/Fighting", troop), true);
            ShowAt(_UITable_Detail->GetNode(), Format::Fill("Troop_{0}/Target/Status/Moving", troop), false);
        }
    }
    _modify_key.clear();
    for (const auto& [troop, seconds] : _CountDown) {
        _modify_key.push_back(troop);
        if (const auto label = _CountDown_Label.find(troop); label != _CountDown_Label.end() && label->second)
            label->second->SetText(Format::GetTextData(kArriving) + Format::ConvertToTimeFormat(seconds));
    }
    // Stops the timer when nobody is left on the way; _Set_Player starts it again when needed.
    if (_CountDown.empty()) CancelCall(&Player_List_Detail::UpdateTime);
}

// Can only shorten a running count-down; a longer time or a troop not being counted is ignored.
void Player_List_Detail::_UpdateMoveTime_Unit(int troopID, int16_t time) {
    if (const auto left = _CountDown.find(troopID); left != _CountDown.end() && time < left->second)
        left->second = time;
}

void Player_List_Detail::_Set_Troop(const std::vector<AttackList_PLAYER>& troops) {
    // The table is found by _Set_Info, so a call before that does nothing.
    if (troops.empty() || !_UITable_Detail) return;
    _Init();
    // The rank belongs to the player, so the first troop's value stands for all. Ranks other than
    // 1 and 2 show no icon.
    switch (troops.front().GuildJob) {
        case 1:
            _UISprite_Guild_Level->SetSprite("icon_guildrank01");
            _UISprite_Guild_Level->SetColor(Color::Bytes(255, 174, 0));
            _UISprite_Guild_Level->SetActive(true);
            break;
        case 2:
            _UISprite_Guild_Level->SetSprite("icon_guildrank02");
            _UISprite_Guild_Level->SetColor(Color::Bytes(242, 246, 172));
            _UISprite_Guild_Level->SetActive(true);
            break;
        default: _UISprite_Guild_Level->SetActive(false); break;
    }
    // Sums only troops whose line was found.
    int64_t total = 0;
    Ref<Node> line;
    for (const AttackList_PLAYER& troop : troops) {
        line = _UITable_Detail->GetNode()->Find("Troop_" + std::to_string(troop.TroopId));
        if (!line) continue;
        const std::string name = troop.TroopName;
        SetTextAt(line, "Target/Label_Name", name.empty() ? Format::GetTextData(kNoName) : ui::EscapeMarkup(name));
        std::array<uint16_t, kShipKinds> ships{};
        // Ships per class, types 1 to 3 at indexes 0 to 2; other types are left out. Three ships
        // of type 1 and one of type 3 give 3, 0, 1. If the ships cannot be read, the counts stay 0
        // and the captains are skipped, but name and power are still shown.
        std::array<int, 3> counts{};
        if (SysPluginGalaxy::Get_AttackList_PLAYER_Ships(troop.PlayerId, troop.TroopId, ships)) {
            for (const uint16_t id : ships) {
                const Maybe<ShipData> row = SysPluginData::GetShipData(id);
                if (row && row->m_ShipType >= 1 && row->m_ShipType <= 3) ++counts.at(row->m_ShipType - 1);
            }
            for (int slot = 0; slot < 4; ++slot) {
                if (troop.Captains.at(slot) <= 0) continue;
                // Slots count from 0 in the data and from 1 in the node names, so slot 0 is drawn
                // in Slot_1.
                const std::string path = Format::Fill("Target/Heros/Slot_{0}/", slot + 1);
                ShowAt(line, path + "Empty_Line", false);
                const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(troop.Captains.at(slot));
                const Maybe<CaptainTypeData> type =
                    captain ? SysPluginData::GetCaptainTypeData(captain->m_CaptainType) : Maybe<CaptainTypeData>();
                if (!captain || !type) {
                    engine::Log::Debug("{}", captain ? "null CaptainTypeData" : "null Data");
                    // Goes on to the next captain, not the next troop.
                    continue;
                }
                ShowAt(line, path + "Logo", true);
                if (const Ref<UITroopInfoIconHero> portrait = line->Find<UITroopInfoIconHero>(path + "Logo")) {
                    portrait->SetUp();
                    portrait->SetIcon(type->m_Portrait);
                    portrait->SetBgSpirte(type->m_Quality);
                }
            }
        }
        for (int kind = 0; kind < 3; ++kind)
            SetTextAt(line, Format::Fill("Target/Ships/Label_{0}", kind + 1), std::to_string(counts.at(kind)));
        SetTextAt(line, "Target/Power/Labe", Format::ValueFormat(static_cast<int>(troop.BattlePower)));
        total += troop.BattlePower;
    }
    if (line) SetTextIfPresent(_UILabel_Power, Format::ValueFormat(static_cast<int>(total)));
}
