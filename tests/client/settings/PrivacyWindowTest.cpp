#include "client/settings/PrivacyWindow.h"
#include "client/ui_foundation/WindowTest.h"

using testing::ElementsAre;

namespace {

using Privacy = WindowTest;

TEST_F(Privacy, TheAgreementIsAcceptedOnceAndTheWindowStaysForTheCallerToClose) {
    Host().SetPrivacyWindow("Our terms", "Please read them.", "Accept", Note("accepted"), false);
    driver.Play(R"(expect "PrivacyWindow > Lbl_Title" "Our terms"
                   wait 1.5
                   shot privacy-window
                   tap "Btn_Comfirn > UniversalButton"
                   tap "Btn_Comfirn > UniversalButton"
                   expect PrivacyWindow)");
    EXPECT_THAT(ran, ElementsAre("accepted"));
    driver.Play("back\n expect PrivacyWindow");
    Host().ClosePrivacyWindow();
    driver.Play("absent PrivacyWindow");
}

}  // namespace
