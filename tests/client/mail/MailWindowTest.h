#pragma once

#include "client/mail/MailManager.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/ui_foundation/WindowTest.h"
#include "support/OfflineCore.h"

/// A game with an empty mail box and no neighbour writing, and the mail window opened on a tab.
class MailWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Offline("NeighbourLife", 0);
        Offline("ClearMail");
    }

    Ref<UIMailMainMgr2> Open(int tab) {
        UIMailMainMgr2::Last_Select_Tab_Index = tab;
        MailManager::Instance().OpenMailScene();
        driver.WaitFor("the mail window",
                       [] { return UIMailMainMgr2::instance && UIMailMainMgr2::instance->IsLoadPageFinish(); });
        driver.Wait(0.5);
        return UIMailMainMgr2::instance;
    }
};
