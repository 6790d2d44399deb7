/*
 * Reads atlas files into sprites and finds these by name, within one atlas or across all of them.
 * Parse checks a whole file before Add puts its sprites into the atlas's own map and into a table
 * shared by all atlases. FindAnywhere searches that table, after loading the atlases that the
 * index lists. Textures come later: a page loads its own when first asked, unless the two
 * functions for whole atlases have fetched it ahead.
 */
#include "platform/ui/Atlas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>

#include "platform/assets/BackgroundDecoding.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldText.h"
#include "platform/ui/AtlasDecoding.h"

namespace ui {
namespace {

using engine::ParseAs;

constexpr std::string_view kIndexFile = "Atlases/Index.txt";

const engine::AssetFormat kAtlasFormat{".atlas", [](const engine::AssetFile& file) -> Ref<engine::Object> {
                                           return Atlas::Parse(file.bytes, file.fileName);
                                       }};

using SpritesByName = std::unordered_map<std::string, Shared<const AtlasSprite>, engine::StringHash, std::equal_to<>>;

// Made at the first use, so it is ready whichever atlas is read first. It shares ownership of the
// sprites, which therefore outlive their atlas.
SpritesByName& AllSprites() {
    static SpritesByName sprites;
    return sprites;
}

// Without an index nothing is loaded and nothing logged. A listed atlas that is missing is logged,
// and the rest still load.
void LoadListedAtlases() {
    const std::string index = engine::ReadAssetFile(kIndexFile).value_or("");
    for (const std::string& path : engine::SplitAny(index, "\r\n", engine::EmptyParts::Drop)) {
        if (!engine::LoadAsset<Atlas>(path)) engine::Log::Error("{} lists the missing atlas {}", kIndexFile, path);
    }
}

bool IsFinite(std::initializer_list<float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

AtlasSprite ReadSprite(const engine::XmlElement& element, const Shared<AtlasPage>& page, float scale) {
    const auto pixels = ParseAs<Rect>(element.Attribute("rect"));
    // Put as a negation so that NaN is refused too.
    if (!(pixels.width > 0 && pixels.height > 0)) throw std::invalid_argument("a sprite needs a width and a height");
    // The scale is pixels per interface unit: at 2, a rect of 64 by 32 pixels measures 32 by 16
    // units and a border of 8 becomes 4.
    const AtlasSprite sprite{page, pixels, pixels.Size() / scale,
                             Insets::Parse(element.Attribute("border", "0")) * (1 / scale)};
    // A number beyond what a float holds reads as endless, and "nan" as none; a sprite measured so cannot be drawn.
    const Insets& border = sprite.border;
    if (!IsFinite(
            {pixels.x, pixels.y, sprite.size.x, sprite.size.y, border.left, border.top, border.right, border.bottom})) {
        throw std::invalid_argument("a sprite's rect and border must be numbers within range");
    }
    return sprite;
}

}  // namespace

Ref<engine::Texture> AtlasPage::GetTexture() {
    if (m_Texture || m_TexturePath.empty()) return m_Texture;
    // The first page asked for brings in all pages of its atlas, so that the others need no
    // loading in the middle of later drawing.
    if (m_AllPages && m_AllPages->size() > 1) {
        engine::PreloadAssets(*m_AllPages);
        for (const std::string& path : *m_AllPages) {
            if (const Ref<engine::Texture> page = engine::LoadAsset<engine::Texture>(path)) page->SendNow();
        }
    }
    m_Texture = engine::LoadAsset<engine::Texture>(m_TexturePath);
    // Emptying the path makes later calls return early, so a missing page is logged once and not
    // looked for again.
    if (!m_Texture) engine::Log::Error("The atlas page {} is missing", std::exchange(m_TexturePath, {}));
    return m_Texture;
}

namespace {

/// The texture paths of the atlas's pages, read from its file alone; none, logged, when there is no such atlas.
std::vector<std::string> PagePaths(std::string_view path) {
    // Unlike the paths in the index, which are loaded as they stand, this one comes without its
    // extension.
    const std::optional<std::string> xml = engine::ReadAssetFile(std::string(path) + ".atlas");
    if (!xml) {
        engine::Log::Error("There is no atlas {}", path);
        return {};
    }
    std::vector<std::string> pages;
    for (const engine::XmlElement& page : engine::ParseXml(*xml, path).children)
        pages.emplace_back(page.Attribute("texture"));
    return pages;
}

}  // namespace

void DecodeAtlasPagesAhead(std::string_view path) {
    const std::vector<std::string> pages = PagePaths(path);
    if (!pages.empty()) engine::PreloadAssetsInBackground(pages);
}

void SendAtlasPagesNow(std::string_view path) {
    const std::vector<std::string> pages = PagePaths(path);
    engine::PreloadAssets(pages);
    for (const std::string& page : pages) {
        if (const Ref<engine::Texture> texture = engine::LoadAsset<engine::Texture>(page)) texture->SendNow();
    }
}

Ref<Atlas> Atlas::Parse(std::string_view xml, std::string_view fileName) {
    const engine::XmlElement root = engine::ParseXml(xml, fileName);
    std::vector<std::pair<std::string, AtlasSprite>> sprites;
    // Follows the element being read, so that an error names its line; a bad scale is reported at
    // the root's.
    int line = root.line;
    try {
        const auto scale = ParseAs<float>(root.Attribute("scale", "1"));
        if (!(scale > 0 && std::isfinite(scale))) throw std::invalid_argument("the scale must be a number above 0");
        // Gathered before any page is made, because each page shares the full list.
        std::vector<std::string> paths;
        for (const engine::XmlElement& pageElement : root.children)
            paths.emplace_back(pageElement.Attribute("texture"));
        const auto allPages = MakeShared<const std::vector<std::string>>(std::move(paths));
        for (const engine::XmlElement& pageElement : root.children) {
            const auto page = MakeShared<AtlasPage>(pageElement.Attribute("texture"), allPages);
            for (const engine::XmlElement& element : pageElement.children) {
                line = element.line;
                sprites.emplace_back(element.Attribute("name"), ReadSprite(element, page, scale));
            }
        }
    } catch (const std::invalid_argument& problem) {
        throw engine::ParseError(fileName, line, 0, problem.what());
    }
    // Nothing above touches the shared table, so a file that fails to parse leaves no sprites
    // behind.
    const Ref<Atlas> atlas = engine::CreateAsset<Atlas>();
    for (auto& [name, sprite] : sprites) atlas->Add(name, std::move(sprite));
    return atlas;
}

Shared<const AtlasSprite> Atlas::FindAnywhere(std::string_view name) {
    // All are read before the first answer, so that it does not depend on which were used before.
    [[maybe_unused]] static const bool loaded = (LoadListedAtlases(), true);
    // Stands in only when no atlas has a sprite of that name. It has no page, and a size of 8 by 8
    // units.
    static const Shared<const AtlasSprite> white = MakeShared<AtlasSprite>(AtlasSprite{{}, {}, {8, 8}, {}});
    const auto found = AllSprites().find(name);
    if (found != AllSprites().end()) return found->second;
    return name == "white" ? white : nullptr;
}

Shared<const AtlasSprite> Atlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : found->second;
}

void Atlas::Add(const std::string& name, AtlasSprite sprite) {
    // The atlas's own map takes the newest sprite of a name, while the shared table keeps the
    // first. If two atlases both have "ok", Find on the second gives its own and FindAnywhere
    // gives that of the one read earlier.
    AllSprites().try_emplace(name, m_Sprites[name] = MakeShared<AtlasSprite>(std::move(sprite)));
}

}  // namespace ui
