/*
 * Tests the records behind the triggered offers without any window. News from the core puts a
 * box's id in the queue of pop-ups, while a refresh, for the whole list or for one box, builds or
 * drops the record that holds its state, pack, expiry and icon. Both live in the TriggeredBoxMgr
 * singleton, so the fixture empties it before and after each test. Step lets answers arrive and
 * Skip moves the clock towards an expiry.
 */
#include <gmock/gmock.h>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/shop/PurchaseWaits.h"
#include "client/shop/offers/TriggeredBoxMgr.h"
#include "client/shop/offers/UITriggeredBoxList.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Files.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOutpostBox = 1, kOutpostChest = 8007;
// Two hours, the time from the offer to its expiry.
constexpr uint32_t kOfferSeconds = 7200;

/// A new player whose command centre has just reached level 5, which offers the outpost chest.
class Offers : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        const std::string rows = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/TriggeredBox.json");
        DataTableManager::Instance().LoadIntoTable(EnumDataTables::TriggeredBoxData, rows);
        // Emptied before the building is raised, so that the queue holds only the box that this
        // fixture triggers.
        Boxes().SetUp();
        Offline("BuildAll", 5);
        Step(3);
    }
    void TearDown() override { Boxes().SetUp(); }

    static TriggeredBoxMgr& Boxes() { return TriggeredBoxMgr::Instance(); }
    static std::vector<int> Queue() {
        return {Boxes().GetTriggeredBoxPopList().begin(), Boxes().GetTriggeredBoxPopList().end()};
    }
};

// The answers to the purchase of an offer whose page has closed, a refused order, a cancelled payment or the delivery,
// end the purchase's wait and leave another part's standing, as an upgrade's.
TEST_F(Offers, APurchaseWhosePageClosedEndsNoWaitButItsOwn) {
    const PurchaseAnswer answers[] = {
        {"refused order", [] { TriggeredBoxMgr::OnItemOrderAfterCloseTriggeredBoxPage(GameResult::BASIC_FAIL, 1); }},
        {"cancelled payment", [] { TriggeredBoxMgr::OnFinishGooglePayment("false"); }},
        {"delivery", [] { TriggeredBoxMgr::OnItemBuyAfterCloseTriggeredBoxPage(GameResult::BASIC_SUCCESS, 1, 0); }},
    };
    ExpectEachAnswerEndsOnlyThePurchasesWait(answers, [] { Step(1); });
}

TEST_F(Offers, TheCoresNewsQueuesTheBoxAndARefreshRecordsItWithWhatThePackHolds) {
    EXPECT_THAT(Queue(), ElementsAre(kOutpostBox));
    // A refresh fills in the record but does not queue the box again.
    Boxes().DetectTriggeredBoxList();
    EXPECT_THAT(Queue(), ElementsAre(kOutpostBox));
    const Shared<TriggeredBoxInfo> box = Boxes().GetTriggeredBoxInfoByTriggerID(kOutpostBox);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_State, TriggeredBoxEnums::NEW);
    EXPECT_EQ(box->m_MallCashPackDataID, kOutpostChest);
    EXPECT_EQ(box->m_ExpiredTime, SysPlugin::GetServerTime() + kOfferSeconds);
    EXPECT_EQ(box->m_IconName, "choice_crate");
    ASSERT_TRUE(box->m_ItemIDArr);
    EXPECT_FALSE(box->m_ItemIDArr->empty());

    // A second word of the same box queues it again.
    TriggeredBoxMgr::OnGetTriggeredBoxCallback(kOutpostBox, TriggeredBoxEnums::NEW, 0);
    // Only news of a NEW box queues it: the call above brings the queue to two entries, and this
    // one leaves it there.
    TriggeredBoxMgr::OnGetTriggeredBoxCallback(kOutpostBox, TriggeredBoxEnums::SHOWED, 0);
    EXPECT_THAT(Queue(), ElementsAre(kOutpostBox, kOutpostBox));
    // Three removals meet two entries, so the last one finds the queue empty and must do no harm.
    // The current id then reads 0.
    Boxes().RemoveCurrPopTriggeredBoxID();
    Boxes().RemoveCurrPopTriggeredBoxID();
    Boxes().RemoveCurrPopTriggeredBoxID();
    EXPECT_EQ(Boxes().GetCurrPopTriggeredBoxID(), 0);
}

TEST_F(Offers, ARefreshReplacesTheRecordWhileItsHoldersKeepTheOldOne) {
    Boxes().DetectTriggeredBoxList();
    const Shared<TriggeredBoxInfo> held = Boxes().GetTriggeredBoxInfoByTriggerID(kOutpostBox);
    SysPluginMall::UpdateTriggeredBoxState(kOutpostBox);
    Step(2);
    Boxes().SetTriggeredBox(kOutpostBox);
    // The refresh puts a new object in the manager's list and does not write into the old one, so
    // a holder's copy keeps the state it was taken with.
    EXPECT_EQ(held->m_State, TriggeredBoxEnums::NEW);
    EXPECT_EQ(Boxes().GetTriggeredBoxStateByTriggerID(kOutpostBox), TriggeredBoxEnums::SHOWED);
    // A box without a record reads as NONE.
    EXPECT_EQ(Boxes().GetTriggeredBoxStateByTriggerID(2), TriggeredBoxEnums::NONE);
}

TEST_F(Offers, ABoxLastsUntilItsExpiryAndABoughtOneLeaves) {
    Boxes().DetectTriggeredBoxList();
    // After 7199 of the 7200 seconds the box is still listed. The two seconds skipped next make
    // 7201, and refreshing just that box then drops it.
    Skip(kOfferSeconds - 1);
    Boxes().DetectTriggeredBoxList();
    EXPECT_EQ(Boxes().GetTriggeredBoxCount(), 1);
    Skip(2);
    Boxes().SetTriggeredBox(kOutpostBox);
    EXPECT_EQ(Boxes().GetTriggeredBoxCount(), 0);

    Boxes().SetUp();
    EXPECT_THAT(Queue(), IsEmpty());
    EXPECT_EQ(Boxes().GetTriggeredBoxCount(), 0);
}

TEST_F(Offers, RemovingByPackTakesEveryBoxThatSellsIt) {
    Boxes().DetectTriggeredBoxList();
    // No listed box sells this pack, so the removal changes nothing.
    Boxes().RemoveTriggeredBoxInfoByMallCashPackDataID(8008);
    EXPECT_EQ(Boxes().GetTriggeredBoxCount(), 1);
    Boxes().RemoveTriggeredBoxInfoByMallCashPackDataID(kOutpostChest);
    EXPECT_EQ(Boxes().GetTriggeredBoxCount(), 0);
}

TEST(OfferList, ItsBackgroundGrowsInStepsWithTheOffers) {
    // Two offers give no height at all, so this result is tested for emptiness while the others
    // are dereferenced. From 3 to 6 offers the height grows by 90, from 6 to 9 by only 10.
    EXPECT_FALSE(UITriggeredBoxList::BgHeight(2));
    EXPECT_EQ(*UITriggeredBoxList::BgHeight(3), 180);
    EXPECT_EQ(*UITriggeredBoxList::BgHeight(6), 270);
    EXPECT_EQ(*UITriggeredBoxList::BgHeight(9), 280);
}

}  // namespace
