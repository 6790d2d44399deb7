/*
 * Paints a game character in two framings: a portrait before a lit backdrop, and a longer view
 * with nothing behind it. Both share PaintCharacter, which layers the parts from back to front and
 * then lights the edge of them all together.
 */
#include "content_builder/art/portrait/Character.h"
#include "content_builder/paint/Colors.h"

namespace builder {
namespace {

/// A canvas that shows a character from the height `top` down to `bottom`.
Canvas Framing(const Motif& motif, float top, float bottom) {
    // From -43 to 55 is 98 units, so a picture 196 pixels high gets 2 pixels per unit and its
    // origin at y = 86.
    const float scale = motif.height / (bottom - top);
    return Canvas(motif.width, motif.height, scale, {motif.width / 2.0f, -top * scale});
}

void PaintCharacter(Canvas& canvas, const Character& who) {
    Mask figure = PaintHairBehind(canvas, who);
    figure = figure | PaintBody(canvas, who);
    const Mask head = PaintHead(canvas, who);
    figure = figure | head | PaintHairInFront(canvas, who, head);
    figure = figure | PaintGear(canvas, who);
    // Rim light falls last and on the joined mask, so seams between hair, head and body catch
    // none.
    canvas.Light(figure.Rim({-1.1f, 0.4f}, 0.5f), Lighter(who.accent, 0.3f).WithAlpha(0.7f));
    canvas.Light(figure.Rim({-4, 0}, 3), who.accent.WithAlpha(0.2f));
}

void PaintBackdrop(Canvas& canvas, Color color) {
    canvas.Paint(canvas.Everything(), {Darker(color, 0.62f), Darker(color, 0.88f), -45, 55});
    canvas.Light(canvas.Spot({8, -4}, {62, 62}), color.WithAlpha(0.5f));
    canvas.Light(canvas.Fill("M-70 30L20-60H38L-70 48ZM-20 70L70-20V-13L-13 70Z"), color.WithAlpha(0.09f));
    canvas.Light(canvas.Stroke(Path::Circle({0, 0}, 39), 0.5f), color.WithAlpha(0.35f));
}

}  // namespace

engine::Image PaintPortrait(const Motif& motif) {
    const Character who = Character::From(motif);
    Canvas canvas = Framing(motif, -43, 55);
    PaintBackdrop(canvas, who.accent);
    PaintCharacter(canvas, who);
    return canvas.ToImage();
}

engine::Image PaintFigure(const Motif& motif) {
    Canvas canvas = Framing(motif, -46, 128);
    PaintCharacter(canvas, Character::From(motif));
    return canvas.ToImage();
}

}  // namespace builder
