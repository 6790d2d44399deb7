#include <gtest/gtest.h>

#include "client/galaxy/GalaxySceneFixture.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"

namespace {

// A zoom of the map that ends under a page (a glide to a tapped point that the Captains window opened over) closes
// the map's menu, and with it only that menu's hint: the power's ⓘ of the Captains window showed nothing when the
// zoom ended just after its tap, since the shared hint window went with the menu that was not even open.
TEST_F(GalaxyScene, AZoomEndingUnderAPageLeavesThePagesHint) {
    driver.Play("tap Grid/Captain/Btn\n until MainDetails/Intro/Name/NameLabel\n wait 1");
    driver.Play("tap-answered PowerQandABtn\n wait 1\n expect \"Hint > Items\" \"*Base power : *\"");
    ZoomTo(2);
    driver.Play("expect \"Hint > Items\" \"*Base power : *\"");
}

// The hint of the open menu (an item's, as the menu shows it) goes with the menu as a zoom ends.
TEST_F(GalaxyScene, AZoomEndingClosesTheOpenMenusHintWithIt) {
    driver.Play("tap \"Cell 263,301 > GalaxyCollider\"\n wait 1");
    ASSERT_TRUE(MainUIMgr::instance->Galaxy_GetSpacePopUpState());
    const Ref<HintWindow> hint = PopWindowManager::instance->hintWindow;
    hint->PopUp(Vec3{}, {}, ui::Pivot::Left, false);
    driver.Wait(0.5);
    ASSERT_TRUE(hint->GetNode()->IsActiveInHierarchy());
    ZoomTo(2);
    EXPECT_FALSE(MainUIMgr::instance->Galaxy_GetSpacePopUpState());
    EXPECT_FALSE(hint->GetNode()->IsActive());
}

}  // namespace
