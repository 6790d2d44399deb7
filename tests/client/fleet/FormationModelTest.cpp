/*
 * Checks the rules behind the formation window without opening it: power hints, dead marches,
 * captain pairs, presets, ship limits and remembered captains. The plain tests call static
 * functions on hand-made records. The FormationModel tests use the shared FormatInfoMgr together
 * with a running core and the stored preferences. Several answers come from lists or caches that
 * the manager holds, so these tests fill or renew them before they ask.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/Format_Manager.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/device/Preferences.h"
#include "support/CoreTest.h"

using engine::Preferences;
using testing::ElementsAre;

namespace {

using Hint = TroopInfoEnums::FormatPowerHintType;

// Both are captains' ids: the preset test sends kLeader out with a troop and keeps kOther at home
// as the idle one to compare with.
constexpr int kLeader = 1;
constexpr int kOther = 2;

class FormationModel : public CoreTest {
protected:
    FormatInfoMgr& model = FormatInfoMgr::Instance();
};

TEST(FormationPowerHint, TheRatioIsSinglePrecisionAndItsUpperBoundsDouble) {
    // The ratio is mine over theirs, so 3:5 is 0.6 and 7:5 is 1.4. As a float, 4/5 comes out just
    // above the double 0.8 and 7/10 just below the double 0.7, so the precision on both sides can
    // decide a case that lies on a bound. An opponent of zero gives TYPE_5, unless mine is zero
    // too, which gives no hint.
    const std::tuple<int, int, Hint> cases[] = {
        {3, 5, Hint::TYPE_1}, {0, 5, Hint::TYPE_1}, {7, 10, Hint::TYPE_2}, {4, 5, Hint::TYPE_3}, {1, 1, Hint::TYPE_3},
        {6, 5, Hint::TYPE_4}, {7, 5, Hint::TYPE_4}, {3, 2, Hint::TYPE_5},  {5, 0, Hint::TYPE_5}, {0, 0, Hint::NULL_},
    };
    for (const auto& [mine, theirs, hint] : cases) {
        EXPECT_EQ(FormatInfoMgr::DetectFormatPowerHintType(mine, theirs), hint) << mine << ":" << theirs;
    }
}

TEST(FormationMarches, OnlyAMarchThatCanLoseShipsAndHasNoneLeftIsDead) {
    MarchObjectData fog;
    fog.free_go_state = FreeGoState::GO_FOG;
    MarchObjectData scout;
    scout.free_go_state = FreeGoState::GO_SCOUT;
    MarchObjectData transport;  // Another player's troop of the transport kind.
    transport.owner_id = 77;
    // A troop id is built from its kind times 20 plus a number, so the id 1 of the attack below
    // belongs to kind 0.
    transport.troop_id = TroopType::TRANSPORT * 20 + 1;
    transport.free_go_state = FreeGoState::GO_PLAYER;
    MarchObjectData attack;
    attack.owner_id = 77;
    attack.troop_id = 1;
    attack.free_go_state = FreeGoState::GO_PLAYER;
    // A copy of the dead attack that differs in a single ship, so that ship alone decides the
    // answer.
    MarchObjectData alive = attack;
    alive.ship_num_array.at(3) = 1;
    EXPECT_FALSE(Format_Manager::CheckMarchDead(fog));
    EXPECT_FALSE(Format_Manager::CheckMarchDead(scout));
    EXPECT_FALSE(Format_Manager::CheckMarchDead(transport));
    EXPECT_TRUE(Format_Manager::CheckMarchDead(attack));
    EXPECT_FALSE(Format_Manager::CheckMarchDead(alive));
}

TEST(FormationTroops, CountsTheCaptainsPlacedAndShowsOneIconForEveryState) {
    TroopInfo troop;
    // A zero is an empty place and may stand between captains: only 12 and 7 count.
    troop.m_CaptainInsIDArray = {12, 0, 7, 0};
    EXPECT_EQ(Format_Manager::GetCaptainCountInTroop(troop), 2);
    EXPECT_EQ(Format_Manager::GetCaptainCountInTroop({}), 0);
    for (const int state : {0, 1, 2}) EXPECT_EQ(Format_Manager::GetStatusIconSpriteNameByTroopState(state), "icon_zzz");
}

TEST(FormationCaptains, AnIdBelowOneIsNoCaptain) {
    // With no captain at all there is no list, so a caller has to test the result before reading
    // it. With one captain the list has one entry, whichever place he holds.
    EXPECT_FALSE(FormatInfoMgr::ChangeHeroIDToIntArr(0, -1));
    EXPECT_THAT(*FormatInfoMgr::ChangeHeroIDToIntArr(0, 5), ElementsAre(5));
    EXPECT_THAT(*FormatInfoMgr::ChangeHeroIDToIntArr(4, 0), ElementsAre(4));
    EXPECT_THAT(*FormatInfoMgr::ChangeHeroIDToShortArr(4, 5), ElementsAre(4, 5));
}

TEST_F(FormationModel, PresetsAreKeptPerUserAndABadValueReadsAsEmpty) {
    // The key is this prefix followed by the slot's number, and the user's id in it keeps the
    // presets of several users on one device apart.
    const std::string mine = "FormatTroopSaveSlot_" + std::to_string(kUserId) + "_";
    FormatInfoSaveSlotInfo preset{.m_Index = 2, .m_FirstHeroID = 101, .m_ShipClassCount = 2};
    preset.m_ShipIDArr = std::vector{15, 16};
    preset.m_ShipCountArr = std::vector{300, 120};
    FormatInfoMgr::SetRecordFormatTroopSaveSlot(2, preset);
    // The value lists the slot, the first and second captain, the number of ship classes, and then
    // an id and a count for each class: 15 with 300 ships, 16 with 120.
    EXPECT_EQ(Preferences::GetString(mine + "2"), "2,101,0,2,15,300,16,120");
    FormatInfoMgr::SetRecordFormatTroopSaveSlot(
        3, FormatInfoSaveSlotInfo{.m_Index = 3, .m_FirstHeroID = 101, .m_SecondHeroID = 102});
    EXPECT_EQ(Preferences::GetString(mine + "3"), "3,101,102,0");
    Preferences::SetString("FormatTroopSaveSlot_999_1", "1,7,0,0");

    const auto& slots = model.GetMyAllSaveSlotInfo();
    ASSERT_EQ(slots.size(), 5u);
    // Slots are numbered from 1 but the list from 0, so at(0) is slot 1, for which only user 999
    // has a stored value.
    EXPECT_EQ(slots.at(0)->m_FirstHeroID, 0) << "another user's preset";
    EXPECT_THAT(*slots.at(1)->m_ShipCountArr, ElementsAre(300, 120));
    EXPECT_EQ(slots.at(2)->m_SecondHeroID, 102);
    EXPECT_EQ(slots.at(4)->m_Index, 5);

    // A count that the pairs do not match keeps the captains but has no ship lists; a value that is not a list of at
    // least four numbers is an empty slot, whose lists are there and empty.
    const std::tuple<const char*, int, bool> bad[] = {
        {"2,101,0,2,15,300", 101, false}, {"2,x,0,0", 0, true}, {"2,101", 0, true}, {"", 0, true}};
    for (const auto& [value, captain, lists] : bad) {
        Preferences::SetString(mine + "2", value);
        const Maybe<FormatInfoSaveSlotInfo> read = FormatInfoMgr::GetRecordFormatTroopSaveSlot(2);
        EXPECT_EQ(read->m_Index, 2) << value;
        EXPECT_EQ(read->m_FirstHeroID, captain) << value;
        EXPECT_EQ(read->m_ShipClassCount, 0) << value;
        EXPECT_EQ(static_cast<bool>(read->m_ShipIDArr), lists) << value;
    }
    // Slot numbers run from 1 to 5. Reading outside them gives nothing, and writing outside them
    // leaves no key behind.
    EXPECT_FALSE(FormatInfoMgr::GetRecordFormatTroopSaveSlot(6));
    FormatInfoMgr::SetRecordFormatTroopSaveSlot(0, preset);
    EXPECT_FALSE(Preferences::Has(mine + "0"));
}

TEST_F(FormationModel, APresetNeedsItsCaptainsIdleAndItsShipsOwned) {
    model.GetMyAllHeroItemInfo();
    std::vector<FormatInfoShipItemInfo>& ships = model.GetMyAllShipItemInfo();
    ASSERT_FALSE(ships.empty());
    FormatInfoSaveSlotInfo preset{.m_Index = 1, .m_FirstHeroID = kLeader, .m_ShipClassCount = 1};
    preset.m_ShipIDArr = std::vector{ships.front().m_ID};
    preset.m_ShipCountArr = std::vector{ships.front().m_CurrNum};
    EXPECT_TRUE(model.CheckIsSaveSlotIdleHeroOK(preset));
    EXPECT_TRUE(model.CheckIsEnoughSaveSlotShipCount(preset));
    // One ship more than the player has is enough to refuse the preset.
    preset.m_ShipCountArr = std::vector{ships.front().m_CurrNum + 1};
    EXPECT_FALSE(model.CheckIsEnoughSaveSlotShipCount(preset));

    EXPECT_TRUE(SysPluginFormat::MakeTroop(TroopType::ATTACK, std::vector{ships.front().m_ID}, std::vector{1},
                                           std::vector{kLeader}, 1, Calls<int, int>::Callback()));
    // The answer arrives through the callback while the core is stepped, so nothing may be checked
    // before a call is recorded; its second value is the result.
    StepUntil([] { return !Calls<int, int>::all.empty(); });
    ASSERT_EQ(std::get<1>(Calls<int, int>::all.front()), kResultSuccess);
    // The captains are read again after the troop is made, before the model is asked who is idle.
    model.GetMyAllHeroItemInfo();
    EXPECT_FALSE(model.CheckIsSaveSlotIdleHeroOK(preset));
    EXPECT_FALSE(model.CheckFirstAndSecondHeroAreIdle(kLeader, 0));
    EXPECT_TRUE(model.CheckFirstAndSecondHeroAreIdle(kOther, 0));
    // A second captain without a first is refused even though kOther himself is idle.
    EXPECT_FALSE(model.CheckFirstAndSecondHeroAreIdle(0, kOther));
}

TEST_F(FormationModel, TheShipLimitOfACaptainPairIsAskedOnceUntilTheListForgetsIt) {
    model.InitHeroIDbyShipCount();
    int limit = -1;
    EXPECT_EQ(model.GetNormalMaxShipCount(0, 0, limit), 0);
    // The limit is an output that is written only when a captain is given: it keeps its -1 here
    // and equals the returned count below.
    EXPECT_EQ(limit, -1) << "no captain asks nothing";
    const int first = model.GetNormalMaxShipCount(kLeader, 0, limit);
    EXPECT_GT(first, 0);
    EXPECT_EQ(limit, first);
    // This changes the captain in the core without telling the model, so the old number shows that
    // the cache answered. Only after InitHeroIDbyShipCount is the core asked again, and the limit
    // has grown.
    Offline("GiveCaptain", kLeader, 30);
    EXPECT_EQ(model.GetNormalMaxShipCount(kLeader, 0, limit), first) << "served from the cache";
    model.InitHeroIDbyShipCount();
    EXPECT_GT(model.GetNormalMaxShipCount(kLeader, 0, limit), first);
}

TEST_F(FormationModel, RemembersTheCaptainsLastSentOnEachKindOfOrder) {
    int first = -1, second = -1;
    model.GetFormatInfoHeroCacheData(FreeGoState::GO_MINING, ObjectType::RESOURCE_POINT, first, second);
    // An order never sent before writes 0 over the -1 passed in, so the caller need not clear its
    // variables.
    EXPECT_EQ(first, 0);
    model.SetFormatInfoHeroCache(FreeGoState::GO_MINING, ObjectType::RESOURCE_POINT, 5, 0);
    model.SetFormatInfoHeroCache(FreeGoState::GO_MINING, ObjectType::RESOURCE_POINT, 2, 1);
    model.SetFormatInfoHeroCache(FreeGoState::GO_BARBARIAN, ObjectType::BARBARIAN, 5, 0);
    model.GetFormatInfoHeroCacheData(FreeGoState::GO_MINING, ObjectType::RESOURCE_POINT, first, second);
    EXPECT_EQ(std::pair(first, second), std::pair(2, 1));
    // The second mining entry replaced the first instead of adding one, so the barbarian order
    // sits at index 1 and not 2.
    EXPECT_EQ(model.GetFormatInfoHeroCacheListIndex(FreeGoState::GO_BARBARIAN, ObjectType::BARBARIAN), 1);
}

}  // namespace
