#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/render/gpu/Context.h"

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

}  // namespace
}  // namespace engine
