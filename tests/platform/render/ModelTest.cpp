/*
 * Writes small models as text, turns them into meshes and checks the geometry, colours, bounds and
 * error messages that come out. Build is the way in for the written models: its text becomes a
 * ModelShape, whose pieces each hold a solid mesh that Volume or a look at the vertices then
 * judges. Corner joining is checked twice, on a bare Loft byte for byte and on the game's own
 * models pixel for pixel, with Unjoined making the mesh to compare against. The last test loads
 * the built-in models themselves.
 */
#include "platform/render/model/Model.h"

#include <gmock/gmock.h>

#include <cstring>

#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshView.h"
#include "platform/render/Screen.h"
#include "platform/render/model/Loft.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

ModelShape Build(const std::string& body, const std::string& colors = {}) {
    return Model("<Model>\n" + body + "</Model>", "Test.model").Shape(colors);
}

/// Negative when the faces point inwards.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. Over a closed mesh the parts outside the solid cancel, so a box of 1 by 2 by
    // 3 gives 6 wherever it stands.
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int which) { return mesh.Vertices()[mesh.Indices()[i + which]]; };
        const Vec3 front =
            Vec3::Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The winding must agree with the stored normal. A triangle without area fails as well,
        // since its cross product is zero.
        EXPECT_GT(Vec3::Dot(front, corner(0).normal), 0);
        volume += Vec3::Dot(corner(0).position, front) / 6;
    }
    return volume;
}

// Expected volumes are worked out by hand. The strut is 5 long, and a square section with corners
// 1 from its middle has an area of 2, hence 10. The repeated box counts 2 in the row, 3 around and
// 4 by the two mirrors, hence 24. The part is not drawn where it is defined, so only its use
// counts, and the negative scale must not leave the faces inside out.
TEST(Model, ShapesAreClosedAndFaceOutwards) {
    const std::pair<const char*, float> cases[] = {
        {R"(<Box size="1 2 3" at="4 5 6"/>)", 6},
        {R"(<Wedge size="1 2 3" axis="-x"/>)", 3},
        {R"(<Cylinder radius="1" height="2" sides="96"/>)", 2 * math::kPi},
        {R"(<Cone radius="1" height="3" sides="96"/>)", math::kPi},
        {R"(<Sphere radius="1" sides="96"/>)", 4 * math::kPi / 3},
        {R"(<Torus radius="2" tube=".5 1" sides="96"/>)", 2 * math::kPi},
        {R"(<Lathe profile="0 0; 1 0; 1 1; 0 1" sides="4"/>)", 2},
        {R"(<Hull shape="box" sections="0 1 2; 3 1 2 .5"/>)", 6},
        {R"(<Strut from="1 1 1" to="1 4 5" radius="1"/>)", 10},
        {R"(<Extrude points="0 0; 0 2; 1 2; 1 1; 2 1; 2 0" height="2"/>)", 6},
        {R"(<Box at="3 0 3" repeat="2" step="0 2 0" radial="3" mirror="xz"/>)", 24},
        {R"(<Part name="p"><Box/></Part><Use part="p" scale="-2 1 1"/>)", 2},
    };
    for (const auto& [body, volume] : cases) {
        SCOPED_TRACE(body);
        // Round shapes are made of flat sides and fall a little short: a circle of 96 sides lacks
        // about 0.07% of its area, well within the 1% allowed. Only the first piece is measured,
        // so repeated copies must all have gone into one mesh.
        EXPECT_NEAR(Volume(*Build(body).pieces[0].solid), volume, volume * 0.01f);
    }
}

TEST(Model, ACopysColoursWinOverTheFiles) {
    const std::string body = R"(<Colors accent="#f00"/><Box color="accent!"/>)";
    const Vertex own = Build(body).pieces[0].solid->Vertices()[0];
    EXPECT_EQ(own.color, (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(own.glow, 1);
    EXPECT_EQ(Build(body, "accent=#00f").pieces[0].solid->Vertices()[0].color, (Pixel{0, 0, 255, 255}));
}

TEST(Model, BoundsHoldWhatSpinsAtAnyAngle) {
    // Turning about y carries the box round a circle of radius 5, through this point after a
    // quarter turn. At rest it reaches only from -0.5 to 0.5 in z, so bounds taken there would
    // miss it.
    EXPECT_TRUE(Build(R"(<Group spin="0 9 0"><Box at="5 0 0"/></Group>)").bounds.Contains({0, 0, -5}));
}

TEST(Model, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Blob/>", "not a shape"},
        {R"(<Box radius="1"/>)", "no attribute radius"},
        {R"(<Box size="1 2"/>)", "needs 3"},
        {R"(<Box at="nan"/>)", "not a number"},
        {R"(<Box color="pink"/>)", "not a colour"},
        {R"(<Box mirror="w"/>)", "not an axis"},
        {R"(<Cone sides="2"/>)", "sides must be"},
        {R"(<Lathe profile="1 1"/>)", "entries"},
        {R"(<Use model="Nothing"/>)", "no Nothing.model"},
        {R"(<Part name="p"><Use part="p"/></Part><Use part="p"/>)", "use themselves"},
        {R"(<Group repeat="200"><Group repeat="200"><Box repeat="200"/></Group></Group>)", "too large"},
        // So far off or so stretched that a length or a bound taken there would not be finite.
        {R"(<Use model="Models/Ships/Carrier" scale="2e31"/>)", "reaches too far"},
        {R"(<Group scale="1000"><Group scale="1000"><Box/></Group></Group>)", "reaches too far"},
        {R"(<Box size="1e30"/>)", "reaches too far"},
        {R"(<Group spin="0 1 0"><Box size="3e5"/></Group>)", "reaches too far"},
        {R"(<Flare size="1e30"/>)", "reaches too far"},
        {R"(<Jet length="1e30"/>)", "reaches too far"},
    };
    using namespace testing;
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Build(body); },
                    ThrowsMessage<ParseError>(AllOf(StartsWith("Test.model:2"), HasSubstr(message))));
    }
}

/// Every triangle with corners of its own, in the same order, as a model's parts were before their corners were joined.
Mesh Unjoined(const Mesh& mesh) {
    std::vector<Vertex> corners;
    std::vector<uint32_t> indices;
    for (const uint32_t index : mesh.Indices()) {
        // The number is taken before the corner is added, so it names the one about to go in. The
        // indices simply run 0, 1, 2 and so on, and a quad of four vertices and six indices ends
        // up with six vertices.
        indices.push_back(static_cast<uint32_t>(corners.size()));
        corners.push_back(mesh.Vertices()[index]);
    }
    return Mesh(std::move(corners), std::move(indices));
}

bool SameBytes(const Vertex& a, const Vertex& b) {
    // Stricter than comparing floats with ==, which takes 0 and -0 for equal: here every bit has
    // to match.
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

TEST(Model, JoinedCornersKeepEveryTriangleToTheBit) {
    // Smooth: neighbouring faces meet in corners alike. Rough: every face has corners of its own but at the poles,
    // where a quad's triangle that would have no area is left out, and with it a corner that nothing names.
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "faceted");
        Loft loft{.smooth = smooth};
        for (int ring = 0; ring <= 4; ++ring) {
            // The five rings lie at -90, -45, 0, 45 and 90 degrees, so the first and last shrink
            // to the poles.
            const float latitude = math::Lerp(-90, 90, ring / 4.0f) * math::kDegToRad;
            std::vector<Vec3> points;
            for (int point = 0; point < 8; ++point) {
                const float turn = point * math::kPi / 4;
                points.push_back(Vec3(std::cos(turn), 0, std::sin(turn)) * std::cos(latitude) +
                                 Vec3::Up() * std::sin(latitude));
            }
            loft.rings.push_back({points, {}});
        }
        const Geometry made = loft.Skin();
        Geometry joined = made;
        joined.JoinCorners();
        ASSERT_EQ(joined.indices.size(), made.indices.size());
        std::vector<bool> named(joined.vertices.size());
        for (size_t i = 0; i < made.indices.size(); ++i) {
            // Compared through the indices, since joining may renumber the vertices but must leave
            // each triangle's corners in their order.
            EXPECT_TRUE(SameBytes(joined.vertices.at(joined.indices[i]), made.vertices[made.indices[i]]));
            named.at(joined.indices[i]) = true;
        }
        EXPECT_TRUE(std::ranges::all_of(named, std::identity{}));
        // Corners whose normals point furthest up must come first.
        EXPECT_TRUE(
            std::ranges::is_sorted(joined.vertices, std::greater{}, [](const Vertex& v) { return v.normal.y; }));
        EXPECT_LT(joined.vertices.size(), made.vertices.size() * (smooth ? 0.6 : 0.95));
    }
}

TEST(Model, EachPieceKnowsItsSolidsPositionsOnceEach) {
    // A box's faces meet three at each of its eight corners, each face with normals of its own there.
    const ModelShape shape = Build(R"(<Box size="1 2 3" at="4 5 6"/><Group at="0 1 0" spin="0 90 0"><Box/></Group>)");
    // The spinning group must get a piece of its own, apart from the box that stands still.
    ASSERT_EQ(shape.pieces.size(), 2u);
    for (const ModelShape::Piece& piece : shape.pieces) {
        EXPECT_EQ(piece.corners.size(), 8u);
        EXPECT_LT(piece.corners.size(), piece.solid->Vertices().size());
        for (const Vertex& vertex : piece.solid->Vertices()) {
            // Exactly one match means that no position is missing and none is listed twice.
            EXPECT_EQ(std::ranges::count_if(
                          piece.corners,
                          [&](Vec3 corner) { return std::memcmp(&corner, &vertex.position, sizeof(Vec3)) == 0; }),
                      1);
        }
    }
}

TEST(Model, ModelsOfJoinedCornersDrawAsWithCornersOfTheirOwn) {
    Screen::SetSize(160, 120);
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node><Camera name="Camera" fieldOfView="40"
        clear="color" background="000000"/><Mesh name="Mesh"/></Node>)"})
                                ->Clone();
    stage->Child<Camera>("Camera")->GetNode()->SetPosition({0, 7, -9});
    stage->Child<Camera>("Camera")->GetNode()->LookAt({});
    const Ref<MeshView> view = stage->Child<MeshView>("Mesh");
    view->SetMaterial(Material::Lit());
    int compared = 0;
    for (const char* path :
         {"Models/Galaxy/Field", "Models/Galaxy/GasCloud", "Models/Galaxy/Base", "Models/Galaxy/Core",
          "Models/Galaxy/GuildPlanet", "Models/Ships/Frigate", "Models/Ships/Carrier"}) {
        SCOPED_TRACE(path);
        const ModelShape& shape = LoadBuiltIn<Model>(path)->Shape();
        for (const ModelShape::Piece& piece : shape.pieces) {
            // A piece without triangles would leave the picture black and fail the count of
            // covered pixels below.
            if (piece.solid->Indices().empty()) continue;
            const float size = shape.bounds.Size().Length();
            // Scaled by the whole model's bounds, so that their diagonal is 6 units long and every
            // model fits the same fixed camera.
            view->GetNode()->SetLocalScale(Vec3::One() * (6 / size));
            for (const float heading : {0.0f, 140.0f, 250.0f}) {
                view->GetNode()->SetEuler({0, heading, 0});
                view->SetMesh(piece.solid);
                const Image joined = Graphics::Capture();
                // Only the mesh changes between the two pictures; node, material and camera stay
                // as they were.
                view->SetMesh(MakeShared<Mesh>(Unjoined(*piece.solid)));
                const Image own = Graphics::Capture();
                ASSERT_EQ(joined.Width(), own.Width());
                int differing = 0, covered = 0;
                for (int y = 0; y < own.Height(); ++y) {
                    for (int x = 0; x < own.Width(); ++x) {
                        differing += !(joined.At(x, y) == own.At(x, y));
                        covered += !(own.At(x, y) == Pixel{0, 0, 0, 255});
                    }
                }
                EXPECT_EQ(differing, 0);
                // Keeps two empty pictures from passing as equal.
                EXPECT_GT(covered, 200);
                ++compared;
            }
        }
    }
    // Seven models at three headings make 21 when each has one piece with triangles.
    EXPECT_GE(compared, 21);
    stage->DestroyNow();
}

TEST(Model, EveryModelOfTheGameLoads) {
    int count = 0;
    for (const std::string& file : ListBuiltInFiles("Models")) {
        if (!file.ends_with(".model")) continue;
        // The loader takes names without the ending: "Models/Ships/Carrier.model" is asked for as
        // "Models/Ships/Carrier".
        EXPECT_TRUE(LoadBuiltIn<Model>(file.substr(0, file.rfind('.')))) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace engine
