/*
 * Chat is tested from the facade's send and history calls to the log that a channel keeps. A line
 * is sent by the player, or put in for a rival through the offline commands, and after a few steps
 * the log shows what became of its text, its links and its coordinates. Further tests cover the
 * paging of history, the wait shown while it loads, and the cases in which nothing may be sent.
 */
#include "client/core_bridge/facades/guild/ChatTags.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/facades/GalaxyTest.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/ui/text/Markup.h"

using testing::ElementsAre;

namespace {

using Chat = GalaxyTest;

TEST_F(Chat, ALineWithCoordinatesReturnsAsALink) {
    // Static, so that the lambda can use it without a capture.
    static std::vector<int> heard;
    Hub().Chat->RegisterChatCallback([](int channel) { heard.push_back(channel); });
    SyspluginChat::Chat_Send(ChatChannel::kGuild, "meet at (3:120:45) or (1:2:3)");
    EXPECT_TRUE(SyspluginChat::SendShareReport(ChatChannel::kWorld, 77, "Title"));
    Step(2);
    EXPECT_THAT(heard, ElementsAre(ChatChannel::kGuild, ChatChannel::kWorld));
    const auto line = Hub().Chat->GetChatLog(ChatChannel::kGuild).at(0);
    // The first place in a line becomes the link and fills coord. The second one stays plain text.
    EXPECT_EQ(line.chatInfo.message, "meet at [B3FF3B][u](3:120:45)[/u][-] or (1:2:3)");
    EXPECT_EQ(*line.coord, UserMapInfo(3, 120, 45));
    EXPECT_EQ(line.chatInfo.playerID, kUserId);
    const auto report = Hub().Chat->GetChatLog(ChatChannel::kWorld).at(0);
    EXPECT_EQ(report.chatInfo.message, "[B3FF3B][u]Battle[/u][-] report: Title");
    EXPECT_EQ(report.battleMailD, 77);
}

TEST_F(Chat, AnotherPlayersMarkupShowsAsTypedBesideTheLinksOfItsTags) {
    const std::string typed = "[ff0000]red[-] [url=0]go[/url] at (1:2:3)";
    CallOffline("ChatLine", {std::to_string(kRival), std::to_string(ChatChannel::kWorld), typed});
    Step(2);
    const SyspluginChat::ChatData line = Hub().Chat->GetChatLog(ChatChannel::kWorld).back();
    // Stripping the markup gives back the typed text whole, so the rival's own brackets count as
    // text and not as tags. His url tag opens no link either.
    EXPECT_EQ(ui::StripMarkup(line.chatInfo.message), typed);
    EXPECT_TRUE(ui::ParseMarkup(line.chatInfo.message).links.empty());
    EXPECT_EQ(*line.coord, UserMapInfo(1, 2, 3));
}

// Control characters that break a line or take no room leave another player's line as they leave the player's own
// input, where a tab is a space; a line break stays, as it may in the lines that the game itself says in a channel.
TEST_F(Chat, AnotherPlayersLineLosesTheControlCharactersThatTheInputDrops) {
    // The literal is split after \x01 because a hex escape takes all the hex digits that follow,
    // and the f of "five" is one.
    const std::string typed =
        "one\vtwo\fthree\rfour\x01"
        "five\x7F"
        "\u0085six\tseven\neight";
    CallOffline("ChatLine", {std::to_string(kRival), std::to_string(ChatChannel::kWorld), typed});
    Step(2);
    EXPECT_EQ(Hub().Chat->GetChatLog(ChatChannel::kWorld).back().chatInfo.message,
              "onetwothreefourfivesix seven\neight");
}

TEST(ChatTags, MalformedOnesStayPlainText) {
    // The cases cover missing parts, numbers out of range or far too long for an int, and a long
    // run of opening brackets. The report id 0 is refused too, since 0 is the answer for no
    // report.
    for (const std::string& text : {std::string("(1:2)"), std::string("(1::3)"), std::string("(1:2:3"),
                                    std::string("(1:99999:3) {0}"), "(btml:" + std::string(5000, '9') + ")",
                                    std::string("(btml:)"), std::string("(btml:0)"), std::string(5000, '(')}) {
        // Both functions edit the text they are given, so they work on a copy that can be compared
        // with the original.
        std::string message = text;
        EXPECT_FALSE(ChatTags::LinkCell(message));
        EXPECT_EQ(ChatTags::LinkBattleReport(message), 0);
        EXPECT_EQ(message, text);
    }
}

TEST_F(Chat, HistoryIsPagedBackwardsWithoutDoubles) {
    for (int i = 0; i < 30; ++i) Offline("ChatLine", kRival, ChatChannel::kWorld, i);
    Restart();
    const auto& log = Hub().Chat->GetChatLog(ChatChannel::kWorld);
    Hub().Chat->GetAllMapHistoryChat();
    SyspluginChat::GetMapHistoryChat(kNoChatLine);
    Step(2);
    ASSERT_EQ(log.size(), 20u);
    EXPECT_EQ(log.front().chatInfo.message, "10");
    EXPECT_EQ(log.back().chatInfo.message, "29");
    SyspluginChat::GetMapHistoryChat(Hub().Chat->GetLastChatData(ChatChannel::kWorld)->chatID);
    Step(2);
    EXPECT_GE(log.size(), 30u);
    EXPECT_TRUE(std::ranges::is_sorted(log, {}, &SyspluginChat::ChatData::chatID));
}

// A channel's history, which its wait is raised for, ends that wait and leaves another part's standing, as an
// upgrade's; the other guild's diplomatic history, which raises none, ends none.
TEST_F(Chat, AChannelsHistoryEndsNoWaitButItsOwn) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    // This wait stands for another part's. If the history ended more than its own, the countdown
    // would be over before another.End().
    another.Start(true);
    Hub().Chat->GetAllMapHistoryChat();
    Hub().Chat->GetAllGuildDiplomatic(1);
    Step(2);
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);
}

TEST_F(Chat, NothingIsSentWhileMutedOrToAGuildThatWasLeft) {
    SyspluginChat::RegisterMuteMsgResp(Calls<int64_t>::Callback());
    Offline("Mute", 60);
    SyspluginChat::Chat_Send(ChatChannel::kWorld, "Hello");
    Step(2);
    EXPECT_EQ(Calls<int64_t>::all.size(), 2u);
    // One second past the mute, so that the guild line below is held back by the missing guild and
    // not by the mute.
    Skip(61);
    Offline("LeaveGuild", -1);
    SyspluginChat::Chat_Send(ChatChannel::kGuild, "Hello");
    SyspluginChat::GetGuildChat(kNoChatLine);
    Step(2);
    EXPECT_TRUE(Hub().Chat->GetChatLog(ChatChannel::kWorld).empty());
    EXPECT_TRUE(Hub().Chat->GetChatLog(ChatChannel::kGuild).empty());
}

}  // namespace
