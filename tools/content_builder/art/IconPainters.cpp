// Icons are drawn in a square of 100 units with the origin in its middle.

#include "content_builder/art/IconFont.h"
#include "content_builder/art/Painters.h"
#include "content_builder/paint/Canvas.h"
#include "content_builder/paint/Colors.h"
#include "platform/base/Files.h"

namespace builder {
namespace {

using engine::Image;

constexpr Color kDefaultColor = Color::Rgb(0x3fd4ff);
constexpr Color kWhite = Color::White();

// The shorter side spans the 100 units, so a picture of 144 by 144 pixels has 1.44 pixels to the
// unit and an oblong one has spare room along its longer side.
Canvas IconCanvas(const Motif& motif) {
    const Vec2 size(motif.width, motif.height);
    return Canvas(motif.width, motif.height, std::min(size.x, size.y) / 100, size / 2);
}

/// Paints a shape as a thick piece of polished metal, lit from the top left. `reach` is half its height.
void PaintSolid(Canvas& canvas, const Mask& face, Color color, float reach) {
    // The thickness is the face repeated below itself: a reach of 36 gives copies about 1.6 and
    // 3.3 units down. The later layers cover the earlier ones, so the dark outline and the body
    // must be painted before the face.
    const float depth = reach / 11;
    const Mask body = face | face.Moved({0, depth / 2}) | face.Moved({0, depth});
    canvas.Paint(body.Grown(1.6f), Darker(color, 0.9f).WithAlpha(0.9f));
    canvas.Paint(body, Darker(color, 0.5f));
    canvas.Paint(face, {Lighter(color, 0.75f), color, -reach, 0});
    // Starts fully transparent a little above the middle, so it darkens the lower part without
    // hiding the bright gradient painted just before.
    canvas.Paint(face, {color.WithAlpha(0), Darker(color, 0.28f), -reach / 8, reach});
    canvas.Paint(face.Rim({-1.6f, -2.2f}, 1.6f), Darker(color, 0.5f).WithAlpha(0.55f));
    canvas.Paint(face.Rim({1.1f, 1.5f}, 0.6f), kWhite.WithAlpha(0.85f));
    // The glare is a large slanted shape; intersecting it with the face keeps it off the sides and
    // the background.
    canvas.Paint(face & canvas.Fill("M-50-50H50V-22Q0-14-50 10Z"), kWhite.WithAlpha(0.14f));
}

// An empty name draws nothing, so painters can call this without a check. It must come last to lie
// over the icon.
void PaintBadge(Canvas& canvas, const std::string& icon) {
    if (icon.empty()) return;
    constexpr Vec2 kCentre{-29, 29};  // The bottom right corner is left to counts.
    canvas.Paint(canvas.Fill(Path::Circle(kCentre, 19.5f)), kInk.WithAlpha(0.9f));
    // Each smaller disc leaves 2 units of the one before visible as a ring. The gradient runs from
    // 12 to 46, which is the centre's 29 plus and minus 17.
    canvas.Paint(canvas.Fill(Path::Circle(kCentre, 17.5f)), {Color::Rgb(0xffe9a8), Color::Rgb(0xc77d14), 12, 46});
    canvas.Paint(canvas.Fill(Path::Circle(kCentre, 15.5f)), {Color::Rgb(0x27406b), Color::Rgb(0x0d1830), 12, 46});
    canvas.Paint(canvas.Fill(IconOutline(icon, kCentre, 23)), kWhite);
}

/// The emblem on a plate with a metal rim.
Image PaintOnPlate(const Motif& motif, const Path& outline, Color rimColor, float iconSide) {
    const Color color = motif.color.value_or(kDefaultColor);
    Canvas canvas = IconCanvas(motif);
    const Mask plate = canvas.Fill(outline);
    // The same outline shrunk about the origin, which leaves the plate's outer 9 percent showing
    // as the rim. Outlines must therefore be centred on the origin.
    const Mask field = canvas.Fill(outline.Placed({0.91f, 0.91f}));
    canvas.Paint(plate, {Lighter(rimColor, 0.55f), Darker(rimColor, 0.45f), -50, 50});
    canvas.Paint(field, {Darker(color, 0.66f), Darker(color, 0.88f), -45, 45});
    // The glow and the rays are cut to the field, so that they do not brighten the rim.
    canvas.Light(field & canvas.Spot({0, 4}, {52, 52}), color.WithAlpha(0.5f));
    const Path rays = Path(
        "M0 0L-9-70H9ZM0 0L42-58L58-42ZM0 0L70-9V9ZM0 0L58 42L42 58ZM0 0L9 70H-9Z"
        "M0 0L-42 58L-58 42ZM0 0L-70 9V-9ZM0 0L-58-42L-42-58Z");
    canvas.Light(field & canvas.Fill(rays), color.WithAlpha(0.07f));
    // Taking a blurred, smaller copy away from the field leaves a soft band along its inside edge,
    // which reads as a shadow cast by the rim.
    canvas.Paint(field - canvas.Fill(outline.Placed({0.86f, 0.86f})).Blurred(3), kInk.WithAlpha(0.6f));
    // The reach passed with it keeps the proportion of PaintEmblem, where an icon of 86 has a
    // reach of 36, or about 0.42 of its side.
    PaintSolid(canvas, canvas.Fill(IconOutline(motif.subject.front(), {0, -1}, iconSide)), Lighter(color, 0.3f),
               iconSide * 0.42f);
    PaintBadge(canvas, motif.badge);
    return canvas.ToImage();
}

}  // namespace

Image PaintGlyph(const Motif& motif) {
    Canvas canvas = IconCanvas(motif);
    canvas.Paint(canvas.Fill(IconOutline(motif.subject.front(), {}, 100)), motif.color.value_or(kWhite));
    PaintBadge(canvas, motif.badge);
    return canvas.ToImage();
}

Image PaintEmblem(const Motif& motif) {
    const Color color = motif.color.value_or(kDefaultColor);
    Canvas canvas = IconCanvas(motif);
    const Mask face = canvas.Fill(IconOutline(motif.subject.front(), {0, -1.5f}, 86));
    // The blurred circle limits the halo to about 46 of the 50 units between middle and edge, so
    // it fades out instead of being cut off in a straight line.
    canvas.Light(face.Blurred(8) & canvas.Fill(Path::Circle({}, 46)).Blurred(3), color.WithAlpha(0.65f));
    PaintSolid(canvas, face, color, 36);
    PaintBadge(canvas, motif.badge);
    return canvas.ToImage();
}

Image PaintTile(const Motif& motif) {
    return PaintOnPlate(motif, "M-38-49H49V38L38 49H-49V-38Z", motif.color.value_or(kDefaultColor), 68);
}

Image PaintHex(const Motif& motif) {
    return PaintOnPlate(motif, Path::Polygon({}, 50, 6), motif.color.value_or(kDefaultColor), 56);
}

Image PaintMedal(const Motif& motif) {
    // The rim stays gold whatever the row says; its color tints only the field and the icon.
    return PaintOnPlate(motif, Path::Circle({}, 49), ParseColor("gold"), 60);
}

Image PaintObject(const Motif& motif) {
    const Color color = motif.color.value_or(kDefaultColor);
    const std::string& name = motif.subject.front();
    // The color is put into the SVG text before it is drawn, so the drawing's own shading comes
    // out in that color.
    const std::string svg = Recolored(engine::ReadFile(motif.assets / "art/objects" / (name + ".svg")), color);
    const Image object = Image::DrawSvg(svg, motif.width, motif.height, name);

    Canvas canvas = IconCanvas(motif);
    // The object arrives as pixels and not as a path, so the masks for its halo, outline and rims
    // are taken from the drawn image.
    const Mask shape = canvas.Silhouette(object);
    canvas.Light(shape.Blurred(7) & canvas.Fill(Path::Circle({}, 46)).Blurred(3), color.WithAlpha(0.55f));
    // Painted before the object, which covers all but the grown edge.
    canvas.Paint(shape.Grown(1.3f), Darker(color, 0.9f).WithAlpha(0.85f));
    canvas.Paint(object);
    canvas.Paint(shape.Rim({-2.5f, -3}, 4), kInk.WithAlpha(0.25f));
    canvas.Light(shape.Rim({1, 1.2f}, 0.6f), kWhite.WithAlpha(0.3f));
    PaintBadge(canvas, motif.badge);
    return canvas.ToImage();
}

}  // namespace builder
