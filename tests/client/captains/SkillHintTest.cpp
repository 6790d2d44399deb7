/*
 * Checks the text of captains' skill hints. Two tests hand descriptions with tokens in braces
 * straight to HeroInfoMgr::AnalysisDescription, which rewrites the description in place and writes
 * a preview of the levels to a second string. The last test has the core give a captain and reads
 * the finished hints back by captain and slot.
 */
#include <gmock/gmock.h>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "support/CoreTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kBroadside = 1011;     // an active skill: five levels, effect value 200 at level 1 and 40 more a level
constexpr int kGunneryDrill = 2011;  // a passive skill whose buff gives 3 more a level
constexpr int kAdmiral = 9;

class SkillHint : public CoreTest {
protected:
    // Each level has a skill row of its own, one id after the other, so level 3 reads 1013. Level
    // 0 has no row and borrows that of level 1, hence the std::max.
    std::string Preview(int skillLv, int skillIndex) {
        std::string description = "{3}", preview;
        Maybe<SkillData> trigger;
        HeroInfoMgr::AnalysisDescription(description,
                                         SysPluginData::GetSkillData(kBroadside + std::max(skillLv, 1) - 1), trigger,
                                         preview, skillLv, skillIndex);
        return preview;
    }
};

TEST_F(SkillHint, TheLevelPreviewMarksThePresentLevel) {
    // In slot 0, level 0 is marked as if it were level 1; in slot 1 nothing is marked.
    EXPECT_THAT(Preview(0, 0), HasSubstr("[000000][b]200[/b][-][909090]/[-][909090]240[-]")) << "level 0, slot 0";
    EXPECT_THAT(Preview(0, 1), Not(HasSubstr("[b]"))) << "level 0 elsewhere";
    // Level 3 gives 200 + 2 * 40 = 280, and the list ends at level 5 with 200 + 4 * 40 = 360.
    EXPECT_THAT(Preview(3, 0), HasSubstr("[909090]240[-][909090]/[-][000000][b]280[/b][-]"));
    EXPECT_THAT(Preview(3, 0), testing::EndsWith("[909090]360[-] \n"));
}

TEST_F(SkillHint, APairOfTokensOfOneBuffMakesOneMergedLine) {
    const Maybe<SkillData> drill = SysPluginData::GetSkillData(kGunneryDrill);
    Maybe<SkillData> trigger;
    std::string pair = "{A1} and {A2}", pairPreview;
    HeroInfoMgr::AnalysisDescription(pair, drill, trigger, pairPreview, 1, 1);
    // A2 has no value in this buff and reads 0, yet keeps its place in the preview: "3,0" at level
    // 1, "15,0" at level 5.
    EXPECT_EQ(pair, "3 and 0");
    EXPECT_THAT(pairPreview, HasSubstr("[000000][b]3,0[/b][-]"));
    EXPECT_THAT(pairPreview, HasSubstr("[909090]15,0[-] \n"));

    std::string single = "{A1}", singlePreview;
    HeroInfoMgr::AnalysisDescription(single, drill, trigger, singlePreview, 1, 1);
    EXPECT_THAT(singlePreview, HasSubstr("[000000][b]3[/b][-][909090]/[-][909090]6[-]"));
    EXPECT_THAT(singlePreview, Not(HasSubstr(",")));

    // Tokens that match nothing are cut from the description, and they leave no preview either.
    std::string unknown = "{Z9}{99}", unknownPreview;
    HeroInfoMgr::AnalysisDescription(unknown, drill, trigger, unknownPreview, 1, 1);
    EXPECT_EQ(unknown, "");
    EXPECT_EQ(unknownPreview, "");
}

TEST_F(SkillHint, AHintNamesItsSlotAndWhenALockedSlotOpens) {
    Offline("GiveCaptain", kAdmiral, 1);
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    heroes.InitAllHeroList();
    // The hints are read from a map that this call fills for one captain, so it comes after the
    // list is built and before the lookups.
    heroes.DetectHeroSkillHint(kAdmiral);
    const Maybe<HeroInfoHeroSkillHintData> active = heroes.GetHeroSkillHintDataMap(kAdmiral, 0);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->m_InitiativeOrPassiveHint, "Active skill");
    EXPECT_EQ(active->m_RegeHint, "Rage: 1000");
    EXPECT_THAT(active->m_SkillDescription, Not(HasSubstr("{")));
    const Maybe<HeroInfoHeroSkillHintData> locked = heroes.GetHeroSkillHintDataMap(kAdmiral, 2);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->m_LastHint, "Opens at 3 stars.");
    // A slot or a captain without a hint gives an empty Maybe.
    EXPECT_FALSE(heroes.GetHeroSkillHintDataMap(kAdmiral, 9));
    EXPECT_FALSE(heroes.GetHeroSkillHintDataMap(999, 0));
}

}  // namespace
