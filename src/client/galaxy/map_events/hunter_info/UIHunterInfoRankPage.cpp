/*
 * Shows the hunter ranking: a line for the player's own place and a scroll list that grows page by
 * page. The page asks RankMgr once during SetUp, copies the answer into its own members and builds
 * the list from that copy. At the bottom of the list it first appends rows it already holds and
 * then asks RankMgr for the next page. m_CurrLoadDataIndex counts the rows handed to the list, and
 * m_IsLoadingRankData keeps two loads from overlapping. The list lines and the player's own line
 * share one base class, which draws a RankingData.
 */
#include "client/galaxy/map_events/hunter_info/UIHunterInfoRankPage.h"
#include "client/core_bridge/TextId.h"

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/hud/touch/TouchBase.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UIHunterInfoRankItem);
REGISTER_COMPONENT(UIHunterInfoMyRank);
REGISTER_COMPONENT(UIHunterInfoRankPage);

namespace {

constexpr TextId kNoRankYet{955000032};

constexpr TextId kRankings{200030001}, kName{200010002}, kMap{100006001}, kPoints{211000006};
/// Without a cache entry the first page shows this many rows.
constexpr int kFirstEnd = 15;
// Size of the clickable area that SetHead puts on the portrait.
constexpr Vec2 kHeadHit{150, 150};

}  // namespace

// A line

void UIHunterInfoRankBase::SetUpRankBase() {
    // These three calls look up nodes and fill in nothing; the contents come later through
    // SetRankingData or Initalize.
    InitRanking();
    InitHead();
    InitInfo();
}

void UIHunterInfoRankBase::InitRanking() {
    FindOnce(m_RankingLogo, GetNode(), "Rank/RankingLogo");
    FindOnce(m_RankingLabel, GetNode(), "Rank/RankingLabel");
}

void UIHunterInfoRankBase::InitHead() {
    FindOnce(m_AvatarRootObj, GetNode(), "Head/AvatarRoot");
}

void UIHunterInfoRankBase::InitInfo() {
    FindOnce(m_TitleLabel, GetNode(), "Info/TitleLabel");
    FindOnce(m_PlayerNameLabel, GetNode(), "Info/PlayerNameLabel");
    FindOnce(m_UniversalLabel, GetNode(), "Info/UniversalLabel");
    FindOnce(m_PointLabel, GetNode(), "Info/PointLabel");
}

// Takes one entry from the list's data and draws it. An index outside the list ends the call
// before anything of this class changes.
void UIHunterInfoRankBase::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    if (!infDataMgr || dataListIndex < 0 || dataListIndex >= std::ssize(infDataMgr->dataList)) return;
    // The pointer form of any_cast gives null for an entry of another type instead of throwing.
    const RankingData* row = std::any_cast<RankingData>(&infDataMgr->dataList.at(dataListIndex));
    // SetRankingData draws but does not store, so the row is kept here for OnClickHead. An entry
    // of another type empties the member, and a click on the head then opens nothing.
    m_CurrRankingData = row ? Maybe<RankingData>(*row) : Maybe<RankingData>{};
    if (row) SetRankingData(*row);
}

// The nodes have to be found before the base draws the row, because the setters work on the labels
// found there.
void UIHunterInfoRankItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    SetUpRankBase();
    UIHunterInfoRankBase::SetUp(std::move(infDataMgr), dataListIndex);
}

void UIHunterInfoMyRank::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    SetUpRankBase();
    UIHunterInfoRankBase::SetUp(std::move(infDataMgr), dataListIndex);
}

// Blanks the line and hides the portrait without destroying it; SetHead shows the same one again.
// The row stored for the click is left as it is.
void UIHunterInfoRankBase::Initalize() {
    ShowRankingLogo(false);
    SetRankingLabel("--");
    ShowIfPresent(m_IconLordObj, false);
    for (const Ref<ui::Label>& label : {m_TitleLabel, m_PlayerNameLabel, m_UniversalLabel, m_PointLabel}) {
        SetTextIfPresent(label, "");
    }
}

// An empty row blanks the line. This does not touch m_CurrRankingData, so callers that want the
// head to be clickable store the row themselves.
void UIHunterInfoRankBase::SetRankingData(const Maybe<RankingData>& row) {
    if (!row) return Initalize();
    SetRankingNum(row->rank);
    SetHead(row);
    SetPlayerNameLabel(Format::Fill(PLAYER_NAME_WITH_SHORT_GUILD_NAME, row->GShortName.view(), row->name.view()));
    SetUniversalLabel(row->mapID);
    SetPoint(row->value);
}

// Shows either the medal or the text: rank 2 gets the medal, rank 57 the text 57, and rank 0,
// which stands for no place, two dashes. Both nodes are switched each time, because a line may be
// drawn again with another rank and would otherwise keep the old medal.
void UIHunterInfoRankBase::SetRankingNum(int rank) {
    const bool medal = rank >= 1 && rank <= 3;
    if (medal) SetRankingLogoByRankNum(rank);
    ShowRankingLogo(medal);
    ShowRankingLabel(!medal);
    if (!medal) SetRankingLabel(rank == 0 ? std::string("--") : std::to_string(rank));
}

void UIHunterInfoRankBase::SetRankingLogoByRankNum(int rank) {
    if (m_RankingLogo) m_RankingLogo->SetSprite(Format::Fill(RANKING_LOGO_SPRITE_NAME, rank));
}

void UIHunterInfoRankBase::ShowRankingLogo(bool show) {
    ShowIfPresent(m_RankingLogo, show);
}

void UIHunterInfoRankBase::ShowRankingLabel(bool show) {
    ShowIfPresent(m_RankingLabel, show);
}

void UIHunterInfoRankBase::SetRankingLabel(const std::string& text) {
    SetTextIfPresent(m_RankingLabel, text);
}

// Creates the portrait at the first row and gives the same one a new picture for later rows, so
// redrawing a line does not pile up portraits.
void UIHunterInfoRankBase::SetHead(const Maybe<RankingData>& row) {
    if (!m_AvatarRootObj) return;
    if (!row) return m_AvatarRootObj->SetActive(false);
    m_AvatarRootObj->SetActive(true);
    if (!m_LordHead) {
        m_LordHead = IconLordCreater::Create(row->id, m_AvatarRootObj, 1);
        if (m_LordHead) m_IconLordObj = m_LordHead->GetNode();
    }
    // Creation can fail; the line then goes without a portrait and without a click area, and the
    // next row tries again.
    if (!m_LordHead) return;
    // Needed for a line that was blanked before, since Initalize hides this node and not its root.
    m_IconLordObj->SetActive(true);
    m_LordHead->SetImgHead(static_cast<int64_t>(row->id), static_cast<int>(row->LordIDorGuildIcon), false);
    // Get or add, because this code runs again for each new row and one hit box and one button are
    // enough.
    const Ref<ui::HitBox> hit = m_IconLordObj->GetOrAddComponent<ui::HitBox>();
    hit->SetSize(kHeadHit);
    const Ref<ui::Button> button = m_IconLordObj->GetOrAddComponent<ui::Button>();
    button->onClick.Set({this, &UIHunterInfoRankBase::OnClickHead});
}

void UIHunterInfoRankBase::SetPlayerNameLabel(const std::string& text) {
    SetTextIfPresent(m_PlayerNameLabel, text);
}

void UIHunterInfoRankBase::SetUniversalLabel(int mapID) {
    SetTextIfPresent(m_UniversalLabel, HunterManager::Instance()->GetUniversalByMapID(mapID));
}

void UIHunterInfoRankBase::SetPoint(uint32_t points) {
    SetTextIfPresent(m_PointLabel, Format::UIntValueFormat(points));
}

// Opens the player's info scene for the stored row. Without a row the click just makes its sound.
void UIHunterInfoRankBase::OnClickHead() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!m_CurrRankingData || !FlowMgr::instance) return;
    FlowMgr::instance->CloseAllUI(true);
    // The id travels through a static field and not as an argument, so it has to be set before the
    // scene is loaded.
    LordInfoNewMgr::PlayerID = static_cast<int64_t>(m_CurrRankingData->id);
    FlowMgr::instance->LoadScene(Scene::LordInfo);
}

// Builds a row from the player's own data, so that the name, the head and the map appear even
// without points. Rank and value are not set here and keep the defaults of RankingData.
void UIHunterInfoMyRank::SetNoRankingData() {
    RankingData row;
    row.id = static_cast<uint64_t>(PlayerData::id());
    row.name = RankMgr::GetPlayerOrGuildName(PERSONAL);
    row.LordIDorGuildIcon = static_cast<uint32_t>(SysPluginLord::GetLordID());
    // Without a guild the short name keeps its default, and the map id below is treated alike when
    // no map is known.
    if (const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData()) row.GShortName = guild->short_name;
    if (const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo())
        row.mapID = static_cast<uint16_t>(map->map_id);
    SetOwnRankingData(row);
}

// Stores the row before drawing it, which makes the head of the player's own line clickable too.
void UIHunterInfoMyRank::SetOwnRankingData(const RankingData& row) {
    m_CurrRankingData = row;
    SetRankingData(row);
}

// The page

void UIHunterInfoRankPage::SetUp() {
    // The request comes last: its answer fills the nodes and the list that the calls before it
    // look up.
    InitTitleCtrl();
    InitRankPage();
    InitMyRank();
    InitRankList();
    RequestRanking();
}

void UIHunterInfoRankPage::InitTitleCtrl() {
    FindOnce(m_TitleBgCtrl, GetNode(), "Static/TitleBg01");
    if (!m_TitleBgCtrl) return;
    m_TitleBgCtrl->GetNode()->SetActive(true);
    m_TitleBgCtrl->SetUp(Format::GetTextData(kRankings), {this, &UIHunterInfoRankPage::OnClickBackBtn},
                         {this, &UIHunterInfoRankPage::OnClickCloseBtn});
}

void UIHunterInfoRankPage::InitRankPage() {
    FindOnce(m_TitleNameLabel, GetNode(), "TitleInfo/TitleNameLabel");
    FindOnce(m_TitleUniversalLabel, GetNode(), "TitleInfo/TitleUniversalLabel");
    FindOnce(m_TitlePowerLabel, GetNode(), "TitleInfo/TitlePowerLabel");
    SetTextIfPresent(m_TitleNameLabel, Format::GetTextData(kName));
    SetTextIfPresent(m_TitleUniversalLabel, Format::GetTextData(kMap));
    SetTextIfPresent(m_TitlePowerLabel, Format::GetTextData(kPoints));
    FindOnce(m_EmptyHintObj, GetNode(), "EmptyHint");
    FindOnce(m_EmptyHintLabel, GetNode(), "EmptyHint/EmptyHintLabel");
    // Hidden at first, as an empty list is not known before an answer; GenerateAllRankItems shows
    // the hint when there are no rows.
    ShowEmptyHintObj(false);
    SetTextIfPresent(m_EmptyHintLabel, Format::GetTextData(kNoRankYet));
}

void UIHunterInfoRankPage::InitMyRank() {
    FindOnce(m_HunterInfoMyRank, GetNode(), "HunterInfoMyRank");
}

void UIHunterInfoRankPage::InitRankList() {
    // The prefab is loaded once and kept for later calls.
    if (!m_HunterInfoRankItemPrefabObj) m_HunterInfoRankItemPrefabObj = LoadPart(Hunter_Info_Rank_Item_PREFAB_PATH);
    FindOnce(m_RankListObj, GetNode(), "RankList");
    FindOnce(m_InfiniteScrollView, GetNode(), "RankList/InfiniteScrollView");
    if (!m_InfiniteScrollView) return;
    // Both values describe a load in progress, so they start afresh with the list.
    m_IsLoadingRankData = false;
    m_CurrLoadDataIndex = 0;
    m_InfiniteScrollView->RegisterOnScrollBottom({this, &UIHunterInfoRankPage::OnScrollButtom});
    // The list needs its line prefab before SetRankPage sets it up and rows are generated.
    m_InfiniteScrollView->itemCollectionPrefab = m_HunterInfoRankItemPrefabObj;
}

// Nothing else asks the core for the hunter ranking: the page asks once as it is built, and fills itself with the
// answer. An answer for another ranking is left to the screen that asked for it.
void UIHunterInfoRankPage::RequestRanking() {
    RankMgr& ranks = RankMgr::Instance();
    // The handlers are registered before the request goes out, so an answer that comes at once
    // still finds them.
    ranks.RegisterOnGenerateRankItems({this, &UIHunterInfoRankPage::OnRankingAnswered});
    ranks.RegisterOnGenerateMyRankInfo({this, &UIHunterInfoRankPage::OnRankingAnswered});
    // This notice brings no types with it, so the lambda supplies the page's own. It reads them
    // when it is called, not when it is registered.
    ranks.RegisterOnShowRankEmptyObject({this, [this] { OnRankingAnswered(m_SortType, m_RankTargetType); }});
    m_SortType = static_cast<int>(RankSortType::HUNTER);
    ranks.GetRankDetail(RankMgr::GetMapID(false), m_SortType, PERSONAL, ME_AND_ALL, 0);
}

// Three notices of the manager end here, so one request may redraw the page more than once. That
// does no harm, as SetRankPage rebuilds the list from the start.
void UIHunterInfoRankPage::OnRankingAnswered(int sortType, int targetType) {
    if (sortType != static_cast<int>(RankSortType::HUNTER) || targetType != PERSONAL) return;
    DetectClassifyRankData(RankSortType::HUNTER, PERSONAL);
    SetRankPage();
}

// Copies the manager's entries, or empties the members when there are none. Rows that the manager
// receives later stay unseen until this runs again.
void UIHunterInfoRankPage::DetectClassifyRankData(RankSortType sortType, RankTargetType targetType) {
    const RankMgr& ranks = RankMgr::Instance();
    const ClassifyRankData* all = ranks.GetClassifyRankData(static_cast<int>(sortType), targetType);
    const ClassifyMyRankData* own = ranks.GetClassifyMyRankData(static_cast<int>(sortType), targetType);
    m_AllClassifyRankData = all ? Maybe<ClassifyRankData>(*all) : Maybe<ClassifyRankData>{};
    m_MyClassifyRankData = own ? Maybe<ClassifyMyRankData>(*own) : Maybe<ClassifyMyRankData>{};
}

// The player's own line comes first, so it is drawn even when the scroll view is missing. The view
// is set up before it gets its rows.
void UIHunterInfoRankPage::SetRankPage() {
    GenerateMyRankItem();
    if (!m_InfiniteScrollView) return;
    m_InfiniteScrollView->ScrollToTop();
    m_InfiniteScrollView->SetUp(false);
    GenerateAllRankItems();
}

void UIHunterInfoRankPage::GenerateMyRankItem() {
    if (!m_MyClassifyRankData || !m_HunterInfoMyRank) return;
    // Nodes first, then blank, then fill: the blanking needs the labels, and it removes whatever
    // an earlier answer left in the line.
    m_HunterInfoMyRank->SetUpRankBase();
    m_HunterInfoMyRank->Initalize();
    const Maybe<RankingData>& own = m_MyClassifyRankData->myRankingData;
    // A value of 0 counts as not ranked, even if the answer holds a row for the player; the line
    // is then built from the player's own data.
    if (own && own->value != 0)
        m_HunterInfoMyRank->SetOwnRankingData(*own);
    else
        m_HunterInfoMyRank->SetNoRankingData();
}

// Rebuilds the list from its first row. Without a copied entry it returns and leaves the list and
// the hint as they are.
void UIHunterInfoRankPage::GenerateAllRankItems() {
    if (!m_InfiniteScrollView || !m_AllClassifyRankData) return;
    ShowInfiniteScrollView(true);
    ShowEmptyHintObj(false);
    m_InfiniteScrollView->ScrollToTop();
    m_InfiniteScrollView->ClearDataList();
    // The keys come from the answer itself, so the later requests for further pages ask for this
    // same ranking.
    m_MapID = m_AllClassifyRankData->mapId;
    m_SortType = m_AllClassifyRankData->sortType;
    m_RankTargetType = static_cast<RankTargetType>(m_AllClassifyRankData->rankTargetType);
    // GetRankingData adds to this count for a long list, so it has to be 0 before the first rows
    // are taken.
    m_CurrLoadDataIndex = 0;
    const CacheRankInfo* cache = RankMgr::Instance().GetCacheRankInfo(m_MapID, m_SortType, m_RankTargetType);
    // The end is the index of the last row, not a count: a topCount of 50 gives 49, and so rows 0
    // to 49.
    const int end = cache ? cache->topCount - 1 : kFirstEnd;
    std::vector<std::any> rows;
    for (const RankingData& row : GetRankingData(0, end)) rows.emplace_back(row);
    m_InfiniteScrollView->GenerateDataList(std::move(rows));
    // The list stays visible and the hint is shown with it, so rows of a later answer need no
    // other view.
    if (m_AllClassifyRankData->rankingDataList.empty()) ShowEmptyHintObj(true);
}

// Returns the rows from startIndex to endIndex, both included, and moves m_CurrLoadDataIndex on.
// Rows 50 to 99 of a long list are 50 rows and take the count from 50 to 100. A call therefore has
// a side effect: rows taken but not shown would be missing from the list.
std::vector<RankingData> UIHunterInfoRankPage::GetRankingData(int startIndex, int endIndex) {
    if (!m_AllClassifyRankData) return {};
    const std::vector<RankingData>& all = m_AllClassifyRankData->rankingDataList;
    // A list of at most kWholeList rows is handed out whole, without regard to the two indexes,
    // and the count is set to its size, not added to.
    if (std::ssize(all) <= kWholeList) {
        m_CurrLoadDataIndex = static_cast<int>(all.size());
        return all;
    }
    std::vector<RankingData> rows;
    // A negative start is raised to 0, and the loop also stops at the end of the list, so an
    // endIndex beyond it is allowed.
    for (int index = std::max(startIndex, 0); index < std::ssize(all); ++index) {
        rows.push_back(all.at(index));
        // The test follows the push, which is what makes endIndex inclusive.
        if (index >= endIndex) break;
    }
    m_CurrLoadDataIndex += static_cast<int>(rows.size());
    return rows;
}

// With 50 rows shown out of 100 held, the next 50 are appended without a request. Once all held
// rows are shown, the manager is asked, provided its cache entry says that more follow. While a
// load is running, further calls are ignored.
void UIHunterInfoRankPage::OnScrollButtom() {
    if (m_IsLoadingRankData || !m_AllClassifyRankData) return;
    if (m_CurrLoadDataIndex < std::ssize(m_AllClassifyRankData->rankingDataList)) return OnNextRankDetailCallback();
    RankMgr& ranks = RankMgr::Instance();
    const CacheRankInfo* cache = ranks.GetCacheRankInfo(m_MapID, m_SortType, m_RankTargetType);
    if (!cache || !cache->HasNextRank()) return;
    // The flag and the callback are set before the request, so an early answer finds both in
    // place.
    m_IsLoadingRankData = true;
    ranks.NextRankDetailCallback = {this, &UIHunterInfoRankPage::OnNextRankDetailCallback};
    ranks.GetNextRankDetail(m_MapID, m_SortType, m_RankTargetType, ONLY_ALL, cache->nextIndex);
}

// Serves as the manager's answer and is also called directly by OnScrollButtom when rows are still
// at hand; both cases go on from the first row not yet shown.
void UIHunterInfoRankPage::OnNextRankDetailCallback() {
    // The manager has put the new rows into its entry; read it again.
    DetectClassifyRankData(static_cast<RankSortType>(m_SortType), m_RankTargetType);
    if (!m_AllClassifyRankData) return;
    // Minus 1, because the end is inclusive: 100 rows end at index 99.
    CallRankingDataCoroutine(m_CurrLoadDataIndex, static_cast<int>(m_AllClassifyRankData->rankingDataList.size()) - 1);
}

// Starts nothing on a hidden page. The handle is kept so that OnDisabled can stop a run that is
// still waiting.
void UIHunterInfoRankPage::CallRankingDataCoroutine(int start, int end) {
    if (IsActiveInHierarchy()) m_RankingDataCoroutine = Start(IGetRankDataProcess(start, end));
}

// Appends the rows one frame later. The flag is up during that wait, so another bottom event
// cannot start a second run over the same rows. It falls after the append, when GetRankingData has
// already moved the count.
Task UIHunterInfoRankPage::IGetRankDataProcess(int start, int end) {
    m_IsLoadingRankData = true;
    co_await Wait::Frame();
    std::vector<std::any> rows;
    for (const RankingData& row : GetRankingData(start, end)) rows.emplace_back(row);
    if (m_InfiniteScrollView) m_InfiniteScrollView->AppendDataList(std::move(rows));
    m_IsLoadingRankData = false;
    co_await Wait::Frame();
}

void UIHunterInfoRankPage::ShowInfiniteScrollView(bool show) {
    ShowIfPresent(m_InfiniteScrollView, show);
}

void UIHunterInfoRankPage::ShowEmptyHintObj(bool show) {
    ShowIfPresent(m_EmptyHintObj, show);
}

// Goes back to the main page through the registered callback, while OnClickCloseBtn below closes
// the whole UI.
void UIHunterInfoRankPage::OnClickBackBtn() {
    if (OnToggleHunterInfoPageCallback) OnToggleHunterInfoPageCallback(HunterInfoPage::MAIN_PAGE);
}

void UIHunterInfoRankPage::OnClickCloseBtn() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// Enters the page in the UIManager with its close handler; OnDisabled takes it out again.
void UIHunterInfoRankPage::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UIHunterInfoRankPage::OnClickCloseBtn});
}

// A hidden page drops the page on its way and stops appending. The loading state ends with them: left set, no
// further page could be asked for until the window was opened again. The wait that the request showed is the ranks'
// own, which their answer ends when it comes.
void UIHunterInfoRankPage::OnDisabled() {
    TouchBase::SwitchZoomAndCamMove(true);
    UIManager::Instance().RemoveUI(GetNode(), false);
    // The manager outlives a hidden page and holds one callback for the next page, so the slot is
    // emptied here; a late answer then does not reach this page.
    RankMgr::Instance().NextRankDetailCallback = nullptr;
    // Stopped in its first wait, the run has not taken any rows yet, so the count still matches
    // what the list shows.
    if (m_RankingDataCoroutine) m_RankingDataCoroutine.Stop();
    m_IsLoadingRankData = false;
}
