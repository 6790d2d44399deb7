/*
 * Checks where a portrait gets its picture: from the commander's own art, from a download, or from
 * a pool that shares downloads until they expire. A loopback server stands in for the file host
 * and holds player 7's picture back until mayAnswer is set, so a test can look at portraits that
 * are still waiting. The server's handlers and the test share the atomics fetches and mayAnswer.
 * The last test covers the line with a player's name, guild tag and officer mark.
 */
#include <atomic>
#include <set>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/portraits/HeadTextureMgr.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "client/widgets/WidgetTest.h"
#include "harness/LoopbackServer.h"
#include "platform/render/Image.h"

namespace {

class Portraits : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Open("Portraits");
        const std::string picture = engine::Image(32, 32).EncodePng();
        // The handler runs on a thread of the server after SetUp has returned, so it keeps its own
        // copy of the picture.
        server.Get(".*/player7.jpg", [this, picture](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so fetches tells how many requests have arrived, not how
            // many were answered.
            ++fetches;
            // Blocks while the flag is false. A test has to set the flag and then call notify_all,
            // as the store alone does not wake a waiting thread.
            mayAnswer.wait(false);
            response.set_content(picture, "image/png");
        });
        server.Get(".*/player8.jpg", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("no picture", "image/jpeg");
        });
        HeadImages::storageHost = server.Url();
    }

    // Places run from left to right: place 0 stands at x -300 and place 4 at 300. The id is one
    // more than the player's own, so the portrait belongs to somebody else.
    Ref<Lord_Head> Add(int place, int commander) {
        const Ref<Lord_Head> head = IconLordCreater::Create(0, Part("."));
        head->GetNode()->SetLocalPosition({-300.f + 150 * place, 0, 0});
        head->SetImgHead(PlayerData::id() + 1, commander);
        return head;
    }
    // The pointer serves to compare textures by identity; it does not keep the texture alive.
    static const engine::Texture* Shown(const Ref<Lord_Head>& head) {
        return head->Child<ui::Picture>("ImgPanel/ImgTexture")->GetTexture().Get();
    }

    HeadTextureMgr& pool = HeadTextureMgr::Instance();
    std::atomic<int> fetches = 0;
    /// Holds the picture back, so that portraits really wait for it.
    std::atomic<bool> mayAnswer = false;
    // Declared after the atomics and so destroyed before them, as its handlers read and write
    // both.
    LoopbackServer server;
};

TEST_F(Portraits, EachCommanderHasAPictureOfItsOwn) {
    std::set<const engine::Texture*> pictures;
    for (int commander = 0; commander < 5; ++commander) pictures.insert(Shown(Add(commander, commander)));
    EXPECT_EQ(pictures.size(), 5u);
    // Four textures and one null would also make a set of five, hence the separate check.
    EXPECT_FALSE(pictures.contains(nullptr));
    Shot("widgets-portraits");
}

TEST_F(Portraits, APictureFillsAllThatWaitThenIsSharedThenExpires) {
    const Ref<Lord_Head> first = Add(0, 1), second = Add(1, 2), later = Add(2, 3);
    pool.GetHeadTextureFromPool(7, first->GetNode());
    // Both portraits ask while the server holds the answer back, so neither can find the picture
    // in the pool. Two requests are therefore expected.
    pool.GetHeadTextureFromPool(7, second->GetNode());
    mayAnswer = true;
    mayAnswer.notify_all();
    driver.WaitFor("the picture", [&] { return pool.GetHeadDataPool().contains(7) && fetches == 2; });
    EXPECT_EQ(Shown(first), pool.GetTexture(7).Get());
    EXPECT_EQ(Shown(second), Shown(first));

    pool.GetHeadTextureFromPool(7, later->GetNode());
    driver.Wait(1);
    EXPECT_EQ(Shown(later), Shown(first));
    // The third portrait asked after the picture had arrived and took it from the pool, so the
    // count stays at two.
    EXPECT_EQ(fetches, 2);

    // Eleven minutes and one second in all, after which the pool must have dropped the picture.
    driver.Play("wait 10m\n wait 30\n wait 30\n wait 1");
    EXPECT_FALSE(pool.GetHeadDataPool().contains(7));
}

// A picture that comes while another part waits, as an upgrade, ends only the wait of its own download: the veil
// stays until that part's answer. The download's end ended every wait.
TEST_F(Portraits, APictureThatComesEndsNoWaitOfAnotherPart) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const Ref<Lord_Head> head = Add(0, 1);
    pool.GetHeadTextureFromPool(7, head->GetNode());
    TimeoutManager::Waits other;
    // Starts while the picture is still held back, so that both waits stand at the same time.
    other.Start(30, false);
    mayAnswer = true;
    mayAnswer.notify_all();
    driver.WaitFor("the picture", [&] { return pool.GetHeadDataPool().contains(7); });
    driver.Wait(0.5);
    EXPECT_TRUE(veil.isCountdown) << "the picture's download ended another part's wait";
    other.End();
    // The other wait was the last one left; a countdown that still ran here would belong to the
    // download.
    EXPECT_FALSE(veil.isCountdown) << "the download's own wait still stands";
}

TEST_F(Portraits, APictureThatIsBadOrMissingLeavesThePortrait) {
    const Ref<Lord_Head> head = Add(0, 1);
    const engine::Texture* before = Shown(head);
    // Player 8 gets an answer that is no image, and for player 9 no route is registered. Both must
    // end in a logged error with the old texture still in place.
    for (const int player : {8, 9}) {
        pool.GetHeadTextureFromPool(player, head->GetNode());
        driver.Play(fmt::format("until \"Lord_Head {0} request.error\"", player));
        EXPECT_EQ(Shown(head), before);
    }
}

TEST_F(Portraits, TheOwnPictureComesBackFromTheFileServerWhenNoneIsHeld) {
    // As after a restart: the player wears their own picture (portrait 0), and nothing holds it yet.
    const int64_t self = PlayerData::id();
    const std::string picture = engine::Image(24, 24).EncodePng();
    // The file name carries the id cut to 32 bits: an id of 4294967303 would be asked for as
    // player7.jpg.
    server.Get(fmt::format(".*/player{0}.jpg", static_cast<int32_t>(self)),
               [picture](const httplib::Request&, httplib::Response& response) {
                   response.set_content(picture, "image/png");
               });
    core_api::GamePlayer_SetLord(0, nullptr);
    driver.WaitFor("the own picture chosen", [] { return SysPluginLord::GetLordID() == 0; });
    // The test proves a download only if the pool does not hold the picture beforehand.
    ASSERT_FALSE(pool.GetTexture(self));

    // Add would give the portrait another player's id, so this one is made by hand.
    const Ref<Lord_Head> head = IconLordCreater::Create(0, Part("."));
    head->SetImgHead(self, 0);
    driver.WaitFor("the own picture", [&] { return static_cast<bool>(pool.GetTexture(self)); });
    driver.Wait(0.5);
    EXPECT_EQ(Shown(head), pool.GetTexture(self).Get());
    // The pictures for player 7 are 32 wide, so a width of 24 shows that this one came from the
    // route above.
    EXPECT_EQ(Shown(head)->Width(), 24);
}

TEST_F(Portraits, APlayersLineMarksOfficersOnlyAndReportsATapOnTheName) {
    const Ref<PlayerInfo> line = Part<PlayerInfo>("Player");
    int64_t tapped = 0;
    line->SetUp();
    line->RegisterOnClickPlayerName({line, [&](int64_t player) { tapped = player; }});
    // An R1 member goes first and an R4 officer second, so the mark has to appear on a line that
    // was already filled without it.
    for (const auto& [job, isMarked] : {std::pair{eGuildJob::R1, false}, {eGuildJob::R4, true}}) {
        line->SetData(job, "(FHP)", 42, "Lyra Reyes", "Ace");
        line->ShowInfo(true, true, true, true, true, true);
        EXPECT_EQ(line->Child("Table/CadreIcon")->IsActive(), isMarked);
    }
    driver.Play("tap \"Lyra Reyes\"");
    // 42 is the id given to SetData, which the line has to hand back through the callback.
    EXPECT_EQ(tapped, 42);
    Shot("widgets-player");
    // Out of any guild there is no tag, and the name moves up to the start of the line, with no gap kept for one.
    const float taggedAt = line->Child("Table/PlayerNameLabel")->LocalPosition().x;
    line->SetData(eGuildJob::R1, "", 43, "Lyra Reyes", "Ace");
    EXPECT_FALSE(line->Child("Table/GuildShortNameLabel")->IsActive());
    EXPECT_LT(line->Child("Table/PlayerNameLabel")->LocalPosition().x, taggedAt);
}

}  // namespace
