// A backdrop is 100 units high with the origin in its middle.

#include "content_builder/art/Painters.h"
#include "content_builder/paint/Canvas.h"
#include "content_builder/paint/Colors.h"
#include "platform/base/Random.h"

namespace builder {
namespace {

using engine::Image;
using engine::math::Clamp01;
using engine::math::InverseLerp;

// Smooth noise from a table of 64 by 64 random values. Filling it takes 4096 values from the dice,
// so building it before or after other draws changes the picture for a given seed.
class Noise {
public:
    explicit Noise(engine::Random& dice) {
        for (float& value : m_Values) value = dice.Value();
    }

    /// Billows between 0 and 1, about one to the unit.
    float Clouds(Vec2 at, int octaves) const {
        float sum = 0;
        float total = 0;
        // Each octave adds finer detail at 0.55 of the previous weight, and dividing by the total
        // keeps the result within 0 and 1. At least one octave is needed, or this divides 0 by 0.
        for (float weight = 1; octaves-- > 0; weight *= 0.55f) {
            sum += Smooth(at) * weight;
            total += weight;
            // Doubles the frequency and turns the grid by about 37 degrees, as (1.6, 1.2) has
            // length 2. The turn and the shift keep the octaves' grids from lining up into visible
            // squares.
            at = Vec2{at.x * 1.6f + at.y * 1.2f + 7, at.y * 1.6f - at.x * 1.2f + 3};
        }
        return sum / total;
    }

private:
    static constexpr int kSide = 64;

    // Floor, unlike a plain cast, rounds negative coordinates down, so the fractions stay between
    // 0 and 1. The mask wraps the cells, -1 to 63 and 64 to 0, and the easing flattens the slope
    // at cell borders to hide the grid.
    float Smooth(Vec2 at) const {
        const int x = static_cast<int>(std::floor(at.x));
        const int y = static_cast<int>(std::floor(at.y));
        const auto ease = [](float t) { return t * t * (3 - 2 * t); };
        const auto row = [&](int j) {
            const float* values = &m_Values[(j & (kSide - 1)) * kSide];
            return engine::math::LerpUnclamped(values[x & (kSide - 1)], values[(x + 1) & (kSide - 1)], ease(at.x - x));
        };
        return engine::math::LerpUnclamped(row(y), row(y + 1), ease(at.y - y));
    }

    std::array<float, kSide * kSide> m_Values{};
};

/// A band of glowing gas across the picture, in two hues, with dark dust before it.
Image PaintClouds(const Motif& motif, Color color, const Noise& noise, engine::Random& dice) {
    const Color second = Color::Lerp(color, ParseColor(dice.Chance(0.5f) ? "pink" : "violet"), 0.7f);
    const float slope = dice.Range(0.25f, 0.6f) * (dice.Chance(0.5f) ? 1 : -1);
    Image clouds(motif.width, motif.height);
    for (int y = 0; y < clouds.Height(); ++y) {
        for (int x = 0; x < clouds.Width(); ++x) {
            // Both axes are divided by the height, so the gas is not stretched: y runs from -0.5
            // to 0.5, and x to about 0.89 either way at 1420 by 800.
            const Vec2 at = Vec2(x - clouds.Width() / 2.0f, y - clouds.Height() / 2.0f) / clouds.Height();
            // Two independent noise values shift the places where gas and dust are sampled, which
            // bends plain noise into wisps. They also make the band's edge wander, and the second
            // one picks the hue.
            const Vec2 swirl{noise.Clouds(at * 2.5f + Vec2{9, 2}, 3), noise.Clouds(at * 2.5f + Vec2{21, 17}, 3)};
            const float offBand = (at.y - at.x * slope + swirl.x - 0.5f) * 2.3f;
            const float gas = InverseLerp(0.28f, 0.85f, noise.Clouds(at * 3 + swirl * 0.9f, 7));
            const float dust = InverseLerp(0.48f, 0.72f, noise.Clouds(at * 4.5f + swirl * 1.6f + Vec2{30, 40}, 5));
            // The exponential is 1 in the middle of the band and falls towards 0 away from it,
            // where the 0.14 keeps a faint glow. Dust at full strength takes away 70 percent.
            const float glow =
                (gas * 0.85f + 0.15f) * (0.14f + 0.86f * std::exp(-offBand * offBand)) * (1 - 0.7f * dust);
            const Color hue = Color::Lerp(color, second, InverseLerp(0.42f, 0.7f, swirl.y));
            // The cube reserves white for the brightest gas: a glow of 1 adds 0.5, but a glow of
            // 0.5 only about 0.06.
            const Color lit =
                Color::Rgb(0x040817) + hue * (glow * 0.72f) + Color::White() * (glow * glow * glow * 0.5f);
            clouds.At(x, y) = engine::Pixel::From(lit.WithAlpha(1));
        }
    }
    return clouds;
}

void PaintStars(Canvas& canvas, float halfWidth, engine::Random& dice) {
    constexpr std::array kTints{0xffffffu, 0xbcd8ffu, 0x9cc4ffu, 0xffe2b8u};
    // The count follows the width to keep the density even: a half width of 88.75 gives 977 stars.
    for (int i = 0; i < halfWidth * 11; ++i) {
        const Vec2 at{dice.Range(-halfWidth, halfWidth), dice.Range(-50.0f, 50.0f)};
        const Color tint = Color::Rgb(dice.Pick(kTints));
        // The ninth power makes nearly all stars faint: 0.5 becomes 0.002. Only values above about
        // 0.986 pass the test for a halo and spikes below, some 14 stars in 1000.
        const float magnitude = std::pow(dice.Value(), 9.0f);
        canvas.Light(canvas.Spot(at, Vec2::One() * (0.17f + magnitude * 0.3f)),
                     tint.WithAlpha(Clamp01(dice.Range(0.15f, 0.7f) + magnitude)));
        if (magnitude < 0.88f) continue;
        canvas.Light(canvas.Spot(at, {2, 2}), tint.WithAlpha(0.2f));
        canvas.Light(canvas.Spot(at, {2.8f, 0.16f}) | canvas.Spot(at, {0.16f, 2.8f}), tint.WithAlpha(0.6f));
    }
}

void PaintPlanet(Canvas& canvas, const Motif& motif, Color color, const Noise& noise) {
    const float scale = motif.height / 100.0f;
    const Vec2 middle = Vec2(motif.width, motif.height) / 2;
    // At 1420 by 800 the centre is (55, 38), so with a radius of 46 the globe runs off the right
    // and bottom edges.
    const Vec2 centre{middle.x / scale * 0.62f, 38};
    constexpr float kRadius = 46;
    const Vec3 sun = Vec3{-0.68f, -0.7f, 0.05f}.Normalized();
    const Color air = Lighter(color, 0.35f);

    Image globe(motif.width, motif.height);
    for (int y = 0; y < globe.Height(); ++y) {
        for (int x = 0; x < globe.Width(); ++x) {
            const Vec2 at = ((Vec2(x, y) - middle) / scale - centre) / kRadius;
            // The distance from the globe's edge in canvas units, negative inside. Beyond 12 units
            // the pixel stays transparent.
            const float height = (at.Length() - 1) * kRadius;
            if (height > 12) continue;
            const Vec3 normal(at, std::sqrt(Clamp01(1 - at.LengthSquared())));
            // The added 0.2 carries the light a little past the line where the sun would set.
            const float daylight = Clamp01(Vec3::Dot(normal.Normalized(), sun) + 0.2f);
            if (height > 0) {
                // The haze is 1 at the globe's edge and practically 0 at a height of 12, so the
                // cutoff above leaves no visible ring.
                const float haze = 0.7f * std::exp(-height * 1.2f) + 0.3f * std::pow(1 - height / 12, 3.0f);
                globe.At(x, y) = engine::Pixel::From(air.WithAlpha(haze * daylight));
                continue;
            }
            // Dividing by 1 + z spreads the pattern unevenly from the middle to the edge, which
            // makes the flat noise look wrapped round a ball.
            const Vec2 map = at / (1 + normal.z);
            const float bands = noise.Clouds({map.x * 4 + map.y * 2, (map.y + map.x * 0.35f) * 15}, 5);
            const Color ground =
                Color::Lerp(Darker(color, 0.55f), Lighter(color, 0.4f), InverseLerp(0.3f, 0.75f, bands));
            const Color lit =
                kInk * 0.7f + Color::Lerp(ground, air, std::pow(1 - normal.z, 3.0f)) * (daylight * daylight);
            // Multiplied by the scale, the depth below the edge is in pixels. From one pixel
            // inwards the globe is opaque, even on its night side; at the very edge its alpha
            // equals the daylight and meets the haze without a seam.
            globe.At(x, y) = engine::Pixel::From(lit.WithAlpha(Clamp01(daylight - height * scale)));
        }
    }
    canvas.Paint(globe);
}

}  // namespace

Image PaintNebula(const Motif& motif) {
    // The first word of the subject must be a number, the seed. Noise, clouds and stars take their
    // values in turn from this one generator, so an added or moved draw changes everything drawn
    // after it.
    engine::Random dice(std::llround(motif.Number(0)));
    const Noise noise(dice);
    const Color color = motif.color.value_or(ParseColor("blue"));
    Canvas canvas(motif.width, motif.height, motif.height / 100.0f, Vec2(motif.width, motif.height) / 2);
    // The clouds are opaque and cover the whole canvas, so they go first; the planet goes last, to
    // hide the stars behind it.
    canvas.Paint(PaintClouds(motif, color, noise, dice));
    PaintStars(canvas, 50.0f * motif.width / motif.height, dice);
    if (motif.Mentions("planet")) PaintPlanet(canvas, motif, color, noise);
    return canvas.ToImage();
}

}  // namespace builder
