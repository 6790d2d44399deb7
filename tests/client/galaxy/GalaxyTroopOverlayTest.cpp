/*
 * Drives the troop overlay of the galaxy map through its public calls and reads the result back
 * from the labels, sprites and nodes under it. The fixture takes an overlay from the pool, and
 * Fleet supplies a march record whose owner and state help decide what is shown. RefreshUI is the
 * main way in: its two flags choose between the detailed, fighting and simple panels, and repeated
 * calls refill the same overlay. The last test needs no overlay and checks how the text of the
 * button styles is parsed.
 */
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/objects/GalaxyUITroopInfo.h"
#include "client/galaxy/overlays/GalaxyUITroopMenuBtnInfo.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace {

using core_api::object_type::ObjectType;
using testing::ElementsAre;

class GalaxyTroopOverlay : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/galaxy/Plates.xml");
        // The plates have to be on show first, since the overlay's parent is looked up by its path
        // in the world.
        overlay = ObjectPoolManager::Instance()
                      ->GetSceneNodeFromPool(GalaxyUITroopInfo::PREFAB_PATH, Node::FindInWorld("PlateGallery/Plates"),
                                             true, true)
                      ->GetComponent<GalaxyUITroopInfo>();
    }

    /// An attack fleet of ten ships, three of them left.
    static MarchObjectData Fleet(int64_t owner, FreeGoState state) {
        MarchObjectData march;
        march.ID = 4242;
        march.owner_id = owner;
        march.obj_type = ObjectType::TROOP;
        march.free_go_state = state;
        march.player_name = "Vega";
        march.ship_num_array = {2, 1};
        march.total_ship_num = 10;
        // Counted from the server's time at this call: 3725 s are 1 h, 2 min and 5 s, so a label
        // read at once shows 01:02:05. A record made later in a test gets a later arrival.
        march.arrive_move_time = SysPlugin::GetServerTime() + 3725;
        return march;
    }

    std::string Text(std::string_view path) const { return overlay->Child<ui::Label>(path)->Text(); }
    bool Shown(std::string_view path) const { return overlay->Child<Node>(path)->IsActive(); }

    Ref<GalaxyUITroopInfo> overlay;
};

TEST_F(GalaxyTroopOverlay, AnOwnMarchGoingHomeShowsItsShipsTimeAndOnlyACampButton) {
    std::vector<std::string> pressed;
    // The handler holds a reference to the local vector, so the button may be clicked only while
    // this test body runs.
    overlay->RegisterOnClickCampBtn(
        GalaxyUITroopInfo::Handler::Ownerless([&pressed](Ref<GalaxyMarchController>) { pressed.push_back("camp"); }));
    overlay->RefreshUI(Fleet(PlayerData::id(), FreeGoState::GO_HOME), true, false, nullptr);

    EXPECT_TRUE(Shown("DetailInfo"));
    EXPECT_FALSE(Shown("FightingInfo"));
    EXPECT_FALSE(Shown("SimpleInfo"));
    EXPECT_EQ(Text("DetailInfo/PlayerInfo/ArmyPower"), "3");
    // Held across the second refresh below, which must therefore recolour this same sprite. Here 3
    // / 10 = 0.3 lies above a fifth.
    const Ref<ui::Sprite> hull = overlay->Child<ui::Sprite>("DetailInfo/HPInfo/Bar");
    EXPECT_EQ(hull->GetColor(), Color::Bytes(235, 194, 0, 255)) << "three of ten";
    EXPECT_EQ(Text("TimeInfo/Label"), "01:02:05");
    driver.Wait(0.5);
    EXPECT_THAT(driver.Shot("galaxy-troop-selected"), testing::IsEmpty());

    const auto& ring = *overlay->Child<GalaxyUITroopMenuBtnInfo>("MenuBtnInfo");
    EXPECT_THAT(ring.ShownKeys(), ElementsAre("CampBtn"));
    overlay->Child<GalaxyUITroopMenuBtnInfo>("MenuBtnInfo")->OnClickCampBtn();
    EXPECT_THAT(pressed, ElementsAre("camp"));

    // 3800 s outlast the march's 3725 s, so the countdown has to stop at zero and not run below
    // it.
    driver.Wait(3800);
    EXPECT_EQ(Text("TimeInfo/Label"), "00:00:00");

    MarchObjectData fewer = Fleet(PlayerData::id(), FreeGoState::GO_HOME);
    // 2 / 10 = 0.2 is exactly the limit, which belongs to the lower colour.
    fewer.ship_num_array = {2};
    overlay->RefreshUI(fewer, true, false, nullptr);
    EXPECT_EQ(hull->GetColor(), Color::Bytes(169, 16, 16, 255)) << "a fifth is not above a fifth";
}

TEST_F(GalaxyTroopOverlay, AScoutWithoutACaptainShowsTheCrewsPortrait) {
    driver.Core("NeighbourLife", {"0"});
    driver.Core("March", {"34", "8", "0"});
    driver.Wait(1);
    Maybe<MarchObjectData> scout;
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        // An entry of the list may be empty, so it is tested before its owner is read. Of several
        // own marches the last one is kept.
        if (march && march->owner_id == PlayerData::id()) scout = march;
    }
    ASSERT_TRUE(scout);
    // The portrait check means something only for a march whose first captain slot is 0.
    ASSERT_EQ(scout->captain_data_id_array[0], 0);
    overlay->RefreshUI(*scout, true, false, nullptr);
    driver.Wait(0.5);
    const Ref<ui::Picture> head = overlay->Child<Node>("DetailInfo/IconInfo/Hero")->FindInChildren<ui::Picture>(true);
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->GetTexture()) << "the portrait stands empty";
}

TEST_F(GalaxyTroopOverlay, StrangersHideTheirShipCountAndOfferScoutAttackAndRally) {
    MarchObjectData march = Fleet(PlayerData::id() + 99, FreeGoState::IN_PLAYER);
    march.rally_id = 5;
    overlay->RefreshUI(march, true, false, nullptr);
    EXPECT_EQ(Text("DetailInfo/PlayerInfo/ArmyPower"), "??????");
    EXPECT_THAT(overlay->Child<GalaxyUITroopMenuBtnInfo>("MenuBtnInfo")->ShownKeys(),
                ElementsAre("DetectBtn", "AttackBtn", "RallyBtn"));

    // The same march with the first flag off: the menu and details that the previous call opened
    // have to be closed again.
    overlay->RefreshUI(march, false, false, nullptr);
    EXPECT_TRUE(Shown("SimpleInfo"));
    EXPECT_FALSE(Shown("DetailInfo"));
    EXPECT_FALSE(Shown("MenuBtnInfo"));
    EXPECT_EQ(Text("SimpleInfo/PlayerName"), "Vega");
}

TEST_F(GalaxyTroopOverlay, ABattleReportSetsTheBarsAndARefillLeavesThemForASecondAndAHalf) {
    const MarchObjectData march = Fleet(PlayerData::id(), FreeGoState::GO_PLAYER);
    overlay->RefreshUI(march, true, true, nullptr);
    ASSERT_TRUE(Shown("FightingInfo"));
    EXPECT_FALSE(Shown("DetailInfo"));
    // The third number, 8, is the count the label shows. It differs from the record's 2 + 1 = 3,
    // so the label tells which source filled it last.
    overlay->RefreshUIByBattleReport(600, 40, 8, 10, nullptr);
    const std::string count = "FightingInfo/Center/IconInfoCenter/PlayerInfo/ArmyPower";
    EXPECT_EQ(Text(count), "8");
    overlay->RefreshUI(march, true, true, nullptr);
    EXPECT_EQ(Text(count), "8") << "the report's bars stand";
    EXPECT_TRUE(Shown("FightingInfo/Center/IconInfoCenter/ShieldInfo"));
    driver.Wait(0.5);
    EXPECT_THAT(driver.Shot("galaxy-troop-fighting"), testing::IsEmpty());
    // With the half second above, at least 0.5 + 1.2 = 1.7 s have passed since the report, more
    // than the 1.5 s for which it holds off a refill.
    driver.Wait(1.2);
    overlay->RefreshUI(march, true, true, nullptr);
    EXPECT_EQ(Text(count), "3");
    EXPECT_FALSE(Shown("FightingInfo/Center/IconInfoCenter/ShieldInfo"));
}

TEST_F(GalaxyTroopOverlay, ItShowsOnlyNearbyAndTheTutorialCanHideIt) {
    overlay->SetMarchLod(2);
    EXPECT_FALSE(overlay->IsActive());
    overlay->SetMarchLod(1);
    EXPECT_TRUE(overlay->IsActive());
    // The level of detail is still 1 here, so it is the tutorial status alone that hides the
    // overlay.
    overlay->Tutorial_UpdateAnchorStatus(2);
    EXPECT_FALSE(overlay->IsActive());
    overlay->Tutorial_UpdateAnchorStatus(3);
    EXPECT_TRUE(overlay->IsActive());
}

// The text mixes three line ends: CR LF, LF and a lone CR. Of its four lines BackBtn has three
// fields and is dropped, and the second CampBtn is ignored, which leaves two styles. The spaces
// round the AttackBtn fields must be trimmed away.
TEST(GalaxyTroopMenuStyle, LinesNeedFiveFieldsAndTheFirstOfAKeyWins) {
    const auto styles = GalaxyUITroopMenuBtnInfo::LoadGalaxyMenuBtnStyle(
        "CampBtn,troop_btn_camp,btn_round,58E88A,OnClickCampBtn\r\n"
        "BackBtn,troop_btn_back,btn_round\n"
        "CampBtn,other,btn_round,FFFFFF,OnClickBackBtn\r"
        "AttackBtn, troop_btn_attack , btn_round, FF6B5E, OnClickAttackBtn",
        nullptr);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles.at("CampBtn").m_IconName, "troop_btn_camp");
    EXPECT_EQ(styles.at("CampBtn").m_BtnColor, Color::Rgb(0x58E88A));
    EXPECT_EQ(styles.at("AttackBtn").m_IconName, "troop_btn_attack");
}

}  // namespace
