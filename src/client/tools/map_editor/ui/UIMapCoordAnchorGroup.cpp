/*
 * Keeps coordinate labels over points of the map, with a pool supplying the label objects. The
 * group maps a key to its label: showing a new key takes an object from the pool, and recovering
 * the key gives it back. Each label then places itself in OnLateFrame from its stored target and
 * the camera it got on leaving the pool. SetCamera therefore has to come before the first label is
 * shown, as later changes do not reach labels already out.
 */
#include "client/tools/map_editor/ui/UIMapCoordAnchorGroup.h"

#include <fmt/format.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT_AS("UIMapCoordAnchor", SV_MapEditor::UIMapCoordAnchor);
REGISTER_COMPONENT_AS("UIMapCoordAnchorGroup", SV_MapEditor::UIMapCoordAnchorGroup);

namespace SV_MapEditor {

void UIMapCoordAnchor::SetUp(Ref<engine::Camera> gameCamera) {
    m_GameCamera = gameCamera;
    m_CoordLabel = Child<ui::Label>("Label");
    m_CoordLabel->SetText("");
}

void UIMapCoordAnchor::SetCoordAnchor(const std::string& key, Vec3 targetPos, Point textCoord) {
    m_AnchorKey = key;
    m_CoordLabel->SetText(fmt::format("[{0},{1}]", textCoord.x, textCoord.y));
    m_TargetPos = targetPos;
}

std::string_view UIMapCoordAnchor::Text() const {
    return m_CoordLabel ? std::string_view(m_CoordLabel->Text()) : std::string_view();
}

void UIMapCoordAnchor::OnLateFrame() {
    if (!m_GameCamera || m_TargetPos == Vec3{}) return;
    const Maybe<Vec3> over = ui::Root::PointOver(m_TargetPos, m_GameCamera);
    // With no point to show, the label stays where it was.
    if (!over) return;
    GetNode()->SetPosition(*over + Vec3{0, 0.05f, 0});
    // A corner near the edge of the window keeps its label inside it, beside the corner.
    const Rect local = ui::BoundsOf(GetNode());
    const engine::Mat4& toWorld = GetNode()->LocalToWorld();
    const Vec2 low = toWorld.TransformPoint(Vec3(local.Min())).XY(),
               high = toWorld.TransformPoint(Vec3(local.Max())).XY();
    // The interface origin is the middle of the window, so its far corner is also half its size:
    // the window runs from -window to +window.
    const Vec2 window = Vec2{ui::Root::ScreenToWorld(engine::Screen::Size()).XY()};
    // With a half width of 1.5, a label from 1.4 to 1.7 shifts by -0.2, and one from -1.6 to -1.3
    // shifts by 0.1. If a label is wider than the window, Max has the last word and its low edge
    // stays inside.
    const Vec2 shift = Vec2::Max(Vec2::Min(Vec2{}, window - high), -window - low);
    if (shift != Vec2{}) GetNode()->SetPosition(GetNode()->Position() + Vec3(shift));
}

void UIMapCoordAnchorGroup::SetUp() {
    m_MapCoordAnchorClone = CloneObject;
    if (m_MapCoordAnchorClone) {
        m_MapCoordAnchorClone->GetComponent<UIMapCoordAnchor>()->OnRecoveryCallback = {
            this, &UIMapCoordAnchorGroup::RecoveryMapCoordAnchor};
        m_MapCoordAnchorClone->SetActive(false);
    }
    // Comes after the template is hidden, so that the pool starts from a hidden one.
    SingleObjectPoolBase::SetUp();
    m_AnchorMap.clear();
}

void UIMapCoordAnchorGroup::ShowMapCoordAnchor(const std::string& key, Vec3 targetPos, Point textCoord) {
    Ref<Node> anchor;
    if (const auto found = m_AnchorMap.find(key); found != m_AnchorMap.end()) {
        anchor = found->second;
    } else {
        anchor = GetMapCoordAnchorObj();
        if (!anchor) return;
        anchor->SetActive(true);
        m_AnchorMap[key] = anchor;
    }
    // A known key gets its label updated in place, so showing a key twice still leaves one label.
    anchor->GetComponent<UIMapCoordAnchor>()->SetCoordAnchor(key, targetPos, textCoord);
}

Ref<Node> UIMapCoordAnchorGroup::GetMapCoordAnchorObj() {
    const Ref<Node> anchor = GetPoolObject();
    if (!anchor) return nullptr;
    const Ref<UIMapCoordAnchor> label = anchor->GetComponent<UIMapCoordAnchor>();
    // Runs each time an anchor is handed out, since a reused one may still hold its former text
    // and camera.
    label->SetUp(m_GameCamera);
    label->OnRecoveryCallback = {this, &UIMapCoordAnchorGroup::RecoveryMapCoordAnchor};
    anchor->SetParent(GetNode());
    anchor->SetLocalPosition({});
    return anchor;
}

void UIMapCoordAnchorGroup::RecoveryMapCoordAnchor(const std::string& key) {
    const auto found = m_AnchorMap.find(key);
    if (found == m_AnchorMap.end()) return;
    // The object is returned before the erase, which makes the iterator invalid.
    RecoveryObject(found->second);
    m_AnchorMap.erase(found);
}

void UIMapCoordAnchorGroup::Clear() {
    // Recovering a key erases its map entry, so the keys are copied first; erasing during a loop
    // over the map would break its iterator.
    std::vector<std::string> keys;
    for (const auto& [key, anchor] : m_AnchorMap) keys.push_back(key);
    for (const std::string& key : keys) RecoveryMapCoordAnchor(key);
}

Ref<UIMapCoordAnchor> UIMapCoordAnchorGroup::AnchorOf(const std::string& key) const {
    const auto found = m_AnchorMap.find(key);
    return found == m_AnchorMap.end() ? Ref<UIMapCoordAnchor>{} : found->second->GetComponent<UIMapCoordAnchor>();
}

}  // namespace SV_MapEditor
