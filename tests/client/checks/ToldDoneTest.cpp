#include <gmock/gmock.h>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveList.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveSlotItem.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/galaxy/map_events/UI_UniverseManager.h"
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GuildEnums.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr TextId kBought{203070006}, kSent{204001005}, kBookmarkSaved{202020020}, kNewLeader{208109006},
    kFormationSaved{201010051};
constexpr int kCrate = 2021;

using ToldDone = WindowTest;

TEST_F(ToldDone, AToastThatSaysSomethingWasBoughtIsFollowedByAsManyMoreInTheBag) {
    const auto look = [&] {
        driver.Frames(2);
        driver.ExpectTrueTexts();
    };
    driver.Core("SetAmount", {std::to_string(kCrate), "2"});
    look();
    // Three crates came with the answer that the toast tells of.
    driver.Core("SetAmount", {std::to_string(kCrate), "5"});
    Msg::Show(Format::Text(kBought, "Supply Crate", 3));
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(look());
    driver.Wait(5);
    look();

    // Told of four more, the bag holds two more: a look or two may come between, and no more.
    driver.Core("SetAmount", {std::to_string(kCrate), "7"});
    Msg::Show(Format::Text(kBought, "Supply Crate", 4));
    look();
    look();
    EXPECT_THAT(look, ThrowsMessage<JourneyFailure>(HasSubstr("no 4 more of \"Supply Crate\"")));
}

/// The guild's page, with the composer of a mail to every member open and titled.
class SaidDone : public WindowTest {
protected:
    void Look(int looks = 1) {
        for (int i = 0; i < looks; ++i) {
            driver.Frames(3);
            driver.ExpectTrueTexts();
        }
    }
    void Compose(std::string_view title) {
        driver.Play(
            "until HeliumPlant\n tap Grid/Guild/Btn\n until MainPage/GuildInfo\n tap MailBtn\n"
            "until \"Write a mail\"\n tap \"send > Title\"");
        driver.Type(title);
        driver.Play("tap \"send > Message\"");
        driver.Type("Rally at dawn.");
        Look();
    }
};

TEST_F(SaidDone, AGuildMailSaidSentIsInTheGuildsMailboxWithItsTitle) {
    Compose("Meeting");
    driver.Play("tap Send");
    EXPECT_NO_THROW(Look(20));
    // In the mailbox, as every member finds it.
    driver.Play("leave\n tap Grid/Mail/Btn\n tap Guild\n until \"[Guild] Meeting\"");
    EXPECT_NO_THROW(Look(5));
}

// The mail goes with the title that the composer held as Send was tapped, which the player may go on changing while
// the answer is awaited: "[FF0000]{" is not part of this one.
TEST_F(SaidDone, AGuildMailAnsweredLateIsTheOneThatWasSentThoughItsTitleChangedMeanwhile) {
    Compose("aNova Prime");
    driver.Core("DelayNext", {"3"});
    driver.Play("tap Send\n tap \"send > Title\"");
    driver.Type("[FF0000]{0}%s");
    driver.Play("expect \"send > Title\" \"aNova Prime[FF0000]{\"");
    for (int i = 0; i < 4; ++i) {
        driver.Wait(0.5);
        EXPECT_NO_THROW(Look());
    }
    driver.Play("until \"Your mail has been sent.\"");
    EXPECT_NO_THROW(Look(5));
}

// The toast of a mail sent stands a while after the composer closed, and tells of that mail alone, however often the
// composer opens again under it.
TEST_F(SaidDone, AToastStillShownAsTheComposerOpensAgainTellsOfTheMailAlreadyCounted) {
    Compose("Meeting");
    driver.Play("tap Send\n until \"Your mail has been sent.\"");
    Look(2);
    driver.Play(
        "until MainPage/GuildInfo\n tap MailBtn\n until \"Write a mail\"\n expect \"Your mail has been sent.\"");
    EXPECT_NO_THROW(Look(4));
    driver.Play("expect \"Your mail has been sent.\"");
}

TEST_F(SaidDone, AGuildMailSaidSentThatNeverCameFails) {
    Compose("Meeting");
    Msg::Show(kSent);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("no a guild mail titled \"Meeting\"")));
}

// The offline world keeps no copy of a letter in the writer's boxes: it is on its way to its addressee, who answers it.
TEST_F(SaidDone, ALetterSaidSentIsOnItsWayToItsAddressee) {
    const auto reply = [&] {
        driver.Play(
            "tap Tab0\n tap \"Ada Vale\"\n expect personal/Title \"Welcome, neighbour\"\n tap Reply\n"
            "tap \"send > Message\"");
        driver.Type("Thank you.");
        Look();
    };
    driver.Play("until HeliumPlant\n wait 2m\n wait 5\n tap Grid/Mail/Btn\n until Main/TabTop");
    reply();
    driver.Play("tap \"btn_send > UniversalButton\"\n expect \"Your mail has been sent.\"");
    EXPECT_NO_THROW(Look(5));

    // Told sent, where the letter never left.
    driver.Wait(5);
    Look();
    reply();
    Msg::Show(kSent);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("Re: Welcome, neighbour on its way")));
}

/// The map's tools, over a view of the player's own map, with a bookmark at home.
class SaidSaved : public SaidDone {
protected:
    void SetUp() override {
        // The list of open maps outlives a game in this process: this one has not been told it yet.
        UI_UniverseManager::Instance() = {};
        SaidDone::SetUp();
        driver.Core("NeighbourLife", {"0"});
        home = *SysPluginGalaxy::GetUserMapInfo();
        EXPECT_TRUE(SysPluginGalaxy::AddBookMark(0, home.map_id, home.map_x, home.map_y, "Home",
                                                 CoreCallback<&SysPluginGalaxy::OnRespAddBookMark>));
        driver.Wait(1);
        driver.Show("UI/Scenes/Galaxy/GalaxyTools");
        tools = Node::FindInWorld("GalaxyTools")->GetComponent<GalaxyUIPlayerTools>();
    }

    UserMapInfo home;
    Ref<GalaxyUIPlayerTools> tools;
};

TEST_F(SaidSaved, ABookmarkSaidSavedIsListedAtItsPlaceWithItsName) {
    tools->ShowEditBookmark(home, 1, "Renamed", false, 0);
    Look();
    tools->editBookmark->OnClickOK();
    EXPECT_NO_THROW(Look(10));
    ASSERT_EQ(std::string(SysPluginGalaxy::GetBookMarkInfo(0)->desc), "Renamed");

    // Told saved, once the first message has gone, where the answer never came.
    driver.Wait(5);
    Look();
    UserMapInfo elsewhere = home;
    elsewhere.map_x += 7;
    tools->ShowEditBookmark(elsewhere, 1, "Outpost", false, 0);
    Look();
    Msg::Show(kBookmarkSaved);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("no a bookmark \"Outpost\"")));
}

/// The formation window, its presets open to store the troop that it holds.
class SaidStored : public SaidDone {
protected:
    void SetUp() override {
        // The managers outlive a game in this process: these know no captain or choice of an earlier one.
        HeroInfoMgr::Instance() = {};
        FormatInfoMgr::Instance() = {};
        SaidDone::SetUp();
        const Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
        order->m_TargetObjectType = ObjectType::RESOURCE_POINT;
        order->m_FreeGoState = FreeGoState::GO_FOG;
        order->m_TargetMapInfo = UserMapInfo(1, 2635, 3015);
        FlowMgr::instance->ShowFormatInfoScene(order);
        driver.Play("until FormatPage/ShipList\n wait 1\n tap SaveTroopBtn\n wait 0.5");
        Look();
    }
};

TEST_F(SaidStored, AFormationSaidSavedIsInItsSlotWithItsCaptainsAndShips) {
    driver.Play("tap \"FormatInfoSaveSlotItem > Empty\"\n expect \"Formation 1 saved.\"");
    EXPECT_NO_THROW(Look(10));
    // Told saved into the second slot, which holds nothing.
    driver.Play("tap SaveTroopBtn\n wait 0.5");
    Look();
    Msg::Show(Format::Fill(Format::GetTextData(kFormationSaved), 2));
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("there is no formation 2 of captains")));
}

TEST_F(SaidStored, ASavedMessageStillUpAsTheSlotsOpenAgainForOtherShipsIsNoNewSave) {
    driver.Play("tap \"FormatInfoSaveSlotItem > Empty\"\n expect \"Formation 1 saved.\"");
    Look(2);
    // Other ships are chosen and the slots open again while the message still shows, and nothing is saved.
    driver.Play("tap CleanBtn\n tap SaveTroopBtn\n wait 0.2\n expect \"Formation 1 saved.\"");
    const Ref<UIFormatInfoSaveList> slots = Node::FindInWorld("SaveList")->GetComponent<UIFormatInfoSaveList>();
    ASSERT_TRUE(slots && !slots->Items().empty());
    const Ref<UIFormatInfoSaveSlotItem> first = slots->Items().front();
    ASSERT_TRUE(first->Saves());
    ASSERT_EQ(first->Index(), 1);
    const Maybe<FormatInfoSaveSlotInfo> kept = FormatInfoMgr::GetRecordFormatTroopSaveSlot(1);
    ASSERT_TRUE(kept);
    ASSERT_NE(first->Choice().m_ShipCountArr, kept->m_ShipCountArr);
    EXPECT_NO_THROW(Look(4));
}

TEST_F(SaidStored, AFormationChangedAndSavedBetweenTwoLooksIsHeldToWhatItSaved) {
    // The ships are cleared and the formation saved with no look between: the last look saw other ships.
    driver.Play("tap CleanBtn\n tap \"FormatInfoSaveSlotItem > Empty\"\n expect \"Formation 1 saved.\"");
    const Maybe<FormatInfoSaveSlotInfo> kept = FormatInfoMgr::GetRecordFormatTroopSaveSlot(1);
    ASSERT_TRUE(kept && kept->m_FirstHeroID > 0);
    EXPECT_NO_THROW(Look(4));
}

TEST_F(SaidDone, AHandOverOfTheLeadIsFollowedByTheNewLeaderAmongTheMembers) {
    driver.Core("GuildJob", {"-1", std::to_string(eGuildJob::R5)});
    driver.Wait(1);
    const GuildMemberInfo mate = *SysPluginGuild::GetGuildMemberDataByIndex(1);
    Look();
    ASSERT_TRUE(GuildManager::TransferLeader(mate.player_id));
    driver.Expect(Format::Text(kNewLeader, std::string(mate.name)));
    EXPECT_NO_THROW(Look(5));
    EXPECT_EQ(SysPluginGuild::GetGuildMemberData(mate.player_id)->job, eGuildJob::R5);

    const GuildMemberInfo other = *SysPluginGuild::GetGuildMemberDataByIndex(2);
    ASSERT_NE(other.job, eGuildJob::R5);
    Msg::Show(Format::Text(kNewLeader, std::string(other.name)));
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr(std::string(other.name) + " leading")));
}

}  // namespace
