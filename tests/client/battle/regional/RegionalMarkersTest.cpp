/*
 * Drives the markers shown around ships and reads the result back from vertex colours, line
 * points, tween factors and node directions. Tests that need a prefab load it through the fixture,
 * which runs the script's SetUp before a side or target is given; the others build a small
 * template or bare nodes. Expected side colours come mostly from the ColorData on the marker
 * itself, so new prefab colours do not break those tests. Movement is picked up by a step, so a
 * test that moves a node steps before it reads. A node made outside the fixture's helper has to be
 * added to its list by hand, or teardown will not destroy it.
 */
#include <gtest/gtest.h>

#include "client/battle/VertexColor.h"
#include "client/battle/regional/hud/ShipMarkers.h"
#include "client/battle/regional/util/ColorData.h"
#include "client/ui/widgets/Parts.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Vertex.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/Templates.h"
#include "platform/ui/tweeners/Tweeners.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

class RegionalMarkers : public CoreTest {
protected:
    // The template at the path must carry a Marker, because SetUp is called on it at once. The
    // clone goes into the list first, so teardown covers it whatever happens afterwards.
    template <class Marker>
    Ref<Marker> Make(std::string_view path) {
        const Ref<Node> marker = LoadPart(path)->Clone();
        m_Made.push_back(marker);
        const Ref<Marker> script = marker->FindInChildren<Marker>(true);
        script->SetUp();
        return script;
    }
    void TearDown() override {
        for (const Ref<Node>& node : m_Made)
            if (node) node->DestroyNow();
    }

    std::vector<Ref<Node>> m_Made;
};

// Reads only the first vertex, which stands for the whole mesh as long as the marker tints its
// vertices alike.
Color MeshColor(const Ref<Node>& marker) {
    const Ref<engine::MeshView> mesh = marker->FindInChildren<engine::MeshView>(true);
    const engine::Pixel pixel = mesh->OwnMesh().Vertices().front().color;
    return pixel.ToColor();
}

// Allows each channel, alpha included, to be off by one step of 1/255. A channel of 0.5 rounded to
// 128/255, about 0.502, still passes.
bool Near(const Color& a, const Color& b) {
    constexpr float kByte = 1.f / 255;
    return std::abs(a.r - b.r) <= kByte && std::abs(a.g - b.g) <= kByte && std::abs(a.b - b.b) <= kByte &&
           std::abs(a.a - b.a) <= kByte;
}

// The ring under a ship takes its side's colour, alpha included; a side outside the three leaves the ring as it was.
TEST_F(RegionalMarkers, ARingTakesTheColourOfItsSideAndAnUnknownSideLeavesIt) {
    const Ref<LockOn> ring = Make<LockOn>("RegionalWar/Prefabs/lock_on");
    const Ref<ColorData> colors = ring->GetNode()->FindInChildren<ColorData>(true);
    ASSERT_TRUE(colors);
    // Ally has to stay last in this list, because the check after the unknown side expects the
    // ring to hold allyColor still.
    for (const FriendType side : {FriendType::Self, FriendType::Enemy, FriendType::Ally}) {
        ring->SetFriendType(side);
        EXPECT_TRUE(Near(MeshColor(ring->GetNode()), colors->ColorOf(side))) << static_cast<int>(side);
    }
    // If these two colours were the same, the loop could not tell a ring that follows its side
    // from one that ignores it.
    EXPECT_FALSE(Near(colors->selfColor, colors->enemyColor));
    ring->SetFriendType(static_cast<FriendType>(7));
    EXPECT_TRUE(Near(MeshColor(ring->GetNode()), colors->allyColor)) << "the last side's colour stays";
}

// A line keeps its own alpha at both ends and takes the side's red, green and blue, or white for no side.
TEST_F(RegionalMarkers, ALineTakesTheRgbOfItsSideAndKeepsItsAlphas) {
    const Ref<LocationIcon> icon = Make<LocationIcon>("RegionalWar/Prefabs/fx_ship_location_icon_02");
    const Ref<engine::Line> stem = icon->GetNode()->FindInChildren<engine::Line>(true);
    const Ref<ColorData> colors = stem->GetComponent<ColorData>();
    ASSERT_TRUE(colors);
    // The two ends get different alphas, so a line that copied one alpha to both ends, or took the
    // side's alpha, would fail.
    stem->startColor = {0.5f, 0.5f, 0.5f, 0.25f};
    stem->endColor = {0.5f, 0.5f, 0.5f, 0.75f};
    icon->SetFriendType(FriendType::Enemy);
    const Color enemy = colors->enemyColor;
    EXPECT_TRUE(Near(stem->startColor, {enemy.r, enemy.g, enemy.b, 0.25f}));
    EXPECT_TRUE(Near(stem->endColor, {enemy.r, enemy.g, enemy.b, 0.75f}));
    // Unlike the ring, which keeps its last colour, a line turns white for an unknown side. Its
    // alphas have by now come through two changes.
    icon->SetFriendType(static_cast<FriendType>(-1));
    EXPECT_TRUE(Near(stem->startColor, {1, 1, 1, 0.25f}));
    EXPECT_TRUE(Near(stem->endColor, {1, 1, 1, 0.75f}));

    icon->SetHeight(260);
    ASSERT_EQ(stem->points.size(), 2u);
    EXPECT_EQ(stem->points[1], (Vec3{0, 260, 0})) << "the line reaches up to the ship";
}

// The lock line joins two units 100 below each, follows them, keeps the last place of an end that is gone, and
// stretches its texture with its length: 2500 units at a material scale of (2, 1) give (5, 1).
TEST_F(RegionalMarkers, TheLockLineFollowsItsEndsAndStretchesItsTexture) {
    const Ref<LockOnLine> lock = Make<LockOnLine>("RegionalWar/Prefabs/lock_on_line");
    const Ref<engine::Line> line = lock->GetNode()->FindInChildren<engine::Line>(true);
    // The scale is set on a copy, so the material that Lit() hands out keeps its own.
    const Ref<engine::Material> shared = engine::Material::Lit()->Copy();
    shared->SetTextureScale("_MainTex", {2, 1});
    line->SetMaterial(shared);
    const Ref<Node> ship = Node::Create("Ship"), target = Node::Create("Target");
    m_Made.insert(m_Made.end(), {ship, target});
    target->SetPosition({0, 0, 2500});

    EXPECT_FALSE(lock->IsPlaying());
    // Both ends are placed within this call; no step is needed before the points are read.
    lock->SetLockTarget(ship, target);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[0], (Vec3{0, -100, 0}));
    EXPECT_EQ(line->points[1], (Vec3{0, -100, 2500}));
    ASSERT_EQ(lock->LineMaterials().size(), 1u);
    // The x scale is the material's own times length / 1000: 2 * 2500 / 1000 = 5. The y scale does
    // not depend on the length.
    EXPECT_EQ(lock->LineMaterials()[0]->TextureScale("_MainTex"), (Vec2{5, 1}));
    EXPECT_EQ(shared->TextureScale("_MainTex"), (Vec2{2, 1})) << "the shared material is left as it is";

    target->SetPosition({0, 0, 1000});
    Step();
    EXPECT_EQ(line->points[1], (Vec3{0, -100, 1000}));
    // Worked out again from the shared material's 2, not from the earlier 5: 2 * 1000 / 1000 = 2.
    EXPECT_EQ(lock->LineMaterials()[0]->TextureScale("_MainTex"), (Vec2{2, 1}));
    target->DestroyNow();
    // The ship moves only after the target is gone, which shows that losing one end does not stop
    // the other from following.
    ship->SetPosition({500, 0, 0});
    Step();
    EXPECT_EQ(line->points[0], (Vec3{500, -100, 0}));
    EXPECT_EQ(line->points[1], (Vec3{0, -100, 1000})) << "the target's end stays where it was last";
}

// The marker's animation starts again from its beginning each time it is shown.
TEST_F(RegionalMarkers, AShownMarkerPlaysItsTweensFromTheStart) {
    const Ref<Node> marker = engine::Templates::Build({"Marker.xml", R"(<Node with="LockOn">
        <Node name="Pulse"><With type="TweenScale" from="0.5 0.5 0.5" to="1 1 1" duration="1"/></Node>
        </Node>)"})
                                 ->Clone();
    m_Made.push_back(marker);
    marker->GetComponent<LockOn>()->SetUp();
    const Ref<ui::TweenScale> pulse = marker->FindInChildren<ui::TweenScale>(true);
    ASSERT_TRUE(pulse);
    // Running the tween to its end first makes the restart visible, as the factor must fall from 1
    // back to 0.
    pulse->Finish();
    EXPECT_FLOAT_EQ(pulse->Factor(), 1);
    // The switch from inactive to active is what restarts the tween. No step runs before the
    // reading, so the factor is still exactly 0.
    marker->SetActive(false);
    marker->SetActive(true);
    EXPECT_FLOAT_EQ(pulse->Factor(), 0);
    EXPECT_TRUE(pulse->IsEnabled());
}

// The rings of a ship's weapon reach are side-coloured markers: a vertex-coloured part takes its side's colour.
TEST_F(RegionalMarkers, AWeaponRangeRingIsASideColouredMarker) {
    EXPECT_TRUE(Make<WeaponRange>("RegionalWar/Prefabs/weapon_range")) << "the template carries one";
    const Ref<Node> marker = engine::Templates::Build({"Range.xml", R"(<Node with="WeaponRange">
        <Mesh name="Band" pattern="ring" with="VertexColor ColorData" selfColor="FFB040C0" enemyColor="FF5A4EC0"/>
        </Node>)"})
                                 ->Clone();
    m_Made.push_back(marker);
    const Ref<WeaponRange> range = marker->GetComponent<WeaponRange>();
    // This marker does not come from Make, so SetUp has to be called here before a side is set.
    range->SetUp();
    range->SetFriendType(FriendType::Enemy);
    // The literal repeats enemyColor from the template above; change both together.
    EXPECT_TRUE(Near(MeshColor(marker), *Color::Parse("FF5A4EC0")));
}

// A node that faces the camera turns towards the one it is given, or else the main camera, and follows it.
TEST_F(RegionalMarkers, ALookAtControlTurnsTowardsItsCamera) {
    const Ref<Node> eye = Node::Create("Eye");
    eye->AddComponent<engine::Camera>();
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 0, 10});
    // The mark stays at the origin, so its expected forward is simply the unit vector to the
    // camera: an eye at (10, 0, 0) gives (1, 0, 0).
    const Ref<Node> mark = Node::Create("Mark");
    m_Made.insert(m_Made.end(), {eye, mark});
    mark->AddComponent<LookAtCtrl>();
    Step(2);
    EXPECT_NEAR(Vec3::Distance(mark->Forward(), Vec3{0, 0, 1}), 0, 1e-4) << "the main camera";
    eye->SetPosition({10, 0, 0});
    Step(2);
    EXPECT_NEAR(Vec3::Distance(mark->Forward(), Vec3{1, 0, 0}), 0, 1e-4) << "it follows the camera";

    const Ref<Node> other = Node::Create("Other");
    m_Made.push_back(other);
    other->SetPosition({0, 10, 0});
    // The tagged main camera still stands at (10, 0, 0), so a turn to (0, 1, 0) proves that the
    // assigned camera takes precedence.
    mark->GetComponent<LookAtCtrl>()->m_Camera = other->AddComponent<engine::Camera>();
    Step(2);
    EXPECT_NEAR(Vec3::Distance(mark->Forward(), Vec3{0, 1, 0}), 0, 1e-4) << "the camera it is given";
}

}  // namespace
