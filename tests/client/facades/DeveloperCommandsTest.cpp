/*
 * Developer commands are typed as world chat lines, and their effect is read back through the
 * core_api getters. With the setting off they have to remain ordinary chat; with it on they act
 * and leave no line in the log. As a command works through the chat, the tests step after Say
 * before they look at the result.
 */
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/facades/GalaxyTest.h"
#include "core_api/Buff.h"
#include "core_api/Home.h"
#include "core_api/Lord.h"
#include "core_api/Mail.h"
#include "core_api/Player.h"
#include "core_api/Quest.h"
#include "core_api/Resource.h"
#include "core_api/enums/MailEnums.h"

namespace {

using DeveloperCommands = GalaxyTest;

constexpr int kCommandCentre = 101;
constexpr int kWarFever = 9001;

int Held(int id) {
    return core_api::GamePlayer_GetResourceValue(id);
}

void Say(const std::string& text) {
    SyspluginChat::Chat_Send(ChatChannel::kWorld, text);
}

// Off by default: a command is a chat line like any other and changes nothing.
TEST_F(DeveloperCommands, AreChatLinesWhileTheSettingIsOff) {
    const int before = Held(1);
    const int level = core_api::GamePlayer_GetBuildingLV(kCommandCentre);
    Say("!res,1,777");
    Say("!upbuild,1,0,10");
    Step(6);
    EXPECT_EQ(Held(1), before);
    EXPECT_EQ(core_api::GamePlayer_GetBuildingLV(kCommandCentre), level);
    EXPECT_EQ(Hub().Chat->GetChatLog(ChatChannel::kWorld).back().chatInfo.message, "!upbuild,1,0,10");
    EXPECT_FALSE(core_api::GamePlayer_AddCounter(1, 0, 1));
}

TEST_F(DeveloperCommands, SetAmountsRaiseBuildingsAndGrantBuffsAndMail) {
    CallOffline("Developer", {"on"});
    // Counted after the setting is switched on, so that the comparison at the end covers the
    // commands alone.
    const std::size_t lines = Hub().Chat->GetChatLog(ChatChannel::kWorld).size();
    const int mails = core_api::GamePlayer_GetMailCount(static_cast<int>(core_api::MailType::GUILD_MAIL));
    const int actionPointLimit = core_api::GamePlayer_GetMaxActionPoint();
    // The command takes pairs of id and amount: resource 1 becomes 777 and resource 2 becomes 0.
    // The amounts are set, not added.
    Say("!res,1,777,2,0");
    Step(3);
    Say("!upbuild,1,0,10");
    Step(3);
    Say("!addbuff," + std::to_string(kWarFever));
    Step(3);
    // Checked between the two commands, because the count of 0 at the end would also hold if the
    // buff had not been granted.
    EXPECT_EQ(core_api::GamePlayer_GetAllBuffCount(), 1);
    Say("!delbuff," + std::to_string(kWarFever));
    Step(3);
    Say("!addguildmail,405,Someone");
    Step(3);
    EXPECT_EQ(Held(1), 777);
    EXPECT_EQ(Held(2), 0);
    EXPECT_EQ(core_api::GamePlayer_GetBuildingLV(kCommandCentre), 10);
    EXPECT_GT(core_api::GamePlayer_GetMaxActionPoint(), actionPointLimit) << "the lord's level raises the limit";
    EXPECT_EQ(core_api::GamePlayer_GetAllBuffCount(), 0);
    EXPECT_EQ(core_api::GamePlayer_GetMailCount(static_cast<int>(core_api::MailType::GUILD_MAIL)), mails + 1);
    EXPECT_EQ(Hub().Chat->GetChatLog(ChatChannel::kWorld).size(), lines) << "commands are no chat lines";
}

// A command that does not parse, or names nothing, changes nothing at all.
TEST_F(DeveloperCommands, RefuseWhatDoesNotParseOrNamesNothing) {
    CallOffline("Developer", {"on"});
    // An amount of 100 and level 5 are the known start, and none of the commands below may move
    // them.
    Offline("SetAmount", 1, 100);
    Say("!upbuild,1,0,5");
    Step(3);
    // "!res,1,50,2" begins with a valid pair, yet resource 1 stays at 100: a command is refused as
    // a whole. Level 3 is refused for lying below the present 5, and the buff 9001 for not being
    // held.
    for (const char* command : {"!res,1,5k", "!res,1", "!res,1,50,2", "!res,999999,5", "!res,1,-5", "!res,1,5,,",
                                "!upbuild,1,0,3", "!upbuild,1,0,9999", "!upbuild,1,-1,7", "!upbuild,99,0,7",
                                "!build,1,0,abc", "!delbuff,9001", "!uptech,0", "!addsysmail,x"}) {
        Say(command);
        Step(3);
        EXPECT_EQ(Held(1), 100) << command;
        EXPECT_EQ(core_api::GamePlayer_GetBuildingLV(kCommandCentre), 5) << command;
    }
}

// The lord's experience grows as far as the command centre's level allows, and no further.
TEST_F(DeveloperCommands, AddLordExperienceUpToTheLevelsEnd) {
    struct LordInfo {
        int16_t level = 0;
        int levelEnds = 0, experience = 0;
    };
    const auto read = [] {
        LordInfo info;
        core_api::GamePlayer_GetLordInfo(&info.level, &info.levelEnds, &info.experience);
        return info;
    };
    CallOffline("Developer", {"on"});
    const LordInfo before = read();
    // Zero and negative amounts are taken as no change.
    Say("!addlordexp,0");
    Say("!addlordexp,-5");
    Step(3);
    EXPECT_EQ(read().experience, before.experience);
    Say("!addlordexp,9999999");
    Step(3);
    const LordInfo after = read();
    EXPECT_EQ(after.level, before.level);
    // Experience stops one short of the level's end. If the level ended at 500, it would stand at
    // 499, and the level itself would stay.
    EXPECT_EQ(after.experience, after.levelEnds - 1);
}

TEST_F(DeveloperCommands, AddCounterNeedsTheSettingAndAKnownCondition) {
    CallOffline("Developer", {"on"});
    EXPECT_TRUE(core_api::GamePlayer_AddCounter(1, kCommandCentre, 1));
    // Conditions 0 and 999 are unknown. The last call names condition 1, which the first call has
    // shown to be known, and is refused with an amount of 0.
    EXPECT_FALSE(core_api::GamePlayer_AddCounter(0, 0, 1));
    EXPECT_FALSE(core_api::GamePlayer_AddCounter(999, 0, 1));
    EXPECT_FALSE(core_api::GamePlayer_AddCounter(1, 0, 0));
}

}  // namespace
