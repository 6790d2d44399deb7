#include <gmock/gmock.h>

#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroStage.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/galaxy/marches/FreeGoInfo.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"

namespace {

constexpr int kFieldX = 2635;
constexpr int kFieldY = 3015;

Shared<FreeGoInfo> GatheringOrder() {
    Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    order->m_TargetObjectType = ObjectType::RESOURCE_POINT;
    order->m_FreeGoState = FreeGoState::GO_MINING;
    order->m_TargetMapInfo = UserMapInfo(1, kFieldX, kFieldY);
    return order;
}

class FormationWindow : public testing::Test {
protected:
    void Open(Shared<FreeGoInfo> order, int stock) {
        FormatInfoMgr::Instance().g_SelectMiningLord = stock;
        FlowMgr::instance->ShowFormatInfoScene(std::move(order));
        driver.Play("until FormatPage/ShipList\nwait 0.5");
    }
    Ref<UIFormatInfoShipList> Ships() const { return UIFormatInfoShipList::Instance; }

    Driver driver;
};

TEST_F(FormationWindow, OpensForAGatheringOrderWithCaptainsAndJustEnoughShips) {
    driver.Play("until HeliumPlant\nwait 3");
    Open(GatheringOrder(), 1000);
    driver.Play("wait 1\nshot formation-open");
    ASSERT_TRUE(Ships());
    EXPECT_GT(Ships()->NormalSelectShipCount(), 0);
}

}  // namespace
