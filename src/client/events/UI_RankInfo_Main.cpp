/*
 * Drives a rankings window that shows either an overview of category cards or the list of one
 * ranking. The window sets up the controller before the page, because the page's set-up already
 * reaches it through RankInfoCtrl::Instance. A tab tap writes its index into the controller and
 * reopens the overview, which registers with RankMgr for answers, starts the load and rebuilds its
 * cards on each answer. A card tap runs through the controller's delegate back to the page, which
 * remembers the ranking and hands the list area pointers got from RankMgr. The list then shows
 * those rows slice by slice as it is scrolled to the bottom.
 */
#include "client/events/UI_RankInfo_Main.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/events/ranking/RankInfo_RankItems.h"
#include "client/guild/emblem/GuildIcon.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "client/ui/widgets/tabs/TopTabCtrl.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_RankInfo_Main);
REGISTER_COMPONENT(RankInfoCtrl);
REGISTER_COMPONENT(UI_RankInfo_MainPage);
REGISTER_COMPONENT(UI_RankInfo_MainArea);
REGISTER_COMPONENT(UI_RankInfo_RankArea);
REGISTER_COMPONENT(RankInfo_MainItem);

namespace {

constexpr TextId kTitle{200030001}, kOwnMap{100006001}, kAllMaps{100006002}, kPlayers{204000001}, kGuilds{200000002};
constexpr TextId kNoGuildRows{900732}, kNoPlayerRows{900796}, kMight{101000025}, kDestroyed{100006005}, kPvp{267261};
constexpr TextId kNoGuildLeader{211000008}, kNoPlayerLeader{211000007}, kNoPoints{900904};
constexpr TextId kAboutTitles[]{kMight, kDestroyed, TextId{900793}}, kAboutTexts[]{900961, 900962, 900963};
constexpr std::string_view kCardTemplate = "prefabs/RankInfo/BtnRankMenu", kCardPictures = "UI/Texture/Ranking/";
constexpr float kVeilSeconds = 10;
// The veil over the might and destroyed troops rankings that the window asks for one after the other.
TimeoutManager::Waits g_DetailAsked;

// An empty path means the root itself. A missing node, or a node without a panel, is passed over,
// so callers may name panels that a layout lacks.
void SetDepthAt(const Ref<Node>& root, std::string_view path, int depth) {
    const Ref<Node> node = path.empty() ? root : root->Find(path);
    if (!node) return;
    if (const Ref<ui::Panel> panel = node->GetComponent<ui::Panel>()) panel->SetDepth(depth);
}

// A target type other than PERSONAL or GUILD leaves the label's present text as it is.
void SetEmptyText(const Ref<ui::Label>& label, int targetType) {
    if (!label || (targetType != PERSONAL && targetType != GUILD)) return;
    label->SetText(Format::GetTextData(targetType == GUILD ? kNoGuildRows : kNoPlayerRows));
}

}  // namespace

// The window

void UI_RankInfo_Main::InitObj() {
    Instance = Ref<UI_RankInfo_Main>(this);
    InitAllDepth_(kStartDepth);
    LoadRankInfoMainPage_();
}

// Depths rise from the window inwards. With a start of 2500 the window gets 2500, the page 2501,
// the cards' scroll panel 2502 and the list's own two panels 2503 and 2504.
void UI_RankInfo_Main::InitAllDepth_(int startDepth) {
    SetDepthAt(GetNode(), "", startDepth);
    SetDepthAt(GetNode(), "MainPage", startDepth + 1);
    SetDepthAt(GetNode(), "MainPage/MainArea/ScrollViewPanel", startDepth + 2);
    {
        // A recycling list clips and takes its taps itself; these are the panels of a list that brings its own.
        const engine::OptionalParts optional;
        SetDepthAt(GetNode(), "MainPage/RankArea/InfiniteScrollView/ColliderPanel", startDepth + 3);
        SetDepthAt(GetNode(), "MainPage/RankArea/InfiniteScrollView/ScrollViewPanel", startDepth + 4);
    }
    // A pop-up that opens over the window, such as its explanation, goes above these depths.
    if (const Ref<FlowMgr> flow = FlowMgr::instance)
        flow->SetCurrMaxDepth(std::max(flow->GetCurrMaxDepth(), startDepth + 4));
}

// The order matters. InitObj of the controller sets the Instance that the tabs and the overview
// read, and the page must hold its controller before SetUp, since SwitchRankInfoArea does nothing
// without one.
void UI_RankInfo_Main::LoadRankInfoMainPage_() {
    const Ref<RankInfoCtrl> ctrl = GetComponent<RankInfoCtrl>();
    if (!ctrl) return;
    ctrl->InitObj();
    mainPage_ = Child<UI_RankInfo_MainPage>("MainPage");
    if (!mainPage_) return;
    mainPage_->InitRankInfoCtrl(ctrl);
    mainPage_->InitObj();
    mainPage_->SetUp();
}

// The controller

void RankInfoCtrl::InitObj() {
    Instance = Ref<RankInfoCtrl>(this);
    RankMgr::Instance().InitAllClassifyRankDataList();
    RankMgr::Instance().InitMyClassifyRankDataList();
}

// The delegate is filled in by the page's SetUp; until then a call here has no effect.
void RankInfoCtrl::SwitchRankInfoRankArea(RankSortType sortType, int targetType) {
    if (OnSwitchRankInfoArea_) OnSwitchRankInfoArea_(RankAreaType::RANK_AREA, sortType, targetType);
}

// Runs on each opening of the overview, so returning from a list or changing a tab asks for both
// categories again.
void RankInfoCtrl::InitRankInfoMainItems() {
    RankMgr::Instance().InitAllClassifyRankDataList();
    RankMgr::Instance().InitMyClassifyRankDataList();
    GetRankInfoRankDetail_();
}

void RankInfoCtrl::GetRankInfoRankDetail_() {
    Start(LoadRankDetailData_());
}

void RankInfoCtrl::OnDestroyed() {
    // A category still on its way as the window goes finds no load left to end its wait: the veil goes with it.
    g_DetailAsked.End();
}

// Might first, then destroyed troops, each answered before the next is asked; the veil blocks touch meanwhile.
Task RankInfoCtrl::LoadRankDetailData_() {
    RankMgr& ranks = RankMgr::Instance();
    // GetMapID is told only whether the chosen scope is SINGLE. The map is worked out once, so
    // both requests of this run go to the same one.
    const int mapID = RankMgr::GetMapID(rankServerType == static_cast<int>(RankServerType::SINGLE));
    g_DetailAsked.Start(kVeilSeconds, true);
    for (const RankSortType sort : {RankSortType::MIGHT, RankSortType::DESTROY_TROOP_COUNT}) {
        // The count is taken before the request, so an answer that arrives inside GetRankDetail
        // already shows as a change, say from 4 to 5, and the wait below ends without losing a
        // frame.
        const int answered = ranks.DetailAnswers();
        ranks.GetRankDetail(mapID, static_cast<int>(sort), rankTargetType, ARRAY_ME_AND_ALL, 0);
        // The data layer clears its loading flag only after every second answer of this kind, and a refusal files
        // nothing, so the category's own answer, whatever it says, ends the wait.
        while (ranks.IsLoadingData() && ranks.DetailAnswers() == answered) co_await Wait::Frame();
    }
    engine::Log::Debug("--LoadRankDetailData_ Finish!");
    g_DetailAsked.End();
}

// The page

void UI_RankInfo_MainPage::InitObj() {
    InitTitleCtrl_();
    InitLeftTab();
    InitTabCtrl_();
    // The areas are looked up last. Should selecting the first top tab call back at once,
    // SwitchRankInfoArea finds no overview yet on the first run and returns, so no load begins
    // before SetUp.
    InitRankInfo_();
}

void UI_RankInfo_MainPage::InitTitleCtrl_() {
    titleCtrl_ = Find<UI_TitleController>("Static/Top04");
    if (titleCtrl_) {
        // This back handler leaves the window. SwitchRankInfoArea registers BackToMainScene while
        // a list is open, and this one again with the overview.
        titleCtrl_->RegisterOnBack({this, &UI_RankInfo_MainPage::OnClickBackBtn_});
        titleCtrl_->RegisterOnPromit({this, &UI_RankInfo_MainPage::OnClickPromitBtn_});
        titleCtrl_->RegisterOnClose({this, &UI_RankInfo_MainPage::OnClickCloseBtn_});
        titleCtrl_->SetUp(false);
        titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
        titleCtrl_->GetNode()->SetActive(true);
    }
}

void UI_RankInfo_MainPage::InitLeftTab() {
    leftTabCtrl = Find<LeftTabController>("TabRoot/TabLeft");
    if (leftTabCtrl) {
        leftTabCtrl->RegisterOnClickPage({this, &UI_RankInfo_MainPage::OnClickLeftTab});
        // The order of the labels carries meaning: OnClickLeftTab writes the tab's index straight
        // into rankServerType, so the own map must stay at the index that equals SINGLE. The last
        // argument, 0, matches the starting value of Last_Select_Tab_Index.
        leftTabCtrl->SetUp({Format::GetTextData(kOwnMap), Format::GetTextData(kAllMaps)},
                           {"Icon_Tab_Galaxy", "Icon_Tab_StarField"}, 0);
    }
}

void UI_RankInfo_MainPage::InitTabCtrl_() {
    topTabCtrl_ = Find<TopTabCtrl>("TabTop");
    if (topTabCtrl_) {
        // The position is the value here too: OnClickTopTab stores it as rankTargetType, so
        // players and guilds must stand at the indices equal to PERSONAL and GUILD.
        static constexpr TextId kTabs[] = {kPlayers, kGuilds};
        topTabCtrl_->SetUp(kTabs, {this, &UI_RankInfo_MainPage::OnClickTopTab});
        topTabCtrl_->OnTabSelect(0);
    }
}

void UI_RankInfo_MainPage::InitRankInfo_() {
    mainArea_ = Find<UI_RankInfo_MainArea>("MainArea");
    rankArea_ = Find<UI_RankInfo_RankArea>("RankArea");
}

// Opening the overview also starts the load. The delegate taken afterwards is what lets a card's
// tap reach this page.
void UI_RankInfo_MainPage::SetUp() {
    SwitchRankInfoArea(RankAreaType::MAIN_AREA);
    if (rankInfoCtrl_)
        rankInfoCtrl_->RegisterOnSwitchRankInfoArea({this, &UI_RankInfo_MainPage::OnSwitchRankInfoArea_});
}

void UI_RankInfo_MainPage::OnClickLeftTab(int index, int /*value*/) {
    // A second tap on the open tab is dropped here, so it does not start the load again.
    if (index == Last_Select_Tab_Index) return;
    Last_Select_Tab_Index = index;
    if (!RankInfoCtrl::Instance) return;
    RankInfoCtrl::Instance->rankServerType = index;
    SwitchRankInfoArea(RankAreaType::MAIN_AREA);
}

// Unlike the left tabs there is no check for a repeated index: each call reopens the overview and
// loads it anew.
void UI_RankInfo_MainPage::OnClickTopTab(int index) {
    if (!RankInfoCtrl::Instance) return;
    RankInfoCtrl::Instance->rankTargetType = index;
    SwitchRankInfoArea(RankAreaType::MAIN_AREA);
}

// TabRoot contains the left tabs, while the top tabs lie outside it and have to be switched on
// their own.
void UI_RankInfo_MainPage::ShowTabs(bool shown) {
    ShowIfPresent(Find("TabRoot"), shown);
    ShowIfPresent(topTabCtrl_, shown);
}

void UI_RankInfo_MainPage::DisableAllObjActive() {
    ShowIfPresent(mainArea_, false);
    ShowIfPresent(rankArea_, false);
}

void UI_RankInfo_MainPage::SwitchRankInfoArea(RankAreaType type) {
    if (!rankInfoCtrl_) return;
    // Hiding both first means at most one area is visible afterwards; if the wanted one was not
    // found, neither is.
    DisableAllObjActive();
    if (type == RankAreaType::MAIN_AREA) {
        if (!mainArea_) return;
        mainArea_->GetNode()->SetActive(true);
        mainArea_->InitRankInfoCtrl(rankInfoCtrl_);
        // The empty object, the table and the card template have to be found before SetUp, because
        // the answers that SetUp asks for are turned into cards with them.
        mainArea_->InitEmptyObject_();
        mainArea_->InitScrollView();
        mainArea_->SetUp();
        ShowTabs(true);
        if (titleCtrl_) titleCtrl_->RegisterOnBack({this, &UI_RankInfo_MainPage::OnClickBackBtn_});
        return;
    }
    if (!rankArea_) return;
    RankMgr& ranks = RankMgr::Instance();
    // The area alone does not say which ranking to show. The pair comes from the last card tap,
    // and is NULL_ and 0 before the first one.
    const int sort = static_cast<int>(currRankSortType_);
    rankArea_->GetNode()->SetActive(true);
    rankArea_->InitRankInfoCtrl(rankInfoCtrl_);
    // InitObj finds the list, the header and the own row and puts the paging state back to its
    // start, so it has to run before SetUp. The two data pointers must be set by then as well,
    // since SetUp returns if either is null.
    rankArea_->InitObj();
    // The area keeps plain pointers and owns neither entry, so they can be used only as long as
    // RankMgr keeps those entries in place.
    rankArea_->SetUpAllClassifyRankData(ranks.GetClassifyRankData(sort, currRankTargetType_));
    rankArea_->SetUpMyClassifyRankData(ranks.GetClassifyMyRankData(sort, currRankTargetType_));
    rankArea_->SetUp();
    // From a list, back leads to the overview instead of unloading the scene.
    if (titleCtrl_) titleCtrl_->RegisterOnBack({this, &UI_RankInfo_MainPage::BackToMainScene});
    ShowTabs(false);
}

// Sort and target are stored before the switch, because SwitchRankInfoArea receives only the area
// and reads the other two from these members.
void UI_RankInfo_MainPage::OnSwitchRankInfoArea_(RankAreaType area, RankSortType sortType, int targetType) {
    currRankSortType_ = sortType;
    currRankTargetType_ = targetType;
    SwitchRankInfoArea(area);
}

void UI_RankInfo_MainPage::OnClickBackBtn_() {
    Taps::PlayConfirm();
    FlowMgr::instance->UnLoadScene(Scene::RankInfo);
    // The lord window is preferred when there is one; otherwise the main UI's BtnClick_BackPack is
    // called. With neither, the scene is just unloaded.
    if (LordInfoNewMgr::Instance) {
        LordInfoNewMgr::Instance->Show();
    } else if (MainUIMgr::instance) {
        MainUIMgr::instance->BtnClick_BackPack();
    }
}

// What the categories and the two scopes mean.
void UI_RankInfo_MainPage::OnClickPromitBtn_() {
    Taps::PlayConfirm();
    if (!PopWindowManager::instance || !PopWindowManager::instance->detailInfoWindow) return;
    std::vector<std::string> titles, texts;
    // Both arrays hold three ids, so the two lists handed to the pop-up have the same length. An
    // entry added to one needs a partner at the same position in the other.
    for (const TextId id : kAboutTitles) titles.push_back(Format::GetTextData(id));
    for (const TextId id : kAboutTexts) texts.push_back(Format::GetTextData(id));
    PopWindowManager::instance->detailInfoWindow->PopUp(Format::GetTextData(kTitle), titles, texts);
}

void UI_RankInfo_MainPage::OnClickCloseBtn_() {
    Taps::PlayConfirm();
    // Closing goes through CloseAllUI rather than unloading this scene alone, and it has no
    // fallback to the main UI as the back button does.
    FlowMgr::instance->CloseAllUI(true);
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->Show();
}

// The overview

void UI_RankInfo_MainArea::InitEmptyObject_() {
    // If this search finds nothing, the node from an earlier opening is kept and its label is
    // looked up once more.
    if (const Ref<Node> found = Find("EmptyObject")) emptyObj_ = found;
    if (!emptyObj_) return;
    emptyLabel_ = emptyObj_->Find<ui::Label>("EmptyLabel");
}

void UI_RankInfo_MainArea::InitScrollView() {
    table_ = Find("ScrollViewPanel/Table");
    InitSimpleScrollView_();
}

void UI_RankInfo_MainArea::InitSimpleScrollView_() {
    // The template comes from its resource path, not from the scene, and is cloned once for each
    // card. Without it GenerateRankMainItem_ builds nothing.
    mainItemPrefab_ = LoadPart(kCardTemplate);
}

void UI_RankInfo_MainArea::ShowRankEmptyObject_() {
    ShowIfPresent(emptyObj_, true);
}

void UI_RankInfo_MainArea::HideRankEmptyObject_() {
    ShowIfPresent(emptyObj_, false);
}

void UI_RankInfo_MainArea::SetUp() {
    if (!RankInfoCtrl::Instance) return;
    // Registering comes before the load, so that even an answer that arrives at once finds its
    // handler.
    RankMgr::Instance().RegisterOnGenerateRankItems({this, &UI_RankInfo_MainArea::GenerateRankMainItem_});
    RankInfoCtrl::Instance->InitRankInfoMainItems();
    // This sets only the text. Whether the empty object is visible is decided by
    // GenerateRankMainItem_ when an answer comes in.
    if (rankInfoCtrl_) SetEmptyObjLabel_(rankInfoCtrl_->rankTargetType);
}

void UI_RankInfo_MainArea::SetEmptyObjLabel_(int targetType) {
    SetEmptyText(emptyLabel_, targetType);
}

// Rebuilt on every answer: the might card after the first, both after the second.
void UI_RankInfo_MainArea::GenerateRankMainItem_(int /*sortType*/, int /*userOrGuild*/) {
    if (!rankInfoCtrl_ || !table_ || !mainItemPrefab_) return;
    // The sort and target passed in are not needed, as the complete set of cards is read from
    // RankMgr each time.
    const std::vector<RankInfoMainItemData>& items = RankMgr::Instance().MainItems();
    if (items.empty()) return ShowRankEmptyObject_();
    HideRankEmptyObject_();
    // The references go together with the table's children, so Cards() does not keep cards of the
    // former build.
    mainItemList_.clear();
    DiscardChildren(table_);
    for (int index = 0; index < std::ssize(items); ++index) {
        const Ref<Node> card = mainItemPrefab_->Clone(table_);
        const Ref<RankInfo_MainItem> item = card->GetComponent<RankInfo_MainItem>();
        if (!item) return;
        item->InitObj();
        item->SetUp(index);
        // The tap goes to the controller, which passes it on to the page, so a card needs to know
        // nothing about the areas.
        item->RegisterOnShowRankArea({rankInfoCtrl_, &RankInfoCtrl::SwitchRankInfoRankArea});
        mainItemList_.push_back(item);
        card->SetName("Card" + std::to_string(index));
        card->SetActive(true);
        PlaceUnder(card, nullptr);
    }
    // The grid is laid out once, after the loop, when all the cards are in the table.
    if (const Ref<ui::Grid> grid = table_->GetComponent<ui::Grid>()) grid->Reposition();
}

// A category card

void RankInfo_MainItem::InitObj() {
    InitMainItemInfo_();
    InitBtn_();
}

void RankInfo_MainItem::InitMainItemInfo_() {
    bgSprite_ = Child<ui::Sprite>("Static/Bg_bottom");
    bgTexture_ = Find<ui::Picture>("Static/Bg");
    TitleLabel_ = Child<ui::Label>("Title/TitleLabel");
    topNameLabel_ = Child<ui::Label>("TopRank/NameLabel");
    topPowerLabel_ = Child<ui::Label>("TopRank/PowerLabel");
    typeIcon_ = Child<ui::Sprite>("TopRank/TypeIcon");
    iconLordRoot_ = Child("TopRank/IconLordRoot");
    // Both leader icons start hidden. SetTopRankingData later shows the one that fits the target
    // type, so a player's card does not also show an emblem.
    iconLordRoot_->SetActive(false);
    guildIconRoot_ = Child("TopRank/GuildFlagRoot");
    guildIconRoot_->SetActive(false);
    topEmptyFrameObj_ = Find("TopEmpty");
    topEmptyLabel_ = Find<ui::Label>("TopEmpty/Label");
}

void RankInfo_MainItem::InitBtn_() {
    // The node passed by the listener is ignored, because the card itself holds the ranking it
    // stands for.
    ui::Listen(GetNode()).click = {this, [this](Ref<Node>) { OnClickItemBtn_(); }};
}

void RankInfo_MainItem::SetUp(int index) {
    const std::vector<RankInfoMainItemData>& items = RankMgr::Instance().MainItems();
    // An index outside the list leaves the card as its template has it; with two items only 0 and
    // 1 pass.
    if (index < 0 || index >= std::ssize(items)) return;
    // This is a copy, so the card keeps its own ranking when a later answer changes RankMgr's
    // list.
    currRankType_ = items[index];
    SetUpMainItem_(static_cast<RankSortType>(currRankType_.classifyType), currRankType_.targetType,
                   currRankType_.topRankingData, currRankType_.myRankingData);
}

void RankInfo_MainItem::SetUpMainItem_(RankSortType sortType, int targetType, const Maybe<RankingData>& topData,
                                       const Maybe<RankingData>&) {
    SetBg(sortType, targetType);
    if (TitleLabel_) TitleLabel_->SetText(Format::GetTextData(GetPowerHint(sortType)));
    SetTopRankingData(sortType, targetType, topData);
}

TextId RankInfo_MainItem::GetPowerHint(RankSortType sortType) {
    switch (sortType) {
        case RankSortType::MIGHT: return kMight;
        case RankSortType::DESTROY_TROOP_COUNT: return kDestroyed;
        case RankSortType::PVP: return kPvp;
        // Any other sort yields id 0, which SetUpMainItem_ still looks up as the card's title.
        default: return TextId{0};
    }
}

void RankInfo_MainItem::SetPlayerLogo(const Ref<ui::Sprite>& sprite, int lordId) {
    ShowLordSquareIcon(sprite, lordId, true);
}

void RankInfo_MainItem::SetPlayerName_(const Ref<ui::Label>& label, std::string_view shortName, std::string_view name) {
    if (label) label->SetText(PlayerName(shortName, name));
}

std::string RankInfo_MainItem::PlayerName(std::string_view shortName, std::string_view name) {
    // Without a tag the name comes back bare, with neither brackets nor colour code.
    if (shortName.empty()) return std::string(name);
    // The tag "AB" with the name "Max" gives "[0B9AFFFF][ AB ][-]Max", while "ABC" gives
    // "[0B9AFFFF][ABC][-]Max". The closing [-] stands before the name, so the code at the front
    // covers the tag only.
    const std::string_view pad = shortName.size() == 2 ? " " : "";
    return "[0B9AFFFF][" + std::string(pad) + std::string(shortName) + std::string(pad) + "][-]" + std::string(name);
}

std::string RankInfo_MainItem::BackgroundOf(RankSortType sortType, int targetType) {
    const bool players = targetType == PERSONAL;
    switch (sortType) {
        case RankSortType::MIGHT: return players ? "icon_ranking_001" : "icon_ranking_003";
        case RankSortType::DESTROY_TROOP_COUNT: return players ? "icon_ranking_002" : "icon_ranking_004";
        // The target type plays no part for this sort, which uses the same picture as the might of
        // guilds.
        case RankSortType::PVP: return "icon_ranking_003";
        default: return {};
    }
}

// Guild categories are tinted red along their foot, player categories blue.
void RankInfo_MainItem::SetBg(RankSortType sortType, int targetType) {
    // Without a picture widget the tint is skipped too.
    if (!bgTexture_) return;
    if (bgSprite_ && targetType == GUILD) bgSprite_->SetColor(Color::Bytes(239, 95, 71, 204));
    if (bgSprite_ && targetType == PERSONAL) bgSprite_->SetColor(Color::Bytes(76, 108, 149, 204));
    // An empty name leads to a null texture being set, so a sort without a picture does not go on
    // showing the one set before.
    const std::string name = BackgroundOf(sortType, targetType);
    bgTexture_->SetTexture(
        name.empty() ? nullptr
                     : ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(std::string(kCardPictures) + name));
}

// Only a missing entry counts as having no leader. An entry whose value is 0 still shows its name
// and icon, with the kNoPoints text in place of the number.
void RankInfo_MainItem::SetTopRankingData(RankSortType sortType, int targetType, const Maybe<RankingData>& data) {
    if (!data) {
        SetTopEmptyRankUI_(targetType);
        return;
    }
    // LordIDorGuildIcon holds a lord's id or a packed emblem, and the entry itself does not say
    // which. The target type has to pick the right reader.
    if (targetType == GUILD) SetGuildLogo(data->LordIDorGuildIcon);
    if (targetType == PERSONAL) SetLordIcon(*data);
    // Any other sort leaves the icon's sprite as it was.
    if (typeIcon_ && sortType == RankSortType::DESTROY_TROOP_COUNT) typeIcon_->SetSprite("Icon_FactoryShip_Attack");
    if (typeIcon_ && sortType == RankSortType::MIGHT) typeIcon_->SetSprite("Icon_FactoryShip_Power");
    SetPlayerName_(topNameLabel_, data->GShortName, data->name);
    ShowIfPresent(topEmptyFrameObj_, false);
    if (topEmptyLabel_) topEmptyLabel_->SetText("");
    if (topPowerLabel_)
        topPowerLabel_->SetText(data->value != 0 ? Format::UIntValueFormat(data->value)
                                                 : Format::GetTextData(kNoPoints));
}

// The counterpart of the filled state: both icons are hidden and the name and points blanked,
// whichever kind of leader was shown before. An unknown target type keeps the label's text, but
// the empty frame still appears.
void RankInfo_MainItem::SetTopEmptyRankUI_(int targetType) {
    if (topEmptyLabel_ && (targetType == GUILD || targetType == PERSONAL))
        topEmptyLabel_->SetText(Format::GetTextData(targetType == GUILD ? kNoGuildLeader : kNoPlayerLeader));
    ShowIfPresent(guildIconRoot_, false);
    ShowIfPresent(iconLordRoot_, false);
    ShowIfPresent(topEmptyFrameObj_, true);
    if (topNameLabel_) topNameLabel_->SetText("");
    if (topPowerLabel_) topPowerLabel_->SetText("");
}

void RankInfo_MainItem::SetLordIcon(const RankingData& data) {
    if (!iconLordRoot_) return;
    iconLordRoot_->SetActive(true);
    // The portrait is created once and then reused. SetImgHead runs in both cases, so a kept
    // portrait also changes to the new leader.
    if (!lordHead_) lordHead_ = IconLordCreater::Create(data.id, iconLordRoot_);
    lordHead_->SetImgHead(static_cast<int64_t>(data.id), static_cast<int>(data.LordIDorGuildIcon), false);
}

// The emblem's four parts, least significant byte first.
void RankInfo_MainItem::SetGuildLogo(uint32_t icon) {
    if (!guildIconRoot_) return;
    guildIconRoot_->SetActive(true);
    const Ref<GuildIcon> emblem = guildIconRoot_->FindInChildren<GuildIcon>(true);
    if (!emblem) return;
    emblem->SetUp();
    // An icon of 0x04030201 is split into the parts 1, 2, 3 and 4. SetUpNoRank_ packs the player's
    // own emblem in the same order, so the two have to change together.
    emblem->SetGuildIconInfo(std::array<uint16_t, 4>{
        static_cast<uint16_t>(icon & 0xFF), static_cast<uint16_t>((icon >> 8) & 0xFF),
        static_cast<uint16_t>((icon >> 16) & 0xFF), static_cast<uint16_t>((icon >> 24) & 0xFF)});
    emblem->GetNode()->SetActive(true);
}

void RankInfo_MainItem::OnClickItemBtn_() {
    Taps::PlayConfirm();
    // Sort and target come from the copy taken in SetUp, so the tap opens the ranking that the
    // card shows.
    if (OnShowRankArea_)
        OnShowRankArea_(static_cast<RankSortType>(currRankType_.classifyType), currRankType_.targetType);
}

// The list of one ranking

void UI_RankInfo_RankArea::InitObj() {
    Instance = Ref<UI_RankInfo_RankArea>(this);
    InitEmptyObject_();
    InitTitleItems_();
    InitInfiniteScrollView_();
    InitMyInfo_();
}

void UI_RankInfo_RankArea::InitTitleItems_() {
    titleItem_ = Find<RankInfo_TitleItem3>("TitleInfo/RankInfo_TitleItem3");
    if (titleItem_) {
        titleItem_->InitObj();
        titleItem_->SetActive(true);
    }
}

void UI_RankInfo_RankArea::InitInfiniteScrollView_() {
    infiniteScrollView_ = Find<InfiniteScrollView>("InfiniteScrollView");
    if (!infiniteScrollView_) return;
    // Paging starts afresh with each opening. OnDisabled can stop a load before it clears the
    // flag, and a flag left set would make OnScrollButtom ignore every later call.
    bLoadingRankdata = false;
    currentLoadDataIndex = 0;
    infiniteScrollView_->RegisterOnScrollBottom({this, &UI_RankInfo_RankArea::OnScrollButtom});
    // A template that is missing, or holds no row of its key, is kept as none.
    rankItemPrefabDict_.clear();
    // Both keys get an entry even when a template is unusable; GetRankItemPrefabObj_ counts the
    // entries that are not null.
    for (const int key : {kOwnRowKey, kListRowKey}) {
        const Ref<Node> row = Find("Row" + std::to_string(key));
        rankItemPrefabDict_[key] = DetectRankItemCsInChildren_(key, row) ? row : nullptr;
    }
}

void UI_RankInfo_RankArea::InitMyInfo_() {
    if (const Ref<Node> mine = Find("MyInfo")) {
        // The lookup returns the base type, but key 1 yields a RankInfo_RankItem1 or nothing, so
        // the cast back loses no row.
        myRankItem_ = DetectRankItemCsInChildren_(kOwnRowKey, mine).As<RankInfo_RankItem1>();
        if (myRankItem_) myRankItem_->InitObj1();
    }
}

Ref<Node> UI_RankInfo_RankArea::GetRankItemPrefabObj_(int& index, int /*mapId*/, int /*sort*/) const {
    // Both templates are required although only the list row's is returned: with Row1 missing the
    // count is 1, the result is null and index stays as it was.
    if (std::ranges::count_if(rankItemPrefabDict_, [](const auto& entry) { return bool(entry.second); }) != 2)
        return nullptr;
    index = kListRowKey;
    return rankItemPrefabDict_.at(kListRowKey);
}

// The key picks the concrete row type to search for, so a node that holds only the other kind
// gives null.
Ref<RankInfo_RankItemBase> UI_RankInfo_RankArea::DetectRankItemCsInChildren_(int index, const Ref<Node>& node) {
    if (!node) return nullptr;
    if (index == kOwnRowKey) return node->FindInChildren<RankInfo_RankItem1>(true);
    if (index == kListRowKey) return node->FindInChildren<RankInfo_RankItem2>(true);
    return nullptr;
}

Ref<RankInfo_RankItemBase> UI_RankInfo_RankArea::DetectRankItemCs_(int index, const Ref<Node>& node) {
    if (!node) return nullptr;
    if (index == kOwnRowKey) return node->GetComponent<RankInfo_RankItem1>();
    if (index == kListRowKey) return node->GetComponent<RankInfo_RankItem2>();
    return nullptr;
}

void UI_RankInfo_RankArea::DisableAllRankItemCsInChildren_(const Ref<Node>& node) {
    for (const int key : {kOwnRowKey, kListRowKey}) ShowIfPresent(DetectRankItemCsInChildren_(key, node), false);
}

void UI_RankInfo_RankArea::InitEmptyObject_() {
    if (const Ref<Node> found = Find("EmptyObject")) emptyObj_ = found;
    if (!emptyObj_) return;
    emptyLabel_ = emptyObj_->Find<ui::Label>("EmptyLabel");
}

void UI_RankInfo_RankArea::SetEmptyObjLabel_(int targetType) {
    SetEmptyText(emptyLabel_, targetType);
}

void UI_RankInfo_RankArea::SetUp() {
    // Everything below needs the ranking, the own entry and the list. If one is missing, the area
    // stays as it was.
    if (!allClassifyRankData_ || !myClassifyRankData_ || !infiniteScrollView_) return;
    // 0 is not a row key. GetRankItemPrefabObj_ sets 2 on success, and GenerateMyRankItem_ accepts
    // only 1 or 2.
    currPrefabIndex = 0;
    currRankItemPrefabObj_ = GetRankItemPrefabObj_(currPrefabIndex, mapID, sortType);
    if (!currRankItemPrefabObj_) return;
    // The list must have its row template before it is set up and before GenerateAllRankItems_
    // hands it any rows.
    infiniteScrollView_->itemCollectionPrefab = currRankItemPrefabObj_;
    infiniteScrollView_->ScrollToTop();
    infiniteScrollView_->SetUp(false);
    DetectTitle_();
    GenerateAllRankItems_();
    GenerateMyRankItem_(myClassifyRankData_->myRankTargetType);
}

void UI_RankInfo_RankArea::DetectTitle_() {
    if (!rankInfoCtrl_ || !titleItem_) return;
    DisableAllTitleItems_();
    // The header is shown again even when there is no own entry; in that case its text is just not
    // renewed.
    titleItem_->SetActive(true);
    if (!myClassifyRankData_) return;
    const auto sort = static_cast<RankSortType>(myClassifyRankData_->sortType);
    titleItem_->SetUp(sort, myClassifyRankData_->myRankTargetType);
    if (!myRankItem_) return;
    // These are the two sorts that the controller loads; for any other the own row keeps the title
    // it has.
    if (sort == RankSortType::DESTROY_TROOP_COUNT) myRankItem_->SetTitle(Format::GetTextData(kDestroyed));
    if (sort == RankSortType::MIGHT) myRankItem_->SetTitle(Format::GetTextData(kMight));
}

void UI_RankInfo_RankArea::DisableAllTitleItems_() {
    ShowIfPresent(titleItem_, false);
}

void UI_RankInfo_RankArea::GenerateAllRankItems_() {
    if (!infiniteScrollView_ || !allClassifyRankData_) return;
    // An empty ranking hides the list at the end of this method, so the next one has to bring it
    // back first.
    infiniteScrollView_->GetNode()->SetActive(true);
    ShowIfPresent(emptyObj_, false);
    infiniteScrollView_->ScrollToTop();
    infiniteScrollView_->ClearDataList();
    // The three keys are copied here because OnScrollButtom later uses them to find the cache
    // entry and to ask for the next page.
    rankTargetType = allClassifyRankData_->rankTargetType;
    mapID = allClassifyRankData_->mapId;
    sortType = allClassifyRankData_->sortType;
    const CacheRankInfo* cache = RankMgr::Instance().GetCacheRankInfo(mapID, sortType, rankTargetType);
    // Both bounds are inclusive: a topCount of 50 ends the first slice at index 49. Without a
    // cache entry one page is taken.
    const int end = cache ? cache->topCount - 1 : RankMgr::DATA_PER_PAGE - 1;
    std::vector<std::any> rows;
    // GetRankingData also moves currentLoadDataIndex forward, so it must run exactly once for each
    // slice put into the list.
    for (const RankingData& row : GetRankingData(0, end)) rows.emplace_back(row);
    infiniteScrollView_->GenerateDataList(std::move(rows));
    // With no rows the list gives way to the empty object, whose text is set afterwards by
    // GenerateMyRankItem_.
    if (allClassifyRankData_->rankingDataList.empty()) {
        ShowIfPresent(emptyObj_, true);
        infiniteScrollView_->GetNode()->SetActive(false);
    }
}

std::vector<RankingData> UI_RankInfo_RankArea::GetRankingData(int startIndex, int endIndex) {
    if (!allClassifyRankData_) return {};
    const std::vector<RankingData>& list = allClassifyRankData_->rankingDataList;
    // A short ranking ignores the requested range, and the index is set to its size rather than
    // added to, so asking again does not count rows twice.
    if (std::ssize(list) <= RankMgr::DATA_PER_PAGE) {
        currentLoadDataIndex = static_cast<int>(list.size());
        return list;
    }
    std::vector<RankingData> rows;
    // The row at startIndex is taken even if endIndex lies before it: 30 to 20 returns row 30
    // alone, if the list reaches that far. A negative start begins at row 0.
    for (int i = std::max(startIndex, 0); i < std::ssize(list) && (i <= endIndex || i == startIndex); ++i)
        rows.push_back(list[i]);
    // Each slice follows the one before, so the counts add up: 50 rows handed out and then 20 more
    // make 70, the index of the next row.
    currentLoadDataIndex += static_cast<int>(rows.size());
    return rows;
}

void UI_RankInfo_RankArea::GenerateMyRankItem_(int userOrGuild) {
    // A currPrefabIndex of 0 means that no template was chosen, and the own row is then left alone
    // as well.
    if (!infiniteScrollView_ || !currRankItemPrefabObj_ ||
        (currPrefabIndex != kOwnRowKey && currPrefabIndex != kListRowKey))
        return;
    infiniteScrollView_->itemCollectionPrefab = currRankItemPrefabObj_;
    if (!myRankItem_) return;
    myRankItem_->InitObj2();
    myRankItem_->Initialize();
    SetEmptyObjLabel_(userOrGuild);
    if (!myClassifyRankData_) return;
    const Maybe<RankingData>& own = myClassifyRankData_->myRankingData;
    if (own) myRankItem_->SetCurrentData(own);
    // An own entry with a value of 0 is treated as unranked. SetUpNoRank_ then replaces the data
    // just set with a row it builds itself.
    if (own && own->value != 0) {
        myRankItem_->SetUpRankingData(myClassifyRankData_->myRankTargetType, ServerType(), *own, false);
        myRankItem_->SetUpSelectedBg(myClassifyRankData_->myRankTargetType, *own);
        return;
    }
    SetUpNoRank_(myClassifyRankData_->myRankTargetType);
}

// The player's own row when the player is not among the rows around: rank "--", own portrait or guild emblem.
void UI_RankInfo_RankArea::SetUpNoRank_(int userOrGuild) {
    if (!myRankItem_) return;
    RankingData row;
    row.id = static_cast<uint64_t>(SysPluginPlayer::GetUserID());
    const std::string name = RankMgr::GetPlayerOrGuildName(userOrGuild);
    // A guild without a name is shown as "-", while an empty player name stays empty.
    row.name = !name.empty() ? name : userOrGuild == GUILD ? "-" : "";
    if (userOrGuild == GUILD) {
        const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
        // Part 0 goes into the lowest byte, the order that SetGuildLogo reads: 1, 2, 3 and 4
        // become 0x04030201. The mask keeps a part from running into the next byte, and without a
        // guild the icon stays 0.
        uint32_t icon = 0;
        if (guild && guild->guild_id != 0)
            for (int part = 0; part < 4; ++part) icon |= (guild->icon.at(part) & 0xFFu) << (8 * part);
        row.LordIDorGuildIcon = icon;
    } else {
        row.LordIDorGuildIcon = static_cast<uint32_t>(SysPluginLord::GetLordID());
    }
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    row.mapID = map ? map->map_id : 0;
    myRankItem_->SetCurrentData(row);
    // Whatever is not GUILD counts as PERSONAL, in line with the else branch that chose the
    // portrait.
    const int type = userOrGuild == GUILD ? GUILD : PERSONAL;
    // The last argument is true here and false for a ranked entry; it is how the row is told which
    // of the two cases it shows.
    myRankItem_->SetUpRankingData(type, ServerType(), row, true);
    myRankItem_->SetUpSelectedBg(type, row);
}

// Without a controller the scope falls back to SINGLE, which is also the controller's own starting
// value.
int UI_RankInfo_RankArea::ServerType() const {
    return rankInfoCtrl_ ? rankInfoCtrl_->rankServerType : static_cast<int>(RankServerType::SINGLE);
}

void UI_RankInfo_RankArea::OnScrollButtom() {
    // The flag keeps a second scroll event from asking for the same rows while a slice is still on
    // its way.
    if (bLoadingRankdata || !allClassifyRankData_) return;
    const int length = static_cast<int>(allClassifyRankData_->rankingDataList.size());
    // Rows already held but not yet shown come first. Only when all of them are in the list is the
    // next page requested.
    if (currentLoadDataIndex < length) {
        GetRankData(currentLoadDataIndex, length - 1);
        return;
    }
    RankMgr& ranks = RankMgr::Instance();
    const CacheRankInfo* cache = ranks.GetCacheRankInfo(mapID, sortType, rankTargetType);
    if (!cache || !cache->HasNextRank()) return;
    // Flag and callback are both set before the request, so an answer that comes at once is
    // handled. The flag stays set until IGetRankDataProcess has appended the rows.
    bLoadingRankdata = true;
    ranks.NextRankDetailCallback = {this, &UI_RankInfo_RankArea::OnNextRankDetailCallback};
    ranks.GetNextRankDetail(mapID, sortType, rankTargetType, ONLY_ALL, cache->nextIndex);
}

void UI_RankInfo_RankArea::OnNextRankDetailCallback() {
    // The slice runs from the first row not yet shown to the new end of the same list: with 50
    // shown and 100 held it asks for 50 to 99.
    if (allClassifyRankData_)
        GetRankData(currentLoadDataIndex, static_cast<int>(allClassifyRankData_->rankingDataList.size()) - 1);
}

void UI_RankInfo_RankArea::GetRankData(int startIndex, int endIndex) {
    engine::Log::Debug("GetRankData {} - {}", startIndex, endIndex);
    // The task is started only while the area is visible; a hidden one gets no rows.
    if (IsActiveInHierarchy()) Start(IGetRankDataProcess(startIndex, endIndex));
}

Task UI_RankInfo_RankArea::IGetRankDataProcess(int startIndex, int endIndex) {
    // Needed here as well, because the path for rows already held comes from OnScrollButtom
    // without setting the flag.
    bLoadingRankdata = true;
    // Waiting a frame moves the append out of the scroll event or answer that led here.
    co_await Wait::Frame();
    std::vector<std::any> rows;
    for (const RankingData& row : GetRankingData(startIndex, endIndex)) rows.emplace_back(row);
    infiniteScrollView_->AppendDataList(std::move(rows));
    // The flag is cleared only once the rows are in the list and currentLoadDataIndex has moved
    // on, so the next scroll event continues behind them.
    bLoadingRankdata = false;
    co_await Wait::Frame();
}

// A hidden area drops a page on its way and stops appending.
void UI_RankInfo_RankArea::OnDisabled() {
    // The callback goes as well as the tasks, since a page that is answered later would otherwise
    // still call into this area.
    RankMgr::Instance().NextRankDetailCallback = nullptr;
    StopAllTasks();
}
