#pragma once

#include <string_view>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/guild/GuildGiftMgr.h"
#include "platform/scene/Component.h"

class UniversalButton;
namespace engine {
class Animator;
}
namespace ui {
class Arranger;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class Picture;
}  // namespace ui

/// One gift box: its name and picture, what it adds, and a count-down to its end, after which it cannot be opened.
class UIGuildGiftBoxItem : public engine::Component {
public:
    static constexpr std::string_view UNIVERSAL_BUTTON_PREFAB_PATH = "prefabs/Common/ButtonController/UniversalButton";
    static constexpr float kRefreshInterval = 0.3f;

    void SetUp(const Maybe<GuildGiftBoxInfo>& info);
    void RefreshRemainTime(bool bForce);
    void OnClickBoxReceiveBtn();

    const Maybe<GuildGiftBoxInfo>& Box() const { return m_SelectGuildGiftBoxInfo; }
    bool IsCounting() const { return m_IsTimeDown; }
    Ref<ui::Sprite> BatteryIcon() const { return m_BatteryIcon; }
    Ref<ui::Sprite> GiftExpIcon() const { return m_GiftExpIcon; }

private:
    void OnFixedStep() override { RefreshRemainTime(false); }

    Ref<ui::Label> m_BoxNameLabel, m_RemainTimeLabel, m_BatteryCountLabel, m_GiftExpLabel;
    Ref<ui::Picture> m_BoxImg;
    Ref<Node> m_BoxReceiveBtnObj;
    Ref<UniversalButton> m_BoxReceiveBtnUB;
    Ref<ui::Sprite> m_BatteryIcon, m_GiftExpIcon;
    Maybe<GuildGiftBoxInfo> m_SelectGuildGiftBoxInfo;
    float LastRefreshRemainTime = 0;
    bool m_IsTimeDown = false;
};

/// The page of the gift window: the level banner, the big gift with its battery, and the list of boxes.
class UIGuildGiftMainPage : public engine::Component {
public:
    static inline Ref<UIGuildGiftMainPage> Instance;
    static constexpr std::string_view SpriteName_TreasureOff = "LeagueBigGift_1001_lv{0:0}";
    static constexpr std::string_view SpriteName_TreasureOn = "LeagueBigGift_1001_lv{0:0}_On";
    static constexpr std::string_view UNIVERSAL_BUTTON_PREFAB_PATH = "prefabs/Common/ButtonController/UniversalButton";
    static constexpr std::string_view HINT_LABEL_ITEM_PREFAB_PATH = "UI/Common/Hint/Item/HintLabelItem";
    static constexpr float kOpeningSeconds = 2;

    void SetUp();
    void DetectGuildGiftOverview();
    void RefreshGuildGiftBox();
    /// The list's row callback: the row shows box -realIndex, or hides past the list's end.
    void OnInitializeItem(Ref<Node> row, int wrapIndex, int realIndex);
    void DetectGuildGiftContent();
    void ReflashAllItem();
    /// After a reward's trail has landed.
    void RefreshGiftBox();
    void ShowGetRewardTrailEffect(bool IsGetAllReward);
    void RefreshGuildTreasure();
    void RefreshGuildTreasureEndTime();
    void SetLvLabel(int level);
    /// A tenth of the gift level, from 1, and no more than a tenth of the reactor's levels.
    static int GiftLvToTreasureLv(int aGiftLv);
    void DoTreasureLvUpAnimation(int level);
    void OnClickGiftExpHintBtn(Ref<Node> tapped);
    void OnClickGiftBatteryHintBtn(Ref<Node> tapped);
    void OnClickGiftPreviewBtn(Ref<Node> tapped);
    void OnClickGiftReceiveBtn(Ref<Node> tapped);
    void OnClickOneKeyBtn();
    static void OnRecvGuildTreasure(int aResultID, int aDropID);
    static void OnRecvGetGuildTreasureNotify(int count, const int* data);

    /// The rows in the order shown.
    std::vector<Ref<UIGuildGiftBoxItem>> ShownRows() const;
    Ref<UniversalButton> OneKeyButton() const { return m_OneKeyBtnUB; }

private:
    void OnFixedStep() override;
    void OnDisabled() override;
    void ShowHint(Ref<Node> button, TextId text, Vec3 shift);
    void FlyTrail(const Ref<Node>& asset, const Ref<Node>& from, const Ref<Node>& to);
    std::string TreasureSprite(std::string_view pattern, int level) const;

    Ref<Node> m_HintLabelItemPrefabObj;
    Ref<ui::ProgressBar> m_ExpProgressBar;
    Ref<ui::Label> m_ExpProgressLabel, m_VipLabel;
    Ref<Node> m_GiftExpHintBtnObj;
    Ref<ui::Sprite> m_Sp_GiftExpIcon;
    Ref<ui::Label> m_TitleLabel, m_TimeLabel;
    Ref<ui::Sprite> m_Treasure_Idle, m_Treasure_Last, m_Treasure_Next;
    Ref<ui::ProgressBar> m_BatteryProgressBar;
    Ref<ui::Label> m_BatteryProgressLabel;
    Ref<Node> m_GiftBatteryHintBtnObj, m_GiftPreviewBtnObj, m_GiftReceiveBtnObj, m_GiftErrectObj;
    Ref<ui::Sprite> m_Sp_BatteryIcon;
    Ref<engine::Animator> m_Animator;
    Ref<ui::Label> m_BoxCountLabel;
    Ref<Node> m_OneKeyBtnObj;
    Ref<UniversalButton> m_OneKeyBtnUB;
    Ref<Node> m_NoBoxObj;
    Ref<ui::Label> m_NoBoxLabel;
    Ref<ui::ScrollView> m_Panel;
    Ref<ui::Arranger> m_Grid;
    /// The boxes of the list, the latest end first.
    std::vector<GuildGiftBoxInfo> m_ShownBoxes;
    Ref<Node> fx_res_trail_Exp, fx_res_trail_Battery;
    bool m_IsCurrShowHint = false;
    float m_TimeDown = 0;
    bool m_IsTimeDown = false;
    /// A claim of the big gift is sent and its answer still to come.
    bool m_AwaitingTreasure = false;
    int m_GuildGiftLv = 1, m_GuildGiftCurrExp = 0, m_GuildGiftMaxExp = 0;
    int m_TreasuretLv = 1;
    int m_PrevBattery = 0, m_CurrBattery = 0, m_MaxBattery = 0;
    int m_CurrBoxCount = 0, m_MaxBoxCount = 0;
    uint32_t m_GuildTreasureEndTime = 0;
    float LastGuildTreasureEndTimeRefreshTime = -1;
};
