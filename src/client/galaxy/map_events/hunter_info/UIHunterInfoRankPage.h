#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "client/events/RankMgr.h"
#include "client/galaxy/events/HunterEnums.h"
#include "client/ui/widgets/lists/InfiniteItem.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

class InfiniteScrollView;
class Lord_Head;
class UITitleBgCtrl;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A line of the hunter ranking: the place (a medal for the first three), the portrait, the name behind the guild
/// tag, the map and the points. A tap on the portrait opens that player's profile.
class UIHunterInfoRankBase : public InfiniteItem {
public:
    static constexpr std::string_view RANKING_LOGO_SPRITE_NAME = "icon_ranking{0:00}";
    static constexpr std::string_view PLAYER_NAME_WITH_SHORT_GUILD_NAME = "[{0}]{1}";

    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void SetUpRankBase();
    void InitRanking();
    void InitHead();
    void InitInfo();
    void Initalize();
    void SetRankingData(const Maybe<RankingData>& row);
    /// A medal for places 1 to 3, else the number, and "--" for none.
    void SetRankingNum(int rank);
    void SetRankingLogoByRankNum(int rank);
    void ShowRankingLogo(bool show);
    void ShowRankingLabel(bool show);
    void SetRankingLabel(const std::string& text);
    void SetHead(const Maybe<RankingData>& row);
    void SetPlayerNameLabel(const std::string& text);
    void SetUniversalLabel(int mapID);
    void SetPoint(uint32_t points);
    void OnClickHead();

    const Maybe<RankingData>& CurrRankingData() const { return m_CurrRankingData; }
    Ref<Node> IconLordObj() const { return m_IconLordObj; }

protected:
    Ref<ui::Sprite> m_RankingLogo;
    Ref<ui::Label> m_RankingLabel, m_TitleLabel, m_PlayerNameLabel, m_UniversalLabel, m_PointLabel;
    Ref<Node> m_AvatarRootObj, m_IconLordObj;
    Ref<Lord_Head> m_LordHead;
    Maybe<RankingData> m_CurrRankingData;
};

/// A line of the recycling list.
class UIHunterInfoRankItem : public UIHunterInfoRankBase {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
};

/// The player's own line over the list.
class UIHunterInfoMyRank : public UIHunterInfoRankBase {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    /// The line from the player's own data: no place and no points.
    void SetNoRankingData();
    /// The player's ranked line. Either way the line holds the player, so that its portrait opens the player's own
    /// profile, as a ranked line's opens that hunter's.
    void SetOwnRankingData(const RankingData& row);
};

/// The hunter window's rank page: the player's own line and the ranked players, paged in as the list reaches its
/// end, first from rows already fetched and then from the core.
///
/// The page asks the ranking manager for the hunter ranking when it is set up and fills itself when the answer comes;
/// hiding the page drops a pending page and ends the loading state, so that the next scroll to the end asks again.
class UIHunterInfoRankPage : public engine::Component {
public:
    using HunterInfoPage = HunterEnums::HunterInfoPage;
    static constexpr std::string_view Hunter_Info_Rank_Item_PREFAB_PATH = "UI/HunterInfo/RankPage/HunterInfoRankItem";
    /// A ranking this long or shorter is handed to the list at once.
    static constexpr int kWholeList = RankMgr::DATA_PER_PAGE;

    void SetUp();
    void DetectClassifyRankData(RankSortType sortType, RankTargetType targetType);
    void SetRankPage();
    void GenerateMyRankItem();
    void GenerateAllRankItems();
    /// Advances the count of rows handed to the list.
    std::vector<RankingData> GetRankingData(int startIndex, int endIndex);
    void OnScrollButtom();
    void OnNextRankDetailCallback();
    void ShowInfiniteScrollView(bool show);
    void ShowEmptyHintObj(bool show);
    void OnClickBackBtn();
    void OnClickCloseBtn();
    void RegisterOnToggleHunterInfoPageCallback(Action<HunterInfoPage> callback) {
        OnToggleHunterInfoPageCallback = std::move(callback);
    }

    int CurrLoadDataIndex() const { return m_CurrLoadDataIndex; }
    bool IsLoadingRankData() const { return m_IsLoadingRankData; }
    Ref<UIHunterInfoMyRank> MyRank() const { return m_HunterInfoMyRank; }
    Ref<InfiniteScrollView> List() const { return m_InfiniteScrollView; }

private:
    void InitTitleCtrl();
    void InitRankPage();
    void InitMyRank();
    void InitRankList();
    void RequestRanking();
    void OnRankingAnswered(int sortType, int targetType);
    void CallRankingDataCoroutine(int start, int end);
    Task IGetRankDataProcess(int start, int end);
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Node> m_HunterInfoRankItemPrefabObj, m_EmptyHintObj, m_RankListObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<ui::Label> m_TitleNameLabel, m_TitleUniversalLabel, m_TitlePowerLabel, m_EmptyHintLabel;
    Ref<UIHunterInfoMyRank> m_HunterInfoMyRank;
    Ref<InfiniteScrollView> m_InfiniteScrollView;
    Maybe<ClassifyRankData> m_AllClassifyRankData;
    Maybe<ClassifyMyRankData> m_MyClassifyRankData;
    int m_MapID = 0;
    int m_SortType = 0;
    RankTargetType m_RankTargetType = PERSONAL;
    int m_CurrLoadDataIndex = 0;
    bool m_IsLoadingRankData = false;
    /// A next page was asked of the core and has not come.
    TaskHandle m_RankingDataCoroutine;
    Action<HunterInfoPage> OnToggleHunterInfoPageCallback;
};
