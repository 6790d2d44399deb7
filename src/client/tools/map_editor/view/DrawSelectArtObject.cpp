/*
 * Marks selected art objects with pooled marker nodes and keeps each one on the object it belongs
 * to. DrawSelectObject files a mark and the node it follows under one key in two maps, which must
 * gain and lose keys together; OnFrame then moves the marks after their targets while drawing is
 * on, and the recovery methods hand them back to the pool. SetUp has to come first, since it makes
 * the parent the marks hang under.
 */
#include "client/tools/map_editor/view/DrawSelectArtObject.h"

#include "client/tools/map_editor/view/ArtObjectSet.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT_AS("DrawSelectArtObject", SV_MapEditor::DrawSelectArtObject);

namespace SV_MapEditor {

void DrawSelectArtObject::SetUp() {
    SingleObjectPoolBase::SetUp();
    m_DrawColliderMap.clear();
    m_DrawColliderFollowMap.clear();
    m_DrawParent = Node::Create("DrawParent", GetNode());
    m_DrawParent->SetLocalPosition({});
    m_DrawParent->SetLocalScale(1);
}

void DrawSelectArtObject::DrawSelectObject(int keyID, Ref<Node> keyTarget) {
    if (!keyTarget) {
        engine::Log::Error("[DrawSelectArtObject] keyTarget is null.");
        return;
    }
    if (!m_DrawColliderMap.contains(keyID)) {
        const Ref<Node> mark = GetPoolObject();
        if (!mark) return;
        m_DrawColliderMap[keyID] = mark;
        m_DrawColliderFollowMap[keyID] = keyTarget;
    }
    const Ref<Node> mark = m_DrawColliderMap.at(keyID);
    mark->SetParent(m_DrawParent);
    mark->SetActive(m_IsDraw);
    // Placed at once, so a new mark does not wait for the next OnFrame, which does nothing while
    // drawing is off.
    UpdateDrawCollider(keyID);
    const Ref<ArtObjectUnit> unit = keyTarget->GetComponent<ArtObjectUnit>();
    const Vec3 box = unit ? unit->GetColliderSize() : Vec3::One();
    const Vec3 scale = keyTarget->LocalScale();
    if (const Ref<Node> cube = mark->Find("Cube")) {
        // Only the footprint follows the target's scale: a box of (2, 1, 3) on a target scaled by
        // 2 gives (4, 1, 6).
        cube->SetLocalScale({box.x * scale.x, box.y, box.z * scale.z});
        cube->SetEuler({0, keyTarget->Euler().y, 0});
    }
}

void DrawSelectArtObject::UpdateDrawCollider(int key) {
    const auto mark = m_DrawColliderMap.find(key);
    const auto target = m_DrawColliderFollowMap.find(key);
    if (mark == m_DrawColliderMap.end() || target == m_DrawColliderFollowMap.end() || !target->second) return;
    mark->second->SetPosition(target->second->Position() + Vec3{0.05f, 0.1f, 0.05f});
}

void DrawSelectArtObject::RecoveryDrawSelectObject(int keyID) {
    const auto mark = m_DrawColliderMap.find(keyID);
    if (mark == m_DrawColliderMap.end()) return;
    // Goes back to the pool before the erase, which ends the iterator that leads to it.
    RecoveryObject(mark->second);
    m_DrawColliderMap.erase(mark);
    m_DrawColliderFollowMap.erase(keyID);
}

void DrawSelectArtObject::RecoveryAll() {
    // Keys are copied first because each recovery erases from the map being walked.
    std::vector<int> keys;
    for (const auto& [key, mark] : m_DrawColliderMap) keys.push_back(key);
    for (const int key : keys) RecoveryDrawSelectObject(key);
}

void DrawSelectArtObject::ToggleDraw(bool toggle) {
    m_IsDraw = toggle;
    for (const auto& [key, mark] : m_DrawColliderMap) {
        if (!mark || mark->IsActive() == toggle) continue;
        mark->SetActive(toggle);
        // Hidden marks are not moved by OnFrame, so one that is shown again must catch up with its
        // target.
        if (toggle) UpdateDrawCollider(key);
    }
}

Ref<Node> DrawSelectArtObject::MarkOf(int keyID) const {
    const auto mark = m_DrawColliderMap.find(keyID);
    return mark == m_DrawColliderMap.end() ? Ref<Node>{} : mark->second;
}

void DrawSelectArtObject::OnFrame() {
    if (!m_IsDraw || m_DrawColliderMap.empty()) return;
    for (const auto& [key, mark] : m_DrawColliderMap) UpdateDrawCollider(key);
}

}  // namespace SV_MapEditor
