/*
 * Fills a gallery page with item, ship, hero, guild, skill, army and march icons and checks that
 * they show real pictures, describe themselves when touched and show nothing for an unknown id.
 * SetUp prepares two items that the tests share; a test then reaches parts of the page through
 * Part and acts on the screen through the driver. The driver plays scripts of one step a line, so
 * the order of the lines in those strings matters.
 */
#include "client/captains/IconHeroCreator.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/guild/emblem/IconGuildCreater.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "client/ui/widgets/icons/IconNameNumItem.h"
#include "client/ui/widgets/icons/IconShipCreater.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "client/ui/widgets/icons/UIIconArmy.h"
#include "client/ui/widgets/icons/UIIconMarchStatus.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "client/ui/widgets/icons/UI_ItemData.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "client/ui/widgets/icons/UI_SV_Item_Store.h"
#include "client/widgets/WidgetTest.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ResourceType.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Picture.h"

namespace {

constexpr int kExperienceBook = 7202;
constexpr int kMedal = 7405;

class Icons : public WidgetTest {
protected:
    // The page has to be open before the first Part, which looks its node up under that page. Both
    // items are filled here, so a test that changes one starts from an item that already shows
    // something.
    void SetUp() override {
        WidgetTest::SetUp();
        Open("Icons");
        old = Part<UI_ItemIcon_Old>("Items/Old");
        old->SetUp(HintWindowDirection::VERTICAL);
        old->SetItemData(SysPluginData::GetItemData(kExperienceBook), 12);
        hinted = Part<UIHintItemIcon>("Items/Hinted");
        hinted->SetUpItemIconLarge();
        hinted->SetItemID(kMedal, 1200);
    }

    // Place(4) gives the node "Units/Place4"; the guild badges 0 to 3 go to places 4 to 7.
    Ref<Node> Place(int number) const { return Part(engine::Concat("Units/Place", number)); }

    Ref<UI_ItemIcon_Old> old;
    Ref<UIHintItemIcon> hinted;
};

TEST_F(Icons, EveryKindShowsARealPicture) {
    const Ref<UI_SV_Item_Store> store = Part<UI_SV_Item_Store>("Items/Store");
    store->Setup();
    store->SetData(kExperienceBook, UI_SV_Item_Store::STORE_TYPE_RESOURCE);
    const Ref<UI_ItemData> row = Part<UI_ItemData>("Items/Row");
    row->SetUp();
    row->SetItemData(*SysPluginData::GetItemData(kMedal));
    row->SetItemCount(12345);
    const Ref<IconNameNumItem> line = Part<IconNameNumItem>("Line");
    line->InitObjects();
    line->InitWithResourceData(ResourceType::CREDIT, 5);
    line->RePositionTable();

    // An id of -1 yields null instead of an icon; the next line puts a real ship in the same
    // place.
    EXPECT_FALSE(IconShipCreater::Create(-1, Place(1)));
    IconShipCreater::Create(1001, Place(1));
    IconHeroCreator::Create(1, Place(2));
    IconHeroCreator::Create(10, Place(3))->GetComponent<UITroopInfoIconHero>()->DetectAwakeFrame(true, 5);
    // The products are 0, 0x01010105, 0x0202020A and 0x0303030F, so the four badges differ from
    // one another in all four bytes.
    for (int badge = 0; badge < 4; ++badge) IconGuildCreater::Create(badge * 0x01010105, Place(4 + badge));
    for (const char* name : {"Signs/Skill", "Signs/Locked"}) {
        Part<UIIconSkill>(name)->SetUp();
        Part<UIIconSkill>(name)->SetSkillIcon("skill_1021");
        Part<UIIconSkill>(name)->SetSkillLv(3);
    }
    Part<UIIconSkill>("Signs/Skill")->ShowIconHeroGrayScale(false);
    Part<UIIconArmy>("Signs/Army")->SetUp();
    Part<UIIconArmy>("Signs/Army")->SetArmyIcon(1);
    Part<UIIconMarchStatus>("Signs/March")->SetUp();
    Part<UIIconMarchStatus>("Signs/March")->Show(FreeGoState::IN_MINING);

    const Ref<engine::Camera> stage = Node::FindInWorld("Stage")->GetComponent<engine::Camera>();
    // The figure has a camera of its own, which draws into this texture; the picture on the page
    // then shows that same texture.
    stage->target = engine::CreateAsset<engine::RenderTexture>(320, 400);
    Part<ui::Picture>("Figure/Picture")->SetTexture(stage->target);
    const Ref<UI_SpineRender> figure = Part<UI_SpineRender>("Figure");
    figure->SetHeroSpine(*SysPluginData::GetCaptainTypeData(7), stage->Child("Floor"));
    figure->PlaySpineTimeLine(SpineTimeLineState::Start, true);
    Shot("widgets-icons");

    // Pixel (160, 200) is the middle of the 320 by 400 target, where the figure has to cover the
    // background. Shot waits half a second first, which gives the camera time to draw.
    EXPECT_GT(stage->target->Read().At(160, 200).ToColor().a, 0.5f);
    const Ref<engine::Texture> standIn = engine::LoadBuiltIn<engine::Texture>(LoadIcon::kLostTexture);
    // The path "." is the page itself, so the loop takes in the pictures of all the icons made
    // above. No texture and the lost texture both fail, and Describe names the picture at fault.
    for (const Ref<ui::Picture>& picture : Part(".")->FindAllInChildren<ui::Picture>()) {
        EXPECT_TRUE(picture->GetTexture() && picture->GetTexture() != standIn) << picture->Describe();
    }
}

TEST_F(Icons, PressingOrTappingAnItemDescribesIt) {
    driver.Play("press Old 0.3\n expect ItemDesc \"*Captain XP\"\n wait 0.3\n shot widgets-item-press");
    driver.Play(
        "tap ItemHintBtn\n absent ItemDesc\n expect \"Legendary Service Medal\"\n wait 0.4\n shot widgets-item-hint");
}

TEST_F(Icons, AnIdThatIsNoItemDoesNotShowTheItemBefore) {
    // The id replaces the medal that SetUp gave this item, so a picture left over from the medal
    // would be caught.
    hinted->SetItemID(999'999, 5);
    driver.Absent("Hinted");
}

TEST_F(Icons, TheRewardListShowsItsItems) {
    // Hides the parent of the page, and the gallery with it, so that the reward list stands alone
    // in the shot.
    Part("..")->SetActive(false);
    // The ids and the counts are parallel lists: the third id, CREDIT, goes with 250, which the
    // next check looks for as "x250".
    Host().ui_GetReward->ShowPage({kExperienceBook, kMedal, ResourceType::CREDIT}, {3, 1, 250}, "Rewards", false, "",
                                  0);
    driver.Expect("x250");
    Shot("widgets-rewards");
}

}  // namespace
