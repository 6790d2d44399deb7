/*
 * Places orders with the Workshop for the drawn and the generated pictures. A plain name becomes a
 * PNG of its own, while "Atlas:sprite" first becomes a separate part. After Work() the parts of
 * each atlas are packed onto pages, and each page is ordered as one PNG pasted from the parts'
 * files, with an XML description of where each sprite lies. The parts come first because a page's
 * ingredients include their versions.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content_builder/Steps.h"
#include "content_builder/art/Picture.h"
#include "content_builder/art/ShelfPacker.h"
#include "platform/base/Xml.h"

namespace builder {
namespace {

using engine::Image;

constexpr int kPageSide = 2048;
/// Pixels round each sprite that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kBleed = 2;

struct Sprite {
    std::string name;
    Picture picture;
    /// The product that holds its pixels.
    std::string part;
    PackedPlace spot;
};

void OrderPng(Workshop& workshop, const std::string& product, const Picture& picture) {
    // The order keeps its own copy of the draw function, so it does not depend on the Picture
    // staying alive.
    workshop.Order(product, picture.place, picture.ingredients, [draw = picture.draw] { return draw().EncodePng(); });
}

// The spot is the corner of the padded area, not of the sprite. Clamping repeats the border
// pixels: in a sprite 64 wide, x = -2 reads column 0 and x = 65 reads column 63, and the whole
// takes 68 columns of the page.
void PasteWithBleed(Image& page, const Image& sprite, PackedPlace spot) {
    for (int y = -kBleed; y < sprite.Height() + kBleed; ++y) {
        for (int x = -kBleed; x < sprite.Width() + kBleed; ++x) {
            page.At(spot.x + kBleed + x, spot.y + kBleed + y) =
                sprite.At(std::clamp(x, 0, sprite.Width() - 1), std::clamp(y, 0, sprite.Height() - 1));
        }
    }
}

/// Orders the picture of one page and returns its description.
engine::XmlElement OrderPage(Workshop& workshop, const std::string& texture, PackedSize size,
                             const std::vector<Sprite>& sprites) {
    engine::XmlElement page{.name = "Page", .attributes = {{"texture", texture}}};
    std::string versions;
    for (const auto& [name, picture, part, spot] : sprites) {
        engine::XmlElement& entry = page.AddChild("Sprite");
        entry.SetAttribute("name", name);
        // The rectangle leaves out the bleed, so it has the picture's own size.
        entry.SetAttribute("rect",
                           fmt::format("{} {} {} {}", spot.x + kBleed, spot.y + kBleed, picture.width, picture.height));
        if (picture.border != std::array<int, 4>{}) {
            entry.SetAttribute("border", fmt::format("{}", fmt::join(picture.border, " ")));
        }
        // The versions go into the page's ingredients with its XML, so both a repainted part and a
        // moved or renamed sprite change them.
        versions += workshop.VersionOf(part);
    }
    // The sprites are copied since the caller's vectors are gone by the time a later draw runs;
    // the workshop is held by reference and must outlive the order.
    const auto draw = [&workshop, size, sprites] {
        Image image(size.width, size.height);
        for (const Sprite& sprite : sprites)
            PasteWithBleed(image, Image::Load(workshop.FileOf(sprite.part)), sprite.spot);
        return image.EncodePng();
    };
    workshop.Order("assets/" + texture + ".png", sprites.front().picture.place, engine::WriteXml(page) + versions,
                   draw);
    return page;
}

void OrderAtlas(Workshop& workshop, const std::string& path, std::vector<Sprite>& sprites) {
    std::vector<PackedSize> sizes;
    for (const Sprite& sprite : sprites) {
        sizes.push_back({sprite.picture.width + 2 * kBleed, sprite.picture.height + 2 * kBleed});
        // The bleed counts towards the limit, so the largest sprite side that fits is 2044 pixels.
        if (std::max(sizes.back().width, sizes.back().height) > kPageSide) {
            throw SourceError(sprite.picture.place, "too large for an atlas; make it a texture");
        }
    }
    const Packing packing = PackOnShelves(sizes, kPageSide);
    std::vector<std::vector<Sprite>> spritesByPage(packing.pages.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Places come back in the order of the sizes, so index i must mean the same sprite in
        // both. The spot has to be set before the sprite is copied to its page, or the copy would
        // lack it.
        sprites[i].spot = packing.places[i];
        spritesByPage[sprites[i].spot.page].push_back(sprites[i]);
    }
    engine::XmlElement atlas{.name = "Atlas", .attributes = {{"scale", std::to_string(kPixelsPerUnit)}}};
    for (size_t i = 0; i < spritesByPage.size(); ++i) {
        atlas.children.push_back(
            OrderPage(workshop, fmt::format("{}_{}", path, i), packing.pages[i], spritesByPage[i]));
    }
    workshop.Put("assets/" + path + ".atlas", sprites.front().picture.place, engine::WriteXml(atlas));
}

}  // namespace

void OrderPictures(const Sources& sources, Workshop& workshop) {
    std::vector<Picture> pictures = ReadDrawnPictures(sources);
    std::ranges::move(ReadGeneratedPictures(sources), std::back_inserter(pictures));

    std::map<std::string, std::vector<Sprite>> spritesByAtlas;
    for (const Picture& picture : pictures) {
        // The first colon divides the name. "icons:gem" goes to the atlas "Atlases/icons" with the
        // part "parts/Atlases/icons/gem.png"; an atlas name that has a slash is kept as it is.
        const size_t colon = picture.name.find(':');
        if (colon == std::string::npos) {
            OrderPng(workshop, "assets/" + picture.name + ".png", picture);
            continue;
        }
        std::string atlas = picture.name.substr(0, colon);
        if (atlas.find('/') == std::string::npos) atlas = "Atlases/" + atlas;
        const std::string name = picture.name.substr(colon + 1);
        const std::string part = fmt::format("parts/{}/{}.png", atlas, name);
        OrderPng(workshop, part, picture);
        spritesByAtlas[atlas].push_back({name, picture, part, {}});
    }
    workshop.Work();

    std::string index;
    // An atlas enters the map only along with a sprite, so front() in OrderAtlas has something to
    // return. The map is sorted, which keeps the index in the same order whatever the order of the
    // sheets.
    for (auto& [path, sprites] : spritesByAtlas) {
        OrderAtlas(workshop, path, sprites);
        index += path + "\n";
    }
    workshop.Put("assets/Atlases/Index.txt", {(sources.Root() / "art").string()}, index);
}

}  // namespace builder
