/*
 * Checks two separate parts of the map: the memory of recent attacks, and the coloured lines. Each
 * fixture puts one component on a new node under a bare driver, without starting the game. The
 * attack tests add events and let frame time run them out. The line tests call SetPosition, some
 * of them twice on the same line, and read the resulting nodes and mesh vertices, so values to be
 * compared must be saved before the next call.
 */
#include <gtest/gtest.h>

#include <array>

#include "client/galaxy/battle/GalaxyBattleEventManager.h"
#include "client/galaxy/marches/CustomLine.h"
#include "driver/Driver.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Node.h"

namespace {

class BattleEvents : public testing::Test {
protected:
    void SetUp() override { events = Node::Create("Events")->AddComponent<GalaxyBattleEventManager>(); }

    Driver driver{Driver::Bare()};
    Ref<GalaxyBattleEventManager> events;
};

TEST_F(BattleEvents, AnAttackIsRememberedForThreeSecondsOfFrameTime) {
    events->AddBattleEvent(1, 20, 30, 77, 2);
    driver.Wait(1.5);
    // The first event runs out at 3 seconds and this one at 4.5. The checks fall at 2.9, 3.1 and
    // 4.6 seconds, just before or after those moments.
    events->AddBattleEvent(1, 20, 30, 88, 1);
    driver.Wait(1.4);
    // The three queries look at different parts of an event: the cell, all five values, or the
    // player with the troop.
    EXPECT_TRUE(events->HasBeAttack(1, 20, 30));
    EXPECT_TRUE(events->HasBattleEvent(1, 20, 30, 77, 2));
    EXPECT_TRUE(events->HasAttacking(77, 2));

    // The first has gone; the younger one still names the cell.
    driver.Wait(0.2);
    EXPECT_FALSE(events->HasAttacking(77, 2));
    EXPECT_TRUE(events->HasBeAttack(1, 20, 30));
    EXPECT_EQ(events->Events().size(), 1u);
    driver.Wait(1.5);
    EXPECT_FALSE(events->HasBeAttack(1, 20, 30));
    EXPECT_TRUE(events->Events().empty());
}

TEST_F(BattleEvents, EveryValueOfAnEventMustMatch) {
    // The values probe the types: a negative coordinate, a player id too large for 32 bits and the
    // highest 16-bit troop.
    events->AddBattleEvent(2, -5, 7, 1'000'000'000'000, 65535);
    struct Case {
        int16_t map, x, y;
        int64_t player;
        uint16_t troop;
        bool matches;
    };
    // Each row after the first changes a single value, so a comparison that left that value out
    // would match by mistake.
    for (const Case& c : std::array<Case, 6>{{
             {2, -5, 7, 1'000'000'000'000, 65535, true},
             {1, -5, 7, 1'000'000'000'000, 65535, false},
             {2, 5, 7, 1'000'000'000'000, 65535, false},
             {2, -5, 8, 1'000'000'000'000, 65535, false},
             {2, -5, 7, 1'000'000'000'001, 65535, false},
             {2, -5, 7, 1'000'000'000'000, 1, false},
         }}) {
        EXPECT_EQ(events->HasBattleEvent(c.map, c.x, c.y, c.player, c.troop), c.matches) << c.map << c.x << c.y;
    }
    // The troop is unsigned: 65535 is not -1.
    EXPECT_TRUE(events->HasAttacking(1'000'000'000'000, static_cast<uint16_t>(-1)));
    // Coordinates keep their sign: 7 and -7 are different cells.
    EXPECT_FALSE(events->HasBeAttack(2, -5, -7));
}

class CustomLines : public testing::Test {
protected:
    void SetUp() override { line = Node::Create("Line")->AddComponent<CustomLine>(); }

    static Vec3 MeshScale(const Ref<Node>& lineObj) { return lineObj->ChildAt(0)->ChildAt(0)->WorldScale(); }
    static std::vector<engine::Pixel> Colours(const Ref<Node>& node) {
        std::vector<engine::Pixel> colours;
        // The colours come in the mesh's vertex order, which the half-line test relies on when it
        // compares them by index.
        for (const engine::Vertex& vertex : node->FindInChildren<engine::MeshView>(true)->SharedMesh()->Vertices())
            colours.push_back(vertex.color);
        return colours;
    }

    Driver driver{Driver::Bare()};
    Ref<CustomLine> line;
};

TEST_F(CustomLines, AFullLineSpansItsEndsWithItsTextureRepeatedByItsLength) {
    const std::array<Color, 1> red{Color{1, 0, 0, 0.5f}};
    // 466 is the length of one unscaled piece, so this line has a scale of 1 and its centre at
    // 233.
    line->SetPosition({0, 0, 0}, {0, 0, 466}, red, false);
    const Ref<Node> main = line->LineObject();
    // The node is named after the x and z of its two ends.
    EXPECT_EQ(line->GetNode()->Name(), "(0,0) - (0,466)");
    EXPECT_NEAR(main->LocalScale().y, 1, 1e-5);
    EXPECT_TRUE(Vec3::Near(main->LocalPosition(), {0, 0, 233}));
    EXPECT_TRUE(Vec3::Near(line->StartPointObject()->LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Vec3::Near(line->EndPointObject()->LocalPosition(), {0, 0, 466}));
    EXPECT_FALSE(line->SubLineObject()->IsActive());
    // The line runs along the ground from one end to the other.
    const Vec3 along = main->Rotation() * Vec3::Up();
    // The mesh is long along its own up axis. Either direction along z will do, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(along.Normalized().z), 1, 1e-4);

    // One colour paints every vertex; the dots are opaque.
    for (const engine::Pixel& colour : Colours(main)) EXPECT_EQ(colour, engine::Pixel::From(red[0]));
    for (const engine::Pixel& colour : Colours(line->EndPointObject()))
        EXPECT_EQ(colour, engine::Pixel::From(Color{1, 0, 0, 1}));

    // Twice as long: the texture repeats twice as often.
    const auto maxV = [&] {
        float v = 0;
        for (const engine::Vertex& vertex : main->FindInChildren<engine::MeshView>(true)->SharedMesh()->Vertices())
            v = std::max(v, vertex.uv.y);
        return v;
    };
    // Saved first, because the next call changes the line that maxV reads.
    const float once = maxV();
    line->SetPosition({0, 0, 0}, {932, 0, 0}, red, false);
    EXPECT_NEAR(maxV(), once * 2, 1e-4);
    EXPECT_NEAR(main->LocalScale().y, 2, 1e-5);
    // A second call reuses the existing piece instead of adding another.
    EXPECT_EQ(line->LineObject(), main) << "made once";
}

TEST_F(CustomLines, AHalfLineShowsTwoPiecesAtItsEndsTheSecondWithTheComplementaryAlpha) {
    const std::array<Color, 4> colours{Color{0, 1, 0, 0.2f}, Color{0, 1, 0, 0.4f}, Color{0, 1, 0, 0.6f},
                                       Color{0, 1, 0, 0.8f}};
    // The pieces keep their length of 466, so their centres lie 233 in from the ends, at 233 and
    // 1000 - 233 = 767. They cover 0 to 466 and 534 to 1000, with a gap between them.
    line->SetPosition({0, 0, 0}, {1000, 0, 0}, colours, true);
    EXPECT_TRUE(line->SubLineObject()->IsActive());
    EXPECT_TRUE(Vec3::Near(line->LineObject()->LocalPosition(), {233, 0, 0}, 1e-3f));
    EXPECT_TRUE(Vec3::Near(line->SubLineObject()->LocalPosition(), {767, 0, 0}, 1e-3f));
    EXPECT_NEAR(line->LineObject()->LocalScale().y, 1, 1e-5);
    const std::vector<engine::Pixel> main = Colours(line->LineObject());
    const std::vector<engine::Pixel> second = Colours(line->SubLineObject());
    ASSERT_EQ(main.size(), 4u);
    for (size_t i = 0; i < main.size(); ++i) {
        EXPECT_EQ(main[i], engine::Pixel::From(colours.at(i)));
        // An alpha of 0.2 on the first piece becomes 0.8 at the same vertex of the second.
        EXPECT_EQ(second[i], engine::Pixel::From(colours.at(i).WithAlpha(1 - colours.at(i).a)));
    }

    // Shorter than a piece: the pieces reach beyond the ends.
    line->SetPosition({0, 0, 0}, {100, 0, 0}, colours, true);
    // The pieces are not shortened: the first covers 0 to 466, and the second is centred on 100 -
    // 233 = -133 and covers -366 to 100.
    EXPECT_NEAR(line->LineObject()->LocalPosition().x, 233, 1e-3);
    EXPECT_NEAR(line->SubLineObject()->LocalPosition().x, -133, 1e-3);
}

}  // namespace
