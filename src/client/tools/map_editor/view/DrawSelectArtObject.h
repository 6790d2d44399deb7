#pragma once

#include <map>

#include "client/tools/map_editor/view/SingleObjectPoolBase.h"

namespace SV_MapEditor {

/// Marks the selected scenery: a pooled box ("Cube") sized and turned like each piece's trigger box, kept on it
/// every frame while the marks are shown.
class DrawSelectArtObject : public SingleObjectPoolBase {
public:
    void SetUp() override;
    void DrawSelectObject(int keyID, Ref<Node> keyTarget);
    void UpdateDrawCollider(int key);
    bool CheckExistDrawSphere(int keyID) const { return m_DrawColliderMap.contains(keyID); }
    void RecoveryDrawSelectObject(int keyID);
    void RecoveryAll();
    void ToggleDraw(bool toggle);
    Ref<Node> MarkOf(int keyID) const;

private:
    void OnFrame() override;

    std::map<int, Ref<Node>> m_DrawColliderMap;
    std::map<int, Ref<Node>> m_DrawColliderFollowMap;
    Ref<Node> m_DrawParent;
    bool m_IsDraw = true;

    FIELDS(CloneObject);
};

}  // namespace SV_MapEditor
