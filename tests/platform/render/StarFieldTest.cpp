#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/MeshView.h"
#include "platform/render/Pattern.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/StarField.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

int Brightest(const Image& image) {
    int brightest = 0;
    for (const Pixel& pixel : image.Pixels()) brightest = std::max({brightest, +pixel.r, +pixel.g, +pixel.b});
    return brightest;
}

TEST(StarField, ScatterTexelsAreWhatAShaderReads) {
    Screen::SetSize(256, 256);
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node>
        <Camera position="0 0 -10" orthographic="true" orthographicSize="128" clear="color" background="000000"/>
        <Mesh name="Mesh" scale="256" blend="opaque"><Material blend="opaque" _scatter="pattern:scatter" _alpha="0">
          uniform sampler2D _scatter; uniform float _alpha;
          vec4 Shade() {
              vec4 dice = texelFetch(_scatter, ivec2(gl_FragCoord.xy), 0);
              return vec4(_alpha > 0.5 ? dice.aaa : dice.rgb, 1.0);
          }</Material></Mesh></Node>)"})
                                ->Clone();
    const Image colours = Graphics::Capture();
    // On its own material: a change of the shared one would stay with the template's equal elements for the process.
    stage->Child<MeshView>("Mesh")->OwnMaterial()->SetFloat("_alpha", 1);
    const Image alphas = Graphics::Capture();
    int wrong = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const Pixel texel = ScatterTexel(x, y), colour = colours.At(x, 255 - y);
            wrong +=
                texel.r != colour.r || texel.g != colour.g || texel.b != colour.b || texel.a != alphas.At(x, 255 - y).r;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ScatterTexel(-1, 300), ScatterTexel(255, 44)) << "repeats";
    stage->DestroyNow();
}

/// The field beside its shader drawn over the whole plane, from near, where the stars are held to their least size in
/// squares, and from far, where they keep their size in pixels and the layer fades out; and after a step along the
/// plane, with the triangles made for the view before. Edges are unsmoothed, as on the software renderer: smoothed, a
/// pixel across two squares would blend their stars.
TEST(StarField, DrawsWhatItsShaderDrawsOverTheWholePlane) {
    Screen::SetSize(480, 270);
    Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node>
        <Camera name="Eye" rotation="52 180 0" fieldOfView="40" farClip="3000" clear="color" background="000000"/>
        <StarField name="Stars" position="0 -20 0" cell="4" pixels="1.4" brightness="1.6" tint="CFE2FF" shift="7 3"
                   keep="0"/>
        <Mesh name="Plane" position="0 -20 0" rotation="90 0 0" scale="20000" active="false"/></Node>)"})
                                ->Clone();
    const Ref<StarField> field = stage->Child<StarField>("Stars");
    const Ref<MeshView> plane = stage->Child<MeshView>("Plane");
    const Ref<Node> eye = stage->Child("Eye");
    Material whole(StarField::WholePlane(), Blend::Additive);
    // In some views a bright star's middle lands two levels apart from the whole plane's, as its triangle's corners
    // round the places between them otherwise, in views kept or made anew alike. How bright it is then depends on its
    // twinkle, which goes with the shader's clock, and so on the time that the tests before this one have run.
    constexpr int kApart = 2;
    const auto compare = [&](const std::string& what, int leastStars) {
        plane->GetNode()->SetActive(false);
        field->GetNode()->SetActive(true);
        const Image stars = Graphics::Capture();
        EXPECT_GE(field->StarsDrawn(), leastStars) << what;
        whole.CopyFrom(*field->SharedMaterial());
        whole.shader = &StarField::WholePlane();
        plane->SetMaterial(&whole);
        plane->GetNode()->SetActive(true);
        field->GetNode()->SetActive(false);
        const Image plain = Graphics::Capture();
        EXPECT_GT(Brightest(plain), 60) << what;
        int worst = 0;
        for (size_t i = 0; i < stars.Pixels().size(); ++i) {
            const Pixel a = stars.Pixels()[i], b = plain.Pixels()[i];
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(worst, kApart) << what;
    };
    struct Case {
        float distance;
        float pitch;
        int leastStars;
        /// Steps along the plane, in x and z, each a share of the distance, that keep the triangles.
        std::vector<Vec2> steps;
    };
    // The last looks along the plane to its horizon.
    const std::vector<Case> cases{{60, 52, 300, {{0.03f, 0}, {-0.03f, 0.03f}, {0.02f, -0.05f}}},
                                  {150, 52, 1000, {{0.04f, 0.01f}}},
                                  {8, 12, 50, {{0.02f, 0}, {0, 0.02f}}}};
    for (const Case& view : cases) {
        eye->SetEuler({view.pitch, 180, 0});
        eye->SetPosition(-eye->Forward() * view.distance);
        compare(std::to_string(view.distance), view.leastStars);
        const int makings = field->Makings();
        for (const Vec2 step : view.steps) {
            eye->SetPosition(eye->Position() + Vec3{step.x, 0, step.y} * view.distance);
            compare(fmt::format("{} moved by {} {}", view.distance, step.x, step.y), view.leastStars / 2);
        }
        EXPECT_EQ(field->Makings(), makings) << view.distance << ": the triangles are kept";
    }
    // A step beyond the margin, and a turn, make them again.
    int makings = field->Makings();
    eye->SetPosition(eye->Position() + Vec3{300, 0, 0});
    compare("far moved", cases.back().leastStars / 2);
    EXPECT_EQ(field->Makings(), makings + 1);
    makings = field->Makings();
    eye->SetEuler({cases.back().pitch, 185, 0});
    compare("turned", cases.back().leastStars / 2);
    EXPECT_EQ(field->Makings(), makings + 1);
    Graphics::Quality() = {};
}

}  // namespace
}  // namespace engine
