#pragma once

#include "client/captains/HeroInfoHeroSkillHintData.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

struct CaptainTypeData;

/// The catalogue of the player's captains.
class HeroInfoMgr {
public:
    static HeroInfoMgr& Instance();
    void SetUp();
    int GetExpNumsByItemID(int ItemID);
    void GetAllSkillDataBySelectHero(int heroID, std::vector<int>& skillIDArr, std::vector<int>& skillLvArr);
    Maybe<HeroInfoHeroSkillHintData> DetectHeroSkillHintBySkillIndex(const CaptainTypeData& captainTypeData,
                                                                     int skillIndex, int skillId, int skillLv,
                                                                     bool isAwake);
};
