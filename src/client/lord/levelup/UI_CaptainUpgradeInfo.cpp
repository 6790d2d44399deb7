/*
 * Fills and shows three announcement panels about a captain: stars gained, a skill raised, and the
 * awakening skill unlocked. Each set-up finds the panel's labels and loads the skill icon's
 * template. A later request looks the captain up, fills the panel from that record and activates
 * the node last, so the panel does not appear half filled. The record found by the lookup is
 * shared state: the helpers read it without a check, so they may run only after the lookup has
 * succeeded.
 */
#include "client/lord/levelup/UI_CaptainUpgradeInfo.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(UI_HeroStarUpgradeInfo);
REGISTER_COMPONENT(UI_HeroSkillUpgradeInfo);
REGISTER_COMPONENT(UI_HeroAwakeningSkillUpgradeInfo);

namespace {

// Text ids of the three titles, handed to InitCommon as plain ints.
constexpr TextId kStarTitle{206000025}, kSkillTitle{206000037}, kAwakeningTitle{206000069};
constexpr TextId kLevelCap{100006008}, kSkillHint{206000028}, kOneSkillHint{206000080}, kSkillLevel{100006009};
constexpr int kYellowFrame = 5;
// Slots count from zero, so this is the sixth and last of kSkillSlots. Its icon has the background
// toggled off, unlike the five before it.
constexpr int kAwakeningSlot = 5;
// Star n opens slot n - 1, so the step from four stars to five opens slot 4, the last ordinary
// one. A captain who already has five stars gets no skill row.
constexpr int kLastStarWithNewSlot = 4;

}  // namespace

// Runs once per panel, before any request: ShowSkill and MakeSkillIcon depend on the template and
// hint label found here.
void UI_CaptainUpgradeInfo::InitCommon(int titleText) {
    m_HeroIconSkillPrefabObj = LoadPart(HERO_ICON_SKILL_PREFAB_PATH);
    m_TitleLabel = Find<ui::Label>("TitleBg/TitleLabel");
    SetTextIfPresent(m_TitleLabel, Format::GetTextData(TextId{titleText}));
    m_SkillHintLabel = Find<ui::Label>("UpgradeInfo/Skill/SkillHintLabel");
}

// The record is overwritten even when the lookup fails, so after a false result it is null and the
// caller must return before using it.
bool UI_CaptainUpgradeInfo::Select(int heroID) {
    m_SelectHeroID = heroID;
    m_SelectHeroData = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID);
    return static_cast<bool>(m_SelectHeroData);
}

// Gives null when the template or the parent is missing, or when the clone carries no UIIconSkill;
// callers have to test the result.
Ref<UIIconSkill> UI_CaptainUpgradeInfo::MakeSkillIcon(const Ref<Node>& parent) const {
    if (!m_HeroIconSkillPrefabObj || !parent) return nullptr;
    const Ref<Node> node = m_HeroIconSkillPrefabObj->Clone(parent);
    PlaceUnder(node, nullptr);
    node->SetActive(false);
    const Ref<UIIconSkill> icon = node->GetComponent<UIIconSkill>();
    if (icon) icon->SetUp();
    return icon;
}

// The icon is taken by reference so that the one made here lands in the caller's field and is
// reused by the next request. A skill id without a row leaves both the icon and the hint as they
// were.
void UI_CaptainUpgradeInfo::ShowSkill(Ref<UIIconSkill>& icon, const Ref<Node>& iconRoot, int skillId, int level,
                                      int slot, bool awakening) {
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillId);
    if (!skill) return;
    if (!icon) icon = MakeSkillIcon(iconRoot);
    if (icon) {
        // Hidden while its picture and background change, and shown again once all of them are
        // set.
        icon->GetNode()->SetActive(false);
        icon->SetUp();
        icon->SetSkillIcon(std::string(skill->m_IconName));
        icon->ToggleBg(!awakening);
        icon->SetSkillLv(level);
        icon->ShowSkillLv(false);
        icon->ShowIconHeroGrayScale(false);
        icon->GetNode()->SetActive(true);
    }
    // The description filled for this captain, slot and level is preferred; without one, the
    // skill's own description text stands in.
    const Maybe<HeroInfoHeroSkillHintData> hint = HeroInfoMgr::Instance().DetectHeroSkillHintBySkillIndex(
        m_SelectHeroData->m_CaptainTypeData, slot, skillId, level, awakening);
    SetTextIfPresent(m_SkillHintLabel,
                     hint ? hint->m_SkillDescription : Format::GetTextData(TextId{skill->m_DescriptionID}));
}

void UI_HeroStarUpgradeInfo::InitHeroStarUpgradeInfo() {
    InitCommon(kStarTitle);
    m_IconHeroRootObj = GetNode()->Find("UpgradeInfo/IconHeroRoot");
    m_StarObj = GetNode()->Find("UpgradeInfo/Star");
    m_HighLevelStartLabel = Find<ui::Label>("UpgradeInfo/Level/HighLevelStartLabel");
    m_HighLevelEndLabel = Find<ui::Label>("UpgradeInfo/Level/HighLevelEndLabel");
    // Both labels start with the bare caption, which stays if DetectHighLevel finds no row for one
    // of the star counts.
    SetTextIfPresent(m_HighLevelStartLabel, Format::GetTextData(kLevelCap));
    SetTextIfPresent(m_HighLevelEndLabel, Format::GetTextData(kLevelCap));
    m_SkillTable = Find<ui::Arranger>("UpgradeInfo/Skill/SkillTable");
    SetTextIfPresent(m_SkillHintLabel, Format::GetTextData(kSkillHint));
}

// For an unknown captain nothing is touched and the panel stays as it was, which after the
// manager's set-up means hidden.
void UI_HeroStarUpgradeInfo::DetectSelectHeroByID(int heroID, int currStarCount, int goalStarCount) {
    if (!Select(heroID)) return;
    DetectIconHero();
    DetectStarCount(goalStarCount);
    DetectHighLevel(currStarCount, goalStarCount);
    DetectSkill(currStarCount, goalStarCount);
    GetNode()->SetActive(true);
}

// The template is loaded at the first request, not at set-up. The clone is hidden until its
// background, frame and portrait are set.
void UI_HeroStarUpgradeInfo::DetectIconHero() {
    if (!m_IconHeroRootObj) return;
    if (!m_IconHeroPrefabObj) m_IconHeroPrefabObj = LoadPart(ICON_HERO_PREFAB_PATH);
    if (!m_IconHeroPrefabObj) return;
    m_IconHeroObj = m_IconHeroPrefabObj->Clone(m_IconHeroRootObj);
    m_IconHeroObj->SetActive(false);
    PlaceUnder(m_IconHeroObj, nullptr);
    m_IconHero = m_IconHeroObj->GetComponent<UITroopInfoIconHero>();
    if (m_IconHero) {
        const CaptainTypeData& type = m_SelectHeroData->m_CaptainTypeData;
        m_IconHero->SetUp();
        m_IconHero->SetBgSpirte(type.m_Quality);
        m_IconHero->SetFrameSprite(kYellowFrame);
        m_IconHero->SetIcon(std::string(type.m_Portrait));
    }
    m_IconHeroObj->SetActive(true);
}

void UI_HeroStarUpgradeInfo::DetectStarCount(int goalStarCount) {
    if (!m_StarObj) return;
    // One sprite a star, lit up to the new count.
    const std::vector<Ref<ui::Sprite>> stars = m_StarObj->FindAllInChildren<ui::Sprite>(true);
    // With a new count of 3, the sprites at 0, 1 and 2 are lit and the rest are off. The order in
    // which the sprites are found is therefore the order of the stars.
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetSprite(static_cast<int>(i) < goalStarCount ? "star" : "star_off");
    m_StarObj->SetActive(!stars.empty());
}

void UI_HeroStarUpgradeInfo::DetectHighLevel(int currStarCount, int goalStarCount) {
    if (!m_HighLevelStartLabel || !m_HighLevelEndLabel) return;
    const Maybe<StarExperienceLV> before = SysPluginCaptain::GetStarExperience(currStarCount);
    const Maybe<StarExperienceLV> after = SysPluginCaptain::GetStarExperience(goalStarCount);
    // Both caps or neither: a lone number would not show a change.
    if (!before || !after) return;
    const std::string& cap = Format::GetTextData(kLevelCap);
    m_HighLevelStartLabel->SetText(cap + " " + std::to_string(before->m_StarLimit));
    m_HighLevelEndLabel->SetText(cap + " " + std::to_string(after->m_StarLimit));
}

// Marks the slots opened between the two star counts. Going from 2 stars to 4 shows slots 2 and 3
// under the general hint; going from 2 to 3 shows only slot 2 and uses the hint for a single
// skill.
void UI_HeroStarUpgradeInfo::DetectSkill(int currStarCount, int goalStarCount) {
    if (currStarCount > kLastStarWithNewSlot || currStarCount >= goalStarCount || !m_SkillTable ||
        m_SelectHeroData->m_HeroSkillIDArr.empty())
        return;
    if (m_IconSkillList.empty()) InitHeroIconSkills();
    int opened = 0;
    for (int i = 0; i < kSkillSlots; ++i) {
        // A captain may list fewer skills than there are slots; the 0 given for the others makes
        // SetHeroIconSkill hide their icons.
        const int skillId = i < static_cast<int>(m_SelectHeroData->m_HeroSkillIDArr.size())
                                ? m_SelectHeroData->m_HeroSkillIDArr.at(i)
                                : 0;
        // The old count is included and the new one excluded, because slots count from zero and
        // stars from one.
        const bool opens = currStarCount <= i && i < goalStarCount;
        opened += opens ? 1 : 0;
        SetHeroIconSkill(i, skillId, opens);
    }
    SetTextIfPresent(m_SkillHintLabel, Format::GetTextData(opened == 1 ? kOneSkillHint : kSkillHint));
    // Laid out only after each icon has been shown or hidden for this request.
    m_SkillTable->Reposition();
    m_SkillTable->SetActive(true);
}

// Icons are added in slot order, so a place in the list is the slot's index. If one can't be made
// the list stays short, which SetHeroIconSkill allows for.
void UI_HeroStarUpgradeInfo::InitHeroIconSkills() {
    for (int i = 0; i < kSkillSlots; ++i) {
        const Ref<UIIconSkill> icon = MakeSkillIcon(m_SkillTable->GetNode());
        if (!icon) return;
        icon->SetSkillIcon("");
        icon->ToggleBg(i != kAwakeningSlot);
        icon->SetSkillLv(0);
        icon->ShowIconHeroGrayScale(true);
        icon->GetNode()->SetLocalScale({0.85f, 0.85f, 1});
        m_IconSkillList.push_back(icon);
    }
}

// Undoes the blank grey look that InitHeroIconSkills gave the icon and shrinks it from 0.85 to
// 0.7. Slots that did not open are filled too, but stay hidden.
void UI_HeroStarUpgradeInfo::SetHeroIconSkill(int index, int skillID, bool isShow) {
    if (index >= static_cast<int>(m_IconSkillList.size())) return;
    const Ref<UIIconSkill> icon = m_IconSkillList.at(index);
    if (skillID < 1) return icon->GetNode()->SetActive(false);
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillID);
    icon->SetUp();
    if (skill) icon->SetSkillIcon(std::string(skill->m_IconName));
    icon->ToggleBg(index != kAwakeningSlot);
    icon->ShowSkillLv(false);
    icon->ShowIconHeroGrayScale(false);
    icon->GetNode()->SetLocalScale({0.7f, 0.7f, 1});
    icon->GetNode()->SetActive(isShow);
}

void UI_HeroSkillUpgradeInfo::InitHeroSkillUpgradeInfo() {
    InitCommon(kSkillTitle);
    m_IconSkillRootObj = GetNode()->Find("UpgradeInfo/IconSkillRoot");
    m_LevelBeforeLabel = Find<ui::Label>("UpgradeInfo/Level/LevelBeforeLabel");
    m_LevelAfterLabel = Find<ui::Label>("UpgradeInfo/Level/LevelAfterLabel");
    SetTextIfPresent(m_SkillHintLabel, "");
}

// An index outside the captain's skills, or a level without a row, leaves out only the icon and
// description; the two levels are still written and the panel still opens.
void UI_HeroSkillUpgradeInfo::DetectSelectHeroByID(int heroID, int indexOfSkillIDArr, int currSkillLv,
                                                   int goalSkillLv) {
    if (!Select(heroID)) return;
    const std::vector<int>& skills = m_SelectHeroData->m_HeroSkillIDArr;
    if (indexOfSkillIDArr >= 0 && indexOfSkillIDArr < static_cast<int>(skills.size())) {
        // Each level of a skill is a row of its own, after the first; the slot holds the first, from which the
        // skill's text finds the row of the level.
        const int first = skills.at(indexOfSkillIDArr);
        // With a first row of 300 and a new level of 4, row 303 must exist. ShowSkill is still
        // given 300, together with the level.
        if (SysPluginData::GetSkillData(first + goalSkillLv - 1))
            ShowSkill(m_IconSkill, m_IconSkillRootObj, first, goalSkillLv, indexOfSkillIDArr, false);
        m_IconSkillObj = m_IconSkill ? m_IconSkill->GetNode() : nullptr;
    }
    if (m_LevelBeforeLabel && m_LevelAfterLabel) {
        m_LevelBeforeLabel->SetText(Format::Text(kSkillLevel, currSkillLv));
        m_LevelAfterLabel->SetText(Format::Text(kSkillLevel, goalSkillLv));
    }
    GetNode()->SetActive(true);
}

void UI_HeroAwakeningSkillUpgradeInfo::InitHeroAwakeningSkillUpgradeInfo() {
    InitCommon(kAwakeningTitle);
    m_IconSkillRootObj = GetNode()->Find("UpgradeInfo/IconSkillRoot");
    SetTextIfPresent(m_SkillHintLabel, "");
}

void UI_HeroAwakeningSkillUpgradeInfo::DetectSelectHeroByID(int heroID) {
    if (!Select(heroID)) return;
    const std::vector<int>& skills = m_SelectHeroData->m_HeroSkillIDArr;
    const std::vector<int>& levels = m_SelectHeroData->m_HeroSkillLvArr;
    // Both lists are read at the same index, so both must reach it; a captain without an awakening
    // skill gets the panel without icon or description.
    if (m_AwakeningSkillIndex < static_cast<int>(skills.size()) &&
        m_AwakeningSkillIndex < static_cast<int>(levels.size())) {
        // Level 0 goes to the icon, whose number is hidden anyway. The hint that ShowSkill writes
        // for that level is replaced below, and remains only when no description is found for the
        // real level.
        ShowSkill(m_IconSkill, m_IconSkillRootObj, skills.at(m_AwakeningSkillIndex), 0, m_AwakeningSkillIndex, true);
        m_IconSkillObj = m_IconSkill ? m_IconSkill->GetNode() : nullptr;
        // The description is filled for the level the awakening skill has, its icon shows none.
        const Maybe<HeroInfoHeroSkillHintData> hint = HeroInfoMgr::Instance().DetectHeroSkillHintBySkillIndex(
            m_SelectHeroData->m_CaptainTypeData, m_AwakeningSkillIndex, skills.at(m_AwakeningSkillIndex),
            levels.at(m_AwakeningSkillIndex), true);
        if (hint) SetTextIfPresent(m_SkillHintLabel, hint->m_SkillDescription);
    }
    GetNode()->SetActive(true);
}
