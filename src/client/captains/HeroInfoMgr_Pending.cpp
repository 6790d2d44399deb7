#include "client/captains/HeroInfoMgr.h"
#include "platform/base/NotBuilt.h"

HeroInfoMgr& HeroInfoMgr::Instance() {
    static HeroInfoMgr inert;
    return inert;
}

void HeroInfoMgr::SetUp() {
    NotBuilt("HeroInfoMgr::SetUp");
}

int HeroInfoMgr::GetExpNumsByItemID(int) {
    NotBuilt("HeroInfoMgr::GetExpNumsByItemID");
    return {};
}

void HeroInfoMgr::GetAllSkillDataBySelectHero(int, std::vector<int>&, std::vector<int>&) {
    NotBuilt("HeroInfoMgr::GetAllSkillDataBySelectHero");
}

Maybe<HeroInfoHeroSkillHintData> HeroInfoMgr::DetectHeroSkillHintBySkillIndex(const CaptainTypeData&, int, int, int,
                                                                              bool) {
    NotBuilt("HeroInfoMgr::DetectHeroSkillHintBySkillIndex");
    return {};
}
