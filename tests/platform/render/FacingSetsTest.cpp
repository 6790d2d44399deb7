#include "platform/render/model/FacingSets.h"

#include <gtest/gtest.h>

#include <thread>

#include "harness/Frames.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/model/Model.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

/// Models of every kind of shape, one mirrored and one with a spinning part, on a plane round the origin.
constexpr std::string_view kModels = R"(
  <Model source="Models/Galaxy/Field" position="-9 0 -6" rotation="0 30 0"/>
  <Model source="Models/Galaxy/GasCloud" position="0 0 -7"/>
  <Model source="Models/Ships/Frigate" position="8 1 -5" rotation="10 -50 8" colors="accent=#c33"/>
  <Model source="Models/Galaxy/Base" position="-7 0 5" scale="-1 1 1"/>
  <Model source="Models/Galaxy/Core" position="7 0 6"/>
  <Model source="Models/Ships/Carrier" position="0 2 0" rotation="0 120 0" scale=".6"/>)";

/// Each place that the camera looks at the origin from: round and about, above and below, near and far.
std::vector<Vec3> Eyes() {
    std::vector<Vec3> eyes;
    for (const float distance : {12.0f, 30.0f, 90.0f, 400.0f}) {
        for (const float elevation : {-60.0f, -5.0f, 20.0f, 52.0f, 89.0f}) {
            for (const float heading : {0.0f, 75.0f, 160.0f, 250.0f}) {
                const Quat turn = Quat::Euler({-elevation, heading, 0});
                eyes.push_back(turn * Vec3(0, 0, -distance));
            }
        }
    }
    return eyes;
}

int Differing(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) differing += !(a.At(x, y) == b.At(x, y));
    }
    return differing;
}

/// The frame drawn from `eye`, and its triangles, with or without the facing sets.
std::pair<Image, int> DrawnFrom(const Ref<Camera>& camera, Vec3 eye, bool sets) {
    FacingSets::Enabled() = sets;
    camera->GetNode()->SetPosition(eye);
    camera->GetNode()->LookAt({});
    Image image = Graphics::Capture();
    FacingSets::Enabled() = true;
    return {std::move(image), Graphics::LastFrame().triangles};
}

TEST(FacingSets, LeaveOutOnlyWhatFacesAwaySoEveryFrameIsTheSameToThePixel) {
    Screen::SetSize(240, 160);
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smoothed edges" : "unsmoothed");
        Graphics::Quality().smoothEdges = smooth;
        const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node><Camera name="Camera" fieldOfView="40"
            clear="color" background="000000"/>)" + std::string(kModels) +
                                                                  "</Node>"})
                                    ->Clone();
        const Ref<Camera> camera = stage->Child<Camera>("Camera");
        long all = 0, drawn = 0;
        for (const Vec3 eye : Eyes()) {
            SCOPED_TRACE(testing::Message() << eye.x << " " << eye.y << " " << eye.z);
            const auto [whole, wholeTriangles] = DrawnFrom(camera, eye, false);
            const auto [part, partTriangles] = DrawnFrom(camera, eye, true);
            ASSERT_EQ(whole.Width(), part.Width());
            int differing = 0;
            for (int y = 0; y < whole.Height(); ++y) {
                for (int x = 0; x < whole.Width(); ++x) differing += !(whole.At(x, y) == part.At(x, y));
            }
            EXPECT_EQ(differing, 0);
            EXPECT_LE(partTriangles, wholeTriangles);
            all += wholeTriangles;
            drawn += partTriangles;
        }
        // From far enough off, a closed mesh shows about half its triangles.
        EXPECT_LT(static_cast<double>(drawn), 0.75 * static_cast<double>(all));
        stage->DestroyNow();
    }
    Graphics::Quality() = {};
}

// A draw finds the eye in the model's own space from the inverse that the model keeps while its node stands, so a
// model whose node or parent moves or turns between frames must be given the triangles of where it is now.
TEST(FacingSets, FollowTheirModelWhenItOrItsParentMovesOrTurns) {
    Screen::SetSize(240, 160);
    Graphics::Quality().smoothEdges = false;
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node><Camera name="Camera" fieldOfView="40"
        clear="color" background="000000" position="0 20 -60"/><Node name="Group">)" +
                                                              std::string(kModels) + "</Node></Node>"})
                                ->Clone();
    const Ref<Camera> camera = stage->Child<Camera>("Camera");
    camera->GetNode()->LookAt({});
    const Ref<Node> group = stage->Child("Group");
    const Ref<Node> frigate = group->ChildAt(2);
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        // Every other step the frigate turns alone; the others, the whole group turns and moves.
        if (step % 2 == 0) {
            group->SetLocalRotation(Quat::Euler({0, 33.0f * static_cast<float>(step), 0}));
            group->SetLocalPosition({static_cast<float>(step) - 6, 0, 0});
        } else {
            frigate->SetLocalRotation(Quat::Euler({0, 150.0f + 47.0f * static_cast<float>(step), 20}));
        }
        FacingSets::Enabled() = false;
        const Image whole = Graphics::Capture();
        FacingSets::Enabled() = true;
        const Image part = Graphics::Capture();
        int differing = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) differing += !(whole.At(x, y) == part.At(x, y));
        }
        EXPECT_EQ(differing, 0);
    }
    stage->DestroyNow();
    Graphics::Quality() = {};
}

// The sets' indices grow into new storage as eyes come into new cells, and every context then reads the new.
TEST(FacingSets, DrawOnSeveralContextsAsOnOneWhileTheyGrow) {
    Screen::SetSize(480, 320);
    Graphics::Start();
    std::string fleet = R"(<Node><Camera name="Camera" fieldOfView="50" clear="color" background="000000"/>)";
    for (int i = 0; i < 60; ++i) {
        fleet += fmt::format(R"(<Model source="Models/Ships/Frigate" position="{} 0 {}" rotation="0 {} 0"/>)",
                             i % 10 * 7 - 32, i / 10 * 6 - 15, i * 37);
    }
    const Ref<Node> stage = Templates::Build({"Fleet.xml", fleet + "</Node>"})->Clone();
    const Ref<Node> eye = stage->Child("Camera");
    const FacingSets::Totals before = FacingSets::Alive();
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        eye->SetPosition(Quat::Euler({0, 61.0f * static_cast<float>(step), 0}) * Vec3(0, 30 + 8.0f * step, -60));
        eye->LookAt({});
        std::array<Image, 2> drawn;
        for (const int contexts : {4, 1}) {
            Graphics::Quality() = {
                .smoothEdges = false, .imageEffects = false, .drawingContexts = contexts, .bandedTriangles = 0};
            drawn.at(contexts == 1) = Graphics::Capture();
        }
        EXPECT_EQ(Differing(drawn[0], drawn[1]), 0);
    }
    EXPECT_GT(FacingSets::Alive().sets, before.sets);
    stage->DestroyNow();
    Graphics::Quality() = {};
}

bool operator==(const FacingSets::Totals& a, const FacingSets::Totals& b) {
    return a.meshes == b.meshes && a.sets == b.sets && a.bytes == b.bytes;
}

// The indices of the sets that stay move up when the sets made before them go, and each still draws what the whole
// mesh does.
TEST(FacingSets, DrawAsTheWholeMeshWhenTheSetsMadeBeforeThemGo) {
    Screen::SetSize(240, 160);
    Graphics::Quality().smoothEdges = false;
    // None of them spins, so an eye that stays makes no more sets.
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node><Camera name="Camera" fieldOfView="40"
        clear="color" background="000000"/>
      <Model source="Models/Galaxy/Field" position="-9 0 -6" rotation="0 30 0"/>
      <Model source="Models/Galaxy/GasCloud" position="0 0 -7"/>
      <Model source="Models/Ships/Frigate" position="8 1 -5" rotation="10 -50 8"/></Node>)"})
                                ->Clone();
    const Ref<Camera> camera = stage->Child<Camera>("Camera");
    const Vec3 gone(0, 150, -380), kept(300, 120, 240), late(-250, -90, 300);
    // The sets of models that earlier tests of this process left age out first.
    RunSeconds(11);
    const FacingSets::Totals before = FacingSets::Alive();
    DrawnFrom(camera, gone, true);
    DrawnFrom(camera, kept, true);
    const FacingSets::Totals made = FacingSets::Alive();
    EXPECT_GT(made.sets, before.sets);
    for (int second = 0; second < 12; ++second) {
        RunSeconds(1);
        DrawnFrom(camera, kept, true);
    }
    EXPECT_LT(FacingSets::Alive().sets, made.sets) << "the sets last used from far off went";
    EXPECT_GT(FacingSets::Alive().sets, before.sets);
    const auto [whole, wholeTriangles] = DrawnFrom(camera, kept, false);
    const auto [part, partTriangles] = DrawnFrom(camera, kept, true);
    EXPECT_EQ(Differing(whole, part), 0);
    EXPECT_LT(partTriangles, wholeTriangles);
    // A set made after the others went is written after those that stayed.
    const auto [lateWhole, lateWholeTriangles] = DrawnFrom(camera, late, false);
    const auto [latePart, latePartTriangles] = DrawnFrom(camera, late, true);
    EXPECT_EQ(Differing(lateWhole, latePart), 0);
    EXPECT_LT(latePartTriangles, lateWholeTriangles);
    stage->DestroyNow();
    Graphics::Quality() = {};
}

/// Looks at every solid piece of a model from each of the eyes, as a draw does; gives how many of the looks were
/// given the whole piece.
int LookAt(const ModelShape& shape) {
    int whole = 0;
    for (const ModelShape::Piece& piece : shape.pieces) {
        for (const Vec3 eye : Eyes()) {
            whole += piece.facing->SeenFrom(eye * 10).indexCount == piece.solid->TriangleCount() * 3;
        }
    }
    return whole;
}

// The content builder makes and drops models on all its cores at once, and every mesh's sets join one count.
TEST(FacingSets, GoWithModelsMadeOnSeveralThreadsAtOnce) {
    const std::string source = ReadAssetFile("Models/Ships/Frigate.model").value();
    const FacingSets::Totals before = FacingSets::Alive();
    constexpr int kThreads = 8, kModels = 150;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&] {
                for (int made = 0; made < kModels; ++made) Model(source, "Frigate.model");
            });
        }
    }
    EXPECT_TRUE(FacingSets::Alive() == before) << FacingSets::Alive().meshes - before.meshes << " meshes left";
}

TEST(FacingSets, GoWithTheirModelAndTogetherHoldNoMoreThanTheirBudget) {
    const std::string source = ReadAssetFile("Models/Ships/Frigate.model").value();
    const FacingSets::Totals before = FacingSets::Alive();
    FacingSets::Totals seen;
    for (int round = 0; round < 30; ++round) {
        auto model = std::make_unique<Model>(source, "Frigate.model");
        LookAt(model->Shape());
        LookAt(model->Shape("accent=#c33"));
        const FacingSets::Totals now = FacingSets::Alive();
        EXPECT_GT(now.sets, before.sets);
        if (round == 0) seen = now;
        EXPECT_TRUE(now == seen) << "round " << round << ": " << now.sets << " sets, " << now.bytes << " bytes";
        // The same eyes again make no more.
        LookAt(model->Shape());
        EXPECT_TRUE(FacingSets::Alive() == now);
        model.reset();
        EXPECT_TRUE(FacingSets::Alive() == before) << FacingSets::Alive().sets << " sets left";
    }

    // Room for a few sets only: the rest are given the whole piece, and the sets keep within the budget but for the
    // last one made.
    const size_t most = FacingSets::MostBytes();
    auto model = std::make_unique<Model>(source, "Frigate.model");
    const ModelShape& shape = model->Shape();
    size_t largest = 0;
    for (const ModelShape::Piece& piece : shape.pieces)
        largest = std::max(largest, piece.solid->Indices().size_bytes());
    FacingSets::MostBytes() = FacingSets::Alive().bytes + 3 * largest;
    const int whole = LookAt(shape);
    EXPECT_LE(FacingSets::Alive().bytes, FacingSets::MostBytes() + largest);
    EXPECT_LT(FacingSets::Alive().sets - before.sets, 8);
    EXPECT_GT(whole, static_cast<int>(Eyes().size()) / 2);
    FacingSets::MostBytes() = most;
}

TEST(FacingSets, ThoseNotAskedForInTenSecondsGoAndTheRestStayAsTheyWere) {
    const std::string source = ReadAssetFile("Models/Ships/Frigate.model").value();
    const Model seenOnce(source, "Frigate.model"), seenAlways(source, "Frigate.model");
    const ModelShape::Piece& once = seenOnce.Shape().pieces.front();
    const ModelShape::Piece& always = seenAlways.Shape().pieces.front();
    // The sets of models that earlier tests of this process left age out first.
    RunSeconds(11);
    const FacingSets::Totals before = FacingSets::Alive();
    const Vec3 eye = Eyes().back() * 10;
    once.facing->SeenFrom(eye);
    const FacingSets::Part kept = always.facing->SeenFrom(eye);
    const FacingSets::Totals made = FacingSets::Alive();
    EXPECT_EQ(made.sets - before.sets, 2);
    for (int second = 0; second < 12; ++second) {
        RunSeconds(1);
        EXPECT_EQ(always.facing->SeenFrom(eye).indexCount, kept.indexCount);
    }
    EXPECT_EQ(FacingSets::Alive().sets, made.sets - 1) << "the set not asked for goes, the other stays";
    EXPECT_LT(FacingSets::Alive().bytes, made.bytes);
    // Asked for again, it is made again the same.
    EXPECT_EQ(once.facing->SeenFrom(eye).indexCount, kept.indexCount);
    EXPECT_TRUE(FacingSets::Alive() == made);
}

}  // namespace
}  // namespace engine
