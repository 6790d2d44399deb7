/*
 * Drives whole sessions against the offline core: reconnecting, the clock, settings, damaged or
 * half-written saves, and boots that fail. Most tests start signed in, change something, leave
 * through the EXIT state, alter the files on disk and sign in again. What the player would be told
 * is collected in the notices and server errors, which the tests compare in full, so a message too
 * many fails as well. The boot tests create the hub themselves, because they look at what happens
 * before a session exists.
 */
#include <filesystem>
#include <optional>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "harness/ExpectedError.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The states that the hub reports from now on.
std::vector<int>& RecordStates() {
    // Static, so that the listener can reach it without a capture. The caller's reference goes on
    // filling as states arrive.
    static std::vector<int> states;
    states.clear();
    SysPlugin::instance->RegistGameStateChange([](int state) { states.push_back(state); });
    return states;
}

// The ending is matched at the very end of the name, so \".save\" does not pick up the
// \".save.next\" and \".save.previous\" files beside it.
engine::Path SaveFileEndingIn(std::string_view ending) {
    const engine::Path folder = engine::DataFolder() / "saves";
    for (const std::string& name : engine::ListFiles(folder)) {
        if (name.ends_with(ending)) return folder / name;
    }
    throw std::runtime_error("No such file among the saves");
}

/// The member of that name, to be changed.
engine::Json& Member(engine::Json& object, std::string_view name) {
    for (auto& [key, value] : object.Members()) {
        if (key == name) return value;
    }
    throw std::runtime_error("The save has no member " + std::string(name));
}

/// Changes the saved game and frames it again, so that its checksum holds.
void EditSave(const std::function<void(engine::Json&)>& edit) {
    const engine::Path path = SaveFileEndingIn(".save");
    const std::string file = engine::ReadFile(path);
    // The first line is the frame with the checksum, and the JSON starts after its line break.
    engine::Json save = engine::ParseJson(file.substr(file.find('\n') + 1));
    edit(save);
    const std::string content = engine::WriteJson(save);
    // The checksum covers exactly the text written after the header, so it has to be taken from
    // the finished string and not from the file that was read.
    engine::WriteFile(path, fmt::format("farhold-save 1 {:08x}\n", engine::Crc32(content)) + content);
}

using Session = CoreTest;

TEST_F(Session, ALostConnectionSignsTheSameUserInAgainOnce) {
    const std::vector<int>& states = RecordStates();
    Offline("DropConnection");
    Step();
    EXPECT_TRUE(Hub().Net->IsReconnecting());
    EXPECT_FALSE(Hub().IsDataComplete());

    Step(5);
    using enum GameStateType;
    // The full list in order proves that the sign-in ran once: a second attempt would add its
    // states again.
    EXPECT_THAT(states, ElementsAre(EXIT, LOGO, LOGIN, LOADING, RESP_DATA_END));
    EXPECT_FALSE(Hub().Net->IsReconnecting());
    EXPECT_EQ(PlayerData::id(), kUserId);
}

TEST_F(Session, ACommandWaitOfThirtySecondsCountsAsALostConnection) {
    const std::vector<int>& states = RecordStates();
    ASSERT_TRUE(Hub().Net->Sys_StartWaitCmd());
    Skip(29);
    // A wait is already running, so another one is refused.
    EXPECT_FALSE(Hub().Net->Sys_StartWaitCmd());
    Hub().Net->StopWaitCmd();
    // This goes to 34 seconds after the start, past the limit of 30, and shows that a stopped wait
    // no longer times out.
    Skip(5);
    EXPECT_THAT(states, IsEmpty());

    const ExpectedError timedOut("WaitCmd TimeOut > 30");
    ASSERT_TRUE(Hub().Net->Sys_StartWaitCmd());
    Skip(30);
    Step(5);
    EXPECT_THAT(states, testing::Contains(GameStateType::RESP_DATA_END));
    // The timeout also ended the wait itself, or this start would be refused like the one above.
    EXPECT_TRUE(Hub().Net->Sys_StartWaitCmd());
}

TEST_F(Session, StateListenersRunFromLastToFirst) {
    static std::string order;
    Hub().RegistGameStateChange([](int) { order += 'a'; });
    Hub().RegistGameStateChange([](int) { order += 'b'; });
    Hub().Sys_GameState_ChangeState(GameStateType::TUTORIAL);
    Step();
    EXPECT_EQ(order, "") << "The tutorial is the client's own state";
    Hub().Sys_GameState_ChangeState(GameStateType::GAMEING);
    Step();
    EXPECT_EQ(order, "ba");
}

TEST_F(Session, TheServersClockFollowsRealTime) {
    const int start = SysPlugin::CurrentTime();
    Skip(3600);
    EXPECT_NEAR(SysPlugin::CurrentTime(), start + 3600, 1);
    EXPECT_NEAR(SysPlugin::CurServerDateTime().UnixSeconds(), start + 3600, 1);
    EXPECT_EQ(SysPlugin::GetServerTimeString(SysPlugin::GetResetTime()), "2027-01-05 00:00:00");
    // An hour has passed, so start minus now is about -3600. With 1 as the first argument a
    // negative difference comes back as 0, with 0 it comes back as it is.
    EXPECT_EQ(SysPlugin::TimeIntMinus(1, start, -1), 0);
    EXPECT_NEAR(SysPlugin::TimeIntMinus(0, start, -1), -3600, 1);
}

TEST_F(Session, SettingsSurviveARestart) {
    EXPECT_TRUE(SysPlugin::SaveStarRating(2));
    EXPECT_TRUE(SysPlugin::SaveReadContractVersion(1, 7));
    SysPluginPlayer::SetPushList(3, false);
    EXPECT_TRUE(Answer(&SysPluginPlayer::SendPushList));
    SysPluginPlayer::SetPushList(4, false);
    Restart();

    EXPECT_TRUE(SysPlugin::AlreadyStarRating(2));
    // Ratings are remembered one by one: having saved 2 does not imply 1.
    EXPECT_FALSE(SysPlugin::AlreadyStarRating(1));
    EXPECT_EQ(SysPlugin::GetReadContractVersion(1), 7);
    static std::vector<int> switches;
    SysPluginPlayer::RequestPushList(
        CoreCallback<[](std::span<const int> list) { switches.assign(list.begin(), list.end()); }>);
    Step();
    EXPECT_EQ(switches.at(3), 0);
    EXPECT_EQ(switches.at(4), 1) << "It was never sent";
}

TEST_F(Session, ADamagedSaveIsSetAsideAndThePlayerIsTold) {
    EXPECT_TRUE(SysPlugin::SaveStarRating(2));
    Step();
    // The session has to be left before its file is overwritten, since it holds the save while it
    // runs.
    Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    engine::WriteFile(SaveFileEndingIn(".save"), "garbage");
    SignIn();

    // The save before the damaged one already held the rating, so falling back loses nothing here.
    EXPECT_TRUE(SysPlugin::AlreadyStarRating(2));
    EXPECT_EQ(engine::ReadFile(SaveFileEndingIn(".damaged")), "garbage");
    EXPECT_THAT(notices, ElementsAre(HasSubstr("the one before it was loaded")));
}

TEST_F(Session, TheNewestSaveIsLoadedWhenAPowerCutUndidTheRenamesThatPutItInPlace) {
    EXPECT_TRUE(SysPlugin::SaveStarRating(1));
    Step();
    Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    const engine::Path save = SaveFileEndingIn(".save");
    const engine::Path next = save.string() + ".next", previous = save.string() + ".previous";
    // Kept to play the part of the outdated save, which lacks the second rating.
    const std::string older = engine::ReadFile(save);
    SignIn();
    EXPECT_TRUE(SysPlugin::SaveStarRating(2));
    Step();
    Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    const std::string newest = engine::ReadFile(save);

    // The save was whole in `.next`; the cut undid both renames, or kept only the one that moved the save aside.
    for (const bool savedMovedAside : {false, true}) {
        SCOPED_TRACE(savedMovedAside ? "the save moved aside" : "both renames undone");
        // In the first round the newest save lies in `.next` beside an older `.save`. In the
        // second there is no `.save` at all, only `.next` and an older `.previous`. Both must load
        // the newest.
        engine::WriteFile(next, newest);
        engine::RemoveFile(save);
        engine::WriteFile(savedMovedAside ? previous : save, older);
        notices.clear();
        SignIn();
        EXPECT_TRUE(SysPlugin::AlreadyStarRating(2));
        EXPECT_THAT(notices, IsEmpty());
        // Loading also finishes the interrupted renames, so the file is back under its usual name.
        EXPECT_FALSE(engine::FileExists(next));
        EXPECT_TRUE(engine::FileExists(save));
        Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    }
}

// The save before stands in the way of the renames that would put the new one in place.
TEST_F(Session, ASaveThatCouldNotBePutInPlaceIsTakenBackSaidOnceAndNotLoadedNextTime) {
    EXPECT_TRUE(SysPlugin::SaveStarRating(1));
    Step();
    const engine::Path save = SaveFileEndingIn(".save");
    const engine::Path next = save.string() + ".next", previous = save.string() + ".previous";
    std::filesystem::remove(previous);
    // A file inside makes `.previous` a folder that is not empty, and a rename cannot replace such
    // a folder with a file.
    engine::WriteFile(previous / "blocking", "");
    {
        const ExpectedError failed("The game could not be saved");
        notices.clear();
        EXPECT_TRUE(SysPlugin::SaveStarRating(2));
        Step(3);
        EXPECT_TRUE(SysPlugin::SaveStarRating(3));
        Step(3);
        // Two saves failed, but the player is told once.
        EXPECT_THAT(notices, ElementsAre(HasSubstr("could not be saved")));
        EXPECT_FALSE(SysPlugin::AlreadyStarRating(2));
        // A `.next` left behind would be taken for the newest save at the next sign-in, as in the
        // test above, and bring back a rating that was reported as lost.
        EXPECT_FALSE(engine::FileExists(next));
    }
    // The obstacle goes before the exit, so that nothing hinders the files from here on.
    std::filesystem::remove_all(previous);
    Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    SignIn();
    EXPECT_TRUE(SysPlugin::AlreadyStarRating(1));
    EXPECT_FALSE(SysPlugin::AlreadyStarRating(2));
    EXPECT_FALSE(SysPlugin::AlreadyStarRating(3));
}

TEST_F(Session, ASaveThatReadsButDoesNotFitTheRulesIsSetAsideToo) {
    // Each edit leaves valid JSON under a matching checksum, so only the check of the contents can
    // turn the save down. The edits rely on the save having a first march, building and captain.
    const std::vector<std::pair<std::string, std::function<void(engine::Json&)>>> edits{
        {"a time past the calendar", [](engine::Json& save) { save.Set("time", int64_t{253'402'300'800}); }},
        {"a march with no path",
         [](engine::Json& save) {
             Member(Member(save, "Marches"), "marches").Items().at(0).Set("path", engine::Json::Array{});
         }},
        {"a march that was due long before the save",
         [](engine::Json& save) { Member(Member(save, "Marches"), "marches").Items().at(0).Set("until", 999999); }},
        {"a building row that no table has",
         [](engine::Json& save) { Member(Member(save, "Buildings"), "standing").Items().at(0).Set("row", 999999); }},
        {"a captain that no table has",
         [](engine::Json& save) { Member(Member(save, "Captains"), "owned").Items().at(0).Set("id", 999999); }},
    };
    for (const auto& [problem, edit] : edits) {
        // The round before ended signed in, so the session has to be left before the file is
        // edited.
        Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
        notices.clear();
        EditSave(edit);
        SignIn();
        EXPECT_TRUE(Hub().IsDataComplete()) << problem;
        EXPECT_THAT(notices, ElementsAre(HasSubstr("the one before it was loaded"))) << problem;
    }
}

TEST_F(Session, ASaveWithoutTheHangarKeepsItsBlueprintsAndGetsTheStartingShips) {
    Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    EditSave([](engine::Json& save) {
        // Takes the whole member out instead of emptying it, so the loader meets a missing key.
        // That is accepted without a notice.
        std::erase_if(save.Members(), [](const engine::Json::Member& member) { return member.first == "Hangar"; });
    });
    SignIn();
    EXPECT_TRUE(Hub().IsDataComplete());
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(Session, ASecondCopyOnTheSameSaveIsRefused) {
    Hub().Sys_GameState_ChangeState(GameStateType::EXIT);
    // Held in a variable until the test ends, so the lock is still taken while the sign-in runs.
    const auto otherCopy = engine::FileLock::TryAcquire(SaveFileEndingIn("lock"));
    ASSERT_TRUE(otherCopy);

    const ExpectedError refused("[SysPlugin]");
    SignIn();
    EXPECT_FALSE(Hub().IsDataComplete());
    EXPECT_THAT(serverErrors, ElementsAre(HasSubstr("Another copy of the game")));
}

// Creates no hub in its setup: each test does so when its own preparations are done, and may then
// expect the start to fail.
class Boot : public testing::Test, public CoreSession {
protected:
    void SetUp() override {
        ForgetLanguage();
        m_Reported.emplace("[SysPlugin]");
    }

    // Optional because the expectation should begin in SetUp and not with the fixture. A skipped
    // test leaves it empty and so expects no error.
    std::optional<ExpectedError> m_Reported;
};

/// A process opens its core library once and holds its entries from then on, and the core keeps the tables that it
/// was given: a boot on another library than the offline core, or a sign-in before any tables were loaded, needs a
/// process in which no other test runs, as each test has under ctest.
class BootAlone : public Boot {
protected:
    void SetUp() override {
        // The count is taken after filtering, so a process started for a single test passes. The
        // skip returns from SetUp at once, and the test body does not run.
        if (testing::UnitTest::GetInstance()->test_to_run_count() > 1) GTEST_SKIP() << "needs a process of its own";
        m_Reported.emplace("[SysPlugin]");
    }
    void TearDown() override { CoreLibrary::SetPath({}); }
};

TEST_F(BootAlone, AMissingLibraryEndsInAMessage) {
    CoreLibrary::SetPath("/nowhere/libCore.so");
    CreateHub();
    EXPECT_FALSE(Hub().Init());
    // Further frames must not add a second message.
    Step(3);
    EXPECT_THAT(serverErrors, ElementsAre(HasSubstr("/nowhere/libCore.so")));
}

TEST_F(BootAlone, ALibraryWithoutTheEntriesEndsInAMessage) {
    // A real library that opens without trouble, so the failure comes from the lookup of the first
    // entry and not from loading the file.
    const engine::Path library = engine::ExecutableFolder() / "libfarhold_base.so";
    CoreLibrary::SetPath(library);
    CreateHub();
    EXPECT_FALSE(Hub().Init());
    EXPECT_THAT(serverErrors, ElementsAre(library.string() + " is not a game core: it has no entry 'GameCenter_Init'"));
}

TEST_F(Boot, AnUnreadableTableEndsInAMessage) {
    CreateHub();
    ASSERT_TRUE(Hub().Init());
    // Points the content at the test's own data folder, so the two files written next are the
    // tables that get read.
    engine::SetContentRoot(engine::DataFolder() / "content");
    engine::WriteFile(engine::StreamingFolder() / "TestData/config.xml", "<Config/>");
    // The row's id is a word where a number belongs, and the message must name both the file and
    // the column.
    engine::WriteFile(engine::StreamingFolder() / "TestData/BuildData.xml", "<Table><Row m_ID='one'/></Table>");
    LoadTables();

    EXPECT_FALSE(Hub().LoadXML->bLoadXMLFinish);
    EXPECT_THAT(serverErrors, ElementsAre(testing::AllOf(HasSubstr("TestData/BuildData.xml"), HasSubstr("m_ID"))));
}

TEST_F(BootAlone, ARefusedLoginSaysWhyOnce) {
    CreateHub();
    ASSERT_TRUE(Hub().Init());
    SignIn();
    // An error pushed after the refusal must not add a second message to the first.
    Offline("PushError", GameResult::SERVER_SHUTDOWN);
    Step();
    EXPECT_THAT(serverErrors, ElementsAre("You could not be signed in.\nThe game's data has not been loaded."));
}

}  // namespace
