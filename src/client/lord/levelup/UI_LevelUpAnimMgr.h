#pragma once

#include <cstdint>

#include "client/lord/MyLordDetailInfo.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Component.h"

class UI_CenterAdminLevelUpInfo;
class UI_LordLevelUpInfo;
class UI_VIPLevelUpInfo;
class UI_HeroStarUpgradeInfo;
class UI_HeroSkillUpgradeInfo;
class UI_HeroAwakeningSkillUpgradeInfo;

/// The root of the level-up announcement: it shows the one panel that a request names over a background, which a
/// tap or the back key closes.
class UI_LevelUpAnimMgr : public engine::Component {
public:
    /// Finds the six panels, sets each up and hides it.
    void SetUp();
    void PlayCenterAdminLevelUpAnim(const BuildData& buildData);
    void PlayLordLevelUpAnim(const MyLordDetailInfo& info);
    void PlayVIPLevelUpAnim(uint16_t firstLv, uint16_t vipLv);
    void PlayHeroStarUpgradeAnim(int heroID, int currStarCount, int goalStarCount);
    void PlayHeroSkillUpgradeAnim(int heroID, int indexOfSkillIDArr, int currSkillLv, int goalSkillLv);
    void PlayHeroAwakeningSkillUpgradeAnim(int heroID);
    void OnClickBg_();

private:
    template <class Panel>
    void Prepare(Ref<Panel>& field, const char* name);

    Ref<UI_CenterAdminLevelUpInfo> centerAdminLevelUpInfo_;
    Ref<UI_LordLevelUpInfo> lordLevelUpInfo_;
    Ref<UI_VIPLevelUpInfo> vipLevelUpInfo_;
    Ref<UI_HeroStarUpgradeInfo> heroStarUpgradeInfo_;
    Ref<UI_HeroSkillUpgradeInfo> heroSkillUpgradeInfo_;
    Ref<UI_HeroAwakeningSkillUpgradeInfo> heroAwakeningSkillUpgradeInfo_;
};
