/*
 * Checks the captain's guides without opening a window: how pages chain into a guide, how a
 * player's record of guides is made, updated and stored, and how fast a line is typed. The record
 * lives as JSON text in the preferences under a key made from the user's id. The tests therefore
 * reach it from both sides, through JsonDataMgr's calls and as raw text.
 */
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/tutorial/TutorDataMgr.h"
#include "client/tutorial/UI_HeroChat.h"
#include "core_api/Session.h"
#include "platform/device/Preferences.h"
#include "support/CoreTest.h"

namespace {

class GameGuide : public CoreTest {
protected:
    static TutorData Page(int id) {
        TutorData page;
        page.m_ID = id;
        return page;
    }
    static std::string Stored() {
        return engine::Preferences::GetString(JsonDataMgr::KeyOf(SysPluginPlayer::GetUserID()));
    }
    // Writes past JsonDataMgr, so a test can plant text that it would not produce itself.
    static void Store(std::string_view text) {
        engine::Preferences::SetString(JsonDataMgr::KeyOf(SysPluginPlayer::GetUserID()), text);
    }
};

TEST_F(GameGuide, AGuideIsItsChainOfPagesAndAChainThatComesBackEnds) {
    // A null result means the table loaded; the chains below need these rows, hence ASSERT. Page 3
    // ends with 0, pages 7 and 8 point at each other, and 9 points at 44, which has no row.
    ASSERT_EQ(core_api::GameData_LoadTable("TutorData", R"(<Rows>
        <Row m_ID="1" m_NextID="2"/> <Row m_ID="2" m_NextID="3"/> <Row m_ID="3" m_NextID="0"/>
        <Row m_ID="7" m_NextID="8"/> <Row m_ID="8" m_NextID="7"/> <Row m_ID="9" m_NextID="44"/>
        </Rows>)"),
              nullptr);
    const auto ids = [](int first) {
        std::vector<int> chain;
        for (const TutorData& page : TutorDataMgr::CheckATutorPages_(first)) chain.push_back(page.m_ID);
        return chain;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(7), (std::vector<int>{7, 8})) << "a page met again ends the guide";
    EXPECT_EQ(ids(9), (std::vector<int>{9})) << "a next page without a row ends it too";
    EXPECT_TRUE(ids(5).empty());
}

TEST_F(GameGuide, ARecordIsMadeDueForEveryGuideAndFollowsTheGuidesOfToday) {
    const int64_t user = SysPluginPlayer::GetUserID();
    Maybe<TutorJsonDataList> record = JsonDataMgr::CheckJsonData(user, std::vector{Page(1001), Page(2001)});
    ASSERT_TRUE(record);
    EXPECT_EQ(Stored(), R"({"TutorList":[{"TutorID":"1001","CheckOk":"false"},{"TutorID":"2001","CheckOk":"false"}]})");
    // The answer is true for a guide already played and also for one not listed, so only false
    // means due.
    EXPECT_FALSE(JsonDataMgr::CheckExecuteTutorYet(record, 1001)) << "due";
    EXPECT_TRUE(JsonDataMgr::CheckExecuteTutorYet(record, 3001)) << "a guide it does not list is not due";

    record = JsonDataMgr::UpdatePlayerTutorJson(user, record, 1001);
    EXPECT_TRUE(JsonDataMgr::CheckExecuteTutorYet(record, 1001));
    // A guide comes in before 2001, and 1001 is no longer among them.
    record = JsonDataMgr::CheckJsonData(user, std::vector{Page(1501), Page(2001)});
    // 1001 was played, yet its entry goes with its guide; the new 1501 starts as due, in the order
    // of the pages passed in.
    EXPECT_EQ(Stored(), R"({"TutorList":[{"TutorID":"1501","CheckOk":"false"},{"TutorID":"2001","CheckOk":"false"}]})");
    EXPECT_FALSE(JsonDataMgr::CheckJsonData(user, std::nullopt)) << "no guides, no record";
}

TEST_F(GameGuide, AStoredRecordThatIsNoRecordCountsAsNone) {
    // In turn: no text, JSON cut short, an array at the root, and a list that is a number.
    for (const char* damaged : {"", "{\"TutorList\":[", "[1,2]", "{\"TutorList\":7}"}) {
        Store(damaged);
        EXPECT_FALSE(JsonDataMgr::CheckJsonData(SysPluginPlayer::GetUserID(), std::vector{Page(1001)})) << damaged;
    }
    TutorDataMgr& guide = TutorDataMgr::Instance();
    guide.InitTestList();
    EXPECT_FALSE(guide.CheckEventTrigger_(1001)) << "with no record no guide is due";
    // The result tells whether there was anything to delete, so the repeat gives false.
    EXPECT_TRUE(TutorDataMgr::DeleteTutorJSON());
    EXPECT_FALSE(TutorDataMgr::DeleteTutorJSON());
}

TEST_F(GameGuide, TheTypingOfACaptainsLineAlwaysMovesOn) {
    // The result never falls below 1 here, even with a speed or a frame time of zero.
    EXPECT_EQ(UI_HeroChat::CharsPerFrame(80, 1 / 60.f), 1);
    EXPECT_EQ(UI_HeroChat::CharsPerFrame(200, 1 / 60.f), 2);
    EXPECT_EQ(UI_HeroChat::CharsPerFrame(80, 0), 1) << "a frame of no time still types";
    EXPECT_EQ(UI_HeroChat::CharsPerFrame(0, 1 / 60.f), 1);
}

}  // namespace
