/*
 * Paints the body with one of three outfits, and the gear worn on the head. PaintBody lays down
 * arms, torso and neck, then hands over to an outfit painter that stacks its pieces from the
 * innermost to the outermost. All body shapes are drawn once for a man's right half and pass
 * through a Tailor that fits them to the character. Gear sits on the face instead, so it bypasses
 * the Tailor and uses head coordinates.
 */
#include "content_builder/art/portrait/Character.h"
#include "content_builder/paint/Colors.h"

namespace builder {
namespace {

const Brush kBraid{Color::Rgb(0xffe49a), Color::Rgb(0xc48a26), 30, 70};
constexpr Color kUndersuit = Color::Rgb(0x1b2236);
constexpr Color kMetal = Color::Rgb(0x8796b0);

/// Fits shapes drawn for the right half of a man's body to both halves of this character's.
class Tailor {
public:
    // A woman's body is 0.82 as wide and sits 1 higher, while a man's width runs from 0.98 to 1.04
    // with breadth. Heights are never scaled, so the y values in the paths can be compared
    // directly. The canvas is held by reference and must outlive the Tailor.
    Tailor(Canvas& canvas, const Character& who)
        : m_Canvas(canvas),
          m_Scale(who.isFemale ? 0.82f : 0.98f + who.breadth * 0.06f, 1),
          m_Lift(0, who.isFemale ? -1 : 0) {}

    // For shapes that touch the centre line: the half and its mirror image become one outline,
    // without a seam down the middle.
    Mask Whole(const Path& half) const { return m_Canvas.Fill(Fit(half.Symmetric())); }
    // For pieces that come in twos, such as sleeves, which stay separate.
    Mask Pair(const Path& right) const { return m_Canvas.Fill(Fit(right.Paired())); }
    // Not mirrored, for a badge on one side or a shape that is already centred.
    Mask One(const Path& shape) const { return m_Canvas.Fill(Fit(shape)); }
    // The path is fitted before it is stroked, so the line keeps its width on every body.
    Mask Seams(const Path& right, float width) const { return m_Canvas.Stroke(Fit(right.Paired()), width); }

private:
    Path Fit(const Path& path) const { return path.Placed(m_Scale, m_Lift); }

    Canvas& m_Canvas;
    Vec2 m_Scale;
    Vec2 m_Lift;
};

// Fades towards ink from the neck at y = 34 to 135 near the bottom, which keeps the eye on the
// face.
Brush Lit(Color color) {
    return {color, Color::Lerp(color, kInk, 0.55f), 34, 135};
}

Mask PaintUniform(Canvas& canvas, const Character& who, const Tailor& tailor) {
    // The undersuit goes first and shows only in the gap that the lapels leave open.
    PaintPiece(canvas, tailor.Whole("M0 38L13 36L7 62L5 135H0"), Lit(kUndersuit), 0.1f);
    const Mask lapels = tailor.Pair("M14 34L24 41L20 47L25 51L6 76L5 56Z");
    PaintPiece(canvas, lapels, Lit(Darker(who.cloth, 0.2f)), 0.25f);
    canvas.Paint(tailor.Seams("M24 41L20 47L25 51L6 76L5 135", 0.8f), kBraid);
    // Comes after the lapels to cover their upper ends.
    const Mask collar = tailor.Pair("M1 34.5C6 33.5 10 31 12 27L14.5 36C11 40.5 6 43 1 44Z");
    PaintPiece(canvas, collar, Lit(who.cloth), 0.3f);
    canvas.Paint(tailor.Seams("M1.5 43L1.5 35C6 34 10 31.5 12 28", 0.8f), kBraid);
    PaintLamp(canvas, tailor.Pair(Path::Polygon({7.5f, 37.5f}, 1.7f, 4)), who.accent);
    const Mask epaulettes = tailor.Pair("M25 38.5L45 42.5C50 44 52.5 48 52.5 52L44 49L24 43Z");
    PaintPiece(canvas, epaulettes, kBraid, 0.5f);
    for (const float y : {82.0f, 96.0f, 110.0f})
        PaintPiece(canvas, tailor.Pair(Path::Circle({12, y}, 1.8f)), kBraid, 0.6f);
    // The ribbon and the star below it use One, so they sit on a single side of the chest, at the
    // viewer's right.
    PaintPiece(canvas, tailor.One("M21 66H34V69.5H21Z"), who.accent, 0.3f);
    PaintPiece(canvas, tailor.One(Path::Polygon({27.5f, 75}, 4, 5)), kBraid, 0.6f);
    // The other pieces lie on the torso, which PaintBody already counts.
    return collar | epaulettes;
}

Mask PaintArmour(Canvas& canvas, const Character& who, const Tailor& tailor) {
    const Color plate = Color::Lerp(who.cloth, kMetal, 0.15f);
    const Mask neckSeal = tailor.Whole("M0 34C5 34 9 32 11 29L13 42H0");
    PaintPiece(canvas, neckSeal, kUndersuit, 0.2f);
    // Goes from the lowest plate up, so that each overlaps the one beneath. The plate at 88
    // reaches down to 105, past the top edge of the next at 98.
    for (const float y : {116.0f, 102.0f, 88.0f}) {
        PaintPiece(canvas, tailor.Whole(Path("M0 4L25-4L23 10L0 17").Moved({0, y})), Lit(Darker(plate, 0.2f)), 0.3f);
    }
    // Ends at y = 92 and so covers the top of the highest belly plate, which begins at 84.
    PaintPiece(canvas, tailor.Whole("M0 48L18 42L33 48L34 72L24 86L0 92"), Lit(plate), 0.5f);
    canvas.Paint(tailor.Seams("M0 74L12 70L20 56L33 54", 0.6f), kInk.WithAlpha(0.6f));
    const Mask gorget = tailor.Whole("M0 42C7 42 13 38 15.5 30L21 35L21 43L9 52H0");
    PaintPiece(canvas, gorget, Lit(Lighter(plate, 0.1f)), 0.6f);
    PaintPiece(canvas, tailor.Pair("M39 66L58 64L60 86L42 90Z"), Lit(plate), 0.4f);
    // Follows the upper arm plates, whose tops at about y = 65 it overlaps.
    const Mask pauldrons = tailor.Pair("M27 38C38 34 52 38 57 48C60 54 61 62 60 69L42 65C34 59 28 50 27 38Z");
    PaintPiece(canvas, pauldrons, Lit(plate), 0.7f);
    PaintLamp(canvas, tailor.Seams("M33 43C36 52 44 59 56 62M17.5 38L15 43L8 48M10 78L22 75", 0.9f), who.accent);
    PaintLamp(canvas, tailor.One(Path::Polygon({0, 61}, 3.6f, 6)), who.accent);
    return neckSeal | gorget | pauldrons;
}

Mask PaintFlightSuit(Canvas& canvas, const Character& who, const Tailor& tailor) {
    // Runs from the throat down to y = 135, so it also serves as the strip down the front of the
    // suit.
    const Mask neckSeal = tailor.Whole("M0 33C5 33 9 31.5 11 29L13 46L8 60L4 135H0");
    PaintPiece(canvas, neckSeal, Lit(kUndersuit), 0.2f);
    PaintLamp(canvas, tailor.Seams("M0 41L7 38.5", 0.8f), who.accent);
    PaintPiece(canvas, tailor.Pair("M33 41.5L44 44.5C50 47 53 53 54 60L40 56Z"), Lit(Darker(who.accent, 0.25f)), 0.35f);
    PaintPiece(canvas, tailor.Pair("M24 39L30 40.5L26 135H20Z"), Lit(kUndersuit), 0.2f);
    // The buckles must follow the straps, because they sit on top of them.
    PaintPiece(canvas, tailor.Pair("M22 66H30V73H22Z"), Lit(kMetal), 0.7f);
    const Mask collar = tailor.Pair("M12 24C16 25 20 28 22 31L21 42L8 58C8 48 13 38 12 24Z");
    PaintPiece(canvas, collar, Lit(Lighter(who.cloth, 0.08f)), 0.4f);
    canvas.Paint(tailor.Seams("M12.5 25C13.5 38 8.5 48 8.5 57L4.5 135", 0.8f), who.accent);
    return neckSeal | collar;
}

Mask PaintCap(Canvas& canvas, const Character& who) {
    const Mask crown = canvas.Fill(Path("M0-41C12-41 26-36 28-30C28-26 23-23 21-19H0").Symmetric());
    const Mask band = canvas.Fill(Path("M0-25C8-25 16-24 21.5-22L21-13H0").Symmetric());
    const Mask peak = canvas.Fill(Path("M0-18C8-18 16-17 21.5-14C18-10 9-8.5 0-8.5").Symmetric());
    // The shadow that the peak throws on the brow comes before the cap. Crown, band and peak then
    // each cover the lower edge of the piece before.
    canvas.Paint(canvas.Spot({0, -8}, {20, 5}), kInk.WithAlpha(0.4f));
    PaintPiece(canvas, crown, who.cloth, 0.35f);
    PaintPiece(canvas, band, kUndersuit, 0.15f);
    PaintPiece(canvas, peak, kUndersuit, 0.6f);
    canvas.Paint(canvas.Stroke("M-21-15.5Q0-22 21-15.5", 1.2f), kBraid);
    PaintPiece(canvas, canvas.Fill(Path("M0-35L2.5-31L10-33L7-28.5L3-27.5L0-23.5").Symmetric()), kBraid, 0.3f);
    return crown | band | peak;
}

Mask PaintHeadset(Canvas& canvas, const Character& who) {
    const Mask cups = canvas.Fill(Path("M19-5L23-6.5L25.5-2V6L22.5 10.5L18.5 9Z").Paired());
    // The microphone's arm goes before the cups, so the left cup hides where it joins. Its free
    // end at -9.5, 19.5 gets a small lamp below.
    PaintPiece(canvas, canvas.Stroke("M-21 8C-19 16-15 19-9.5 19.5", 1), kUndersuit, 0.4f);
    PaintPiece(canvas, cups, kMetal, 0.6f);
    PaintLamp(canvas, canvas.Stroke(Path("M22.5-2V5").Paired(), 1.2f) | canvas.Fill(Path::Circle({-9.5f, 19.5f}, 1)),
              who.accent);
    return cups;
}

void PaintLens(Canvas& canvas, const Path& outline, Color color) {
    const Mask lens = canvas.Fill(outline);
    // Partly transparent, from 0.6 at the top to 0.3 at the bottom, so the eyes show through. The
    // head has to be on the canvas already.
    canvas.Paint(lens, {Darker(color, 0.3f).WithAlpha(0.6f), color.WithAlpha(0.3f), -5, 6});
    // Two slanted glints, cut to the lens so that one set of shapes serves both the visor and the
    // eyepiece.
    canvas.Light(lens & canvas.Fill("M-13-8H-8L-14 8H-19ZM10-8H12L6 8H4Z"), Color::White().WithAlpha(0.25f));
    PaintLamp(canvas, canvas.Stroke(outline, 0.45f), color);
}

}  // namespace

Mask PaintBody(Canvas& canvas, const Character& who) {
    const Tailor tailor(canvas, who);
    // Under armour the body wears the dark undersuit, and the cloth color goes to the plates
    // instead.
    const Color cloth = who.outfit == Outfit::Armour ? kUndersuit : who.cloth;
    const Mask arms = tailor.Pair("M34 42C46 43 53 49 55 62L61 110L60 140H41L35 84Z");
    PaintPiece(canvas, arms, Lit(Darker(cloth, 0.12f)), 0.2f);
    const Mask torso = tailor.Whole("M0 32H11C16 37 30 40 41 43.5C39 58 38 72 35 88C32 104 31 120 34 140H0");
    PaintPiece(canvas, torso, Lit(cloth), 0.2f);

    // Starts at y = 10, well above the chin, so the head must be painted afterwards to cover the
    // top.
    const Mask neck = tailor.Whole("M0 10H10.5C10 22 10 30 12 36L0 46");
    canvas.Paint(neck.Grown(0.45f), Darker(ShadeOf(who.skin), 0.5f));
    // Shadow color at y = 27, just under the chin, easing to nearly plain skin at 35.
    canvas.Paint(neck, {ShadeOf(who.skin), Color::Lerp(who.skin, ShadeOf(who.skin), 0.25f), 27, 35});
    canvas.Paint(neck.Rim({-4, 0}, 2), ShadeOf(who.skin).WithAlpha(0.7f));

    const Mask body = arms | torso | neck;
    switch (who.outfit) {
        case Outfit::Uniform: return body | PaintUniform(canvas, who, tailor);
        case Outfit::Armour: return body | PaintArmour(canvas, who, tailor);
        case Outfit::FlightSuit: return body | PaintFlightSuit(canvas, who, tailor);
    }
    return body;
}

Mask PaintGear(Canvas& canvas, const Character& who) {
    const Vec2 turned{who.turn, 0};
    switch (who.gear) {
        case Gear::None: break;
        case Gear::Cap: return PaintCap(canvas, who);
        case Gear::Headset: return PaintHeadset(canvas, who);
        case Gear::Visor:
            // The visor spans the whole face and ignores the turn. The headset comes second, so
            // its cups cover the ends of the lens.
            PaintLens(canvas, "M-20-4.5Q0-6.5 20-4.5L18 3.5L6 5.5L2.5 2H-2.5L-6 5.5L-18 3.5Z", who.accent);
            return PaintHeadset(canvas, who);
        case Gear::Eyepiece:
            PaintLens(canvas, Path("M3.5-4.5H19V2L15.5 5H6L3.5 2.5Z").Moved(turned), who.accent);
            PaintPiece(canvas, canvas.Fill("M18-6L23-5L24 5L19.5 7Z"), kMetal, 0.6f);
            break;
        case Gear::Scar:
            canvas.Paint(canvas.Stroke(Path("M-12-11L-11.3-7.5L-10.7-4M-9.7 3L-9 7L-8 11").Moved(turned), 1, 0.8f),
                         Color::Lerp(ShadeOf(who.skin), Color::Rgb(0xa03840), 0.5f).WithAlpha(0.8f));
            break;
        case Gear::Circlet:
            // Lying on the forehead, it moves by half the turn, between the outline's quarter and
            // the features' whole.
            canvas.Paint(canvas.Stroke(Path("M18-16Q8-16 0-12").Paired().Moved(turned * 0.5f), 0.9f), kBraid);
            PaintLamp(canvas, canvas.Fill(Path::Polygon({who.turn * 0.5f, -12}, 2, 4)), who.accent);
            break;
    }
    // The scar, circlet and eyepiece report no coverage of their own.
    return {};
}

}  // namespace builder
