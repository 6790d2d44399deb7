#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "client/events/RankMgr.h"
#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/ActivityRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class GuildFlag;
class GuildIcon;
class Lord_Head;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A lord's square portrait on a sprite, from the portrait atlas that the lord's row names, shown: from the built-in
/// resources only, or from the downloaded bundles first. Nothing for a lord with no row.
void ShowLordSquareIcon(const Ref<ui::Sprite>& sprite, int lordId, bool builtInOnly);

/// A full row of the rankings window: the place (a medal for the first three), the portrait or the guild's emblem,
/// the name with its guild tag on the own map's name line or, over all maps, beside the map's name, the points and
/// the map, highlighted for the player's own row or guild. A portrait opens that player's profile; an emblem opens
/// the player's own guild.
class RankInfo_RankItemBase : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    virtual void InitObj1() {}
    virtual void InitObj2() {}

    void Initialize();
    void SetCurrentData(const Maybe<RankingData>& data) { currRankingData_ = data; }
    /// `isMyInfo`: the data is the placeholder of an unranked own row.
    void SetUpRankingData(int type, int serverType, const RankingData& data, bool isMyInfo);
    void SetUpSelectedBg(int type, const RankingData& data);
    const Maybe<RankingData>& CurrentData() const { return currRankingData_; }

    /// "[tag]" before a name, or nothing without a tag.
    static std::string GetGuildName(std::string_view shortGuildName);
    /// The medal of places 1 to 3; none for the others.
    static std::string MedalOf(int rank);
    /// The own id that a row of `type` is highlighted for: the guild's for guilds, the player's for players.
    static uint64_t OwnId(int type);
    /// The guild member pop-up closes when it shows, before a guild emblem's tap opens a guild.
    static void CloseGuildMemberManageWindow_();

protected:
    void InitRanking();
    void InitPlayerOrGuildLogo();
    void InitPlayerOrGuildName();
    void InitPoint();
    void InitGalaxyLabel();
    void InitSelectedBg();
    void InitEmptyFrame();

    void SetRanking(int rank);
    void SetPlayerOrGuildLogo(int type, const RankingData& data, bool isMyInfo);
    void SetPlayerOrGuildNameText(int serverType, std::string_view shortGuildName, std::string_view text);
    void SetStarName(int mapId);
    void SetPoint(uint32_t value);
    void SetGalaxyText(std::string_view text);
    void SetLordIcon();
    void SetGuildIcon();
    void DisableRankingObj();
    void DisablePlayerOrGuildLogo_();
    void OnClickPlayerLogo_();
    void OnClickGuildLogo_();

    Ref<Node> rankingLogoObj_, rankingDefObj_, iconLordRoot_, guildLogoObj_, emptyFrameObj_;
    Ref<ui::Sprite> rankingLogoSprite_, selectedBgSprite_;
    Ref<ui::Label> rankingDefNumLabel_, galaxyNameLabel_, playerNameLabel_, starNameLabel_, pointLabel_, galaxyLabel_;
    Ref<Lord_Head> lordHead_;
    Ref<GuildIcon> guildLogo_;
    Ref<GuildFlag> guildFlag_;
    Maybe<RankingData> currRankingData_;
};

/// The pinned own row, with its title line.
class RankInfo_RankItem1 : public RankInfo_RankItemBase {
public:
    void InitObj1() override;
    void InitObj2() override;
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    /// 0 hides the arrow, 1 points it up, any other value down.
    void SetArrow(int type);
    void SetTitle(std::string_view title);

private:
    Ref<ui::Sprite> m_arrowSprite;
    Ref<ui::Label> m_titleLabel;
};

/// A row of the list, with its map.
class RankInfo_RankItem2 : public RankInfo_RankItemBase {
public:
    void InitObj1() override;
    void InitObj2() override { InitObj1(); }
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
};

/// A compact row: place, portrait sprite or emblem, name and points; the second kind also names the map.
class RankInfo_RankItem3 : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void Initialize();

protected:
    virtual bool WithMap() const { return false; }
    void InitObj();
    void SetRanking(int rank);
    void SetPlayerOrGuildLogo(int type, uint32_t id);
    void SetPlayerOrGuildNameText(std::string_view shortGuildName, std::string_view text);
    void OnClickPlayerLogo_();
    void OnClickGuildLogo_();

    Ref<Node> rankingLogoObj_, rankingDefObj_;
    Ref<ui::Sprite> rankingLogoSprite_, playerLogoSprite_;
    Ref<ui::Label> rankingDefNumLabel_, playerOrGuildNameLabel_, pointLabel_, galaxyLabel_;
    Ref<GuildIcon> guildLogo_;
    Maybe<RankingData> currRankingData_;
};

class RankInfo_RankItem4 : public RankInfo_RankItem3 {
protected:
    bool WithMap() const override { return true; }
};

/// The column headings over a ranking: which of its labels name the window, the target and the value differs by kind.
class RankInfo_TitleItem1 : public engine::Component {
public:
    void InitObj();
    void SetUp(RankSortType sortType, int targetType);
    /// The text of the target column and of the value column; 0 for a kind that leaves its label.
    static TextId TargetText(int targetType);
    static TextId ValueText(RankSortType sortType);

protected:
    /// Where the window's name, the second caption, the target and the value go; -1 for none.
    struct Columns {
        int window = -1, second = -1, target = -1, value = -1;
    };
    virtual Columns Layout() const { return {0, -1, 1, 2}; }

private:
    std::array<Ref<ui::Label>, 4> titleLabels_{};
};

class RankInfo_TitleItem2 : public RankInfo_TitleItem1 {
protected:
    Columns Layout() const override { return {0, 1, 2, 3}; }
};

class RankInfo_TitleItem3 : public RankInfo_TitleItem1 {
protected:
    Columns Layout() const override { return {-1, -1, 0, 1}; }
};
