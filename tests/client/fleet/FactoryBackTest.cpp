#include <gmock/gmock.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Driver.h"
#include "platform/tween/Tween.h"

namespace {

using Mode = Factory_Ship_New_Panel_Static::Mode;

class FactoryBack : public WindowTest {
protected:
    void Open() {
        MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, 1);
        driver.WaitFor("the factory", [] {
            return Factory_Ship_New_Panel_Static::_instance &&
                   Factory_Ship_New_Panel_Static::CurrentMode() == Mode::MODE_NORMAL &&
                   UIManager::Instance().Count() > 0;
        });
        driver.Wait(1);
    }

    /// Orders frigates with an answer 2 s late, and asks to close before the veil over the request takes the back key.
    void OrderLateAndClose(const std::function<void()>& close) {
        Open();
        driver.Core("DelayNext", {"2"});
        Factory_Ship_New_Panel_Static::_instance->_Ship_Main->OnCreate_ByRes();
        close();
        driver.Wait(1);
        ASSERT_TRUE(Factory_Ship_New_Panel_Static::_instance) << "the factory stays while the order is unanswered";
        EXPECT_NE(Factory_Ship_New_Panel_Static::CurrentMode(), Mode::MODE_NORMAL);
        EXPECT_GT(UIManager::Instance().Count(), 0);
        driver.WaitFor("the factory to close", [] { return !Factory_Ship_New_Panel_Static::_instance; }, 3);
        EXPECT_TRUE(SysPluginSequence::GetSequenceData(FactoryClass::Of(1)->queue)) << "the frigates are in build";
        driver.Absent(std::string(Format::GetTextData(UIManager::kQuitQuestion)));
    }

    void OrderWhileHidden(double hiddenAfter) {
        Open();
        const Ref<Factory_Ship_New_Page_Ship_Main> page = Factory_Ship_New_Panel_Static::_instance->_Ship_Main;
        driver.Core("DelayNext", {"1"});
        page->OnCreate_ByRes();
        driver.Wait(hiddenAfter);
        page->GetNode()->SetActive(false);
        driver.Wait(1.5);
        page->GetNode()->SetActive(true);
        driver.Wait(4);
        EXPECT_EQ(Factory_Ship_New_Panel_Static::CurrentMode(), Mode::MODE_NORMAL);
        EXPECT_TRUE(SysPluginSequence::GetSequenceData(FactoryClass::Of(1)->queue)) << "the frigates are in build";
        driver.Back();
        driver.WaitFor("the factory to close", [] { return !Factory_Ship_New_Panel_Static::_instance; });
    }
};

// The back key takes the factory off the window stack before it asks it to close; a factory busy with a request
// stays open and on the stack, and once it is free it closes as it was asked, without another back key.
TEST_F(FactoryBack, ABusyFactoryStaysOnTheStackAndClosesOnceItIsFree) {
    Open();
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    driver.Back();
    driver.Wait(0.5);
    ASSERT_TRUE(Factory_Ship_New_Panel_Static::_instance) << "a busy factory does not close";
    EXPECT_GT(UIManager::Instance().Count(), 0) << "and keeps its place on the stack";

    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
    driver.WaitFor("the factory to close", [] { return !Factory_Ship_New_Panel_Static::_instance; });
    driver.Absent(std::string(Format::GetTextData(UIManager::kQuitQuestion)));
}

// A frigate's order whose answer comes late: a close asked for meanwhile is refused, and carried out once the answer
// is in, with the order taken.
TEST_F(FactoryBack, ABackKeyRefusedWhileAnOrderIsAnsweredLateClosesOnceTheAnswerIsIn) {
    OrderLateAndClose([this] { driver.Back(); });
}

TEST_F(FactoryBack, ACloseButtonRefusedWhileAnOrderIsAnsweredLateClosesOnceTheAnswerIsIn) {
    OrderLateAndClose([] { Factory_Ship_New_Panel_Static::_instance->OnClick_Button_Close(); });
}

// An order answered while the page is hidden, before the answer or in the moment after it: the factory takes orders
// again, and the back key leaves it.
TEST_F(FactoryBack, AnOrderAnsweredWhileThePageIsHiddenLeavesTheFactoryFree) {
    OrderWhileHidden(0);
}

TEST_F(FactoryBack, AnOrderWhosePageHidesAsItsAnswerSettlesLeavesTheFactoryFree) {
    OrderWhileHidden(1.2);
}

// A lost connection takes the answer that a busy factory waits for, and every window closes as the game signs in
// again: the factory with them, rather than stay open off the stack, waiting for ever.
TEST_F(FactoryBack, ALostConnectionClosesABusyFactory) {
    Open();
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_WAIT_RESP);
    driver.Core("DropConnection");
    driver.WaitFor("the factory to close", [] { return !Factory_Ship_New_Panel_Static::_instance; });
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
}

// The yard's Build, greyed while an order from elsewhere waits under the command wait, orders nothing when the finger
// came down on it grey, though the wait ends while it rests there; lit, it orders.
TEST_F(FactoryBack, TheYardsBuildPressedGreyOrdersNothingThoughTheWaitEndsMeanwhile) {
    Open();
    SysPluginNet& net = *SysPlugin::instance->Net;
    ASSERT_TRUE(net.Sys_StartWaitCmd());
    driver.Wait(.1f);
    const engine::Tween ended = engine::Tween::After(.3f, Action<>::Ownerless([] {
                                                         if (SysPlugin::instance)
                                                             SysPlugin::instance->Net->StopWaitCmd();
                                                     }));
    const std::int64_t asked = Driver::ChangesAsked();
    driver.Play("press Proc/Content/Btn_Done/UniversalButton");
    EXPECT_EQ(Driver::ChangesAsked() - asked, 0);
    driver.Play("wait 1\n tap Proc/Content/Btn_Done/UniversalButton");
    EXPECT_EQ(Driver::ChangesAsked() - asked, 1);
}

// A cancel given as the connection drops, which therefore goes nowhere, keeps no veil of its own: its answer, given at
// once, came before its veil was raised, which then stood until the sign-in closed every veil. The frigates stay in
// build.
TEST_F(FactoryBack, ACancelThatCannotBeSentLeavesNoVeil) {
    Open();
    Factory_Ship_New_Panel_Static::_instance->_Ship_Main->OnCreate_ByRes();
    driver.WaitFor("the order's answer", [] { return !TimeoutManager::Instance().IsTimeoutActing(); });
    ASSERT_TRUE(SysPluginSequence::GetSequenceData(FactoryClass::Of(1)->queue)) << "the frigates are in build";
    driver.Core("DropConnection");
    Factory_Ship_New_Page_Ship_Main::CancelBuildShipProc();
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing()) << "the cancel that went nowhere keeps no veil";
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    EXPECT_TRUE(SysPluginSequence::GetSequenceData(FactoryClass::Of(1)->queue)) << "the frigates are still in build";
}

}  // namespace
