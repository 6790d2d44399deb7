// Turns screenshots into small pictures for the documents: picture WIDTH IN OUT [IN OUT ...]. OUT is a JPEG unless
// its name ends in .png.

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "platform/base/Files.h"
#include "platform/base/Math.h"
#include "platform/render/Image.h"

namespace {

constexpr int kQuality = 80;

int ParseWidth(std::string_view text) {
    int width = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    // Parsing stops at the first character that is no digit, so 640px yields 640 but leaves end
    // short of the text's end and is refused.
    if (error != std::errc() || end != text.data() + text.size() || width < 16 || width > engine::Image::kMaxSide) {
        throw std::runtime_error(
            fmt::format("\"{}\" is not a width between 16 and {}.", text, engine::Image::kMaxSide));
    }
    return width;
}

void Shrink(const engine::Path& from, const engine::Path& to, int width) {
    const engine::Image image = engine::Image::Load(from);
    // Keeps the proportions: 1920x1080 at width 640 becomes 360 high. A very flat picture could
    // round to 0, hence the floor of 1.
    const int height =
        std::max(1, engine::math::RoundToInt(static_cast<float>(image.Height()) * width / image.Width()));
    // A picture already narrow enough keeps its size but is still encoded anew.
    const engine::Image small = image.Width() > width ? image.Resized(width, height) : image;
    const bool png = to.extension() == ".png";
    engine::WriteFile(to, png ? small.EncodePng() : small.EncodeJpeg(kQuality), engine::Durability::Unsynced);
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, the width and whole IN OUT pairs make an even count, at least 4.
    if (argc < 4 || argc % 2 != 0) {
        fmt::print(stderr, "usage: picture WIDTH IN OUT [IN OUT ...]\n");
        return 2;
    }
    try {
        const int width = ParseWidth(argv[1]);
        // A failing pair ends the run, and the pictures written before it stay.
        for (int i = 2; i + 1 < argc; i += 2) Shrink(argv[i], argv[i + 1], width);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
