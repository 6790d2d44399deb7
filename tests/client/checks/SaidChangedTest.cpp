#include <gmock/gmock.h>

#include <sstream>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/Lord.h"
#include "core_api/enums/GuildEnums.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr TextId kNowChief{900925}, kLordChanged{900325}, kUploadFailed{996000211};

class SaidChanged : public WindowTest {
protected:
    void Look(int looks = 1) {
        for (int i = 0; i < looks; ++i) {
            driver.Frames(3);
            driver.ExpectTrueTexts();
        }
    }
    static Maybe<GuildMemberInfo> Member(std::string_view name) {
        for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i) {
            const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberDataByIndex(i);
            if (member && member->name.view() == name) return member;
        }
        return {};
    }
    static Ref<Lord_Head> Hud() {
        const Ref<Node> holder = MainUIMgr::instance->GetNode()->Child("Main/Player/All/Avatar/Btn/LordHead");
        for (const Ref<Node>& part : holder->Children())
            if (const Ref<Lord_Head> head = part->GetComponent<Lord_Head>()) return head;
        return nullptr;
    }
    /// A portrait that the player may wear other than the one worn.
    static int AnotherPortrait() {
        for (int id = 1; id < 100; ++id)
            if (id != SysPluginLord::GetLordID() && core_api::GamePlayer_IsLordUnlock(id)) return id;
        return 0;
    }
};

// A chief assigned in the guild hall heads a group below the officers; a member said to be a chief who is listed as
// a plain member of a group, or among the officers, fails the check.
TEST_F(SaidChanged, ANewChiefHeadsAGroupBelowTheOfficers) {
    driver.Core("GuildJob", {"-1", std::to_string(eGuildJob::R5)});
    driver.Wait(1);
    Look();
    const Maybe<GuildMemberInfo> nyx = Member("Nyx Vale");
    ASSERT_TRUE(nyx);
    ASSERT_TRUE(GuildManager::LeaderAssignChief(nyx->player_id));
    driver.Expect("Nyx Vale is now a chief.");
    EXPECT_NO_THROW(Look(5));

    const Maybe<GuildMemberInfo> ilya = Member("Ilya Voss");
    ASSERT_TRUE(ilya);
    ASSERT_FALSE(GuildManager::IsJobChief(ilya->job));
    Msg::Show(Format::Text(kNowChief, "Ilya Voss"));
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("Ilya Voss as the chief of a group")));
}

// "Your lord has changed." holds once the HUD wears the lord's face; while the HUD's portrait is off the screen the
// check waits for it, and the portrait back with the old face fails it.
TEST_F(SaidChanged, AChangedLordIsTheFaceOnTheHud) {
    const int other = AnotherPortrait();
    ASSERT_NE(other, 0);
    Look();
    const Ref<Node> avatar = MainUIMgr::instance->GetNode()->Child("Main/Player/All/Avatar");
    avatar->SetActive(false);
    // The lord changes in the core, and nothing tells the HUD.
    core_api::GamePlayer_SetLord(other, CoreCallback<+[](int, int) {}>);
    driver.Wait(0.5);
    ASSERT_EQ(SysPluginLord::GetLordID(), other);
    ASSERT_NE(Hud()->GetGameHeadID(), other);
    Msg::Show(Format::GetTextData(kLordChanged));
    EXPECT_NO_THROW(Look(5));
    avatar->SetActive(true);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("no chosen lord's face on the HUD")));

    // Once the HUD wears it, the message holds.
    MainUIMgr::instance->NeedUpdateHead = true;
    MainUIMgr::instance->InitHeadTexture();
    EXPECT_NO_THROW(Look(5));
}

// "Upload failed" leaves the portrait that was worn; a portrait changed along with it fails the check.
TEST_F(SaidChanged, AFailedUploadLeavesThePortraitWorn) {
    Look();
    Msg::Show(Format::GetTextData(kUploadFailed));
    EXPECT_NO_THROW(Look(5));
    driver.Wait(5);
    Look();

    const int before = SysPluginLord::GetLordID();
    core_api::GamePlayer_SetLord(AnotherPortrait(), CoreCallback<+[](int, int) {}>);
    driver.Frames(2);
    ASSERT_NE(SysPluginLord::GetLordID(), before);
    Msg::Show(Format::GetTextData(kUploadFailed));
    Look(2);
    EXPECT_THAT([&] { Look(); },
                ThrowsMessage<JourneyFailure>(HasSubstr(fmt::format("no portrait {} still worn", before))));
}

// Each case plays a change through the windows, looking after each step: what its message says must hold.
struct Flow {
    const char* name;
    const char* steps;
    /// The message that the flow shows, if it must show one.
    const char* said;
};

const Flow kFlows[] = {
    {"a chief assigned in the guild hall",
     R"(core GuildJob -1 1
        tap Grid/Guild/Btn
        tap Settings
        tap "Guild Hall"
        tap @TabRight/Content/Grid/Fleet#2
        tap "No chief yet: tap to assign one"
        tap "Nyx Vale ~ CheckBox"
        tap Confirm)",
     "Nyx Vale is now a chief."},
    {"a lord chosen in Choose Lord",
     R"(tap Avatar
        expect MainPanel
        tap "Lord Level"
        tap "Choose Lord"
        tap NextCastBtn
        tap DoneBtn
        wait 0.5
        leave)",
     "Your lord has changed."},
    {"a picture from the pictures folder",
     R"(tap Avatar
        expect MainPanel
        tap "Change Portrait"
        tap "Grid > Camera"
        tap "ChooseFunction > BtnGallery"
        tap nebula.png
        tap "ImgView > Confirm"
        expect MainPanel
        wait 0.5)",
     nullptr},
};

class SaidChangedHolds : public SaidChanged, public testing::WithParamInterface<Flow> {};

TEST_P(SaidChangedHolds, ThroughTheWindows) {
    const Flow& flow = GetParam();
    Look();
    bool said = false;
    std::istringstream steps(flow.steps);
    for (std::string step; std::getline(steps, step);) {
        driver.Play(step);
        ASSERT_NO_THROW(Look()) << flow.name << ": " << step;
        said = said || (flow.said && driver.Sees(flow.said));
    }
    EXPECT_NO_THROW(Look(5)) << flow.name;
    if (flow.said) EXPECT_TRUE(said) << flow.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaidChangedHolds, testing::ValuesIn(kFlows));

}  // namespace
