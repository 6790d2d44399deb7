#pragma once

#include <vector>

#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Arranger;
class Label;
}  // namespace ui
class UIIconSkill;
class UITroopInfoIconHero;

/// A panel of the level-up announcement about one captain. It shows only once the catalogue holds the captain.
class UI_CaptainUpgradeInfo : public engine::Component {
protected:
    static constexpr const char* HERO_ICON_SKILL_PREFAB_PATH = "UI/IconSkill/IconSkill";

    /// The title, and the skill-icon template.
    void InitCommon(int titleText);
    /// Keeps the captain's record; false when the catalogue has none.
    bool Select(int heroID);
    /// A new icon from the template under `parent`, hidden and set up.
    Ref<UIIconSkill> MakeSkillIcon(const Ref<Node>& parent) const;
    /// Shows a skill in the icon, made on first use, and its description filled for the level and slot.
    void ShowSkill(Ref<UIIconSkill>& icon, const Ref<Node>& iconRoot, int skillId, int level, int slot, bool awakening);

    Ref<Node> m_HeroIconSkillPrefabObj;
    Ref<ui::Label> m_TitleLabel;
    Ref<ui::Label> m_SkillHintLabel;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
};

/// The captain gained stars: the captain, the stars, the level cap before and after, and the skill slots opened.
class UI_HeroStarUpgradeInfo : public UI_CaptainUpgradeInfo {
public:
    static constexpr const char* ICON_HERO_PREFAB_PATH = "UI/IconHero/IconHero";
    static constexpr int kSkillSlots = 6;

    void SetUp() { InitHeroStarUpgradeInfo(); }
    void DetectSelectHeroByID(int heroID, int currStarCount, int goalStarCount);

private:
    void InitHeroStarUpgradeInfo();
    void DetectIconHero();
    void DetectStarCount(int goalStarCount);
    void DetectHighLevel(int currStarCount, int goalStarCount);
    void DetectSkill(int currStarCount, int goalStarCount);
    void InitHeroIconSkills();
    void SetHeroIconSkill(int index, int skillID, bool isShow);

    Ref<Node> m_IconHeroPrefabObj;
    Ref<Node> m_IconHeroRootObj;
    Ref<Node> m_IconHeroObj;
    Ref<UITroopInfoIconHero> m_IconHero;
    Ref<Node> m_StarObj;
    Ref<ui::Label> m_HighLevelStartLabel;
    Ref<ui::Label> m_HighLevelEndLabel;
    Ref<ui::Arranger> m_SkillTable;
    std::vector<Ref<UIIconSkill>> m_IconSkillList;
};

/// One of the captain's skills rose a level.
class UI_HeroSkillUpgradeInfo : public UI_CaptainUpgradeInfo {
public:
    void SetUp() { InitHeroSkillUpgradeInfo(); }
    void DetectSelectHeroByID(int heroID, int indexOfSkillIDArr, int currSkillLv, int goalSkillLv);

private:
    void InitHeroSkillUpgradeInfo();

    Ref<Node> m_IconSkillRootObj;
    Ref<Node> m_IconSkillObj;
    Ref<UIIconSkill> m_IconSkill;
    Ref<ui::Label> m_LevelBeforeLabel;
    Ref<ui::Label> m_LevelAfterLabel;
};

/// The captain's awakening skill was unlocked.
class UI_HeroAwakeningSkillUpgradeInfo : public UI_CaptainUpgradeInfo {
public:
    void SetUp() { InitHeroAwakeningSkillUpgradeInfo(); }
    void DetectSelectHeroByID(int heroID);

private:
    void InitHeroAwakeningSkillUpgradeInfo();

    Ref<Node> m_IconSkillRootObj;
    Ref<Node> m_IconSkillObj;
    Ref<UIIconSkill> m_IconSkill;
    int m_AwakeningSkillIndex = 5;
};
