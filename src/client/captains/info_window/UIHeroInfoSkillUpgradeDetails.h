#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoHeroData.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class ProgressBar;
}  // namespace ui
class UIIconSkill;
class UniversalButton;

/// The working panel of the skill upgrade page: the six skills with their levels, the captain's medals against the
/// price of the next upgrade, the exchange of universal medals, where medals come from, and the awakening of the
/// sixth slot. An upgrade names no skill: the core raises one, and the panel finds it by comparing the skills from
/// before the request with those after the answer.
class UIHeroInfoSkillUpgradeDetails : public engine::Component {
public:
    static constexpr std::string_view HINT_LABEL_ITEM_PREFAB_PATH = "UI/Common/Hint/Item/HintLabelItem";
    static constexpr std::string_view HERO_ICON_SKILL_PREFAB_PATH = "UI/IconSkill/IconSkill";
    static constexpr std::string_view ITEM_ICON_PREFAB_PATH = "prefabs/Common/ItemData/ItemIcon";
    static constexpr float m_DelayAwakeningSkillUpgradeAnimTime = 4;

    static inline Ref<UIHeroInfoSkillUpgradeDetails> Instance;

    void SetUp();
    void DetectSelectHeroByID(int heroID);
    void RegisterOnShowAwakeFxObjCallback(Action<bool> callback) { OnShowAwakeFxObjCallback = std::move(callback); }
    void ShowAwakeSkilUnlockFx(bool show);
    void CheckIsCurrShowHint();
    void RefreshSkillUpgradeDetails() {}
    static void OnHeroSkillLvUp(int result, int heroID, int itemID);
    static void OnHeroAwakeningSkillLevelUp(int result, int heroID);
    /// The slot that went up by one between two snapshots, or -1.
    static int RaisedSlot(const std::vector<int>& beforeIDs, const std::vector<int>& beforeLevels,
                          const std::vector<int>& afterIDs, const std::vector<int>& afterLevels);

    void OnClickBgBtn() { CheckIsCurrShowHint(); }
    void OnClickExchangeBtn();
    void OnClickMedalSourceBtn();
    void OnClickSkillUpgradeBtn();
    void OnClickSkillUpgradeGrayBtnFullSkill();
    void OnClickSkillUpgradeGrayBtnNotEnoughMedal();
    void OnClickAwakeningSkillUnlockBtn();
    void OnClickHeroSkillDescription(Ref<Node> tapped);

    Action<bool> OnShowAwakeFxObjCallback;

private:
    void OnDisabled() override { CheckIsCurrShowHint(); }
    void DetectSkill();
    void SetIcon(int slot, int skillID, int skillLv);
    void DetectAwakening();
    void DetectExchangeIcon();
    void DetectMedal();
    void DetectButton();
    void ShowHint(int slot);
    void AfterAwakening();

    Ref<Node> m_HintLabelItemPrefabObj, m_HeroIconSkillPrefabObj, m_ItemIconPrefabObj;
    Ref<Node> m_BgBtnObj, m_SkillObj;
    std::array<Ref<Node>, HeroInfoHeroData::kSkillSlots> m_SkillObjArr{};
    Ref<Node> m_AwakeningSkillUnlockBtnObj, m_AwakeningSkillIconLockObj, m_HintPosObj;
    Ref<ui::ProgressBar> m_AwakeningSkillProgressBar;
    Ref<Node> m_ExchangeObj, m_ExchangeBtnObj;
    Ref<ui::Picture> m_ExcahgneMedalIcon;
    Ref<ui::Label> m_ExchangeLabel;
    Ref<Node> m_MedalObj, m_MedalSourceBtnObj;
    Ref<ui::Picture> m_MedalIcon;
    Ref<ui::Label> m_MedalLabel, m_ExchangeHintLabel;
    Ref<ui::ProgressBar> m_MedalProgressBar;
    Ref<Node> m_SkillUpgradeBtnObj;
    Ref<UniversalButton> m_SkillUpgradeBtnSLB;
    /// An upgrade was sent and its answer has not come.
    bool m_IsWaitingForSkillLvUp = false;
    bool m_IsCurrShowHint = false;
    std::vector<Ref<Node>> m_HintObjArr;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    Maybe<std::vector<Ref<UIIconSkill>>> m_IconSkillList;
    std::vector<int> m_BeforeHeroSkillIDArr, m_BeforeHeroSkillLvArr, m_AfterHeroSkillIDArr, m_AfterHeroSkillLvArr;
    int m_CurrMedalCount = 0;
    int m_GoalMedalCount = 0;
    Maybe<ItemData> m_ItemData;
    Ref<Node> m_AwakeSkillUnlockFxObj, m_AwakeSkillUnlockFxIconPointObj, m_AwakeSkillUnlockFxStep1Obj;
};
