/*
 * Paints hair in two layers, one behind the head and one in front, each built up from an outline,
 * a gradient fill and many thin strands clipped to the outline. Both layers share the clipping
 * under a cap and the strand painter. The front layer also needs the mask of the finished head, to
 * cast a shadow on it.
 */
#include <fmt/format.h>

#include "content_builder/art/portrait/Character.h"
#include "content_builder/paint/Colors.h"
#include "platform/base/Random.h"

namespace builder {
namespace {

constexpr int kStrandCount = 46;

/// A lock that leaves the parting sideways (`sweep` is -1 to 1), follows the skull and falls.
Path Strand(Vec2 parting, float sweep) {
    const float side = engine::math::Sign(sweep);
    const float reach = std::abs(sweep);
    const bool isCombedBack = parting.y > -20;
    if (isCombedBack) return Path(fmt::format("M{} -10Q{} -30 {} -40", sweep * 19, sweep * 27, sweep * 10));
    // For a parting at -12, -26 and a sweep of 0.5, the lock starts there, is pulled towards -1,
    // -30, passes 13, 4 beside the face and ends at 13.5, 54.
    return Path(fmt::format("M{} {}C{} {} {} -20 {} 4S{} 34 {} 54", parting.x, parting.y,
                            parting.x + side * (3 + reach * 16), parting.y + 6 - reach * 20, sweep * 27, sweep * 26,
                            sweep * 31, sweep * 27));
}

void PaintStrands(Canvas& canvas, const Character& who, const Mask& hair, const Mask& sheen) {
    // Seeding afresh makes the strands the same on each run, and both layers start from the same
    // sequence.
    engine::Random random(who.seed);
    for (int i = 0; i < kStrandCount; ++i) {
        // Each strand is jittered inside its own slot of width 2/46, which spreads them evenly
        // from -1 to 1 without a visible pattern.
        const float sweep = (i + random.Value()) * 2 / kStrandCount - 1;
        const Mask strand = canvas.Stroke(Strand(who.haircut.parting, sweep), random.Range(0.5f, 1.5f), 0.7f) & hair;
        if (i % 2 == 0) {
            canvas.Paint(strand, Darker(who.hair, 0.55f).WithAlpha(0.42f));
        } else {
            canvas.Paint(strand, Lighter(who.hair, 0.25f).WithAlpha(0.2f));
            canvas.Paint(strand & sheen, Lighter(who.hair, 0.6f).WithAlpha(0.75f));
        }
    }
}

/// Under a cap only what hangs below its band shows.
Mask Visible(const Canvas& canvas, const Character& who, const char* outline) {
    const Mask hair = canvas.Fill(outline);
    // The cut at y = -17 falls within the cap's band, which PaintCap draws from about -25 to -13,
    // so the band hides the edge.
    return who.gear == Gear::Cap ? hair - canvas.Fill("M-40-50H40V-17H-40Z") : hair;
}

}  // namespace

Mask PaintHairBehind(Canvas& canvas, const Character& who) {
    const Mask hair = Visible(canvas, who, who.haircut.behind);
    canvas.Paint(hair.Grown(0.5f), Darker(who.hair, 0.8f));
    canvas.Paint(hair, {Darker(who.hair, 0.1f), Darker(who.hair, 0.4f), -35, 30});
    PaintStrands(canvas, who, hair, {});
    canvas.Paint(hair & canvas.Spot({0, 20}, {26, 34}), Darker(who.hair, 0.85f));
    return hair;
}

Mask PaintHairInFront(Canvas& canvas, const Character& who, const Mask& head) {
    const Mask hair = Visible(canvas, who, who.haircut.front);
    // The shadow is the hair shape moved down and right, kept to the head. It must precede the
    // hair, which covers most of it.
    canvas.Paint(head & hair.Moved({0.8f, 2}).Blurred(1.2f), ShadeOf(who.skin).WithAlpha(0.7f));
    canvas.Paint(hair.Grown(0.4f), Darker(who.hair, 0.7f).WithAlpha(0.9f));
    canvas.Paint(hair, {Lighter(who.hair, 0.06f), Darker(who.hair, 0.2f), -30, 20});
    const Mask sheen = canvas.Stroke("M-22-12C-17-27 8-31 20-18", 6, 0.6f).Blurred(2);
    canvas.Paint(hair & sheen, Lighter(who.hair, 0.35f).WithAlpha(0.45f));
    PaintStrands(canvas, who, hair, sheen);
    canvas.Paint(hair.Rim({-2, -2}, 2), Darker(who.hair, 0.7f).WithAlpha(0.5f));
    return hair;
}

}  // namespace builder
