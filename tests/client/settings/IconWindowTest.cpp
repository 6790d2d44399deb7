#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/settings/UI_IconWindow.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Geometry.h"

using testing::ElementsAre;

namespace {

/// The guild pages that open it hide the HUD, and the payment's window comes above it.
constexpr int kDepth = 0;

class IconWindow : public WindowTest {
protected:
    void Open(bool create, int price) {
        GuildInfo guild;
        guild.icon = {1, 2, 3, 4, 5, 0};
        GuildManager::ShowGuildChangeIconWindow(
            guild, kDepth, Action<>::Ownerless([this] { ran.push_back("close"); }),
            Action<const std::vector<uint16_t>&>::Ownerless([this](const std::vector<uint16_t>& parts) {
                handedBack = parts;
                ran.push_back("confirm");
            }),
            price, create);
        driver.Play("expect GuildIconWindow\n wait 0.5");
    }
    static UI_IconWindow& Window() { return *Host().guildIconWindow; }

    std::vector<uint16_t> handedBack;
};

TEST_F(IconWindow, APickedPartIsHandedBackAtOnceInCreateMode) {
    Open(true, 0);
    driver.Play("shot icon-window\n tap Frame\n tap \"IconSelectItem(Clone)#8\"");
    EXPECT_EQ(Window().CurrentTab(), 1);
    driver.Play("tap \"GuildIconWindow > ConfirmButton\"\n absent GuildIconWindow");
    EXPECT_THAT(handedBack, ElementsAre(1, 7, 3, 4, 5, 0));
    EXPECT_THAT(ran, ElementsAre("confirm"));
}

TEST_F(IconWindow, AnUnchangedFlagIsRefusedInChangeModeAndAChangeIsPaidFirst) {
    driver.Core("SetAmount", {"10", "5000"});
    Open(false, 300);
    driver.Play("tap \"GuildIconWindow > ConfirmButton\"\n expect \"The flag is the same as before.\"");
    // Picking the old value again is no change either.
    Window().ClickSelectItem_(0, 9);
    Window().ClickSelectItem_(0, 1);
    driver.Play("tap \"GuildIconWindow > ConfirmButton\"\n absent CreditConfirmWindow");
    EXPECT_TRUE(ran.empty());
    Window().ClickSelectItem_(0, 9);
    driver.Play("tap \"GuildIconWindow > ConfirmButton\"\n expect CreditConfirmWindow");
    EXPECT_TRUE(ran.empty()) << "nothing is handed back before the payment is confirmed";
    driver.Play("tap \"CreditConfirmWindow > YesButton\"\n absent GuildIconWindow");
    EXPECT_THAT(handedBack, ElementsAre(9, 2, 3, 4, 5, 0));
}

TEST_F(IconWindow, TheRandomRollSetsEveryPartBelowSixteen) {
    Open(true, 0);
    for (int roll = 0; roll < 20; ++roll) {
        driver.Play("tap \"RandomBtn > UniversalButton\"");
        for (const uint16_t part : Window().Parts()) EXPECT_LT(part, UI_IconWindow::kChoices);
    }
    driver.Play("tap \"GuildIconWindow > CloseButton\"\n absent GuildIconWindow");
    EXPECT_THAT(ran, ElementsAre("close"));
}

// The map's plates take their flags from the pool, which destroys them all when the main scene changes; the preview's
// own flag lasts.
TEST_F(IconWindow, ThePreviewShowsItsFlagAfterATripToTheMap) {
    driver.Play(R"(tap Bottom/Galaxy/Btn
                   until Galaxy_Camera
                   wait 2
                   tap Bottom/Home/Btn
                   until HeliumPlant
                   wait 1)");
    Open(true, 0);
    const Ref<Node> flag = driver.Expect("IconInfo/GuildFlag")->FindInChildren<GuildFlag>()->GetNode();
    EXPECT_TRUE(flag->IsActiveInHierarchy());
    EXPECT_EQ(ui::BoundsOf(flag, nullptr).Size(), (Vec2{120, 140}));
}

}  // namespace
