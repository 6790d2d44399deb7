/*
 * Shows cells of texture atlases and plays picture sequences on meshes, particles and billboards.
 * An AtlasReader takes its frame list from the AtlasInfo on its prefab and either remaps a mesh's
 * coordinates or builds a particle frame curve; AtlasReaderManager keeps one AtlasInfo for each
 * text asset it has read. The three animators each pass the frame's time to an Advance method, but
 * they treat surplus time differently. Two of them swap whole textures, and the third writes the
 * current cell into the vertex colours.
 */
#include "client/battle/regional/effects/AtlasAnimation.h"

#include <cmath>
#include <optional>

#include "client/content/loading/ResourcesLoader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/render/MeshView.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Billboard.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace {

// Goes through the resource loader when there is one, and otherwise collects the built-in textures
// under the same path.
std::vector<Ref<engine::Texture>> LoadSprites(const std::string& path) {
    if (const Ref<ResourcesLoader> loader = ResourcesLoader::Instance())
        return loader->GetAssetObjectAll<engine::Texture>(path);
    std::vector<Ref<engine::Texture>> sprites;
    for (const auto& asset : engine::LoadAllBuiltIn(path, engine::AssetType::Of<engine::Texture>()))
        sprites.push_back(asset.As<engine::Texture>());
    return sprites;
}

}  // namespace

void AtlasInfo::ParsingAtlasData() {
    if (!dataImport) return;
    std::optional<AtlasDescription> text = AtlasDescription::Read(dataImport->Text());
    // Unreadable text leaves the former name, sizes and frames in place, since nothing is assigned
    // before this check.
    if (!text) return;
    atlasName = std::move(text->name);
    atlasSize = text->atlasSize;
    gridSize = text->gridSize;
    spriteInfos = std::move(text->frames);
}

std::vector<std::string> AtlasInfo::GetSpriteNames() const {
    std::vector<std::string> names;
    for (const SpriteInfo& sprite : spriteInfos) names.push_back(sprite.spriteName);
    return names;
}

std::string AtlasReader::ObjectPath() const {
    std::string path;
    // Climbs from this node to the root and puts each name in front, giving a path such as
    // Root/Child/Leaf for the log.
    for (Ref<engine::Node> node = GetNode(); node; node = node->Parent())
        path = path.empty() ? node->Name() : node->Name() + "/" + path;
    return path;
}

// Null both when no prefab is set and when the prefab carries no AtlasInfo, so callers test the
// result.
Ref<AtlasInfo> AtlasReader::Info() const {
    return atlasInfoPrefab ? atlasInfoPrefab->GetComponent<AtlasInfo>() : nullptr;
}

const SpriteInfo* AtlasReader::FirstFrame(const AtlasInfo& info) const {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. The returned pointer leads into info's own list and holds just as long as that list is
    // unchanged.
    if (spriteIndexList.empty() || spriteIndexList.front() < 0 ||
        static_cast<size_t>(spriteIndexList.front()) >= info.spriteInfos.size()) {
        engine::Log::Info("Atlas frame out of range: {}", ObjectPath());
        return nullptr;
    }
    return &info.spriteInfos[spriteIndexList.front()];
}

void AtlasReader::ShowOnMesh(const AtlasInfo& info, const SpriteInfo& sprite) {
    // An atlas without a size has no cells: the quad keeps its coordinates.
    if (info.atlasSize <= 0 || info.gridSize <= 0) {
        engine::Log::Info("Atlas without cells: {}", ObjectPath());
        return;
    }
    const Ref<engine::MeshView> filter = GetNode()->GetOrAddComponent<engine::MeshView>();
    // The source mesh is set again before the edit because AtlasCellUv maps whatever coordinates
    // it is given; mapping ones already squeezed into a cell would shrink them once more.
    filter->SetMesh(sourceMesh);
    for (engine::Vertex& vertex : filter->OwnMesh().EditVertices())
        vertex.uv = AtlasCellUv(vertex.uv, static_cast<float>(info.atlasSize), static_cast<float>(info.gridSize),
                                sprite.wholeSheetIndex);
}

void AtlasReader::OnCreated() {
    if (!sourceMesh || !atlasInfoPrefab) return;
    const Ref<AtlasInfo> info = Info();
    if (!info) return;
    if (const SpriteInfo* sprite = FirstFrame(*info)) ShowOnMesh(*info, *sprite);
}

void AtlasReader::SetFrame() {
    // The name list decides whether anything happens, although the frames themselves are picked
    // through spriteIndexList.
    if (spriteNameList.empty()) return;
    if (GetNode()->GetComponent<engine::Particles>())
        SetParticleFrame_();
    else
        SetMeshFrame_();
}

void AtlasReader::SetMeshFrame_() {
    if (!sourceMesh) return;
    const Ref<AtlasInfo> info = Info();
    if (!info) return;
    if (const SpriteInfo* sprite = FirstFrame(*info)) ShowOnMesh(*info, *sprite);
}

void AtlasReader::SetParticleFrame_() {
    const Ref<AtlasInfo> info = Info();
    const Ref<engine::Particles> particles = GetNode()->GetComponent<engine::Particles>();
    if (!info || !particles) return;
    // An atlas smaller than one cell would give zero tiles, and the curve values below divide by
    // tiles squared.
    if (info->gridSize <= 0 || info->atlasSize < info->gridSize) {
        engine::Log::Info("Atlas without cells: {}", ObjectPath());
        return;
    }
    const int tiles = info->atlasSize / info->gridSize;
    particles->sheet = {static_cast<float>(tiles), static_cast<float>(tiles)};
    particles->frame = -1;
    std::vector<Vec2> keys;
    const size_t count = spriteIndexList.size();
    for (size_t k = 0; k < count; ++k) {
        const int32_t index = spriteIndexList[k];
        if (index < 0 || static_cast<size_t>(index) >= info->spriteInfos.size()) {
            engine::Log::Info("Atlas frame out of range: {}", ObjectPath());
            // A bad index loses its key, but k and count still include it, so the other frames
            // keep their times.
            continue;
        }
        // A key pairs the frame's share of the sequence with its cell's share of the sheet. The
        // second of four frames, at cell 10 of an 8 by 8 sheet, gives 0.25 and 10 / 64 + 0.0001 =
        // 0.15635; the small addition puts the value just above the cell's lower boundary.
        keys.push_back(
            {static_cast<float>(k) / static_cast<float>(count),
             static_cast<float>(info->spriteInfos[index].wholeSheetIndex) / static_cast<float>(tiles * tiles) +
                 0.0001f});
    }
    particles->frameCurve = std::move(keys);
    particles->SetMaterial(atlasMaterial);
}

AtlasReaderManager& AtlasReaderManager::Instance() {
    static AtlasReaderManager instance;
    return instance;
}

Ref<AtlasInfo> AtlasReaderManager::ParsingAtlasInfo(const Ref<engine::TextAsset>& atlasData) {
    if (!atlasData) return nullptr;
    // Entries whose asset or info is gone are dropped before the search, so a match below returns
    // a live info.
    std::erase_if(AtlasInfoMap_, [](const auto& entry) { return !entry.first || !entry.second; });
    for (const auto& [asset, info] : AtlasInfoMap_)
        if (asset == atlasData) return info;
    const std::optional<AtlasDescription> text = AtlasDescription::Read(atlasData->Text());
    // A failed read is not remembered, so the next call with this asset tries again.
    if (!text) return nullptr;
    const Ref<AtlasInfo> info = engine::Node::CreateTemplate(text->name)->AddComponent<AtlasInfo>();
    info->dataImport = atlasData;
    info->atlasName = text->name;
    info->atlasSize = text->atlasSize;
    info->gridSize = text->gridSize;
    AtlasInfoMap_.emplace_back(atlasData, info);
    return info;
}

void SpriteSheetAnimator::OnEnabled() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetNode()->GetComponent<engine::Billboard>();
    if (!m_Loaded) {
        // Set before loading, so a folder that yields nothing is not searched again at each
        // enable. The two path parts are joined without a separator, so m_DirPath has to bring its
        // own.
        m_Loaded = true;
        if (m_Sprites.empty()) m_Sprites = LoadSprites(m_DirPath + m_PngName);
    }
    m_CurrentFrame = 0;
    m_TickTime = 0;
    // Ten frames a second give 0.1; a rate of zero or less gives 0, which steps one frame on each
    // Advance.
    m_IntervalTime = m_FPS > 0 ? 1 / m_FPS : 0;
    m_IsPlay = true;
    if (!m_Sprites.empty()) Show();
}

void SpriteSheetAnimator::OnFrame() {
    Advance(engine::Time::Delta());
}

void SpriteSheetAnimator::Advance(float seconds) {
    if (!m_IsPlay || !m_SpriteRenderer || m_Sprites.empty()) return;
    m_TickTime += seconds;
    if (m_TickTime >= m_IntervalTime) {
        // One call steps at most one frame and keeps the surplus. With an interval of 0.1, a call
        // of 0.25 seconds moves one frame and leaves 0.15, so the next call steps again.
        m_TickTime -= m_IntervalTime;
        const int32_t last = static_cast<int32_t>(m_Sprites.size()) - 1;
        if (m_CurrentFrame < last) {
            ++m_CurrentFrame;
        } else if (m_Loop) {
            m_CurrentFrame = 0;
        }
        // Without looping, play stops as soon as the last frame is reached; Show below still puts
        // that frame up. A single picture therefore ends at its first step.
        if (!m_Loop && m_CurrentFrame == last) m_IsPlay = false;
    }
    Show();
}

void SpriteSheetAnimator::Show() {
    // Indexes without a check, so callers make sure that m_Sprites is not empty.
    if (m_SpriteRenderer) m_SpriteRenderer->texture = m_Sprites[m_CurrentFrame];
}

void world_Continuous_play::OnStarted() {
    if (playerSprite.empty()) playerSprite = LoadSprites(dirPath + pngName);
    playerSpriteRenderer = GetNode()->GetComponent<engine::Billboard>();
}

void world_Continuous_play::OnEnabled() {
    // Enabling plays the sequence from its first picture again, even after it had ended.
    idx = 0;
    IsEnd = false;
}

void world_Continuous_play::OnFrame() {
    Advance(engine::Time::Delta());
}

void world_Continuous_play::Advance(float seconds) {
    if (playerSprite.empty() || IsEnd) return;
    tick += seconds;
    IsUpdate = false;
    const int32_t count = static_cast<int32_t>(playerSprite.size());
    // Without a time a picture lasts one engine frame.
    const float each = time > 0 ? time : tick;
    // Unlike SpriteSheetAnimator, this may pass several pictures in one call: with 0.1 a picture
    // and nothing carried over, 0.25 seconds step twice and leave 0.05.
    while (tick >= each) {
        tick -= each;
        if (++idx >= count) {
            if (!isRepeat) {
                // Without repeat, the index goes back to the last picture, and IsEnd makes later
                // calls return early until the next enable.
                idx = count - 1;
                IsEnd = true;
                return;
            }
            idx = 0;
            // Stays true until the next Advance that gets past its early return, so it marks the
            // call in which the sequence wrapped.
            IsUpdate = true;
        }
        // With no time set and no time passed, each is 0 and the loop condition would hold for
        // ever.
        if (each <= 0) break;
    }
    if (playerSpriteRenderer) playerSpriteRenderer->texture = playerSprite[idx];
}

void VertexSpriteAnimator::SetSizes(Vec2 atlas, Vec2 sprite) {
    atlasSize = atlas;
    spriteSize = sprite;
    // Advance works from the derived shares and counts, so new sizes take effect through this
    // call.
    CalculateSpriteRate_();
}

void VertexSpriteAnimator::CalculateSpriteRate_() {
    // Red and green hold one cell's share of the atlas: a 128 by 128 sprite in a 1024 by 512 atlas
    // gives 0.125 and 0.25, with 8 columns and 4 rows. Zero sizes give zeros here, and Advance
    // then stops at its first check.
    spriteVectorInfo_.r = atlasSize.x != 0 ? spriteSize.x / atlasSize.x : 0;
    spriteVectorInfo_.g = atlasSize.y != 0 ? spriteSize.y / atlasSize.y : 0;
    col_ = spriteSize.x > 0 ? static_cast<int32_t>(atlasSize.x / spriteSize.x) : 0;
    row_ = spriteSize.y > 0 ? static_cast<int32_t>(atlasSize.y / spriteSize.y) : 0;
}

void VertexSpriteAnimator::OnStarted() {
    CalculateSpriteRate_();
    meshFilter_ = GetNode()->GetComponent<engine::MeshView>();
    // One colour for each vertex of the shared mesh, or none without a mesh view.
    verticesColor_.assign(meshFilter_ ? meshFilter_->SharedMesh()->Vertices().size() : 0, Color());
    currentSpriteIndex_ = startIndex;
}

void VertexSpriteAnimator::OnFrame() {
    Advance(engine::Time::Delta());
}

void VertexSpriteAnimator::Advance(float seconds) {
    if (atlasSize.x == 0 || atlasSize.y == 0 || col_ <= 0 || row_ <= 0) return;
    const float i = static_cast<float>(currentSpriteIndex_);
    // Cells run row by row, so a cell's row is its index over the cells in a row.
    spriteVectorInfo_.b = std::floor(std::fmod(i, static_cast<float>(col_))) * spriteVectorInfo_.r;
    spriteVectorInfo_.a = std::floor(i / static_cast<float>(col_)) * spriteVectorInfo_.g;
    if (meshFilter_) {
        std::fill(verticesColor_.begin(), verticesColor_.end(), spriteVectorInfo_);
        auto vertices = meshFilter_->OwnMesh().EditVertices();
        for (size_t v = 0; v < vertices.size() && v < verticesColor_.size(); ++v)
            vertices[v].color = engine::Pixel::From(verticesColor_[v]);
    }
    currentTime_ += seconds;
    if (currentTime_ >= intervalTime) {
        // The surplus is dropped here rather than carried: at an interval of 0.1, calls of 0.06
        // seconds change the cell every 0.12.
        currentTime_ = 0;
        // endIndex is included, so 3 to 5 runs 3, 4, 5, 3. The new cell reaches the vertices on
        // the next call, as they were written above.
        currentSpriteIndex_ = currentSpriteIndex_ >= endIndex ? startIndex : currentSpriteIndex_ + 1;
    }
}
