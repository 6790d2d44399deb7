/*
 * Shows the guild's wars in a window with an attack tab and a defend tab, both run by the same
 * page code and told apart by the GuildWarSide each supplies. Showing a page starts a load: the
 * side's records are copied, details are asked for in batches, each answer triggers the next
 * batch, and the last one builds the list. That list holds a header per battle state followed by
 * its player rows, and a click on a header rebuilds it from the details already held. Core news
 * and a timer start the load afresh while the page is shown.
 */
#include "client/guild/features/UI_Guild_WarMgr.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_Guild_WarMgr);
REGISTER_COMPONENT(UI_Guild_War_Attack);
REGISTER_COMPONENT(UI_Guild_War_Defend);
REGISTER_COMPONENT(GuildBattleExpandItem);
REGISTER_COMPONENT(GuildBattleItem);

namespace {

constexpr TextId kTitle{208010001}, kAttackTab{202001001}, kDefendTab{202001004}, kQuiet{60}, kOnTheWay{900809},
    kUnderAttack{900810}, kSupport{900319}, kTroops{900320}, kCell{100001002};
constexpr std::string_view kHeaderPath = "prefabs/Guild/GuildExpandItem/GuildBattleExpandItem";
constexpr std::string_view kRowPath = "prefabs/Guild/GuildMemberItem/GuildBattleItem";
constexpr int kProfileDepth = 10000;
constexpr float kCollapsed = 180;

void PlayConfirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

/// Moves the map to a place and closes the guild's windows; nothing without a map or a HUD.
void GoToCell(int mapID, int x, int y) {
    // With the galaxy map present its view just moves; otherwise the HUD enters the galaxy at that
    // cell. If neither exists, the function returns before closing, so the guild windows stay open
    // when there is nowhere to go.
    if (GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(UserMapInfo(mapID, x, y), true);
    } else if (MainUIMgr::instance) {
        MainUIMgr::instance->EnterGalaxy(mapID, x, y, true);
    } else {
        return;
    }
    GuildManager::CloseGuildScene();
}

}  // namespace

// The window

void UI_Guild_WarMgr::SetUp() {
    titleCtrl_ = Child<UI_TitleController>("Top03");
    titleCtrl_->SetActive(true);
    titleCtrl_->RegisterOnBack({this, &UI_Guild_WarMgr::BackPrevPage_});
    titleCtrl_->RegisterOnClose({this, &UI_Guild_WarMgr::CloseGuildScene_});
    titleCtrl_->RegisterOnPromit(nullptr);
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    _rightPageCtrl = Child<UI_RightPageController>("TabRight");
    _attackPanel = Child("Attack_Panel")->FindAllInChildren<UI_Guild_War_Attack>(true).at(0);
    // Both pages are set up before the tabs are wired, because OnClickRightTab shows one and
    // closes the other, and both steps use the scroll view and notice that the page's SetUp finds.
    _attackPanel->SetUp();
    _defendPanel = Child("Defend_Panel")->FindAllInChildren<UI_Guild_War_Defend>(true).at(0);
    _defendPanel->SetUp();
    _rightPageCtrl->RegisterOnClickPage({this, &UI_Guild_WarMgr::OnClickRightTab});
    _rightPageCtrl->SetUp({Format::GetTextData(kAttackTab), Format::GetTextData(kDefendTab)},
                          {"tab_attack", "tab_defend"}, eAttack);
    // Each page hides itself in its SetUp, so this call is what puts the attack page on screen and
    // starts its first load.
    OnClickRightTab(eAttack);
}

// Exactly one page is left open for either tab; an index that is neither eAttack nor eDefend
// changes nothing.
void UI_Guild_WarMgr::OnClickRightTab(int tabIndex) {
    if (tabIndex == eDefend) {
        _defendPanel->Show();
        _attackPanel->Close();
    } else if (tabIndex == eAttack) {
        _attackPanel->Show();
        _defendPanel->Close();
    }
}

void UI_Guild_WarMgr::BackPrevPage_() {
    // Back to the guild hall, which opened it.
    FlowMgr::instance->UnLoadScene(Scene::GuildWar);
}

void UI_Guild_WarMgr::CloseGuildScene_() {
    GuildManager::CloseGuildScene();
}

// The two sides

const GuildWarSide& UI_Guild_War_Attack::Side() const {
    static const GuildWarSide side{true, &SysPluginGuild::GetGuildWarBarAtkToInfoCount,
                                   &SysPluginGuild::GetGuildWarBarAtkToInfoByIndex,
                                   &SysPluginGuild::RegisterOnGuildBaseWarAttackToInfoResp, TextId{900317}};
    return side;
}

const GuildWarSide& UI_Guild_War_Defend::Side() const {
    static const GuildWarSide side{false, &SysPluginGuild::GetGuildWarBarAtkByInfoCount,
                                   &SysPluginGuild::GetGuildWarBarAtkByInfooByIndex,
                                   &SysPluginGuild::RegisterOnGuildBaseWarAttackByInfoResp, TextId{900318}};
    return side;
}

// News carries no data that is used here; it just makes the open page load again from the first
// batch. With no page open it is ignored, since Show loads anyway.
void UI_Guild_War_Attack::GuildAttackToInfoResp(int64_t, int64_t) {
    if (_instance) _instance->GenerateGuildBattleItems();
}

void UI_Guild_War_Defend::GuildAttackByInfoResp(int64_t, int64_t) {
    if (_instance) _instance->GenerateGuildBattleItems();
}

// The core calls a plain static function, so the page is reached through _instance, which can be
// null when an answer arrives late. Such an answer is logged and dropped.
void UI_Guild_War_Attack::OnRespMultiPlayerBaseWarInfo(int count, const int* data) {
    if (!_instance) return engine::Log::Debug("a base-war answer came after its page closed");
    _instance->ReceiveWarInfo(count, data);
}

void UI_Guild_War_Defend::OnRespMultiPlayerBaseWarInfo(int count, const int* data) {
    if (!_instance) return engine::Log::Debug("a base-war answer came after its page closed");
    _instance->ReceiveWarInfo(count, data);
}

// A page

void UI_Guild_War_Page::SetUp() {
    const Ref<Node> header = LoadPart(kHeaderPath);
    const Ref<Node> row = LoadPart(kRowPath);
    _memberInfoScrollView = Child<InfiniteScrollView2>("MemberInfoScrollView");
    _memberInfoScrollView->RegisterOnRequestAllDataChange({this, &UI_Guild_War_Page::OnRequestAllDataChange});
    _memberInfoScrollView->SetUp();
    // The two ids returned here tag every entry of _poolIDList, which tells the scroll view
    // whether to use a header or a player row at that index.
    _guildExpandItemPoolID = _memberInfoScrollView->RegistPrefabPool(header);
    _guildBattleItemPoolID = _memberInfoScrollView->RegistPrefabPool(row);
    _noticeGo = Child("Notice");
    if (const auto labels = _noticeGo->Child("Label")->FindAllInChildren<ui::Label>(true); !labels.empty()) {
        labels.front()->SetText(Format::GetTextData(Side().notice));
    }
    _noticeGo->SetActive(false);
    GetNode()->SetActive(false);
    // The callback is a template argument and thus fixed at compile time, so it cannot be taken
    // from Side() like the rest; each side needs its own branch.
    if (Side().attack) {
        Side().registerNews(CoreCallback<&UI_Guild_War_Attack::GuildAttackToInfoResp>);
    } else {
        Side().registerNews(CoreCallback<&UI_Guild_War_Defend::GuildAttackByInfoResp>);
    }
}

void UI_Guild_War_Page::Show() {
    GetNode()->SetActive(true);
    // Set before the load starts, so the page already counts as the shown one when answers come in
    // and when OnLateFrame checks.
    Shown() = this;
    GenerateGuildBattleItems();
}

void UI_Guild_War_Page::Close() {
    // Cleared only if it still points to this page, so closing a page that is not the shown one
    // does not disturb another.
    if (Shown() == this) Shown() = nullptr;
    // The answers to a closed page are dropped, so they end its wait no more.
    _asked.End();
    _roundExpandStatusMap.clear();
    Clear();
    GetNode()->SetActive(false);
}

// _dataList and _poolIDList run in parallel, one pool id per entry, so they are emptied together
// and the scroll view with them. The war details and fold states stay, which lets a header click
// rebuild the list without a new query.
void UI_Guild_War_Page::Clear() {
    _dataList.clear();
    _poolIDList.clear();
    _memberInfoScrollView->Clear();
}

// Starts a load from nothing: list, records, details, fold states and request position are all
// reset, so every group comes back unfolded. The wait begun here ends in ReflashList, or at the
// end of this method when there are no records.
void UI_Guild_War_Page::GenerateGuildBattleItems() {
    _asked.Start(true);
    Clear();
    _curRequestNum = 0;
    _playerInfoList.clear();
    _roundExpandStatusMap.clear();
    _warInfoList.clear();
    _playerIds.clear();
    const int count = Side().count();
    for (int i = 0; i < count; ++i) {
        const Maybe<GuildBaseWarAttackInfo> record = Side().at(i);
        // A record the core does not give is left out of both lists. With a count of 5 and one
        // missing, four players are held and four ids are asked for.
        if (!record) continue;
        _playerInfoList.push_back(*record);
        _playerIds.push_back(record->player_id);
    }
    // The notice is not touched on this path; ReflashList decides on it once the details are in.
    if (!_playerInfoList.empty()) return RequestMultiPlayerBaseWarInfo();
    _noticeGo->SetActive(true);
    _asked.End();
}

// Sends one batch and returns; ReceiveWarInfo calls it again after each answer until all ids have
// been asked for. If kStepRequestNum were 10, 23 ids would go out as 10, 10 and 3, and the fourth
// call would build the list.
void UI_Guild_War_Page::RequestMultiPlayerBaseWarInfo() {
    const int total = static_cast<int>(_playerIds.size());
    if (_curRequestNum >= total) return ReflashList();
    const int batch = std::min(kStepRequestNum, total - _curRequestNum);
    // A view into _playerIds, not a copy, so that vector must not change while the query is
    // reading it.
    const std::span<const int64_t> ids(_playerIds.data() + _curRequestNum, static_cast<size_t>(batch));
    // Moved on before the query goes out, so an answer arriving during the call itself already
    // finds the next batch and does not ask for the same ids twice.
    _curRequestNum += batch;
    if (Side().attack) {
        SysPluginGuild::QueryMultiPlayerBaseWarInfo(batch, ids,
                                                    CoreCallback<&UI_Guild_War_Attack::OnRespMultiPlayerBaseWarInfo>);
    } else {
        SysPluginGuild::QueryMultiPlayerBaseWarInfo(batch, ids,
                                                    CoreCallback<&UI_Guild_War_Defend::OnRespMultiPlayerBaseWarInfo>);
    }
}

// `data` is tested for null but not read; the details are fetched from the core by index. An empty
// answer adds nothing, yet the next request still goes out, as the chain would otherwise stop and
// the wait would not end in ReflashList.
void UI_Guild_War_Page::ReceiveWarInfo(int count, const int* data) {
    if (count > 0 && data) {
        const int sections = SysPluginGuild::GetMultiPlayerBaseWarSectionInfoCount();
        for (int i = 0; i < count; ++i) {
            MultiPlayerBaseWarInfo info;
            if (!SysPluginGuild::GetMultiPlayerBaseWarInfo(i, info.PlayerId, info.Wave, info.NextWaveTime,
                                                           info.BattleState)) {
                continue;
            }
            for (int section = 0; section < sections; ++section) {
                // A section that the core does not give counts nothing.
                info.Sections.push_back(SysPluginGuild::GetMultiPlayerBaseWarSectionInfo(i, section).Or({}));
            }
            // A player without a wave counts as quiet whatever state was reported: Wave 0 with
            // BattleState 2 is filed under key 0.
            if (info.Wave == 0) info.BattleState = 0;
            const int key = info.BattleState;
            // Each state gets one entry, unfolded, the first time it occurs, so states that nobody
            // is in have no header in the list.
            if (std::ranges::find(_roundExpandStatusMap, key, &std::pair<int, bool>::first) ==
                _roundExpandStatusMap.end()) {
                _roundExpandStatusMap.emplace_back(key, true);
            }
            _warInfoList.push_back(info);
        }
    }
    RequestMultiPlayerBaseWarInfo();
}

// Key 0 is quiet and 1 is on the way; every other value, not just 2, is shown as under attack.
std::string UI_Guild_War_Page::TitleOf(int key) {
    return Format::GetTextData(key == 0 ? kQuiet : key == 1 ? kOnTheWay : kUnderAttack);
}

// Builds the visible list from the details held. GenerateArmyGroups appends, so _dataList and
// _poolIDList must be empty on entry; both ways here, a full load and a header click, have called
// Clear before.
void UI_Guild_War_Page::ReflashList() {
    // Highest state first, so groups found in the order 0, 2, 1 are listed as 2, 1, 0, with those
    // under attack at the top and the quiet ones last.
    std::ranges::stable_sort(_roundExpandStatusMap, std::greater{}, &std::pair<int, bool>::first);
    GenerateArmyGroups();
    _memberInfoScrollView->InitDataList(_dataList, _memberInfoScrollView->GetCursorIndex(), _poolIDList);
    // Headers count as entries, so folding every group does not bring up the notice.
    _noticeGo->SetActive(_dataList.empty());
    _asked.End();
}

// Writes each group's header and, if it is unfolded, its players. With three players in an open
// state 2 and four in a folded state 0, the list has five entries: a header, three rows and a
// header. Every entry is pushed together with its pool id to keep the two lists aligned.
void UI_Guild_War_Page::GenerateArmyGroups() {
    for (const auto& [key, expanded] : _roundExpandStatusMap) {
        _dataList.emplace_back(GuildBattleExpandItem::Data{key, TitleOf(key), expanded});
        _poolIDList.push_back(_guildExpandItemPoolID);
        if (!expanded) continue;
        for (const MultiPlayerBaseWarInfo& war : _warInfoList) {
            if (war.BattleState != key) continue;
            const Maybe<GuildBaseWarAttackInfo> player = GetBaseWarPlayerInfo(war.PlayerId);
            // Details for a player who is not among the copied records are skipped, because a row
            // needs the name, guild job and coordinates from there.
            if (!player) continue;
            _dataList.emplace_back(GuildBattleItem::TroopData{*player, war, false, Side().attack});
            _poolIDList.push_back(_guildBattleItemPoolID);
        }
    }
}

Maybe<GuildBaseWarAttackInfo> UI_Guild_War_Page::GetBaseWarPlayerInfo(int64_t playerID) const {
    const auto found = std::ranges::find(_playerInfoList, playerID, &GuildBaseWarAttackInfo::player_id);
    return found == _playerInfoList.end() ? Maybe<GuildBaseWarAttackInfo>{} : *found;
}

// Handles a click on a header. The index must lie in the current list and belong to a header, and
// the entry must hold header data; otherwise nothing happens.
void UI_Guild_War_Page::OnRequestAllDataChange(std::any entry, int index) {
    if (index < 0 || index >= static_cast<int>(_poolIDList.size())) return;
    if (_poolIDList.at(index) != _guildExpandItemPoolID) return;
    const auto* header = std::any_cast<GuildBattleExpandItem::Data>(&entry);
    if (!header) return;
    for (auto& [key, expanded] : _roundExpandStatusMap) {
        // The new state is stored here before Clear throws away the entries, since the rebuilt
        // headers take their fold state from this list.
        if (key == header->titleIndex) expanded = header->isExpand;
    }
    Clear();
    ReflashList();
}

// Reloads the page at intervals while it is the shown one; for a page that is not shown the
// countdown stands still.
void UI_Guild_War_Page::OnLateFrame() {
    if (Shown() != this) return;
    _curFlashTime -= engine::Time::Delta();
    if (_curFlashTime >= 0) return;
    // The full interval starts again and any overshoot is dropped: with 0.01 left and a frame of
    // 0.03, the time reaches -0.02 and is then set to kReflashTime. Setting it before the load
    // keeps the next frame from starting another.
    _curFlashTime = kReflashTime;
    GenerateGuildBattleItems();
}

// The rows

void GuildBattleExpandItem::SetUp() {
    RegisterOnDataChange({this, &GuildBattleExpandItem::OnDataChange});
    _titleLabel = Child<ui::Label>("Title");
    _expandBtnSprite = Child("ExpandButton/Icon");
    Child<ButtonEvent>("ExpandButton")->RegisterOnClickBtn({this, &GuildBattleExpandItem::OnClickExpandBtn});
}

void GuildBattleExpandItem::OnDataChange(std::any entry, int) {
    const auto* header = std::any_cast<Data>(&entry);
    if (!header) return;
    _titleLabel->SetText(header->titleText);
    // The arrow stands at 0 when unfolded and is turned half round when folded.
    _expandBtnSprite->SetLocalEuler({0, 0, header->isExpand ? 0 : kCollapsed});
}

// Flips the flag in the row's own entry and hands that entry with its index to the list. The arrow
// is not turned here; it follows when the page rebuilds the list and OnDataChange runs for the new
// header.
void GuildBattleExpandItem::OnClickExpandBtn() {
    PlayConfirm();
    auto* header = std::any_cast<Data>(&data);
    // The pointer form of any_cast gives null for another type instead of throwing, so a row
    // without header data ignores the click.
    if (!header || !itemObserver) return;
    header->isExpand = !header->isExpand;
    itemObserver->RequestAllDataChange(data, dataIndex);
}

// Adds up a player's sections. Attack and defence power are totalled for both sides, while support
// and troops come from the side the page shows. Two sections with AtkTroopNum 2 and 3 and
// DefTroopNum 4 and 1 both give 5 troops, but on the attack page the first pair is the one
// counted.
GuildBattleItem::Sums GuildBattleItem::Sum(const TroopData& data) {
    Sums sums;
    for (const PlayerBaseWarSectionInfo& section : data.warInfo.Sections) {
        sums.attack += section.AtkPower;
        sums.defence += section.DefPower;
        sums.support += data.bAttack ? section.AtkSupPower : section.DefSupPower;
        sums.troops += data.bAttack ? section.AtkTroopNum : section.DefTroopNum;
    }
    return sums;
}

void GuildBattleItem::SetUp() {
    RegisterOnDataChange({this, &GuildBattleItem::OnDataChange});
    _playerAvatar = Child<PlayerAvatar>("PlayerAvatar");
    _playerAvatar->SetUp();
    _playerAvatar->RegisterOnClick({this, &GuildBattleItem::OnClickPlayerAvatar});
    playerInfo_ = Child<PlayerInfo>("PlayerInfo");
    playerInfo_->SetUp();
    _coordinate = Child<ui::Label>("Coordinate/Label");
    // The label itself becomes clickable: a button is added to its node if it has none.
    _coordinate->GetNode()->GetOrAddComponent<ui::Button>()->onClick.Set({this, &GuildBattleItem::OnCoordinateClick});
    _attackPower = Child<ui::Label>("Power/Attack/Label");
    _defendPower = Child<ui::Label>("Power/Defend/Label");
    _waitTeamNumPre = Child<ui::Label>("TeamNum/Attack/PreLabel");
    _waitTeamNum = Child<ui::Label>("TeamNum/Attack/Label");
    _moveTeamNumPre = Child<ui::Label>("TeamNum/Defend/PreLabel");
    _moveTeamNum = Child<ui::Label>("TeamNum/Defend/Label");
    if (const auto sprites = Child("PlayerInfoBg")->FindAllInChildren<ui::Sprite>(true); !sprites.empty()) {
        _infoBg = sprites.front();
    }
}

void GuildBattleItem::OnDataChange(std::any entry, int) {
    const auto* row = std::any_cast<TroopData>(&entry);
    if (!row) return;
    // Kept as a copy because `entry` is gone after this call, while OnCoordinateClick needs the
    // player's position later.
    _data = *row;
    // Chosen anew for every entry, red on the attack page and blue on the defend page. The
    // background is optional, as SetUp leaves it unset when it finds no sprite.
    if (_infoBg) _infoBg->SetSprite(_data.bAttack ? "battle_red" : "battle_blue");
    const GuildBaseWarAttackInfo& player = _data.playerInfo;
    _playerAvatar->SetPlayerID(player.player_id);
    _playerAvatar->ChangeAvatarIcon(player.lord_id);
    playerInfo_->SetData(static_cast<eGuildJob>(player.guild_job), "", player.player_id,
                         GuildTexts::Plain(player.player_name.view()), GuildTexts::Plain(player.nick_name.view()));
    playerInfo_->ShowInfo(true, false, true, false, true, _data.showHotFriend);
    _coordinate->SetText(
        Format::Fill(SyspluginChat::COLOR_COORD, Format::Text(kCell, player.map_id, player.map_x, player.map_y)));
    const Sums sums = Sum(_data);
    _attackPower->SetText(std::to_string(sums.attack));
    _defendPower->SetText(std::to_string(sums.defence));
    // The labels cross: the defence side's label shows the support, the attack side's the troops.
    _moveTeamNumPre->SetText(Format::GetTextData(kSupport));
    _moveTeamNum->SetText(std::to_string(sums.support));
    _waitTeamNumPre->SetText(Format::GetTextData(kTroops));
    _waitTeamNum->SetText(std::to_string(sums.troops));
}

void GuildBattleItem::OnClickPlayerAvatar(int64_t playerID) {
    PlayConfirm();
    LordInfoMgr::Instance().LoadLordInfoMainScene(playerID, kProfileDepth);
}

void GuildBattleItem::OnCoordinateClick() {
    PlayConfirm();
    // Goes to the position of the entry last shown in this row, as the label does, even if the
    // player has moved since it was loaded.
    GoToCell(_data.playerInfo.map_id, _data.playerInfo.map_x, _data.playerInfo.map_y);
}
