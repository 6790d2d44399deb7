/*
 * Checks the name plate that hangs over objects on the galaxy map. The fixture clones the plate's
 * prefab into a window host; a test then picks a look, fills it with a record and reads the labels
 * and sprites by path. The large looks are read under ObjectInfoUI01 and the little one under
 * ObjectInfoUI02, so the look has to be chosen before the paths make sense. Several tests fill the
 * same plate repeatedly, and what an earlier call left behind is part of what they check.
 */
#include "client/content/loading/ResourcesLoader.h"
#include "client/galaxy/plates/GalaxyUIBuildingName.h"
#include "client/galaxy/tools/GalaxyUIPlayerHR.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {

using Plate = GalaxyUIBuildingName;

/// A plate on the pop-up layer, where a host would put it.
class BuildingName : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<Node> node =
            ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Galaxy/BuildingName")->Clone(Host().GetNode());
        // The clone is switched on explicitly and given a moment to set itself up before a test
        // calls it.
        node->SetActive(true);
        plate = node->GetComponent<Plate>();
        driver.Wait(0.1);
    }
    Ref<ui::Label> LabelAt(std::string_view path) const { return plate->GetNode()->Child<ui::Label>(path); }
    Ref<ui::Sprite> SpriteAt(std::string_view path) const { return plate->GetNode()->Child<ui::Sprite>(path); }

    Ref<Plate> plate;
};

TEST_F(BuildingName, AMonstersPlateCyclesItsHitPointsAndItsTimeLeft) {
    MapObjectData monster;
    monster.id = 1;
    monster.type = ObjectType::HUNTING_POINT;
    // Two numbers share this value. The low 16 bits hold the hit points in hundredths of a
    // percent, so 4321 reads as 43.21% and fills the bar to 0.4321; the 600 sits in the bits
    // above.
    monster.value = (600 << 16) | 4321;
    plate->SetLargeMonster();
    plate->SetMonster("Raider", monster);
    const Ref<ui::Label> hp = LabelAt("ObjectInfoUI01/HP/Label");
    EXPECT_EQ(hp->Text(), "43.21%");
    EXPECT_FLOAT_EQ(plate->GetNode()->Child<ui::ProgressBar>("ObjectInfoUI01/HP")->Value(), 0.4321f);
    struct Step {
        // An alpha of 0 means that the row does not check the fade.
        float advance, alpha;
        bool time;
    };
    // The cycle's clock is read before each step adds to it.
    // At 0.2 s the hit points fade in, at 2.8 s out, and at 3.2 s the time left fades in.
    const Step steps[] = {{0.2f, 0, false}, {2.6f, 0.5f, false}, {0.4f, 0.5f, false}, {0, 0.5f, true}};
    // The first call sees the clock at 0, the second at 0.2, the third at 2.8 and the last at 3.2.
    // Each row's expectation therefore belongs to the sum of the advances before it, not to its
    // own.
    for (const Step& step : steps) {
        plate->Advance(step.advance);
        if (step.alpha > 0) EXPECT_NEAR(hp->Alpha(), step.alpha, 0.01f);
        // Any text other than the hit points counts as the time left, whatever its exact wording.
        EXPECT_EQ(hp->Text() != "43.21%", step.time);
    }
}

TEST_F(BuildingName, APlayersBattleBadgeFollowsTheStreak) {
    MapPlayerData base;
    base.space_base_lv = 7;
    plate->SetLargePlayer();
    plate->SetPlayer(base, "Rival", false, false);
    driver.Wait(0.1);
    // No streak has been set on the record yet, so the badge stays hidden.
    EXPECT_FALSE(plate->GetNode()->Child("ObjectInfoUI01/BattleInfo")->IsActive());
    EXPECT_EQ(LabelAt("ObjectInfoUI01/Lv/Label")->Text(), "7");
    EXPECT_EQ(LabelAt("ObjectInfoUI01/Name/Label")->GetColor(), Plate::COLOR_LARGE_NAME_PLAYER_OTHER);

    // A negative streak counts losses. The sign selects the caption and the background, while the
    // number is shown as a plain 2.
    base.win_lose = -2;
    plate->SetPlayer(base, "Rival", false, false);
    driver.Wait(0.1);
    EXPECT_TRUE(plate->GetNode()->Child("ObjectInfoUI01/BattleInfo")->IsActive());
    EXPECT_EQ(LabelAt("ObjectInfoUI01/BattleInfo/Label")->Text(), "2");
    // The outline is a label of its own and has to be given the same text.
    EXPECT_EQ(LabelAt("ObjectInfoUI01/BattleInfo/Labeloutline")->Text(), "2");
    EXPECT_EQ(LabelAt("ObjectInfoUI01/BattleInfo/Labelwin")->Text(), "Losses");
    EXPECT_EQ(SpriteAt("ObjectInfoUI01/BattleInfo/Bg")->SpriteName(), "Lose02_bg");
}

TEST_F(BuildingName, ResourceAndPveLooksKeepTheOldIconForUnknownKinds) {
    plate->SetLittleRes();
    plate->SetRes("Gold", 3, ResourceType::GOLD, true, false, true);
    EXPECT_EQ(SpriteAt("ObjectInfoUI02/Icon")->SpriteName(), "bigmap_Asset_3");
    EXPECT_EQ(SpriteAt("ObjectInfoUI02/CollectingAnim")->SpriteName(), "icon_collection_02");
    // There is no icon for this kind, so the sprite from the gold call above stays.
    plate->SetRes("Odd", 3, ResourceType::TIME, false, false, false);
    EXPECT_EQ(SpriteAt("ObjectInfoUI02/Icon")->SpriteName(), "bigmap_Asset_3");
    // With true the call leaves the icon alone too; with false, below, it finally replaces it.
    plate->SetPVE("Outpost", 6, true);
    EXPECT_EQ(SpriteAt("ObjectInfoUI02/Icon")->SpriteName(), "bigmap_Asset_3");
    plate->SetPVE("Outpost", 6, false);
    EXPECT_EQ(SpriteAt("ObjectInfoUI02/Icon")->SpriteName(), "bigmap_Asset_PVE_00");
}

TEST_F(BuildingName, TheSearchMarkShowsOnceForTheFoundObjectAndGoesAfterFiveSeconds) {
    MapObjectData found;
    found.map_x = 120;
    found.map_y = 340;
    // The target is static and shared by all plates, so it is set before the plate is asked. The
    // map and both coordinates agree with the found object.
    GalaxyUIPlayerHR::SetSearchTargetPoint(ObjectType::RESOURCE_POINT, 1, 120, 340);
    plate->SetLargeRes();
    plate->SetSearchTargetPoint(1, found);
    EXPECT_TRUE(plate->GetNode()->Child("ObjectInfoUI01/TargetPoint")->IsActive());
    // Showing the mark uses the target up, so it will not be shown a second time.
    EXPECT_EQ(GalaxyUIPlayerHR::SearchTargetPoint.objType, 0);
    driver.Wait(5.5);
    EXPECT_FALSE(plate->GetNode()->Child("ObjectInfoUI01/TargetPoint")->IsActive());
}

}  // namespace
