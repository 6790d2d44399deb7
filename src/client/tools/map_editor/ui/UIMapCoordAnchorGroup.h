#pragma once

#include <map>
#include <string>

#include "client/tools/map_editor/view/SingleObjectPoolBase.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Math.h"

namespace engine {
class Camera;
}
namespace ui {
class Label;
}

namespace SV_MapEditor {

/// A label that sticks to a point of the map and reads "[x,y]" for a cell. The zero point means none.
class UIMapCoordAnchor : public engine::Component {
public:
    /// Set by the group to give the anchor back by its key; an anchor does not give itself back.
    Action<std::string> OnRecoveryCallback;

    void SetUp(Ref<engine::Camera> gameCamera);
    void SetCoordAnchor(const std::string& key, Vec3 targetPos, Point textCoord);
    std::string_view Text() const;

private:
    void OnLateFrame() override;

    Ref<ui::Label> m_CoordLabel;
    Ref<engine::Camera> m_GameCamera;
    Vec3 m_TargetPos;
    std::string m_AnchorKey;
};

/// The coordinate labels of the map view by key, one label a key, reused through the pool.
class UIMapCoordAnchorGroup : public SingleObjectPoolBase {
public:
    void SetUp() override;
    void SetCamera(Ref<engine::Camera> gameCamera) { m_GameCamera = gameCamera; }
    void ShowMapCoordAnchor(const std::string& key, Vec3 targetPos, Point textCoord);
    /// A set-up anchor from the pool, placed on the group; still hidden. None without a template.
    Ref<Node> GetMapCoordAnchorObj();
    void RecoveryMapCoordAnchor(const std::string& key);
    void Clear();
    Ref<UIMapCoordAnchor> AnchorOf(const std::string& key) const;

private:
    /// The child "UIMapCoordAnchor", hidden; the pool copies it.
    Ref<Node> m_MapCoordAnchorClone;
    Ref<engine::Camera> m_GameCamera;
    std::map<std::string, Ref<Node>> m_AnchorMap;

    FIELDS(CloneObject);
};

}  // namespace SV_MapEditor
