/*
 * Shows an activity's ranking as a panel of tabs over a scrolling list and the player's own row.
 * Choosing a tab hands the activity to the list, registers the list's handlers with RankMgr and
 * then asks for the ranking; the handlers draw the rows, the own row or the empty state. The rows
 * stay in RankMgr's cache, and currentLoadDataIndex marks how far into it the list has got.
 * Scrolling to the end uses up cached rows before it requests another page, while bLoadingRankdata
 * holds off further loads.
 */
#include "client/events/special/UI_SV_Activity_Ranking.h"

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/events/RankMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/ranking/UI_Rank_RankItem1.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_SV_Activity_Ranking);
REGISTER_COMPONENT(UI_SV_Activity_RankingContent);

namespace {

constexpr TextId kTitle{200030001}, kPrizes{100006044}, kNoPersonal{211000007}, kNoGuild{211000008};
constexpr TextId kPersonalTab{204000001}, kGuildTab{200000002}, kNoGuildName{912};
constexpr std::string_view kBody = "prefabs/Activity/ActivityContent/SV_Activity_Content_INTEGRAL";
constexpr std::string_view kOwnRow = "prefabs/Activity/ActivityContent/Rank/Rank_RankItem2";
constexpr int kPool = 10;

/// The activity whose ranking a tab shows: a group of kind 12 names it in its prize ids.
int RankedActivity(int activityID) {
    // Kind 12 prefers the first id: ids 5 and 9 give 5, ids 0 and 9 give 9. The tab plays no part,
    // so both tabs of such a group ask for the same activity. Any other kind ranks itself, and an
    // activity without data gives 0.
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data) return 0;
    if (data->m_ActivityType != ActivityType::KIND_12) return activityID;
    return data->m_RankRewardID1 != 0 ? data->m_RankRewardID1 : data->m_RankRewardID2;
}

// Gives -1 when the player's map is not known; callers test for a negative value before they look
// into the rank cache, which is keyed by map.
int OwnMap() {
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    return map ? map->map_id : -1;
}

}  // namespace

// The panel

void UI_SV_Activity_Ranking::SetUp() {
    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("Obj_Ranking/TitleBg01");
    title->SetUp();
    title->SetTitleText(Format::GetTextData(kTitle));
    title->RegisterOnClickBackBtnCallback(nullptr);
    title->RegisterOnClickCloseBtnCallback({this, &UI_SV_Activity_Ranking::CloseUI});
    TabGrid = Child("Obj_Ranking/Obj_Tab/Grid");
    Obj_Tab = Child("Obj_Ranking/Obj_Tab/Obj_Tab");
    Obj_Tab->SetActive(false);
    SetTextAt(GetNode(), "Obj_Ranking/Wid_BtnTreasure/Lbl_AwardList", Format::GetTextData(kPrizes));
    ui::Listen(Child("Obj_Ranking/Wid_BtnTreasure/Btn_Treasure")).click = {
        this, [this](Ref<Node>) {
            // The id is read at the click and not when the handler is made, so the button follows
            // the activity SetDataID stored last.
            if (UI_SV_Activity::instance) UI_SV_Activity::instance->Show_UI_RankPrize(ActivityDataID);
        }};
    Lbl_NoLeagues = Child<ui::Label>("Obj_Ranking/Lbl_NoLeagues");
    Lbl_NoLeagues->SetText(Format::GetTextData(kNoPersonal));
    RankingContent = Child<UI_SV_Activity_RankingContent>("Obj_Ranking/Content");
    RankingContent->SetUp();
    // Panel and list share this one label: the panel writes a first text, and the list later
    // changes the text and shows or hides it.
    RankingContent->SetNoLeaguesObj(Lbl_NoLeagues);
}

// Rebuilds the tabs from nothing, since an activity may have a personal ranking, a guild ranking
// or both. The id is stored before the data is looked up, and without data the panel is left with
// no tabs.
void UI_SV_Activity_Ranking::SetDataID(int activityID) {
    ActivityDataID = activityID;
    for (const Ref<Node>& tab : TabGrid->Children()) Discard(tab);
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data) return;
    Ref<Node> first;
    if (data->m_RankRewardID1 > 0) {
        first = SetTab(PERSONAL);
        SetTextAt(first, "TabButton_02/Label", Format::GetTextData(kPersonalTab));
        Lbl_NoLeagues->SetText(Format::GetTextData(kNoPersonal));
    }
    if (data->m_RankRewardID2 > 0) {
        const Ref<Node> guild = SetTab(GUILD);
        SetTextAt(guild, "TabButton_02/Label", Format::GetTextData(kGuildTab));
        // With both rankings this text overwrites the personal one, although the personal tab is
        // selected; SetEmptyObjLabel_ puts in the chosen tab's text when the own row is drawn.
        Lbl_NoLeagues->SetText(Format::GetTextData(kNoGuild));
        if (!first) first = guild;
    }
    // The target is read back from the name SetTab gave the node, so "tab_1" has to remain the
    // name that GUILD produces.
    if (first) OnSelectTab(first, first->Name() == "tab_1" ? GUILD : PERSONAL);
}

// Makes a tab from the hidden template. Its click handler captures the node and the target by
// value, so each tab selects itself without a lookup.
Ref<Node> UI_SV_Activity_Ranking::SetTab(int target) {
    const Ref<Node> tab = Obj_Tab->Clone(TabGrid);
    PlaceUnder(tab, nullptr);
    tab->SetActive(true);
    tab->SetName("tab_" + std::to_string(target));
    ui::Listen(tab->Child("TabButton_02")).click = {this, [this, tab, target](Ref<Node>) {
                                                        Taps::PlayConfirm();
                                                        OnSelectTab(tab, target);
                                                    }};
    if (const Ref<ui::Grid> grid = TabGrid->GetComponent<ui::Grid>()) grid->Reposition();
    return tab;
}

void UI_SV_Activity_Ranking::OnSelectTab(Ref<Node> tab, int target) {
    for (const Ref<Node>& each : TabGrid->Children()) {
        ShowAt(each, "TabButton_02/TabUnselected", each != tab);
        ShowAt(each, "TabButton_02/TabSelected", each == tab);
    }
    OnClickTab_(target);
}

// The list gets its activity and its handlers before the ranking is requested, so an answer finds
// the right receiver even if it comes during the call. The rowsAsked wait started here is ended by
// the handler that fills the list or by the one that shows it empty.
void UI_SV_Activity_Ranking::OnClickTab_(int target) {
    RankingContent->SetData(ActivityDataID);
    RankMgr::Instance().rowsAsked.Start(true);
    currSelectTabIndex = target;
    RankMgr& ranks = RankMgr::Instance();
    ranks.RegisterOnGenerateRankItems({RankingContent, &UI_SV_Activity_RankingContent::GenerateRankItems_});
    ranks.RegisterOnGenerateMyRankInfo({RankingContent, &UI_SV_Activity_RankingContent::GenerateMyRankInfo_});
    ranks.RegisterOnShowRankEmptyObject({RankingContent, &UI_SV_Activity_RankingContent::ShowRankEmptyObject_});
    ActivityContentRankCtrl::Instance().InitIntegralRankContentItems(target, RankedActivity(ActivityDataID));
}

void UI_SV_Activity_Ranking::CloseUI() {
    GetNode()->SetActive(false);
}

void UI_SV_Activity_Ranking::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_SV_Activity_Ranking::CloseUI});
}

void UI_SV_Activity_Ranking::OnDisabled() {
    UIManager::Instance().RemoveUI(GetNode(), false);
}

// The list

void UI_SV_Activity_RankingContent::SetUp() {
    // A screen that wants another body has to set bodyPath before SetUp; an empty path takes the
    // default one. If the part cannot be loaded, the list and the own row stay null, which the
    // drawing handlers test for.
    const Ref<Node> source = LoadPart(bodyPath.empty() ? kBody : std::string_view(bodyPath));
    if (!source) return;
    const Ref<Node> body = source->Clone(GetNode());
    PlaceUnder(body, nullptr);
    // Cuts the suffix a cloned node carries, so "Body(Clone)" becomes "Body". A name without it is
    // kept whole, because find then gives npos and substr takes everything.
    body->SetName(std::string(body->Name()).substr(0, body->Name().find("(Clone)")));
    infiniteScrollView_ = body->Child<InfiniteScrollView>("RankInfo/InfiniteScrollView");
    infiniteScrollView_->poolSize = kPool;
    infiniteScrollView_->SetUp(false);
    infiniteScrollView_->RegisterOnScrollBottom({this, &UI_SV_Activity_RankingContent::OnScrollButtom});
    SetUpMy(body);
}

// The own row is optional: a body without "RankInfo/MyInfo" leaves m_MyRow null, and the methods
// that draw the row return at once.
void UI_SV_Activity_RankingContent::SetUpMy(const Ref<Node>& body) {
    const Ref<Node> place = body->Find("RankInfo/MyInfo");
    const Ref<Node> source = LoadPart(kOwnRow);
    if (!place || !source) return;
    const Ref<Node> row = source->Clone(place);
    PlaceUnder(row, nullptr);
    m_MyRow = row->GetComponent<UI_Rank_RankItem1>();
}

void UI_SV_Activity_RankingContent::GenerateRankItems_(int sortType, int target) {
    const int map = OwnMap();
    if (bLoadingRankdata || !infiniteScrollView_ || map < 0) return;
    // Both fields have to be set before GetRankingData below, which uses them to choose the cached
    // ranking. Later scrolling goes on with the same pair.
    SortType = sortType;
    UserOrGuild = target;
    infiniteScrollView_->GetNode()->SetActive(true);
    ShowIfPresent(emptyObj_, false);
    infiniteScrollView_->ScrollToTop();
    const CacheRankInfo* cache = RankMgr::Instance().GetCacheRankInfo(map, sortType, target);
    // Redraws as many rows as the cache entry counts: a topCount of 50 asks for rows 0 to 49.
    // Without an entry it asks for the first page.
    const int last = cache ? cache->topCount - 1 : RankMgr::DATA_PER_PAGE - 1;
    std::vector<std::any> rows;
    for (const RankingData& row : GetRankingData(0, last)) rows.emplace_back(row);
    infiniteScrollView_->ClearDataList();
    infiniteScrollView_->GenerateDataList(std::move(rows));
    RankMgr::Instance().rowsAsked.End();
}

// Besides giving rows it moves currentLoadDataIndex to the first row not yet handed out. A list of
// at most one page ignores the range and comes whole. In a longer one the end is cut to what is
// there: of 35 cached rows, 20 to 39 gives rows 20 to 34 and leaves the index at 35.
std::vector<RankingData> UI_SV_Activity_RankingContent::GetRankingData(int start, int end) {
    const ClassifyRankData* cached = RankMgr::Instance().GetClassifyRankData(SortType, UserOrGuild);
    if (!cached) return {};
    const std::vector<RankingData>& list = cached->rankingDataList;
    if (std::ssize(list) <= RankMgr::DATA_PER_PAGE) {
        currentLoadDataIndex = static_cast<int>(list.size());
        return list;
    }
    std::vector<RankingData> rows;
    for (int i = std::max(start, 0); i <= end && i < std::ssize(list); ++i) rows.push_back(list[i]);
    currentLoadDataIndex = start + static_cast<int>(rows.size());
    return rows;
}

// Cached rows come first: with 100 cached and 50 shown, rows 50 to 99 are appended without a
// request. Only when everything cached is shown, and the cache entry says more ranks follow, is
// the next page requested.
void UI_SV_Activity_RankingContent::OnScrollButtom() {
    RankMgr& ranks = RankMgr::Instance();
    const ClassifyRankData* cached = ranks.GetClassifyRankData(SortType, UserOrGuild);
    if (bLoadingRankdata || !cached) return;
    const int length = static_cast<int>(cached->rankingDataList.size());
    if (currentLoadDataIndex < length) {
        GetRankData(currentLoadDataIndex, length - 1);
        return;
    }
    const int map = OwnMap();
    const CacheRankInfo* cache = map < 0 ? nullptr : ranks.GetCacheRankInfo(map, SortType, UserOrGuild);
    if (!cache || !cache->HasNextRank()) return;
    ranks.rowsAsked.Start(true);
    // Stays set until the page arrives, so reaching the bottom again meanwhile does not request
    // the same page twice.
    bLoadingRankdata = true;
    ranks.NextRankDetailCallback = {this, &UI_SV_Activity_RankingContent::OnNextRankDetailCallback};
    ranks.GetNextRankDetail(map, SortType, UserOrGuild, ONLY_ALL, cache->nextIndex);
}

// Lowers the flag even when no ranking is cached, or scrolling would stay blocked. The new rows
// run from the old currentLoadDataIndex to the end of the list, which has grown by the page.
void UI_SV_Activity_RankingContent::OnNextRankDetailCallback() {
    const ClassifyRankData* cached = RankMgr::Instance().GetClassifyRankData(SortType, UserOrGuild);
    bLoadingRankdata = false;
    if (cached) GetRankData(currentLoadDataIndex, static_cast<int>(cached->rankingDataList.size()) - 1);
}

void UI_SV_Activity_RankingContent::GetRankData(int start, int end) {
    engine::Log::Debug("GetRankData {} - {}", start, end);
    // The task is started only while the list is showing. If it is hidden, currentLoadDataIndex
    // does not move, so the rows wait in the cache and a later scroll to the bottom picks them up.
    if (IsActiveInHierarchy()) Start(AppendRows(start, end));
}

// The flag covers the frame of waiting and the append itself, so a scroll event in between cannot
// append the same range again. The rowsAsked wait ends one frame after the rows are in.
Task UI_SV_Activity_RankingContent::AppendRows(int start, int end) {
    bLoadingRankdata = true;
    co_await Wait::Frame();
    std::vector<std::any> rows;
    for (const RankingData& row : GetRankingData(start, end)) rows.emplace_back(row);
    infiniteScrollView_->AppendDataList(std::move(rows));
    bLoadingRankdata = false;
    co_await Wait::Frame();
    RankMgr::Instance().rowsAsked.End();
}

void UI_SV_Activity_RankingContent::SetEmptyObjLabel_(int target) {
    if (!Lbl_NoLeagues) return;
    Lbl_NoLeagues->SetText(Format::GetTextData(target == GUILD ? kNoGuild : kNoPersonal));
    // Without an empty state of its own, drawing the own row hides the label. For an empty ranking
    // ShowRankEmptyObject_ therefore has to come after the own row, or its text disappears again.
    if (!emptyObj_) Lbl_NoLeagues->SetActive(false);
}

void UI_SV_Activity_RankingContent::GenerateMyRankInfo_(int sortType, int target) {
    if (!m_MyRow) return;
    m_MyRow->InitObj(ONLY_ME);
    m_MyRow->Initialize();
    SetEmptyObjLabel_(target);
    const ClassifyMyRankData* own = RankMgr::Instance().GetClassifyMyRankData(sortType, target);
    if (!own) return;
    // A value of 0 counts as having no rank, just like missing data, and the row then goes through
    // SetUpNoRank_.
    if (own->myRankingData && own->myRankingData->value != 0) {
        m_MyRow->SetUpRankingData(own->myRankTargetType, *own->myRankingData);
        m_MyRow->SetUpSelectedObj(own->myRankTargetType, *own->myRankingData, -1);
        return;
    }
    SetUpNoRank_(target);
}

void UI_SV_Activity_RankingContent::ShowNoRank(int target) {
    if (!m_MyRow) return;
    m_MyRow->InitObj(ONLY_ME);
    m_MyRow->Initialize();
    SetEmptyObjLabel_(target);
    SetUpNoRank_(target);
}

// Builds a record holding only identity, with no rank or score filled in, and draws it like any
// other own row. Without a name, the guild tab shows a fixed text and the personal tab leaves the
// name blank.
void UI_SV_Activity_RankingContent::SetUpNoRank_(int target) {
    RankingData row;
    row.id = static_cast<uint64_t>(SysPluginPlayer::GetUserID());
    const std::string name = RankMgr::GetPlayerOrGuildName(target);
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    if (!name.empty()) {
        row.name = name;
        if (guild) row.GShortName = std::string(guild->short_name);
        if (target == GUILD) {
            uint32_t icon = 0;
            // Packs the four parts of the guild's emblem into one number, the first in the lowest
            // byte: parts 1, 2, 3 and 4 give 0x04030201. The mask keeps a part from spilling into
            // its neighbours. Without guild data the icon stays 0.
            if (guild)
                for (int part = 0; part < 4; ++part) icon |= (guild->icon.at(part) & 0xFFu) << (8 * part);
            row.LordIDorGuildIcon = icon;
        } else {
            // The same field holds a lord id on a personal row and a packed emblem on a guild row,
            // so it has to be read together with the target.
            row.LordIDorGuildIcon = static_cast<uint32_t>(SysPluginLord::GetLordID());
        }
    } else if (target == GUILD) {
        row.name = Format::GetTextData(kNoGuildName);
    }
    m_MyRow->SetUpRankingData(target == GUILD ? GUILD : PERSONAL, row);
    m_MyRow->SetUpSelectedObj(target == GUILD ? GUILD : PERSONAL, row, -1);
}

// Hides the list so that rows of the previous tab do not stand behind the message;
// GenerateRankItems_ activates it again when rows arrive.
void UI_SV_Activity_RankingContent::ShowRankEmptyObject_() {
    ShowIfPresent(emptyObj_, true);
    ShowIfPresent(Lbl_NoLeagues, true);
    if (infiniteScrollView_) infiniteScrollView_->GetNode()->SetActive(false);
    RankMgr::Instance().rowsAsked.End();
}
