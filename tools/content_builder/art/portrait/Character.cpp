/*
 * Turns a motif into a full set of looks: the first subject element gives a seed, a generator
 * started from it makes the draws in a fixed order, and rules then override draws that clash with
 * the sex, species or gear. The tables above the function hold the choices. The helpers at the end
 * give the other portrait painters one common look for skin shadow, solid pieces and lamps.
 */
#include "content_builder/art/portrait/Character.h"

#include "content_builder/paint/Colors.h"
#include "platform/base/Hash.h"
#include "platform/base/Random.h"

namespace builder {
namespace {

// This table and the male one must hold the same number of haircuts, because the conditional in
// Character::From picks between them and needs a single array type. Coordinates are those of the
// face, so the outlines must fit around a crown at y = -28.
constexpr std::array kFemaleHaircuts{
    // Long, parted at the side.
    Haircut{
        "M0-32C18-32 25-20 25-2C25 14 31 26 29 42C28 50 22 54 16 54H-16C-22 54-29 50-30 42C-31 26-25 14-25-2"
        "C-25-20-18-32 0-32Z",
        "M-6-21C0-12 9-9 16-5C18 2 18 12 16 24C15 32 17 40 21 47C27 36 24 22 24 6C26-16 19-34 0-34C-18-34-25-20-24 0"
        "C-24 14-27 30-21 44C-18 36-16 28-17 18C-19 4-17-12-6-21Z",
        {-6, -27}},
    // A bob with a fringe.
    Haircut{"M0-32C18-32 25-20 25-2C25 10 25 20 19 26H-19C-25 20-25 10-25-2C-25-20-18-32 0-32Z",
            "M-15-7L-12-13L-10-8L-3-8L-1-14L1-8L9-8L11-13L15-6C18 4 17 16 12 26C22 23 26 10 25-4C25-22 16-34 0-34"
            "C-16-34-25-22-25-4C-26 10-22 23-12 26C-17 16-18 4-15-7Z",
            {0, -32}},
    // A high ponytail.
    Haircut{
        "M2-30C8-42 26-42 30-26C33-12 28 2 33 18C35 26 33 36 27 44C28 32 20 24 20 8C20-6 20-20 2-30Z",
        "M3-21C9-18 15-12 17-2C18 4 18 10 16 17C21 10 22 2 22-6C22-23 14-33 0-33C-15-33-23-22-22-6C-22 4-21 13-16 20"
        "C-18 12-18 4-16-3C-10-7-2-12 3-21Z",
        {4, -27}},
    // Short and swept over.
    Haircut{
        "M0-30C16-30 22-20 22-4C22 4 20 12 15 17H-15C-20 12-22 4-22-4C-22-20-16-30 0-30Z",
        "M10-19C14-15 17-10 18 1C21-4 23-10 22-17C20-29 11-35-1-35C-17-35-26-23-24-7C-24 2-22 9-17 15C-18 9-18 4-17 0"
        "C-14-1-12-3-10-6L-11-2C-3-5 5-11 10-19Z",
        {11, -26}},
    // A bun.
    Haircut{"M0-43C8-43 12-38 12-33C12-28 8-26 0-26C-8-26-12-28-12-33C-12-38-8-43 0-43Z",
            "M0-20C7-18 15-12 17-3C18 3 18 9 17 15C20 9 22 1 22-7C22-22 14-32 0-32C-14-32-22-22-22-7C-22 1-20 9-17 15"
            "C-18 9-18 3-17-3C-15-12-7-18 0-20Z",
            {0, -25}},
};

// A parting below y = -20 makes Strand in Hair.cpp comb the hair back instead of letting it fall.
// Here that holds for the cropped cut at -14 and the collar-length one at -12.
constexpr std::array kMaleHaircuts{
    // Parted at the side.
    Haircut{"",
            "M-10-19C-2-14 8-15 14-17C16-12 17-8 17.5 3L19.5 1C22-7 24-15 21-23C18-32 8-37-3-35C-8-35-11-33-13-31"
            "C-22-28-23-12-19.5 1L-17.5 3C-17-8-16-14-10-19Z",
            {-12, -26}},
    // Spiky.
    Haircut{"",
            "M-15-14L-11-10L-9-16L-3-9L-1-16L6-10L7-16L13-11L15-14L17.5 3L20 0L23-12L26-17L22-20L24-28L17-28L16-36"
            "L9-33L4-40L-1-34L-9-39L-11-32L-20-33L-19-26L-26-22L-22-17L-23-9L-20 0L-17.5 3Z",
            {2, -24}},
    // Cropped.
    Haircut{"",
            "M0-18C5-18 10-19 13-18C15-14 17-11 17.8 2L19.5 0C21-8 22-16 19-23C15-30 8-32 0-32C-8-32-15-30-19-23"
            "C-22-16-21-8-19.5 0L-17.8 2C-17-11-15-14-13-18C-10-19-5-18 0-18Z",
            {0, -14}},
    // Combed back, to the collar.
    Haircut{"M0-30C16-30 23-20 23-4C23 6 24 16 20 24H-20C-24 16-23 6-23-4C-23-20-16-30 0-30Z",
            "M0-17C4-20 10-21 13-19C16-14 17-9 17.8 2L20-1C23-8 24-17 20-25C16-33 8-36 0-36C-8-36-16-33-20-25"
            "C-24-17-23-8-20-1L-17.8 2C-17-9-16-14-13-19C-10-21-4-20 0-17Z",
            {0, -12}},
    // A loose fringe.
    Haircut{"",
            "M8-19C11-15 15-12 16-8L17.5 3L20 0C24-8 25-18 20-26C15-34 6-36-2-35C-14-35-24-28-24-14L-23-4L-20 1"
            "L-17.5 3L-16-8L-13-5C-12-8-10-10-8-12L-8-6C-4-9-1-12 1-15L1-9C5-12 7-15 8-19Z",
            {8, -28}},
};

constexpr std::array kHumanSkins{0xf7d3bau, 0xf0c2a0u, 0xe6b48cu, 0xd29a70u, 0xb07850u, 0x8a583cu, 0xf3cdb0u};
constexpr std::array kAlienSkins{0x8fb8eau, 0x8fd6bcu, 0xbca0e6u};
constexpr uint32_t kAndroidSkin = 0xd9e2ee;
constexpr std::array kNaturalHair{0x2c2a3au, 0x3b2a26u, 0x68412au, 0xa8502au, 0xdcb468u,
                                  0xc9ced9u, 0x252c44u, 0x4e3222u, 0xc08c48u};
// Beings that are not human take their hair from here too, whatever the dye draw says.
constexpr std::array kDyedHair{0xe6ecf7u, 0x4878d8u, 0xd0466cu, 0x8860d0u, 0x30a8a8u};
constexpr std::array kIrises{0x3f8fe0u, 0x3fae7au, 0x8a5426u, 0xc08a2cu, 0x6f8aa8u};
constexpr std::array kCloths{0x27448cu, 0x323c54u, 0xc8d2e2u, 0x86222fu, 0x1c5c6au, 0x4a3484u};
constexpr std::array kAccents{"cyan", "amber", "violet", "teal", "red", "blue"};
constexpr std::array kOutfits{Outfit::Uniform, Outfit::Armour, Outfit::FlightSuit};
// Repeated entries weight the draw: None fills two of the five places.
constexpr std::array kBeards{Beard::None, Beard::None, Beard::Stubble, Beard::Goatee, Beard::Full};
// None and Headset each fill two of the nine places. Changing the length or order of this or
// another table gives existing seeds different looks.
constexpr std::array kGears{Gear::None, Gear::None,     Gear::Headset, Gear::Headset, Gear::Visor,
                            Gear::Cap,  Gear::Eyepiece, Gear::Scar,    Gear::Circlet};

// Android is tested first, so a motif that mentions both android and alien gives an android.
Species SpeciesOf(const Motif& motif) {
    if (motif.Mentions("android")) return Species::Android;
    return motif.Mentions("alien") ? Species::Alien : Species::Human;
}

}  // namespace

Character Character::From(const Motif& motif) {
    Character who;
    // Motifs that share their first subject element share a seed, and so the same draws. The
    // subject must not be empty.
    who.seed = engine::Hash64(motif.subject.front());
    engine::Random random(who.seed);
    // Every draw is made whatever the motif says, so that naming one trait leaves the others as they were.
    who.isFemale = (random.Chance(0.5f) || motif.Mentions("female")) && !motif.Mentions("male");
    who.species = SpeciesOf(motif);
    const bool isHuman = who.species == Species::Human;
    who.outfit = random.Pick(kOutfits);
    who.beard = random.Pick(kBeards);
    // Cleared after the draw rather than instead of it, which keeps the sequence in step.
    if (who.isFemale || !isHuman) who.beard = Beard::None;
    who.gear = random.Pick(kGears);
    // A cap goes only with the uniform. The circlet below is likewise kept for women, and a man
    // who draws it ends up with no gear.
    if (who.gear == Gear::Cap) who.outfit = Outfit::Uniform;
    if (who.gear == Gear::Circlet && !who.isFemale) who.gear = Gear::None;
    who.haircut = random.Pick(who.isFemale ? kFemaleHaircuts : kMaleHaircuts);
    // The argument of value_or is evaluated even when the motif names a color, so the accent is
    // drawn in both cases.
    who.accent = motif.color.value_or(ParseColor(random.Pick(kAccents)));
    // One pick is made on either branch. An android draws from the alien skins and has the result
    // replaced on the next line.
    who.skin = Color::Rgb(isHuman ? random.Pick(kHumanSkins) : random.Pick(kAlienSkins));
    if (who.species == Species::Android) who.skin = Color::Rgb(kAndroidSkin);
    const bool isDyed = random.Chance(who.isFemale ? 0.3f : 0.05f) || !isHuman;
    who.hair = Color::Rgb(isDyed ? random.Pick(kDyedHair) : random.Pick(kNaturalHair));
    who.iris = Color::Rgb(random.Pick(kIrises));
    // Needs the accent, so it has to come after that is settled.
    if (!isHuman) who.iris = who.accent;
    who.cloth = Color::Rgb(random.Pick(kCloths));
    // The size is at least 0.7, so no head looks straight ahead: the turn lies in -1.5 to -0.7 or
    // 0.7 to 1.5.
    who.turn = random.Range(0.7f, 1.5f) * (random.Chance(0.5f) ? 1 : -1);
    who.smile = random.Value();
    who.frown = random.Value();
    who.breadth = random.Value();
    return who;
}

// Red keeps 66 percent, blue 52 and green 48, so the shadow turns redder as well as darker.
Color ShadeOf(Color skin) {
    return skin * Color(0.66f, 0.48f, 0.52f);
}

// The ink goes down first on a mask grown by 0.5, and the brush then covers all but that thin
// edge, which becomes the outline. A gloss of 0.6 gives the wide sheen an alpha of 0.27 and the
// narrow one 0.42.
void PaintPiece(Canvas& canvas, const Mask& piece, const Brush& brush, float gloss) {
    canvas.Paint(piece.Grown(0.5f), kInk.WithAlpha(0.85f));
    canvas.Paint(piece, brush);
    // The offset points up and left, which leaves the rim on the opposite side, at the bottom
    // right. The two light rims below use positive offsets for the top left.
    canvas.Paint(piece.Rim({-3.5f, -2.5f}, 3), kInk.WithAlpha(0.45f));
    canvas.Light(piece.Rim({1.5f, 2.5f}, 2), Color::White().WithAlpha(gloss * 0.45f));
    canvas.Light(piece.Rim({0.3f, 0.6f}), Color::White().WithAlpha(gloss * 0.7f));
}

// The halo comes first, so the paler core painted over it keeps a sharp edge.
void PaintLamp(Canvas& canvas, const Mask& lamp, Color color) {
    canvas.Light(lamp.Blurred(2), color.WithAlpha(0.9f));
    canvas.Paint(lamp, Lighter(color, 0.55f));
}

}  // namespace builder
