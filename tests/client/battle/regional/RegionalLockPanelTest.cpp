#include <gmock/gmock.h>

#include "client/battle/regional/hud/MainBattleUILock.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "harness/Frames.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

// Design 1003 is a class-1 ship of quality 1 and level 3, whose hull carries module 21003; 6021 and 6043 are modules
// the player fits (group 1 level 1, group 2 level 3).
constexpr int kShipDesign = 1003;
constexpr int kHullModule = 21003;
constexpr int kGun = 6021, kLaser = 6043;
constexpr int kBase = 5004;

Ref<ui::ProgressBar> BarAt(const Ref<Node>& parent, const char* name) {
    const Ref<Node> bar = Node::Create(name, parent);
    Node::Create("Fill", bar)->AddComponent<ui::Sprite>();
    const Ref<ui::ProgressBar> progress = bar->AddComponent<ui::ProgressBar>();
    progress->bar = bar->Child<ui::Widget>("Fill");
    return progress;
}

/// The lock panel with its four module slots, as the HUD lays it out.
class RegionalLockPanel : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("Lock");
        const Ref<Node> orig = Node::Create("orig", root);
        for (const char* sprite : {"icon", "qualitybg", "quality"})
            Node::Create(sprite, orig)->AddComponent<ui::Sprite>();
        for (const char* label : {"LabelLV", "LabelName"}) Node::Create(label, orig)->AddComponent<ui::Label>();
        const Ref<Node> modules = Node::Create("Module", root);
        for (const char* holder : {"0", "1", "2", "3"}) Node::Create(holder, modules);
        const Ref<Node> info = Node::Create("ShipInfo", root);
        for (const char* label : {"LabelLV", "LabelName"}) Node::Create(label, info)->AddComponent<ui::Label>();
        for (const char* sprite : {"qualitybg", "quality"}) Node::Create(sprite, info)->AddComponent<ui::Sprite>();
        for (const char* bar : {"HpBar", "ShieldBar"})
            Node::Create("LabelValue", BarAt(info, bar)->GetNode())->AddComponent<ui::Label>();
        const Ref<Node> troop = Node::Create("PlayerTroop", root);
        Node::Create("Label_Name", troop)->AddComponent<ui::Label>();
        Node::Create("ShipList", Node::Create("View", troop))->AddComponent<ui::Grid>();
        panel = root->AddComponent<MainBattleUILock>();
    }
    void TearDown() override { root->DestroyNow(); }

    std::vector<std::string> ShownModules() const {
        std::vector<std::string> names;
        for (const MainBattleUILock::ModuleObj& slot : panel->Modules()) {
            names.push_back(slot.obj->IsActive() ? slot.labelName->Text() + " " + slot.labelLv->Text() : "-");
        }
        return names;
    }
    std::string Text(std::string_view path) const { return root->Child<ui::Label>(path)->Text(); }
    std::string Sprite(std::string_view path) const { return std::string(root->Child<ui::Sprite>(path)->SpriteName()); }

    Ref<Node> root;
    Ref<MainBattleUILock> panel;
};

// The hull's own module and a module with no row take no slot; slots left over are hidden, also those that an
// earlier lock had filled.
TEST_F(RegionalLockPanel, ShowsTheFittedModulesInOrderAndHidesTheSlotsLeftOver) {
    ASSERT_EQ(panel->Modules().size(), 4u);
    panel->SetLock(1, 100, kShipDesign, 2, {kGun, kLaser, kGun, kLaser}, {1, 2, 3, 4});
    EXPECT_THAT(ShownModules(), testing::Each(testing::Ne("-")));

    panel->SetLock(1, 101, kShipDesign, 3, {kHullModule, kGun, 999999, kLaser}, {1, 4, 1, 6});
    const std::vector<std::string> shown = ShownModules();
    EXPECT_THAT(shown[0], testing::EndsWith("Lv.1"));
    EXPECT_THAT(shown[1], testing::EndsWith("Lv.3"));
    EXPECT_EQ(shown[2], "-");
    EXPECT_EQ(shown[3], "-");
    EXPECT_EQ(panel->Modules()[1].iconRankBG->SpriteName(), "rank06_bg") << "the quality beside the module's own id";
    EXPECT_EQ(panel->Modules()[1].iconRank->SpriteName(), "rank06");

    EXPECT_EQ(Text("ShipInfo/LabelLV"), "Lv.3");
    EXPECT_FALSE(Text("ShipInfo/LabelName").empty());
    EXPECT_EQ(Sprite("ShipInfo/qualitybg"), "rank03_bg");
    EXPECT_EQ(Sprite("ShipInfo/quality"), "rank03");
    EXPECT_EQ(panel->LockFleetID(), 1);
    EXPECT_EQ(panel->LockShipID(), 101);
}

// A ship without a row keeps what the panel showed and takes only the new ids.
TEST_F(RegionalLockPanel, AShipWithoutARowChangesOnlyTheLockedIds) {
    panel->SetLock(1, 100, kShipDesign, 2, {kGun}, {1});
    panel->SetLock(7, 700, 424242, 2, {kLaser, kLaser}, {1, 1});
    EXPECT_EQ(panel->LockShipID(), 700);
    EXPECT_EQ(Text("ShipInfo/LabelLV"), "Lv.3");
    EXPECT_EQ(ShownModules()[1], "-");
}

// A station shows its name, the grey frame and the home mark and no level; its bars follow only itself.
TEST_F(RegionalLockPanel, AStationShowsItsHomeMarkAndItsOwnBars) {
    const Ref<SpaceStation> station = Node::Create("Station", root)->AddComponent<SpaceStation>();
    station->FleetId = 99999999;
    station->Id = 99999999;
    station->TableId = kBase;
    station->spaceName = "Rival Base";
    station->Hp = 250;
    station->TotalHp = 1000;
    station->Shield = 0;
    station->TotalShield = 0;
    panel->SetLockSpaceStation(*station);
    EXPECT_FALSE(root->Child("ShipInfo/LabelLV")->IsActive());
    EXPECT_EQ(Text("ShipInfo/LabelName"), "Rival Base");
    EXPECT_EQ(Sprite("ShipInfo/qualitybg"), "rank_bg_gray");
    EXPECT_EQ(Sprite("ShipInfo/quality"), "icon_home");
    EXPECT_FLOAT_EQ(root->Child<ui::ProgressBar>("ShipInfo/HpBar")->Value(), 0.25f);
    EXPECT_EQ(Text("ShipInfo/HpBar/LabelValue"), "250 / 1,000");
    EXPECT_FLOAT_EQ(root->Child<ui::ProgressBar>("ShipInfo/ShieldBar")->Value(), 0) << "no shield at all is empty";

    // A ship of the station's ids is still no station, and another station is another unit.
    const Ref<BattleShip> ship = Node::Create("Ship", root)->AddComponent<BattleShip>();
    ship->FleetId = station->FleetId;
    ship->Id = station->Id;
    ship->Hp = ship->TotalHp = 10;
    panel->UpdateFleetShip(*ship);
    station->Id = 5;
    station->Hp = 1000;
    panel->UpdateSpace(*station);
    EXPECT_FLOAT_EQ(root->Child<ui::ProgressBar>("ShipInfo/HpBar")->Value(), 0.25f);
}

// While a ship is shown, only its own changes reach the bars, and none while the panel is hidden.
TEST_F(RegionalLockPanel, RefreshesTheLockedShipOnly) {
    panel->SetLock(1, 100, kShipDesign, 2, {}, {});
    const Ref<BattleShip> ship = Node::Create("Ship", root)->AddComponent<BattleShip>();
    ship->FleetId = 1;
    ship->Id = 100;
    ship->Hp = 300;
    ship->TotalHp = 400;
    ship->Shield = 50;
    ship->TotalShield = 100;
    panel->UpdateFleetShip(*ship);
    EXPECT_FLOAT_EQ(root->Child<ui::ProgressBar>("ShipInfo/HpBar")->Value(), 0.75f);
    EXPECT_EQ(Text("ShipInfo/ShieldBar/LabelValue"), "50 / 100");

    ship->Id = 101;
    ship->Hp = 0;
    panel->UpdateFleetShip(*ship);
    ship->Id = 100;
    root->SetActive(false);
    panel->UpdateFleetShip(*ship);
    EXPECT_FLOAT_EQ(root->Child<ui::ProgressBar>("ShipInfo/HpBar")->Value(), 0.75f);
}

}  // namespace
