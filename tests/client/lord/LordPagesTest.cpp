#include "client/lord/LevelUpAnimManager.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/MyLordDetailInfo.h"
#include "client/lord/pages/UI_LordInfo_FullPage.h"
#include "client/lord/pages/UI_LordInfo_InformationWindow.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

class LordPages : public WindowTest {
protected:
    void OpenFull() {
        LordInfoMgr::OpenFullPage();
        driver.Play("expect FullPage");
    }
};

TEST_F(LordPages, TheStatisticsOfTheFullPageOpenOnceAnswered) {
    OpenFull();
    ASSERT_TRUE(LordInfoMgr::FullPage());
    ASSERT_TRUE(LordInfoMgr::InformationWindow());
    EXPECT_FALSE(LordInfoMgr::Instance().Statistics().empty());
    driver.Play("tap \"Lord Statistics\"\n expect InformationWindow");
}

TEST_F(LordPages, ALordLevelUpAnnouncesWhatTheLevelGainedOverTheOneBefore) {
    MyLordDetailInfo info;
    info.Lv = 3;
    LevelUpAnimManager::Instance().ShowLordLevelUpAnim(info, LevelUpAnimManager::kDepth);
    // Combat power 100 x 9 over 100 x 4, two adventure points and five more action points.
    driver.ExpectText("LordLevelUpInfo > CombatPowerLevelUpInfoItem > Label", "500", 3);
    driver.ExpectText("LordLevelUpInfo > ActivePowerLevelUpInfoItem > Label", "2");
    driver.ExpectText("LordLevelUpInfo > KillPointLevelUpInfoItem > Label", "5");
}

}  // namespace
