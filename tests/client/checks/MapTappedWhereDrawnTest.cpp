#include <gmock/gmock.h>

#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The campaign's outpost is a planet that stands high over its cell: a tap sphere left at its ground point lies under
// the planet, and a tap on the planet's middle misses it.
TEST(MapTappedWhereDrawn, AMapObjectWhoseTapSphereIsNotWhereItIsDrawnFails) {
    Driver driver;
    driver.Play(R"(until HeliumPlant
                   tap Bottom/Galaxy/Btn
                   until Galaxy_Camera
                   wait 3
                   tap "QuickTools > PVE > Btn"
                   tap "Sector 1-1 ~ Go"
                   wait 3)");
    driver.ExpectMapTappedWhereDrawn();

    const Ref<GalaxyUnitBeh> outpost = driver.Expect("Cell 262,312")->GetComponent<GalaxyUnitBeh>();
    ASSERT_TRUE(outpost);
    outpost->GetClickCollider()->SetSphereCollider(GalaxyUnitBeh::DEFAULT_COLLIDER_RADIUS);
    EXPECT_THAT([&] { driver.ExpectMapTappedWhereDrawn(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("misses it: " + outpost->GetNode()->Path())));
}

}  // namespace
