#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/lord/LordUseOrBuyItemMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Label.h"

using testing::ElementsAre;

namespace {

class RenameCards : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        LordUseOrBuyItemMgr::RegisterOnSetUpSettingNameWindow(
            Action<LordInfoChangeItem>::Ownerless([this](LordInfoChangeItem item) {
                // With the cards held at the time, to tell an opening before the purchase's answer from one after.
                const bool name = item == LordInfoChangeItem::NAME;
                opened.push_back((name ? "name@" : "nick@") + std::to_string(Held(name ? 61 : 62)));
            }));
    }
    void TearDown() override { LordUseOrBuyItemMgr::RegisterOnSetUpSettingNameWindow({}); }

    static int Held(int id) { return SysPluginResource::Instance()->GetResourceValue(id); }

    std::vector<std::string> opened;
};

// A touch on the name window's Confirm that lands while it shows grey, the check of the name typed still on its way,
// renames nothing when the check's answer lights it under the finger before it lifts; a tap on it lit renames.
TEST_F(RenameCards, AConfirmPressedWhileGreyRenamesNothingAsTheCheckLightsIt) {
    driver.Core("SetAmount", {"61", "1"});
    driver.Play(R"(tap "Avatar"
                   expect MainPanel
                   tap "Name > BtnEdit"
                   expect SettingNameWindow
                   tap "NameInput > Input"
                   type "VegaPilot")");
    const Ref<UniversalButton> confirm = driver.Expect("EnterBtn > UniversalButton")->GetComponent<UniversalButton>();
    ASSERT_EQ(confirm->GetStatus(), ButtonEnum::GRAY);
    const Vec2 point = ScreenRectOf(confirm->GetNode())->Center();
    engine::InputFeed::FingerDown(0, point);
    driver.WaitFor("the name's check", [&] { return confirm->GetStatus() == ButtonEnum::GREEN; });
    engine::InputFeed::FingerUp(0, point);
    driver.Wait(1);
    EXPECT_NE(SysPluginPlayer::GetUserName(), "VegaPilot");
    EXPECT_EQ(Held(61), 1);
    driver.Play(R"(tap "EnterBtn > UniversalButton")");
    driver.WaitFor("the rename", [] { return SysPluginPlayer::GetUserName() == "VegaPilot"; });
}

// The check of a typed name answered after its veil ran out ends no wait that another part began since, as an
// upgrade's. The check's answer ended every wait.
TEST_F(RenameCards, ANameCheckedLateEndsNoWaitOfAnotherPart) {
    TimeoutManager& veil = TimeoutManager::Instance();
    driver.Play(R"(tap "Avatar"
                   expect MainPanel
                   tap "Name > BtnEdit"
                   expect SettingNameWindow
                   tap "NameInput > Input")");
    driver.Core("DelayNext", {"6"});
    driver.Play(R"(type "VegaPilot")");
    driver.WaitFor("the check's wait", [&] { return veil.isCountdown; });
    driver.WaitFor("the veil to run out", [&] { return !veil.isCountdown; }, 4);
    driver.Play(R"(tap-if "Timeout > OK")");
    TimeoutManager::Waits other;
    other.Start(30, false);
    const Ref<UniversalButton> confirm = driver.Expect("EnterBtn > UniversalButton")->GetComponent<UniversalButton>();
    driver.WaitFor("the name's check", [&] { return confirm->GetStatus() == ButtonEnum::GREEN; }, 4);
    EXPECT_TRUE(veil.isCountdown) << "the check's late answer ended another part's wait";
    other.End();
}

TEST_F(RenameCards, AHeldCardIsOfferedForUseAndOpensTheNameWindow) {
    driver.Core("SetAmount", {"61", "1"});
    LordUseOrBuyItemMgr::Instance().ShowUseOrBuyItemWindow(LordInfoChangeItem::NAME, 0);
    // The credits change while it shows: the use's buttons carry no price to refresh.
    driver.Core("SetAmount", {"10", "700"});
    driver.Play(R"(expect "Table_Button > event_1 > Label" "Rename"
                   absent event_2
                   lookups
                   tap event_1
                   absent Table_Button)");
    EXPECT_THAT(opened, ElementsAre("name@1"));
    EXPECT_EQ(LordUseOrBuyItemMgr::Instance().UseItemID(), LordUseOrBuyItemMgr::RENAME_ITEM_ID);
    EXPECT_EQ(Held(61), 1) << "using the card is the rename's business, not the pop-up's";
}

TEST_F(RenameCards, WithoutACardItIsBoughtWithCreditsAndTheNameWindowOpensBeforeAndAfterTheAnswer) {
    driver.Core("SetAmount", {"62", "0"});
    driver.Core("SetAmount", {"10", "5000"});
    driver.Core("SetAmount", {"108", "0"});
    LordUseOrBuyItemMgr::Instance().ShowUseOrBuyItemWindow(LordInfoChangeItem::NICKNAME, 0);
    // The star price is that of the nickname's star row, the credit price that of its credit row.
    driver.Play(R"(expect "event_0 > Res/Label" "200"
                   expect "event_1 > Res/Label" "100"
                   expect "event_0 > Label" "Buy"
                   wait 0.5
                   shot rename-card-buy
                   tap event_1
                   expect CreditConfirmWindow
                   tap "YesButton")");
    driver.WaitFor("the purchase", [] { return Held(62) == 1; });
    driver.Wait(0.2);
    EXPECT_THAT(opened, ElementsAre("nick@0", "nick@1"));
    EXPECT_EQ(Held(ResourceType::CREDIT), 4900);
}

TEST_F(RenameCards, AFailedPurchaseSaysWhy) {
    const std::pair<int, const char*> cases[] = {{802, "Not enough stars."}, {1, "That could not be done (error 1)."}};
    for (const auto& [result, shown] : cases) {
        LordUseOrBuyItemMgr::BuyAndUseItemCallback(result, 61, 1);
        driver.Play(std::string("expect \"") + shown + "\"");
    }
    EXPECT_TRUE(opened.empty());
}

using NickNames = WindowTest;

TEST_F(NickNames, AUsedNicknameCardOpensTheNameWindowForTheNicknameWhichSpendsTheCard) {
    driver.Core("Give", {"62", "1"});
    LordUseOrBuyItemMgr::Instance().ShowUseOrBuyItemWindow(LordInfoChangeItem::NICKNAME, 0);
    driver.Play(R"(tap event_1
                   expect SettingNameWindow
                   expect "SettingNameWindow > TitleLabel" "Change Nickname"
                   tap "NameInput > Input"
                   type "Vegalonger"
                   expect "EditMsgObj > Hint" "That name is too long."
                   expect RejectIcon)");
    // Six letters at most.
    driver.Play(R"(key backspace
                   key backspace
                   key backspace
                   key backspace
                   wait 2.5
                   absent "EditMsgObj > Hint"
                   expect CheckIcon
                   tap "EnterBtn > UniversalButton"
                   expect "Your nickname is now Vegalo."
                   absent SettingNameWindow)");
    EXPECT_EQ(SysPluginPlayer::GetUserNickName(), "Vegalo");
    EXPECT_EQ(SysPluginResource::Instance()->GetResourceValue(62), 0);
}

}  // namespace
