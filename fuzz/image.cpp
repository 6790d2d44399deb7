// Pictures from outside: the portraits that players upload, fetched from the file server, and those a player picks
// from the device's gallery, which are PNG or JPEG. A picture decodes within the size allowed, or fails as no picture.
// (SVG is the format of the game's own art only.)
#include "platform/render/Image.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    if (!text.starts_with("\x89PNG") && !text.starts_with("\xFF\xD8")) return;
    try {
        const engine::Image image = engine::Image::Decode(text, "fuzz picture");
        if (image.Width() < 0 || image.Height() < 0) __builtin_trap();
        if (image.Width() > engine::Image::kMaxSide || image.Height() > engine::Image::kMaxSide) __builtin_trap();
        // Every pixel can be read.
        if (image.Width() > 0 && image.Height() > 0) (void)image.At(image.Width() - 1, image.Height() - 1);
    } catch (const engine::ImageError&) {
    }
}
