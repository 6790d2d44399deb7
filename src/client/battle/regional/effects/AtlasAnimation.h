#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/battle/regional/effects/AtlasDescription.h"
#include "platform/assets/Asset.h"
#include "platform/base/Shared.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {
class Billboard;
class Material;
class MeshView;
class Texture;
}  // namespace engine

// Frames cut from square texture atlases, and pictures flipped through at a fixed rate, for the battle's effects. The
// atlases' descriptions are read by AtlasDescription.

/// The description of one atlas, read from its description file.
class AtlasInfo : public engine::Component {
public:
    /// Fills the fields from `dataImport`; a missing or unreadable description, or one without frames, changes
    /// nothing.
    void ParsingAtlasData();
    std::vector<std::string> GetSpriteNames() const;

    Ref<engine::TextAsset> dataImport;
    std::string atlasName;
    int32_t atlasSize = 0;
    int32_t gridSize = 0;
    std::vector<SpriteInfo> spriteInfos;

private:
    FIELDS(dataImport, atlasName, atlasSize, gridSize);
};

/// Shows chosen frames of an atlas: on the quad of its node's mesh, or as the sheet animation of its particles.
class AtlasReader : public engine::Component {
public:
    /// Nothing without chosen frames; the particle path when the node has particles, else the mesh path.
    void SetFrame();

    /// A template whose root carries the AtlasInfo.
    Ref<engine::Node> atlasInfoPrefab;
    Ref<engine::TextAsset> atlasData;
    Ref<engine::Material> atlasMaterial;
    Shared<engine::Mesh> sourceMesh;
    std::vector<std::string> spriteNameList;
    /// Indexes into the atlas's frames, parallel to the names.
    std::vector<int32_t> spriteIndexList;

    /// The names of the node's ancestors and its own, from the root down, joined by "/".
    std::string ObjectPath() const;

protected:
    void OnCreated() override;

private:
    Ref<AtlasInfo> Info() const;
    void SetMeshFrame_();
    void SetParticleFrame_();
    /// The chosen first frame, or null after logging the node's path.
    const SpriteInfo* FirstFrame(const AtlasInfo& info) const;
    void ShowOnMesh(const AtlasInfo& info, const SpriteInfo& sprite);

    FIELDS(atlasInfoPrefab, atlasData, atlasMaterial, sourceMesh, spriteNameList, spriteIndexList);
};

/// The atlas descriptions that have been read, one per description file.
class AtlasReaderManager {
public:
    static AtlasReaderManager& Instance();

    /// Null for a missing asset, a text that is no JSON, no frames, or a frame whose integers do not convert.
    Ref<AtlasInfo> ParsingAtlasInfo(const Ref<engine::TextAsset>& atlasData);

private:
    /// By description file; an entry whose file or description is gone is dropped.
    std::vector<std::pair<Ref<engine::TextAsset>, Ref<AtlasInfo>>> AtlasInfoMap_;
};

/// Flips the node's picture through the pictures of a folder at `m_FPS`, once or in a loop.
class SpriteSheetAnimator : public engine::Component {
public:
    /// One engine frame of `seconds`: at most one picture further.
    void Advance(float seconds);
    int CurrentFrame() const { return m_CurrentFrame; }
    bool IsPlaying() const { return m_IsPlay; }
    void SetSprites(std::vector<Ref<engine::Texture>> sprites) { m_Sprites = std::move(sprites); }

    std::string m_DirPath = "Effect/Textures/";
    std::string m_PngName;
    float m_FPS = 30;
    bool m_Loop = false;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Show();

    Ref<engine::Billboard> m_SpriteRenderer;
    std::vector<Ref<engine::Texture>> m_Sprites;
    bool m_Loaded = false;
    int32_t m_CurrentFrame = 0;
    float m_TickTime = 0;
    float m_IntervalTime = 0;
    bool m_IsPlay = false;

    FIELDS(m_DirPath, m_PngName, m_FPS, m_Loop);
};

/// Flips the node's picture through the pictures of a folder, `time` seconds each; several at once in a long frame.
class world_Continuous_play : public engine::Component {
public:
    void Advance(float seconds);
    int32_t Index() const { return idx; }
    bool Ended() const { return IsEnd; }
    bool Wrapped() const { return IsUpdate; }
    void SetSprites(std::vector<Ref<engine::Texture>> sprites) { playerSprite = std::move(sprites); }

    std::string dirPath = "Effect/Textures/";
    std::string pngName;
    float time = 0.1f;
    bool isRepeat = false;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    int32_t idx = 0;
    Ref<engine::Billboard> playerSpriteRenderer;
    std::vector<Ref<engine::Texture>> playerSprite;
    bool IsUpdate = false;
    bool IsEnd = false;
    float tick = 0;

    FIELDS(dirPath, pngName, time, isRepeat);
};

/// Animates a sheet by writing the current cell into the colours of its node's mesh, for the shader to read:
/// r and g the cell's share of the sheet, b and a its offset.
class VertexSpriteAnimator : public engine::Component {
public:
    void Advance(float seconds);
    /// Changes the sizes and works out the cells again.
    void SetSizes(Vec2 atlas, Vec2 sprite);
    int32_t CurrentIndex() const { return currentSpriteIndex_; }
    Color SpriteVector() const { return spriteVectorInfo_; }

    Vec2 atlasSize;
    Vec2 spriteSize;
    int32_t startIndex = 0;
    int32_t endIndex = 0;
    float intervalTime = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void CalculateSpriteRate_();

    Ref<engine::MeshView> meshFilter_;
    std::vector<Color> verticesColor_;
    Color spriteVectorInfo_{1, 1, 0, 0};
    int32_t col_ = 0, row_ = 0;
    float currentTime_ = 0;
    int32_t currentSpriteIndex_ = 0;

    FIELDS(atlasSize, spriteSize, startIndex, endIndex, intervalTime);
};
