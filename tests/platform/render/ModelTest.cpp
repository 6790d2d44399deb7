#include "platform/render/model/Model.h"

#include <gmock/gmock.h>

#include "platform/assets/Resources.h"

namespace engine {
namespace {

ModelShape Build(const std::string& body, const std::string& colors = {}) {
    return Model("<Model>\n" + body + "</Model>", "Test.model").Shape(colors);
}

/// Negative when the faces point inwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int which) { return mesh.Vertices()[mesh.Indices()[i + which]]; };
        const Vec3 front =
            Vec3::Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(Vec3::Dot(front, corner(0).normal), 0);
        volume += Vec3::Dot(corner(0).position, front) / 6;
    }
    return volume;
}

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
    };
    using namespace testing;
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Build(body); },
                    ThrowsMessage<ParseError>(AllOf(StartsWith("Test.model:2"), HasSubstr(message))));
    }
}

TEST(Model, EveryModelOfTheGameLoads) {
    int count = 0;
    for (const std::string& file : ListBuiltInFiles("Models")) {
        if (!file.ends_with(".model")) continue;
        EXPECT_TRUE(LoadBuiltIn<Model>(file.substr(0, file.rfind('.')))) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace engine
