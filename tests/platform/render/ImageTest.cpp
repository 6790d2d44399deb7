#include "platform/render/Image.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include "platform/render/QuickPng.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Image, ReadsEachFormat) {
    Image image(16, 8, {200, 40, 40, 255});
    EXPECT_NEAR(Image::Decode(image.EncodeJpeg(), "a.jpg").At(3, 3).r, 200, 4);
    image.At(2, 1) = {1, 2, 3, 4};
    EXPECT_TRUE(std::ranges::equal(Image::Decode(image.EncodePng(), "a.png").Pixels(), image.Pixels()));

    const Image drawn =
        Image::Decode(R"(<svg viewBox="0 0 20 10"><rect width="10" height="10" fill="red"/></svg>)", "a.svg");
    ASSERT_EQ(drawn.Width(), 20);
    EXPECT_EQ(drawn.At(4, 4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(drawn.At(15, 4).a, 0);
}

TEST(Image, AQuickPngHoldsThePixelsOfEveryRow) {
    // Rows that differ from the one above by more than a byte can hold, and a wide one, as a screenshot has.
    Image image(300, 5);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            image.At(x, y) = {static_cast<uint8_t>(x * 7 + y * 91), static_cast<uint8_t>(255 - y * 60),
                              static_cast<uint8_t>(x), static_cast<uint8_t>(y == 2 ? 0 : 255 - x % 3)};
        }
    }
    const Image read = Image::Decode(EncodeQuickPng(image), "quick.png");
    ASSERT_EQ(read.Width(), 300);
    ASSERT_EQ(read.Height(), 5);
    EXPECT_TRUE(std::ranges::equal(read.Pixels(), image.Pixels()));
    const Image dot(1, 1, {9, 8, 7, 6});
    EXPECT_TRUE(std::ranges::equal(Image::Decode(EncodeQuickPng(dot), "dot.png").Pixels(), dot.Pixels()));
}

TEST(Image, RefusesBadFilesByName) {
    const std::string png = Image(64, 64, kWhitePixel).EncodePng(), jpeg = Image(8, 8).EncodeJpeg();
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG"},
        {"<html>Not found</html>", "not a PNG"},
        {png.substr(0, 10), "bad: "},
        {png.substr(0, png.size() / 2), "bad: "},
        {std::string(png).replace(16, 2, "\x7F\xFF"), "not allowed"},
        {jpeg.substr(0, 12), "no frame header"},
        {std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 2, "\xFF\xF0"), "not allowed"},
        {R"(<svg width="1e9" height="1e9"/>)", "not allowed"},
        {"<svg", "no size"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { Image::Decode(bytes, "bad"); }, ThrowsMessage<ImageError>(HasSubstr(message)));
        EXPECT_FALSE(Texture::Decode(bytes, "download"));
    }
}

// A few bytes that claim 8192 x 4608 pixels keep to the sides, yet would take 150 MB: a picture from outside is held
// to the pixels that it may have, before any is decoded.
TEST(Image, APictureFromOutsideIsRefusedBeyondItsPixelsBeforeAnyIsDecoded) {
    std::string claim = Image(8, 8).EncodePng();
    claim.replace(16, 8, std::string("\0\0\x20\0\0\0\x12\0", 8));
    constexpr int64_t kPortrait = int64_t{2048} * 2048;
    EXPECT_THAT([&] { Image::Decode(claim, "claim", kPortrait); },
                ThrowsMessage<ImageTooLarge>(HasSubstr("not allowed")));

    const std::string png = Image(64, 32).EncodePng(), jpeg = Image(64, 32).EncodeJpeg();
    const std::string svg = R"(<svg width="64" height="32"/>)";
    for (const std::string* bytes : {&png, &jpeg, &svg}) {
        EXPECT_EQ(Image::Decode(*bytes, "fits", 64 * 32).Width(), 64);
        EXPECT_THROW(Image::Decode(*bytes, "one pixel over", 64 * 32 - 1), ImageTooLarge);
    }
}

TEST(Image, PasteDropsWhatFallsOutside) {
    Image image(4, 4);
    for (const int at : {-2, 3, 9, -9}) image.Paste(Image(3, 3, kWhitePixel), at, at);
    EXPECT_EQ(std::ranges::count(image.Pixels(), kWhitePixel), 2);
}

/// A big picture's pixels are mapped on their own, outside the heap, so that they leave no freed pages behind in it;
/// a small one's stay in the heap.
TEST(Image, HoldsABigPicturesPixelsOutsideTheHeap) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const size_t before = heapInUse();
    Image big(1024, 1024, kWhitePixel);
    EXPECT_LT(heapInUse(), before + 64 * 1024);
    EXPECT_EQ(big.At(1023, 1023), kWhitePixel);
    const Image copy = big;
    EXPECT_EQ(copy.At(512, 512), kWhitePixel);
#if !__has_feature(address_sanitizer)
    const Image small(64, 64, kWhitePixel);
    EXPECT_GE(heapInUse(), before + 64 * 64 * sizeof(Pixel));
#endif
}

}  // namespace
}  // namespace engine
