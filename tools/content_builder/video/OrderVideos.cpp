// The opening video: a minute of a star field through which the station's planet comes up, drawn here and written
// as MPEG-4, so that the game can play its opening whenever the designers switch it on.

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "content_builder/Steps.h"
#include "platform/base/Files.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/render/Image.h"
#include "platform/video/VideoPlayer.h"

namespace builder {
namespace {

constexpr const char* kProduct = "files/Video/SV_previs_v001.mp4";
// Changing the picture means changing this, so that the clip is written again.
constexpr const char* kRecipe = "opening video 3: 320x180, 15 fps, 55 s";
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kFramesPerSecond = 15;
constexpr int kSeconds = 55;

struct Star {
    float x, y, depth;
};

std::vector<Star> Stars() {
    engine::Random dice(2480);
    std::vector<Star> stars(240);
    for (Star& star : stars) star = {dice.Range(0.f, 1.f), dice.Range(0.f, 1.f), dice.Range(0.2f, 1.f)};
    return stars;
}

void DrawFrame(int index, engine::Image& picture, const std::vector<Star>& stars) {
    const float t = static_cast<float>(index) / kFramesPerSecond;
    const float fade = std::min({1.f, t / 2, (kSeconds - t) / 2});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float v = static_cast<float>(y) / kHeight;
            picture.At(x, y) = engine::Pixel::From(Color(0.02f, 0.04f + 0.04f * v, 0.10f + 0.06f * v, 1) * fade);
        }
    }
    for (const Star& star : stars) {
        const float drift = std::fmod(star.x + t * 0.01f * star.depth, 1.f);
        const int x = static_cast<int>(drift * kWidth), y = static_cast<int>(star.y * kHeight);
        picture.At(x, y) = engine::Pixel::From(Color(star.depth, star.depth, 1, 1) * fade);
    }
    // The planet rises from below the frame over the minute.
    const float radius = 60 + t * 1.2f;
    const float cx = kWidth * 0.62f, cy = kHeight + 40 - t * 2.2f;
    for (int y = std::max(0, static_cast<int>(cy - radius)); y < kHeight; ++y) {
        for (int x = std::max(0, static_cast<int>(cx - radius)); x < std::min(kWidth, static_cast<int>(cx + radius));
             ++x) {
            const float dx = (x - cx) / radius, dy = (y - cy) / radius;
            const float d = dx * dx + dy * dy;
            if (d > 1) continue;
            const float light = std::clamp(0.25f - dx * 0.6f - dy * 0.4f, 0.f, 1.f);
            picture.At(x, y) =
                engine::Pixel::From(Color(0.1f + light * 0.3f, 0.3f + light * 0.5f, 0.5f + light * 0.4f, 1) * fade);
        }
    }
}

}  // namespace

void OrderVideos(const Sources&, Workshop& workshop) {
    workshop.Order(kProduct, {"tools/content_builder/video/OrderVideos.cpp", 1}, kRecipe, [] {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("farhold-opening-" + std::to_string(getpid()) + ".mp4");
        const std::vector<Star> stars = Stars();
        engine::WriteVideo(file.string(), kWidth, kHeight, kFramesPerSecond, kSeconds * kFramesPerSecond,
                           [&](int frame, engine::Image& picture) { DrawFrame(frame, picture, stars); });
        std::string bytes = engine::ReadFile(file);
        std::filesystem::remove(file);
        return bytes;
    });
}

}  // namespace builder
