#pragma once

#include "content_builder/art/Painters.h"
#include "content_builder/paint/Canvas.h"

// Characters are drawn facing the viewer, lit from the top left. The origin lies between the eyes; the crown is at
// y = -28, the chin at 28 and the waist at 130.

namespace builder {

enum class Species { Human, Android, Alien };
enum class Outfit { Uniform, Armour, FlightSuit };
enum class Beard { None, Stubble, Goatee, Full };
enum class Gear { None, Headset, Visor, Cap, Eyepiece, Scar, Circlet };

/// The outlines of a haircut, as SVG path data. Strands fan out from the parting.
struct Haircut {
    const char* behind;
    const char* front;
    Vec2 parting;
};

/// Everything about a character's looks, decided by a seed.
struct Character {
    static Character From(const Motif& motif);

    uint64_t seed = 0;
    bool isFemale = false;
    Species species = Species::Human;
    Outfit outfit = Outfit::Uniform;
    Beard beard = Beard::None;
    Gear gear = Gear::None;
    Haircut haircut{};
    Color skin, hair, iris, cloth;
    /// Of the lights on the outfit, and the backdrop.
    Color accent;
    /// How far the features sit off centre, as the head turns.
    float turn = 0;
    /// These go from 0 to 1.
    float smile = 0, frown = 0, breadth = 0;
};

/// Each returns what it covered.
Mask PaintHairBehind(Canvas& canvas, const Character& who);
Mask PaintBody(Canvas& canvas, const Character& who);
Mask PaintHead(Canvas& canvas, const Character& who);
Mask PaintHairInFront(Canvas& canvas, const Character& who, const Mask& head);
Mask PaintGear(Canvas& canvas, const Character& who);

/// Paints a rounded, outlined piece: shaded to the bottom right, with a sheen of strength `gloss` at the top left.
void PaintPiece(Canvas& canvas, const Mask& piece, const Brush& brush, float gloss);
/// Paints a lamp or a lit strip with its halo.
void PaintLamp(Canvas& canvas, const Mask& lamp, Color color);
/// The warm tone of skin in shadow.
Color ShadeOf(Color skin);

}  // namespace builder
