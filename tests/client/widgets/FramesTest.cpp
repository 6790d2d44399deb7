#include <gtest/gtest.h>

#include <string_view>

#include "platform/assets/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/ui/Atlas.h"

namespace {

// A window, a panel, a page's title band and a tooltip stand over other windows: a body that lets a little through
// shows the words under it as a faint trace.
TEST(KitFrames, TheFramesThatStandOverOtherWindowsHideWhatLiesUnderTheirBodies) {
    const Ref<ui::Atlas> atlas = engine::LoadAsset<ui::Atlas>("Atlases/Common");
    ASSERT_TRUE(atlas);
    for (const std::string_view name : {"window", "panel", "title_bar", "tooltip"}) {
        const Shared<const ui::AtlasSprite> sprite = atlas->Find(name);
        ASSERT_TRUE(sprite) << name;
        const engine::Image& page = sprite->page->GetTexture()->Pixels();
        ASSERT_FALSE(page.IsEmpty()) << name;
        // The middle of the body, clear of the edges and the cut corners; a title band's lower edge is a slant.
        const Rect body{sprite->pixels.x + sprite->pixels.width / 4, sprite->pixels.y + sprite->pixels.height / 4,
                        sprite->pixels.width / 2, sprite->pixels.height / 2};
        int seeThrough = 0;
        for (int y = static_cast<int>(body.y); y < static_cast<int>(body.YMax()); ++y) {
            for (int x = static_cast<int>(body.x); x < static_cast<int>(body.XMax()); ++x) {
                if (page.At(x, y).a < 255) ++seeThrough;
            }
        }
        EXPECT_EQ(seeThrough, 0) << name;
    }
}

}  // namespace
