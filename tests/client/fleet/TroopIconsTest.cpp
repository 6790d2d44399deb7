/*
 * Checks what the troop icons draw for each layout, and which army states count as battle. The
 * icons come from a test scene that holds four troop icons, an empty card and a portrait, and each
 * test looks its own up by name. Most checks read the node tree after a setter, since the visible
 * parts are children that are switched on and off. The status helper is tested on its own, without
 * a window.
 */
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "client/fleet/troops/UpdateStatusString.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

using IconTroopType = TroopInfoEnums::IconTroopType;

class TroopIcons : public WindowTest {
protected:
    // The base class sets up first, because the scene is shown through its driver. Two frames then
    // let the scene settle before a test looks anything up.
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/fleet/TroopIcons.xml");
        driver.Frames(2);
    }
    Ref<UITroopInfoIconTroop> Troop(int n) {
        return driver.Expect(fmt::format("Troop{}", n))->GetComponent<UITroopInfoIconTroop>();
    }
};

TEST_F(TroopIcons, EachLayoutShowsItsPartsAndSizeAndAlwaysThePortrait) {
    struct Case {
        IconTroopType type;
        bool bg, lv, count, status, pick;
        Vec2 size;
    };
    const Case cases[] = {
        {IconTroopType::QUEUE, false, false, false, true, false, {76, 76}},
        {IconTroopType::TROOP, true, true, true, true, true, {108, 114}},
        {IconTroopType::HERO, false, true, false, false, true, {108, 114}},
        {IconTroopType::EXP_ADD, true, true, false, false, false, {108, 114}},
    };
    // Each layout has an icon of its own: case i uses Troop(i + 1), so nothing left over from one
    // layout can colour the next.
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const Ref<UITroopInfoIconTroop> icon = Troop(i + 1);
        icon->InitIconTroop();
        icon->SetIconTroopType(c.type);
        const Ref<Node> node = icon->GetNode();
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(node->Child("Bg")->IsActive(), c.bg);
        EXPECT_EQ(node->Child("Lv")->IsActive(), c.lv);
        EXPECT_EQ(node->Child("TroopCount")->IsActive(), c.count);
        EXPECT_EQ(node->Child("Status")->IsActive(), c.status);
        EXPECT_EQ(node->Child("Pick")->IsActive(), c.pick);
        EXPECT_TRUE(node->Child("Hero")->IsActive());
        EXPECT_EQ(node->Child<ui::Widget>(".")->Size(), c.size);
        EXPECT_TRUE(node->Child("Status/StatusRoot/UIIconMarchStatus(Clone)")) << "made once, in the status part";
    }
    // Icon 1 had the queue layout, which moves the status sign off the centre of its part.
    EXPECT_EQ(Troop(1)->GetNode()->Child("Status/StatusRoot")->LocalPosition(), Vec3(25, -25, 0));

    Troop(2)->InitIconTroop();
    EXPECT_EQ(Troop(2)->GetNode()->Find("Status/StatusRoot")->ChildCount(), 1) << "a second build makes no second sign";
}

// The empty card stands in the troop chooser over the map, whose bases' names showed through its glass frame.
TEST_F(TroopIcons, TheEmptyCardHidesWhatLiesBehindIt) {
    const Ref<Node> card = driver.Expect("EmptyCard");
    const Rect box = card->GetComponent<ui::Widget>()->ScreenRect();
    bool hidden = false;
    for (const Ref<ui::Sprite>& sprite : card->FindAllInChildren<ui::Sprite>()) {
        // Cutting the sprite to the card first means that a larger sprite counts just for the part
        // over the card. On a card of 100 by 100 one sprite must then cover at least 9000. Sprites
        // are judged singly, so two halves do not add up to a cover.
        const Rect drawn = sprite->ScreenRect().Intersection(box);
        // Both alphas are needed: a sprite with a solid colour of its own can still be faded by
        // what it hangs under.
        const bool opaque =
            sprite->GetNode()->IsActiveInHierarchy() && sprite->GetColor().a >= 1 && sprite->FinalAlpha() >= 1;
        if (opaque && drawn.width * drawn.height >= 0.9f * box.width * box.height) hidden = true;
    }
    EXPECT_TRUE(hidden) << "no solid part covers the card";
}

TEST_F(TroopIcons, APortraitKeepsItsSpriteForAnUnknownTypeAndShowsAwakeFramesOnlyForQualitiesFourAndFive) {
    const Ref<UITroopInfoIconHero> portrait = driver.Expect("Portrait")->GetComponent<UITroopInfoIconHero>();
    portrait->SetUp();
    const Ref<ui::Sprite> bg = portrait->GetNode()->Child<ui::Sprite>("Bg");
    // A known type comes first so that there is a sprite to keep. The unknown types on either side
    // then empty the name while the picture stays.
    portrait->SetBgSpirte(3);
    EXPECT_EQ(portrait->GetBgName(), "Icon_Bg02");
    for (const int unknown : {0, 6}) {
        portrait->SetBgSpirte(unknown);
        EXPECT_EQ(portrait->GetBgName(), "");
        EXPECT_EQ(bg->SpriteName(), "Icon_Bg02");
    }
    portrait->SetFrameSprite(5);
    EXPECT_EQ(portrait->GetFrameName(), "Battleplayer_frameYellow");

    struct Case {
        bool isShow;
        int quality;
        bool frame, four, five;
    };
    // All cases run on one portrait, so their order tests the clean-up too: going from quality 4
    // to 5 must switch the first frame off again. In the last case the parent stays on while both
    // frames inside it are off.
    const Case cases[] = {{true, 4, true, true, false},
                          {true, 5, true, false, true},
                          {true, 3, false, false, false},
                          {false, 5, true, false, false}};
    const Ref<Node> awake = portrait->GetNode()->Child("AwakeFrame");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        portrait->DetectAwakeFrame(c.isShow, c.quality);
        EXPECT_EQ(awake->IsActive(), c.frame);
        EXPECT_EQ(awake->Child("FrameQuality4")->IsActive(), c.four);
        EXPECT_EQ(awake->Child("FrameQuality5")->IsActive(), c.five);
    }
}

TEST(TroopStatus, OnlyTheFightingQueuesKeepATroopInBattle) {
    for (const int kept : {10, 11, 23, 26, 29}) EXPECT_TRUE(UpdateStatusString::IsArmySequenceKeepBattle(kept)) << kept;
    // 12, 24 and 28 lie between the kept values, so a plain range check from 10 to 29 would fail
    // here.
    for (const int other : {0, 12, 24, 28}) EXPECT_FALSE(UpdateStatusString::IsArmySequenceKeepBattle(other)) << other;
    EXPECT_EQ(UpdateStatusString::GetArmySequenceStatusString(1, 0, nullptr, false), "");
}

}  // namespace
