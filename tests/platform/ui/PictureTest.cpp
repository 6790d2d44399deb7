/*
 * Checks that a picture gets a render texture with as many pixels as it covers in the window, and
 * keeps it while that size stays the same. The test owns the texture through a unique_ptr, which
 * FitRenderTexture fills or leaves alone; its result tells which, and the picture then shows that
 * same texture.
 */
#include <gtest/gtest.h>

#include "Screens.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Picture.h"

namespace {

TEST(Picture, DrawsACameraPictureAtTheSizeItIsShown) {
    const struct {
        int width, height;
        const char* picture;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {1136, 640, R"(<Picture name="A" fill="0"/>)", 1136, 640},
        {2400, 1080, R"(<Picture name="A" fill="0"/>)", 2400, 1080},
        {2400, 1080, R"(<Picture name="A" size="512 640"/>)", 864, 1080},
        {1136, 852, R"(<Picture name="A" size="300 101"/>)", 300, 101},
        {1136, 640, R"(<Picture name="A" size="0 40"/>)", 1, 40},
    };
    // The layout's 1136 x 640 grows by the smaller ratio: 2400 x 1080 gives min(2.11, 1.6875), so
    // 512 x 640 becomes 864 x 1080. A side of 0 still gets one pixel.
    for (const auto& [width, height, picture, expectedWidth, expectedHeight] : cases) {
        engine::Screen::SetSize(width, height);
        const Ref<ui::Picture> shown = ShowScreen(picture)->Child<ui::Picture>("A");
        std::unique_ptr<engine::RenderTexture> texture;
        EXPECT_TRUE(shown->FitRenderTexture(texture)) << picture;
        EXPECT_EQ(texture->Width(), expectedWidth) << width << " x " << height << ' ' << picture;
        EXPECT_EQ(texture->Height(), expectedHeight) << width << " x " << height << ' ' << picture;
        EXPECT_EQ(shown->GetTexture(), Ref<engine::Texture>(texture.get()));
    }
}

TEST(Picture, KeepsItsCameraPictureUntilTheWindowChangesSize) {
    const Ref<ui::Picture> shown = ShowScreen(R"(<Picture name="A" fill="0"/>)")->Child<ui::Picture>("A");
    std::unique_ptr<engine::RenderTexture> texture;
    shown->FitRenderTexture(texture);
    const engine::RenderTexture* first = texture.get();
    EXPECT_FALSE(shown->FitRenderTexture(texture));
    EXPECT_EQ(texture.get(), first);
    engine::Screen::SetSize(2400, 1080);
    EXPECT_TRUE(shown->FitRenderTexture(texture));
    // The width proves that the texture is new; its address would not, since freed memory can be
    // handed out again.
    EXPECT_EQ(texture->Width(), 2400);
    EXPECT_EQ(shown->GetTexture(), Ref<engine::Texture>(texture.get()));
}

}  // namespace
