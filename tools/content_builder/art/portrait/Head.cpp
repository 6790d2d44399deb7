/*
 * Paints a head from back to front: ears, skin, markings, eyes, brows, nose, mouth and beard.
 * Shapes are SVG paths around a point between the eyes, often just a right half that is mirrored.
 * The turn of the head is faked by shifting layers by different shares of `turn`: the outline by a
 * quarter, the eyes by the whole, the nose by more, and the ears the other way.
 */
#include <fmt/format.h>

#include "content_builder/art/portrait/Character.h"
#include "content_builder/paint/Colors.h"

namespace builder {
namespace {

constexpr Color kLash = Color::Rgb(0x1c1018);
constexpr Color kWhite = Color::White();

// Traces the right half from crown to chin, and Symmetric adds the left. Breadth widens only the
// lower face: for a man it moves the chin's corner from x = 6 to 7.6, while the skull stays at 19.
Path HeadOutline(const Character& who) {
    const float jaw = who.breadth * 1.6f;
    if (who.isFemale) {
        return Path(fmt::format("M0-28C12-28 18.5-20 18.5-7C18.5 0 18.3 5 17 10C15.5 16 {} 21.5 4.5 24.8"
                                "C3 25.7 1.5 26 0 26",
                                9.5f + jaw))
            .Symmetric();
    }
    return Path(fmt::format("M0-28C12-28 19-20 19-7C19 0 18.8 6 {0} 13C{1} 18.5 12 22.5 {2} 26.5"
                            "C5 28 2.5 28.2 0 28.2",
                            16.6f + jaw * 0.7f, 15.5f + jaw, 6 + jaw))
        .Symmetric();
}

Mask PaintEars(Canvas& canvas, const Character& who) {
    const Path ear = who.species == Species::Alien ? "M17-1L29-10C27-2 24 7 17 11Z"
                                                   : "M17-1C20-5 23-3 22.3 2C22 6 20 10.5 16.5 10.5Z";
    // Moves against the turn, so a turn of 1.5 shifts the ears by -0.75 and shows more of one than
    // of the other. The head, painted later, hides their inner edges.
    const Mask ears = canvas.Fill(ear.Paired().Moved({-who.turn * 0.5f, 0}));
    canvas.Paint(ears.Grown(0.45f), Darker(ShadeOf(who.skin), 0.5f));
    canvas.Paint(ears, Color::Lerp(who.skin, ShadeOf(who.skin), 0.35f));
    canvas.Paint(canvas.Stroke(Path("M21 0C19.5 0 20.5 4 18.5 7").Paired(), 1.2f, 0.6f) & ears, ShadeOf(who.skin));
    return ears;
}

void PaintSkin(Canvas& canvas, const Character& who, const Mask& head) {
    const Color shade = ShadeOf(who.skin);
    // The lights and shadows follow the features at the full turn, not the outline at a quarter of
    // it.
    const float x = who.turn;
    canvas.Paint(head.Grown(0.45f), Darker(shade, 0.5f));
    canvas.Paint(head, who.skin);
    canvas.Paint(head.Rim({2, -1}, 3), shade.WithAlpha(0.4f));
    // The light comes from the left, so the right edge gets a stronger shade than the rim before
    // it.
    canvas.Paint(head.Rim({-5, -1.5f}, 2.2f), shade.WithAlpha(0.6f));
    canvas.Paint(head & canvas.Spot({x - 5, -12}, {14, 9}), Lighter(who.skin, 0.5f).WithAlpha(0.5f));
    canvas.Paint(head & canvas.Spot({x - 10, 6.5f}, {7, 4}), Lighter(who.skin, 0.5f).WithAlpha(0.45f));
    canvas.Paint(canvas.Spot({x - 1, 23}, {4.5f, 2.5f}), Lighter(who.skin, 0.4f).WithAlpha(0.4f));
    for (const float side : {-1.0f, 1.0f}) {
        canvas.Paint(head & canvas.Spot({x + side * 7.5f, -1.6f}, {8.5f, 5.2f}), shade.WithAlpha(0.55f));
        canvas.Paint(head & canvas.Spot({x + side * 11, 9}, {7.5f, 5}),
                     Color::Rgb(0xe8606a).WithAlpha(who.isFemale ? 0.24f : 0.1f));
    }
    // The hollows under the cheekbones are for men only.
    if (who.isFemale) return;
    const Mask hollows = canvas.Stroke(Path("M17 7C14 10 12.5 13 12 19").Paired(), 2.6f, 0.8f).Blurred(1.6f);
    canvas.Paint(head & hollows, shade.WithAlpha(0.45f));
}

void PaintEye(Canvas& canvas, const Character& who, float side) {
    // Scales the height of the eye. It runs from 1 down to 0.9 for a woman and from 0.76 to 0.66
    // for a man as the frown grows.
    const float opening = (who.isFemale ? 1.0f : 0.76f) - who.frown * 0.1f;
    // A side of -1 mirrors the path, and the shift by the turn is the same for both eyes, so they
    // move together.
    const auto placed = [&](Path path) { return path.Placed({side, opening}, {who.turn, 0}); };
    const Mask eye =
        canvas.Fill(placed("M4 1.3C5-1.4 7-2.5 9-2.5C11.2-2.5 12.8-1.4 13.6-.3"
                           "C12.6 1.7 10.8 2.5 8.8 2.5C7 2.5 5.3 2.1 4 1.3Z"));
    // Computed apart from `placed`, because the squash by `opening` would make the iris oval. It
    // follows only 0.85 of the turn. With a turn of 1 the left iris sits at x = -7.75. The iris
    // and pupil are clipped to the eye, so the lids cut them off.
    const Vec2 centre{who.turn * 0.85f + side * 8.6f, -0.25f};
    const float radius = who.isFemale ? 2.5f : 2.2f;
    canvas.Paint(eye, Color::Rgb(0xf4f0f2));
    canvas.Paint(eye & canvas.Fill(Path::Circle(centre, radius)), Darker(who.iris, 0.7f));
    canvas.Paint(eye & canvas.Fill(Path::Circle(centre, radius - 0.35f)),
                 {Darker(who.iris, 0.4f), Lighter(who.iris, 0.35f), -1.5f, 2});
    canvas.Paint(eye & canvas.Fill(Path::Circle(centre, 1)), kLash);
    canvas.Paint(eye.Rim({0, 1.2f}, 0.6f), kLash.WithAlpha(0.4f));
    // Androids and aliens have glowing eyes. The light is not clipped, so it spills onto the skin
    // around them.
    if (who.species != Species::Human) canvas.Light(canvas.Spot(centre, {4, 3}), who.iris.WithAlpha(0.55f));

    canvas.Paint(canvas.Stroke(placed("M3.8 1.3C5-1.5 7-2.6 9-2.6C11.2-2.6 12.8-1.5 13.9-.3"),
                               who.isFemale ? 1.15f : 0.9f, 0.55f),
                 kLash);
    if (who.isFemale)
        canvas.Paint(canvas.Fill(placed("M10.5-2.9C12.5-2.3 14-1.9 15.7-2.5C15-1 14.2-.2 13.3 .3Z")), kLash);
    canvas.Paint(canvas.Stroke(placed("M6 2.4C9 3.2 12 2.4 13.5 0"), 0.5f, 0.8f), kLash.WithAlpha(0.5f));
    canvas.Paint(canvas.Stroke(placed("M4.6-1.8C7-4.6 11-4.5 13.5-2.7"), 0.5f, 0.9f),
                 Darker(ShadeOf(who.skin), 0.2f).WithAlpha(0.7f));
    // The offset is not multiplied by `side`: both eyes reflect the same light from the top left.
    // It goes last to stay on top of the lashes.
    canvas.Paint(canvas.Fill(Path::Circle(centre + Vec2{-0.85f, -0.6f}, 0.58f)), kWhite);
}

void PaintBrows(Canvas& canvas, const Character& who) {
    // Since y grows downwards, a frown lowers the inner ends: for a woman from -6.2 to -4.9. The
    // outer ends stay put, so the brows slant.
    const float inner = (who.isFemale ? -6.2f : -5.4f) + who.frown * 1.3f;
    const float thickness = who.isFemale ? 1.25f : 2.2f;
    // The lower edge runs outwards and the upper edge comes back, offset by the thickness. A calm
    // woman's brow starts at y = -6.2 and closes at -7.45.
    const Path brow(
        fmt::format("M3 {0}C6 {1} 9-7 11.5-7C13-6.7 14.5-5.8 15.8-4.7C14.5-6.8 13 {2} 11.5 {2}"
                    "C9 {2} 6 {3} 3.5 {4}Z",
                    inner, inner - 0.8f, -7 - thickness * 0.85f, inner - 0.8f - thickness, inner - thickness));
    canvas.Paint(canvas.Fill(brow.Paired().Moved({who.turn, who.isFemale ? 0 : 0.8f})).Blurred(0.25f),
                 Darker(who.hair, 0.42f));
}

void PaintNose(Canvas& canvas, const Character& who) {
    const Vec2 scale = who.isFemale ? Vec2{0.78f, 0.92f} : Vec2{0.95f + who.breadth * 0.2f, 1.02f};
    // The nose stands out furthest from the face, so it shifts most, by 1.3 of the turn against
    // 1.1 for the mouth.
    const auto placed = [&](Path path) { return path.Placed(scale, {who.turn * 1.3f, 0}); };
    const Color shade = ShadeOf(who.skin);
    // Only one flank is shaded, the right one, away from the light. It is deliberately not paired.
    canvas.Paint(canvas.Fill(placed("M2.4-3C1.2 2 1.5 6 1.8 9.5L4 10.8C4 7 2.8 3 3.6-2Z")).Blurred(0.9f),
                 shade.WithAlpha(0.6f));
    canvas.Paint(canvas.Fill(placed("M-3.4 10.6Q0 9.8 3.8 10.4Q2.5 13.2 .4 13.2Q-2 13-3.4 10.6Z")).Blurred(0.7f),
                 shade.WithAlpha(0.7f));
    canvas.Paint(canvas.Stroke(placed(Path("M1 11.6Q2.2 10.6 3.3 11.2").Paired()), 0.8f, 0.7f),
                 Darker(shade, 0.45f).WithAlpha(0.85f));
    canvas.Paint(canvas.Stroke(placed("M-.4 0L-.5 5L-.5 9.3"), 1.3f, 0.4f).Blurred(0.6f),
                 Lighter(who.skin, 0.65f).WithAlpha(0.6f));
}

void PaintMouth(Canvas& canvas, const Character& who) {
    const float half = who.isFemale ? 5.3f : 6.2f;
    // Negative is up, so a full smile raises the corners by 1.2 and no smile leaves them level.
    const float corner = -who.smile * 1.2f;
    const float fullness = who.isFemale ? 1 : 0.7f;
    const Vec2 at{who.turn * 1.1f, who.isFemale ? 17.0f : 18.2f};
    // The parameter `half` is path text and hides the mouth's half width of the same name. The
    // callers' format arguments still use the width.
    const auto shape = [&](const std::string& half) { return Path(half).Symmetric().Moved(at); };
    const Color shade = ShadeOf(who.skin);
    const Color lip =
        Color::Lerp(shade, Color::Rgb(0xd23c56), who.isFemale ? 0.55f : 0.12f).WithAlpha(who.isFemale ? 0.95f : 0.55f);

    canvas.Paint(canvas.Spot(at + Vec2{0.4f, 3.8f}, {4.6f, 1.7f}), shade.WithAlpha(0.65f));
    canvas.Paint(
        canvas.Fill(shape(fmt::format("M0 {0}C2.5 {0} 4 1.5 {1} {2}L0-.3", 3 * fullness, half, corner))).Blurred(0.3f),
        Lighter(lip, 0.15f));
    // The upper lip is painted second and overlaps the lower one around y = 0. The dark line
    // between the lips then covers the join.
    canvas.Paint(canvas
                     .Fill(shape(fmt::format("M0 {0}L1.4 {1}Q3.4 {0} {2} {3}Q2.5 .4 0 .4", -1.2f * fullness,
                                             -1.7f * fullness, half, corner)))
                     .Blurred(0.25f),
                 Darker(lip, 0.1f));
    canvas.Paint(canvas.Spot(at + Vec2{-0.7f, 1.5f * fullness}, {2.3f, 0.7f}),
                 kWhite.WithAlpha(who.isFemale ? 0.5f : 0.2f));
    // The right corner rises 1.3 times as far as the left, so a full smile ends at -1.2 and -1.56
    // and looks slightly crooked.
    const Path line(fmt::format("M{0} {2}Q-3 .3 0 .4Q3 .3 {1} {3}", -half - 0.5f, half + 0.5f, corner, corner * 1.3f));
    canvas.Paint(canvas.Stroke(line.Moved(at), 0.7f, 0.4f), Darker(shade, 0.55f));
}

void PaintBeard(Canvas& canvas, const Character& who, const Mask& head) {
    if (who.beard == Beard::None) return;
    const auto shape = [&](Path half) { return canvas.Fill(half.Symmetric().Moved({who.turn, 0})); };
    const Mask roundMouth = shape("M0 16.4C3 16 6.5 16.5 6.8 19C6.5 22 3 22.5 1.5 21.8L0 23");
    // Reaches far outside the face, to x = 22 and y = 33, and relies on being cut to the head
    // where it is used.
    const Mask jaw = shape("M0 14C3 13.3 7 14.5 9 16C13 14 16 9 17 2H22V33H0");
    if (who.beard == Beard::Stubble)
        return canvas.Paint(head & (jaw - roundMouth).Blurred(1.2f), Darker(who.hair, 0.45f).WithAlpha(0.33f));

    // Adding a copy of the head moved down by 3 lets a full beard hang just below the chin. The
    // goatee has its own outline and needs no clipping.
    const Mask grown = who.beard == Beard::Full ? jaw & (head | head.Moved({0, 3}))
                                                : shape("M0 14C3 13.3 7.5 14.5 8.5 18C9 24 6 30.5 0 31");
    const Mask beard = (grown - roundMouth).Blurred(0.45f);
    canvas.Paint(beard, {Darker(who.hair, 0.08f), Darker(who.hair, 0.35f), 12, 32});
    for (float x = -18; x < 18; x += 1.7f) {
        // The fmod term staggers the tops of the strands between y = 6 and 14, so they don't form
        // a line. They lean in towards the chin, from 1.05 of x to 0.6, and are fainter on the
        // right, away from the light.
        const Path strand(fmt::format("M{} {}Q{} 24 {} 32", x * 1.05f, 10 + std::fmod(x * 7, 4.0f), x, x * 0.6f));
        canvas.Paint(beard & canvas.Stroke(strand, 0.5f, 1), Lighter(who.hair, 0.3f).WithAlpha(x < 0 ? 0.35f : 0.15f));
    }
}

// Humans get none. These go on before the eyes and mouth, which therefore stay on top.
void PaintMarkings(Canvas& canvas, const Character& who, const Mask& head) {
    if (who.species == Species::Android) {
        const Path seams = Path("M19 4L13 7L10.5 14L10 24M6-28V-14L9-11H19").Paired().Moved({who.turn * 0.6f, 0});
        canvas.Paint(head & canvas.Stroke(seams, 0.45f), Color::Rgb(0x44546e).WithAlpha(0.75f));
        PaintLamp(canvas, head & canvas.Stroke(Path("M17 8L14.3 9.5L13.2 13").Paired(), 0.8f), who.accent);
    } else if (who.species == Species::Alien) {
        const Path stripes = Path("M19 5Q14 6 10 8.5M18 9Q14 10 11.5 12.5M0-18V-9").Paired().Moved({who.turn, 0});
        canvas.Paint(head & canvas.Stroke(stripes, 1.4f, 0.9f), Darker(who.skin, 0.4f).WithAlpha(0.8f));
    }
}

}  // namespace

// The order matters, as each layer covers part of the last. The returned mask is the one that
// PaintHairInFront needs for its shadow.
Mask PaintHead(Canvas& canvas, const Character& who) {
    const Mask ears = PaintEars(canvas, who);
    const Mask head = canvas.Fill(HeadOutline(who).Moved({who.turn * 0.25f, 0}));
    PaintSkin(canvas, who, head);
    PaintMarkings(canvas, who, head);
    PaintEye(canvas, who, -1);
    PaintEye(canvas, who, 1);
    PaintBrows(canvas, who);
    PaintNose(canvas, who);
    PaintMouth(canvas, who);
    PaintBeard(canvas, who, head);
    return head | ears;
}

}  // namespace builder
