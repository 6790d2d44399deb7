#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class Format_3D_Ship_Group;
class LinkScenePrefabSystem;

enum class Format3DStageType { SELECT_SHIP, SELECT_TROOP };

/// The troop stage: the ships of a troop as models on numbered places, seen by a camera that draws into a texture
/// which the troop scene shows behind its pages. It lives in its own scene, beside the troop scene.
class Format_3D_Mgr : public engine::Component {
public:
    static constexpr std::string_view DIYSHIP_PREFABS_PATH = "DiyShip/Prefabs_format/{0}";
    static constexpr std::string_view DIYSHIP_PREFABS_MODEL_PATH = "DiyShip/Prefabs_format/{0}_format";
    static constexpr int kTextureWidth = 1136, kTextureHeight = 640;

    /// The stage while its scene is loaded.
    static inline Ref<Format_3D_Mgr> Instance;

    /// Only the first call does anything.
    void SetUp();
    Ref<engine::RenderTexture> GetCameraRenderTexture() const;
    void Show() { GetNode()->SetActive(true); }
    void Hide() { GetNode()->SetActive(false); }
    /// Puts the camera at a camera point; a gliding move is not offered and leaves it where it is.
    void SetCameraPosition(Format3DStageType type, bool isLerp);
    /// Takes a ship instance id.
    void AddShip(int insID);
    void AddShipByDestroy(int insID);
    void RemoveShip(int index);
    void SetShipDestroy(int index, bool isDestroy);
    void ClearShipGroup();
    /// Marks the first empty place as the next to fill, and clears every later empty place.
    void RefreshNextEmptyShip();

    Ref<Format_3D_Ship_Group> ShipGroup() const { return _FormatShipGroup; }
    Ref<Node> CameraNode() const { return _CameraGO; }
    const std::vector<Ref<Node>>& CameraPoints() const { return _FormatCameraPosArray; }

private:
    void OnCreated() override { SetUp(); }
    void OnDestroyed() override;

    Ref<LinkScenePrefabSystem> _LinkPrefabSystem;
    Ref<Node> _FormatCameraGroupGO;
    std::vector<Ref<Node>> _FormatCameraPosArray;
    Ref<Node> _CameraGO;
    Ref<Node> _FormatShipGroupGO;
    Ref<Format_3D_Ship_Group> _FormatShipGroup;
    std::unique_ptr<engine::RenderTexture> _RenderTexture;
    Format3DStageType _Format3DStageType = Format3DStageType::SELECT_SHIP;
};
