#pragma once

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/ActivityRecords.h"
#include "platform/base/Maybe.h"

class GuildIcon;
class Lord_Head;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One ranking entry: the place (a medal for the first three), the portrait or the guild's emblem, the name with the
/// guild tag and the score, highlighted when it is the player's own or the player's guild's. A row of a recycling
/// list, or the pinned own row that a page fills itself.
class UI_Rank_RankItem1 : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    /// `target` is a RankTargetDetail: ME_AND_ALL for list rows, ONLY_ME for the pinned row.
    void InitObj(int target);
    void Initialize();
    /// `type` is the RankTargetType of the ranking.
    void SetUpRankingData(int type, const RankingData& data);
    /// The pinned row passes -1.
    void SetUpSelectedObj(int type, const RankingData& data, int index);

    /// The medal's sprite, or none for the places that show a number.
    static std::string MedalOf(int rank);
    static std::string TitleText(const RankingData& data);

private:
    void InitRankItemInfo_();
    void InitSelectedObj_(int target);
    void SetSelected(bool highlighted);
    void OnClickEmblem();

    Ref<Node> selectedObj_, rankingLogoObj_, rankingDefObj_, emptyFrameObj_, iconLordObj_;
    Ref<ui::Sprite> bgSprite_, rankingLogoSprite_;
    Ref<ui::Label> rankingDefNumLabel_, titleLabel_, valueLabel_, pointHintLabel_;
    Ref<Lord_Head> IconLord;
    Ref<GuildIcon> guildLogo_;
    Maybe<RankingData> currRankingData_;
    int currUserOrGuild_ = 0;
};
