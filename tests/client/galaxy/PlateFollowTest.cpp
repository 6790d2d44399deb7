#include <gtest/gtest.h>

#include "client/core_bridge/PlayerData.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace {

class PlateFollow : public GalaxyScene {
protected:
    void SetUp() override {
        GalaxyScene::SetUp();
        ZoomTo(1);
        for (const auto& [key, plate] : galaxy->GetMapObjCreater()->GetMapUIObjectInfoDict()) {
            if (plate && plate->MapPlayer() && plate->MapPlayer()->player_id == PlayerData::id()) ownPlate = plate;
        }
        ASSERT_TRUE(ownPlate);
        root = ownPlate->GetComponent<ui::Widget>();
        driver.WaitFor("the own base's plate", [this] { return Shown(); });
    }

    bool Shown() const { return root->Alpha() == 1; }

    /// Moves the camera's rig sideways until the own base stands at that share of the screen's width.
    void BringBaseTo(float share) {
        const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera();
        const Vec3 base = ownPlate->m_GalaxyUnitBeh->GetNode()->Position();
        const auto seenAt = [&] { return camera->WorldToViewport(base).x; };
        const auto shift = [&](float x) {
            galaxy->galaxyCamera->SetPosition(galaxy->galaxyCamera->Position() + Vec3{x, 0, 0});
        };
        for (int step = 0; step < 3; ++step) {
            const float before = seenAt();
            shift(1);
            const float perUnit = seenAt() - before;
            if (perUnit != 0) shift((share - seenAt()) / perUnit);
        }
        driver.Frames(2);
        ASSERT_NEAR(seenAt(), share, 0.01f);
    }

    Ref<GalaxyUIObjectInfo> ownPlate;
    Ref<ui::Widget> root;
};

// A plate whose part has moved past the screen's edge goes at once, as does one that the camera carries over the edge,
// and each comes back, fading in, where it fits again.
TEST_F(PlateFollow, APlateWhosePartOrItselfMovesPastTheEdgeGoesAndComesBackWhenItFits) {
    const Ref<Node> name = ownPlate->Child("Info/Name");
    const Vec3 place = name->LocalPosition();
    name->SetLocalPosition(place + Vec3{3000, 0, 0});
    driver.Frames(1);
    EXPECT_EQ(root->Alpha(), 0) << "a name moved out past the screen's edge";
    name->SetLocalPosition(place);
    driver.WaitFor("the plate back", [this] { return Shown(); });

    BringBaseTo(0.0f);
    EXPECT_EQ(root->Alpha(), 0) << "a plate half over the left edge";
    BringBaseTo(0.5f);
    driver.WaitFor("the plate back in the middle", [this] { return Shown(); });
    BringBaseTo(1.0f);
    EXPECT_EQ(root->Alpha(), 0) << "a plate half over the right edge";
}

}  // namespace
