/*
 * Fills one row that pairs a number of stars with the icon of a passive skill. SetUp builds the
 * two parts and gives them neutral starting values; DetectSelectHeroByID then fills them for a
 * captain and turns the row on. SetUp has to come first, since without the parts only the row's
 * visibility changes.
 */
#include "client/captains/info_window/HintStarUpgradeItem.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoStarList.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(HintStarUpgradeItem);

namespace {
constexpr TextId kOpens{206000031};
}

void HintStarUpgradeItem::SetUp() {
    // A part that is already built is kept, so a repeated SetUp neither adds a second one nor
    // resets its values.
    if (!m_StarList && Find("Star")) {
        if ((m_StarList = AddPart<UIHeroInfoStarList>(Find("Star"), kStarListPath))) {
            m_StarList->SetUp();
            m_StarList->m_IsNeedFxStar = false;
            m_StarList->SetStarCount(1, 1, 0, 0, false);
        }
    }
    if (!m_IconSkill && Find("Skill")) {
        if ((m_IconSkill = AddPart<UIIconSkill>(Find("Skill"), kIconSkillPath, 0.6f))) {
            m_IconSkill->SetUp();
            m_IconSkill->SetSkillIcon("");
            m_IconSkill->SetSkillLv(1);
            m_IconSkill->ShowSkillLv(false);
            m_IconSkill->ToggleBg(true);
            m_IconSkill->ShowIconHeroGrayScale(false);
        }
    }
    SetTextIfPresent(Find<ui::Label>("LockLabel"), Format::GetTextData(kOpens));
}

void HintStarUpgradeItem::DetectSelectHeroByID(int heroID, int starCount) {
    const Shared<HeroInfoHeroData> hero = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID);
    // An unknown captain leaves the row as it was, shown or hidden.
    if (!hero) return;
    if (m_StarList) m_StarList->SetStarCount(starCount, starCount, 0, 0, false);
    const CaptainTypeData& type = hero->m_CaptainTypeData;
    // Star counts 2 to 5 select passive skills 1 to 4, so 3 stars take m_PassiveSkill2; other
    // counts look up skill 0.
    const int skill = starCount == 2   ? type.m_PassiveSkill1
                      : starCount == 3 ? type.m_PassiveSkill2
                      : starCount == 4 ? type.m_PassiveSkill3
                      : starCount == 5 ? type.m_PassiveSkill4
                                       : 0;
    if (const Maybe<SkillData> row = SysPluginData::GetSkillData(skill); row && m_IconSkill)
        m_IconSkill->SetSkillIcon(row->m_IconName);
    SetActive(true);
}
