#pragma once

#include <vector>

#include "client/core_bridge/records/VIPData.h"
#include "core_api/records/MallRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
class SingleLineButton;

/// One reward of a VIP level's page: the level's free daily gift or its pack, in one of four looks: 0 open, 1 done,
/// 2 closed (locked), 3 the pack being bought.
class UI_VIP_Reward : public engine::Component {
public:
    static constexpr int kBuying = 3;

    void SetUp(int vipLv, bool isFree, int state);
    void SetButtonState(int state);
    void SetTime(const std::string& timeStr);
    void ShowEffect();
    int State() const { return m_State; }

private:
    void FindParts();

    Ref<ui::Label> m_Title, m_RewardName, m_TimeLabel;
    Ref<ui::Sprite> m_RewardIcon;
    Ref<Node> m_BtnRewardInfo, m_BtnReceive, m_HintReceive, m_Effect;
    Ref<SingleLineButton> m_ReceiveBtnCtrl, m_HintBtnCtrl;
    int m_VipLv = 1;
    Maybe<MallCashPackData> m_ShopData;
    VIPData m_VipData;
    int m_RewardType = 0;
    bool m_isFreeReward = false;
    int m_State = 2;
};

/// The page of one VIP level: its number, its boosts with those new at the level first and marked, and its rewards.
class UI_VIP_Page : public engine::Component {
public:
    void SetUp(int vipLv, int curVipLv, bool hasFreeReward, bool hasLimitedReward);
    void SetReward(int curVipLv, bool hasFreeReward, bool hasLimitedReward);
    void SetBuff(int vipLv);
    void AddBuffItem(int buffID, bool isNewBuff);
    void SetRewardState(int type, int state);
    void SetFreeVipRewardCountDown(const std::string& time);
    void ShowEffect(int type);
    void RepositionScrollView();
    int VipLevel() const { return m_VipLevel; }
    Ref<UI_VIP_Reward> FreeReward() const { return m_VipFreeReward; }
    Ref<UI_VIP_Reward> LimitReward() const { return m_VipLimitReward; }
    /// The boosts listed, in their order, with whether each is new.
    std::vector<std::pair<int, bool>> ListedBuffs() const { return m_Listed; }
    /// The order that a level's boosts are listed in: the new ones, by their positions, then the rest up to the first
    /// 0.
    static std::vector<std::pair<int, bool>> BuffOrder(const std::vector<int>& buffs, const std::string& newSign);

private:
    void FindParts();

    Ref<UI_VIP_Reward> m_VipFreeReward, m_VipLimitReward;
    Ref<ui::ScrollView> m_BuffScrollView;
    Ref<ui::Table> m_BuffTable;
    Ref<Node> m_BuffTableItem;
    Ref<ui::Label> m_VipBuffTitle, m_VipLVLabel;
    std::vector<int> m_BuffList;
    std::vector<std::pair<int, bool>> m_Listed;
    int m_VipLevel = 1;
};
