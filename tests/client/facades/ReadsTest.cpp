#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "core_api/Activity.h"
#include "core_api/Entry.h"
#include "core_api/Galaxy.h"
#include "core_api/Home.h"
#include "core_api/Mail.h"
#include "core_api/Mall.h"
#include "core_api/Resource.h"
#include "core_api/Stores.h"
#include "core_api/Tutorial.h"
#include "core_api/Vip.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Files.h"
#include "support/CoreTest.h"

#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr int kCheckIn = 1;
constexpr int kRisingPower = 2;
constexpr int kReports = 1;
constexpr int kFirstTutorial = 1;
constexpr int kDay = 24 * 3600;

/// The requests that the core counted as ones that may change the world, and the times it saved the world.
struct Traffic {
    std::int64_t changes = 0;
    std::int64_t saves = 0;
};

Traffic Counted() {
    core_api::Entry<const char*()> read("OfflineCore_Requests");
    std::int64_t sent = 0, awaited = 0, connected = 0;
    Traffic traffic;
    std::istringstream(read()) >> sent >> awaited >> traffic.changes >> connected >> traffic.saves;
    return traffic;
}

class Reads : public CoreTest {
protected:
    static bool ClaimCheckIn(int day) {
        return Answer([=](auto answer) { return SysPluginActivity::RewardActivity(kCheckIn, day, answer); }) ==
               kResultSuccess;
    }

    static engine::Path SaveOfThePlayer() {
        return engine::DataFolder() / "saves" / (std::to_string(kUserId) + ".save");
    }

    /// Starts the game again on the save as the last request left it, as after the game was killed: quitting saves
    /// the world once more, and that save is taken back.
    void RestartAsAfterAKill() {
        const std::string left = engine::ReadFile(SaveOfThePlayer());
        Hub().GetNode()->DestroyNow();
        engine::WriteFile(SaveOfThePlayer(), left);
        Boot();
    }
};

struct Look {
    const char* name;
    std::function<void()> send;
};

// What the events' red points, the rankings, the mail's boxes, the stores and the tutorial's start and flag ask only
// reads the world: however often the HUD and the windows ask, no request is counted as a change and nothing is saved
// for it.
TEST_F(Reads, ALookAtTheWorldIsNeitherAChangeNorSaved) {
    const int sortType = SysPluginActivity::GetScoreActivitySortType(kRisingPower);
    const Look looks[] = {
        {"the events' red points",
         [] { Answer([](auto answer) { return core_api::GamePlayer_GetActivity(answer); }); }},
        {"a ranking's first page",
         [=] { Answer([=](auto answer) { return core_api::GamePlayer_ReqRanking(0, sortType, 0, 0, answer); }); }},
        {"a ranking's next page",
         [=] { Answer([=](auto answer) { return core_api::GamePlayer_ReqRanking(0, sortType, 0, 20, answer); }); }},
        {"a guild ranking",
         [=] { Answer([=](auto answer) { return core_api::GamePlayer_ReqRanking(0, sortType, 1, 0, answer); }); }},
        {"a box of mail",
         [] { Answer([](auto answer) { return core_api::GamePlayer_GetTotalMail(kReports, answer); }); }},
        {"a fetch of mail",
         [] {
             EXPECT_TRUE(core_api::GamePlayer_GetMailRequest(kReports, 0, nullptr));
             Step(2);
         }},
        {"the mall", [] { Answer([](auto answer) { return core_api::GamePlayer_GetMall(answer); }); }},
        {"the merit lottery's store",
         [] { Answer([](auto answer) { return core_api::GamePlayer_GetMeritLotteryStore(answer); }); }},
        {"the token store", [] { Answer([](auto answer) { return core_api::GamePlayer_GetTokenStore(answer); }); }},
        {"a tutorial's start",
         [] { Answer([](auto answer) { return core_api::GamePlayer_StartTutorial(kFirstTutorial, answer); }); }},
        {"the tutorial's flag",
         [] { Answer([](auto answer) { return core_api::GamePlayer_CheckTutorialFlag(answer, 1); }); }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const Traffic before = Counted();
        look.send();
        const Traffic after = Counted();
        EXPECT_EQ(after.changes, before.changes) << "counted as a change";
        EXPECT_EQ(after.saves, before.saves) << "saved";
    }
    // A change is still counted and saved.
    const Traffic before = Counted();
    EXPECT_TRUE(ClaimCheckIn(1));
    EXPECT_EQ(Counted().changes, before.changes + 1);
    EXPECT_EQ(Counted().saves, before.saves + 1);
}

// The red points are asked again as a new day begins, which the world's clock brings: that the ask saves nothing
// loses nothing of the new day, which the game, killed and started again, plays through once more from the last save.
TEST_F(Reads, ANewDayThatAReadFollowedIsKeptThroughAKill) {
    EXPECT_TRUE(ClaimCheckIn(1));
    Skip(kDay);
    const Traffic before = Counted();
    EXPECT_EQ(Answer([](auto answer) { return core_api::GamePlayer_GetActivity(answer); }), kResultSuccess);
    EXPECT_EQ(Counted().saves, before.saves);
    RestartAsAfterAKill();
    EXPECT_FALSE(ClaimCheckIn(1)) << "the day taken before";
    EXPECT_TRUE(ClaimCheckIn(2)) << "the new day";
}

struct Sender {
    const char* entry;
    std::function<bool()> send;
};

/// The last change sent whose answer is still on its way, by its number.
std::int64_t LastChangeAwaited() {
    std::int64_t number = 0;
    std::istringstream read(core_api::Entry<const char*()>("OfflineCore_ChangesAwaited")());
    for (std::int64_t next = 0; read >> next;) number = next;
    return number;
}

std::string SentBy(std::int64_t number) {
    return core_api::Entry<const char*(std::int64_t)>("OfflineCore_ChangeSentBy")(number);
}

// The checks name the entry that sent a change still on its way, whichever of the core's ways of sending it took, and
// nothing once its answer is in.
TEST_F(Reads, AChangeOnItsWayIsNamedByTheEntryThatSentIt) {
    const Sender senders[] = {
        {"GamePlayer_Home_Upgrade", [] { return core_api::GamePlayer_Home_Upgrade(1, 1, 0, nullptr) != 0; }},
        {"GamePlayer_AddBookMark", [] { return core_api::GamePlayer_AddBookMark(0, 1, 10, 10, "Here", nullptr) != 0; }},
        {"GamePlayer_RemoveAllMail", [] { return core_api::GamePlayer_RemoveAllMail(kReports, nullptr) != 0; }},
        {"GamePlayer_VIPDailyExp", [] { return core_api::GamePlayer_VIPDailyExp(nullptr) != 0; }},
        {"GamePlayer_UseItem", [] { return core_api::GamePlayer_UseItem(210, 1, nullptr, 0) != 0; }},
    };
    for (const Sender& sender : senders) {
        SCOPED_TRACE(sender.entry);
        ASSERT_TRUE(sender.send());
        const std::int64_t number = LastChangeAwaited();
        EXPECT_EQ(SentBy(number), sender.entry);
        Step(2);
        EXPECT_EQ(SentBy(number), "") << "named once answered";
    }
}

}  // namespace
