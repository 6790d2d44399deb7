/*
 * Each body passes its own name to NotBuilt and does no other work; the hint one then returns an
 * empty Maybe.
 */
#include "client/captains/HeroInfoMgr.h"
#include "platform/base/NotBuilt.h"

Maybe<HeroInfoHeroSkillHintData> HeroInfoMgr::DetectHeroSkillHintBySkillIndex(const CaptainTypeData&, int, int, int,
                                                                              bool) {
    NotBuilt("HeroInfoMgr::DetectHeroSkillHintBySkillIndex");
    return {};
}

void HeroInfoMgr::PlayHeroSound(int, int, Action<>) {
    NotBuilt("HeroInfoMgr::PlayHeroSound");
}
