#pragma once

#include <map>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/events/RankMgr.h"
#include "platform/base/Delegate.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class InfiniteScrollView;
class LeftTabController;
class Lord_Head;
class TopTabCtrl;
class RankInfo_RankItem1;
class RankInfo_RankItemBase;
class RankInfo_TitleItem3;
class UI_TitleController;
namespace ui {
class Label;
class Picture;
class Sprite;
}  // namespace ui

enum class RankAreaType { MAIN_AREA = 0, RANK_AREA = 1 };

/// The page's tab choice (own map or all maps, players or guilds) and the load of the two categories it shows.
class RankInfoCtrl : public engine::Component {
public:
    static inline Ref<RankInfoCtrl> Instance;
    int rankServerType = static_cast<int>(RankServerType::SINGLE);
    int rankTargetType = PERSONAL;

    void InitObj();
    void RegisterOnSwitchRankInfoArea(Action<RankAreaType, RankSortType, int> handler) {
        OnSwitchRankInfoArea_ = std::move(handler);
    }
    /// A card's tap: the list of that ranking.
    void SwitchRankInfoRankArea(RankSortType sortType, int targetType);
    void InitRankInfoMainItems();

private:
    void OnDestroyed() override;
    /// Starts the load of the categories without clearing what the data layer holds.
    void GetRankInfoRankDetail_();
    Task LoadRankDetailData_();
    Action<RankAreaType, RankSortType, int> OnSwitchRankInfoArea_;
};

/// One ranking category of the overview: its name, its picture and its leader.
class RankInfo_MainItem : public engine::Component {
public:
    void InitObj();
    void SetUp(int index);
    void RegisterOnShowRankArea(Action<RankSortType, int> handler) { OnShowRankArea_ = std::move(handler); }
    static TextId GetPowerHint(RankSortType sortType);
    /// The lord's square portrait on a sprite, from the built-in portrait atlases, shown; nothing for a lord with no
    /// row.
    static void SetPlayerLogo(const Ref<ui::Sprite>& sprite, int lordId);
    /// The guild tag in brackets before the name; a two-letter tag gets a blank inside each bracket.
    static std::string PlayerName(std::string_view shortName, std::string_view name);
    /// The name of the card's picture; none for a category without one.
    static std::string BackgroundOf(RankSortType sortType, int targetType);
    const RankInfoMainItemData& Data() const { return currRankType_; }

private:
    void InitMainItemInfo_();
    void InitBtn_();
    /// The own entry is carried along but not shown on the card.
    void SetUpMainItem_(RankSortType sortType, int targetType, const Maybe<RankingData>& topData,
                        const Maybe<RankingData>& myData);
    void SetBg(RankSortType sortType, int targetType);
    void SetTopRankingData(RankSortType sortType, int targetType, const Maybe<RankingData>& data);
    void SetTopEmptyRankUI_(int targetType);
    static void SetPlayerName_(const Ref<ui::Label>& label, std::string_view shortName, std::string_view name);
    void SetLordIcon(const RankingData& data);
    void SetGuildLogo(uint32_t icon);
    void OnClickItemBtn_();

    RankInfoMainItemData currRankType_;
    Ref<ui::Sprite> bgSprite_, typeIcon_;
    Ref<ui::Picture> bgTexture_;
    Ref<ui::Label> TitleLabel_, topNameLabel_, topPowerLabel_, topEmptyLabel_;
    Ref<Node> iconLordRoot_, guildIconRoot_, topEmptyFrameObj_;
    Ref<Lord_Head> lordHead_;
    Action<RankSortType, int> OnShowRankArea_;
};

/// The overview: one card for each category the data layer holds.
class UI_RankInfo_MainArea : public engine::Component {
public:
    void InitRankInfoCtrl(Ref<RankInfoCtrl> ctrl) { rankInfoCtrl_ = std::move(ctrl); }
    void InitEmptyObject_();
    void InitScrollView();
    void SetUp();
    const std::vector<Ref<RankInfo_MainItem>>& Cards() const { return mainItemList_; }

private:
    /// Loads only the card template.
    void InitSimpleScrollView_();
    void SetEmptyObjLabel_(int targetType);
    void ShowRankEmptyObject_();
    void HideRankEmptyObject_();
    void GenerateRankMainItem_(int sortType, int userOrGuild);

    Ref<RankInfoCtrl> rankInfoCtrl_;
    Ref<Node> mainItemPrefab_, table_, emptyObj_;
    Ref<ui::Label> emptyLabel_;
    std::vector<Ref<RankInfo_MainItem>> mainItemList_;
};

/// The rows of one ranking, handed to a recycling list in slices, with the player's own row pinned below. The list's
/// rows are those of key 2 of the area's two row templates, "Row1" (the own row's kind) and "Row2" (the list row's),
/// each a list row whose cell the scene lays out at the list's width; without both the list is not set up.
class UI_RankInfo_RankArea : public engine::Component {
public:
    static constexpr int kOwnRowKey = 1, kListRowKey = 2;
    static inline Ref<UI_RankInfo_RankArea> Instance;
    const ClassifyRankData* allClassifyRankData_ = nullptr;
    const ClassifyMyRankData* myClassifyRankData_ = nullptr;
    int rankTargetType = 0;
    int mapID = 0;
    int sortType = 0;
    int currentLoadDataIndex = 0;
    bool bLoadingRankdata = false;

    void InitRankInfoCtrl(Ref<RankInfoCtrl> ctrl) { rankInfoCtrl_ = std::move(ctrl); }
    void SetUpAllClassifyRankData(const ClassifyRankData* data) { allClassifyRankData_ = data; }
    void SetUpMyClassifyRankData(const ClassifyMyRankData* data) { myClassifyRankData_ = data; }
    void InitObj();
    void SetUp();
    /// At most one page is handed whole; past that, the rows from start through end.
    std::vector<RankingData> GetRankingData(int startIndex, int endIndex);
    void OnScrollButtom();
    Ref<InfiniteScrollView> List() const { return infiniteScrollView_; }
    Ref<RankInfo_RankItem1> MyRow() const { return myRankItem_; }

    /// The row of a key (1 the own row, 2 a list row) among a node's children or on the node itself; none for another
    /// key or no node.
    static Ref<RankInfo_RankItemBase> DetectRankItemCsInChildren_(int index, const Ref<Node>& node);
    /// The same, on the node itself only.
    static Ref<RankInfo_RankItemBase> DetectRankItemCs_(int index, const Ref<Node>& node);
    /// Hides the own row and the list row found below a node.
    static void DisableAllRankItemCsInChildren_(const Ref<Node>& node);

private:
    void OnDisabled() override;
    void InitEmptyObject_();
    void InitTitleItems_();
    void InitInfiniteScrollView_();
    void InitMyInfo_();
    /// The list row's template, with its key in `index`, when both templates are there; the map and the sort do not
    /// choose.
    Ref<Node> GetRankItemPrefabObj_(int& index, int mapId, int sort) const;
    void SetEmptyObjLabel_(int targetType);
    void DetectTitle_();
    /// Hides the header.
    void DisableAllTitleItems_();
    void GenerateAllRankItems_();
    void GenerateMyRankItem_(int userOrGuild);
    void SetUpNoRank_(int userOrGuild);
    int ServerType() const;
    void OnNextRankDetailCallback();
    void GetRankData(int startIndex, int endIndex);
    Task IGetRankDataProcess(int startIndex, int endIndex);

    Ref<RankInfoCtrl> rankInfoCtrl_;
    Ref<InfiniteScrollView> infiniteScrollView_;
    Ref<Node> emptyObj_;
    Ref<RankInfo_TitleItem3> titleItem_;
    Ref<ui::Label> emptyLabel_;
    Ref<RankInfo_RankItem1> myRankItem_;
    std::map<int, Ref<Node>> rankItemPrefabDict_;
    int currPrefabIndex = 0;
    Ref<Node> currRankItemPrefabObj_;
};

/// The page: title bar, map scope tabs on the left, players or guilds tabs on top, and the two areas.
class UI_RankInfo_MainPage : public engine::Component {
public:
    void InitRankInfoCtrl(Ref<RankInfoCtrl> ctrl) { rankInfoCtrl_ = std::move(ctrl); }
    void InitObj();
    void SetUp();
    void SwitchRankInfoArea(RankAreaType type);
    void OnClickLeftTab(int index, int value);
    void OnClickTopTab(int index);
    void BackToMainScene() { SwitchRankInfoArea(RankAreaType::MAIN_AREA); }
    /// Hides both areas.
    void DisableAllObjActive();
    Ref<UI_RankInfo_MainArea> MainArea() const { return mainArea_; }
    Ref<UI_RankInfo_RankArea> RankArea() const { return rankArea_; }

private:
    void InitTitleCtrl_();
    void InitLeftTab();
    void InitTabCtrl_();
    void InitRankInfo_();
    void OnSwitchRankInfoArea_(RankAreaType area, RankSortType sortType, int targetType);
    void OnClickBackBtn_();
    void OnClickCloseBtn_();
    void OnClickPromitBtn_();
    void ShowTabs(bool shown);

    Ref<RankInfoCtrl> rankInfoCtrl_;
    Ref<UI_TitleController> titleCtrl_;
    Ref<LeftTabController> leftTabCtrl;
    Ref<TopTabCtrl> topTabCtrl_;
    Ref<UI_RankInfo_MainArea> mainArea_;
    Ref<UI_RankInfo_RankArea> rankArea_;
    int Last_Select_Tab_Index = 0;
    RankSortType currRankSortType_ = RankSortType::NULL_;
    int currRankTargetType_ = 0;
};

/// The rankings window: might and destroyed troops, of players or guilds, on the own map or over all maps.
class UI_RankInfo_Main : public engine::Component {
public:
    static inline Ref<UI_RankInfo_Main> Instance;
    static constexpr int kStartDepth = 2500;

    void InitObj();
    void Show() { GetNode()->SetActive(true); }
    void Hide() { GetNode()->SetActive(false); }
    Ref<UI_RankInfo_MainPage> Page() const { return mainPage_; }

private:
    void InitAllDepth_(int startDepth);
    void LoadRankInfoMainPage_();

    Ref<UI_RankInfo_MainPage> mainPage_;
};
