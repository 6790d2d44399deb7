#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "harness/ExpectedError.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/gpu/Program.h"

namespace engine {
namespace {

// The renderer takes part in each scene handed over with all its threads, so the figures count them: a flush or a
// finish after drawing, and a draw into another target than the last, hand one over; a flush with nothing drawn since
// the last hand-over does not.
TEST(Context, CountsTheScenesHandedOverWithSomethingInThem) {
    Graphics::Start();
    RenderTexture one(16, 16), other(16, 16);
    // Their storage is made, and cleared, as they are first drawn with.
    Graphics::Blit(&other, &one);
    gpu::Context::Finish();
    const long before = gpu::Context::Scenes();
    gpu::Context::Flush();
    EXPECT_EQ(gpu::Context::Scenes() - before, 0);

    Graphics::Blit(&other, &one);
    Graphics::Blit(&other, &one);
    gpu::Context::Flush();
    gpu::Context::Flush();
    EXPECT_EQ(gpu::Context::Scenes() - before, 1);

    Graphics::Blit(&other, &one);
    one.Clear(Color::Black());
    other.Clear(Color::Black());
    Graphics::Blit(&one, &other);
    gpu::Context::Finish();
    EXPECT_EQ(gpu::Context::Scenes() - before, 3);
}

// A shade that does not compile is reported as the first context makes its program, and the workers, which link their
// copies of it and draw with them, draw its stand-in without reporting it again, in whatever test comes after.
TEST(Context, WorkersDrawABrokenShadesStandInWithoutReportingItAgain) {
    Graphics::Start();
    constexpr int kContexts = 3;
    if (gpu::Context::StartWorkers(kContexts - 1) < kContexts - 1) GTEST_SKIP() << "no further GL contexts";
    // Each run breaks a shade of its own: one that the process has compiled already is not reported again.
    static int runs = 0;
    const Material broken(Shader::FromSource(fmt::format("vec4 Shade() {{ return nonsense{}; }}", ++runs)),
                          Blend::Opaque);
    {
        const ExpectedError reported("A shader");
        gpu::Pass::ReadyFill(broken, nullptr);
    }
    std::deque<RenderTexture> pictures;
    for (int i = 0; i < kContexts; ++i) pictures.emplace_back(4, 4);
    std::vector<gpu::Target> targets;
    for (const RenderTexture& picture : pictures) targets.push_back(gpu::Target::Of(picture));
    gpu::Pass::OnEveryContext(kContexts, [&](int index) { gpu::Pass::Fill(targets.at(index), broken, nullptr); });
    for (int index = 0; index < kContexts; ++index)
        EXPECT_EQ(pictures.at(index).Read().At(1, 2), (Pixel{255, 0, 255, 255})) << "context " << index;
}

}  // namespace
}  // namespace engine
