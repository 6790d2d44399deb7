#include <gmock/gmock.h>

#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui_foundation/WindowTest.h"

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
};

// The back key takes the factory off the window stack before it asks it to close; a factory busy with a request
// stays open, so it must stay on the stack too, for the back key to close it once the answer has come.
TEST_F(FactoryBack, ABusyFactoryStaysOnTheStackAndClosesOnceItIsFree) {
    Open();
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    driver.Back();
    driver.Wait(0.5);
    ASSERT_TRUE(Factory_Ship_New_Panel_Static::_instance) << "a busy factory does not close";
    EXPECT_GT(UIManager::Instance().Count(), 0) << "and keeps its place on the stack";

    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
    driver.Back();
    driver.WaitFor("the factory to close", [] { return !Factory_Ship_New_Panel_Static::_instance; });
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

}  // namespace
