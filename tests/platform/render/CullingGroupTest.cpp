/*
 * Drives a CullingGroup by hand through Update and checks the changes it reports, which come in
 * the order of the spheres. Each Update compares with what the one before found, so the steps
 * build on each other and must keep their order.
 */
#include "platform/render/CullingGroup.h"

#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace engine {
namespace {

using Change = CullingGroup::StateChange;

struct Heard {
    std::vector<Change> changes;
    void Note(Change change) { changes.push_back(change); }
};

TEST(CullingGroup, TellsOnlyWhatChangedAndAnswersForWatchedSpheres) {
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->farClip = 100000;
    std::vector<BoundingSphere> spheres{{{0, 0, 50}, 5}, {{0, 0, -50}, 5}, {{0, 0, 3000}, 5}, {{0, 0, 20}, 5}};
    CullingGroup group;
    Heard heard;
    group.onStateChanged = Action<Change>::Ownerless([&heard](Change change) { heard.Note(change); });
    group.SetBoundingSpheres(spheres);
    // The fourth sphere stays unwatched, which is why IsVisible(3) throws.
    group.SetBoundingSphereCount(3);
    // Two distances make three bands: 0 up to 100, 1 up to 1000 and 2 beyond, where the sphere at
    // 3000 lies.
    group.SetBoundingDistances({100, 1000});
    group.Update();
    EXPECT_THAT(heard.changes.size(), 0u) << "nothing is measured without a camera";

    group.SetTargetCamera(camera);
    group.Update();
    // Out of view at band 0 is where every sphere starts, so the one behind the camera says nothing.
    ASSERT_EQ(heard.changes.size(), 2u);
    EXPECT_TRUE(heard.changes[0].HasBecomeVisible());
    EXPECT_EQ(heard.changes[0].index, 0);
    EXPECT_EQ(heard.changes[1].index, 2);
    EXPECT_EQ(heard.changes[1].currentDistance, 2);
    EXPECT_TRUE(group.IsVisible(2));
    EXPECT_THROW(group.IsVisible(3), std::out_of_range);

    heard.changes.clear();
    group.Update();
    EXPECT_TRUE(heard.changes.empty());

    // The group reads this vector in place, so a moved sphere needs no new SetBoundingSpheres. At
    // 500, sphere 0 passes from band 0 to band 1, still in view.
    spheres[0].position = {0, 0, 500};
    spheres[2].position = {0, 0, -3000};
    group.Update();
    ASSERT_EQ(heard.changes.size(), 2u);
    EXPECT_EQ(heard.changes[0].previousDistance, 0);
    EXPECT_EQ(heard.changes[0].currentDistance, 1);
    EXPECT_TRUE(heard.changes[0].isVisible && heard.changes[0].wasVisible);
    EXPECT_TRUE(heard.changes[1].HasBecomeInvisible());
    EXPECT_EQ(group.GetDistance(0), 1);
}

}  // namespace
}  // namespace engine
