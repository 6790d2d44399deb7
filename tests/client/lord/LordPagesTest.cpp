#include "client/lord/LordInfoMgr.h"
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

}  // namespace
