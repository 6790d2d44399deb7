#include "platform/scene/BranchChanges.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace engine {

// A node's own place is no part of its branch, but it is of its parent's.
void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_Position, position) == position) return;
    MarkMoved();
    if (m_Parent) BranchChanges::Changed(*m_Parent);
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == Quat()) rotation = Quat::Identity();
    if (std::exchange(m_Rotation, rotation) == rotation) return;
    MarkMoved();
    if (m_Parent) BranchChanges::Changed(*m_Parent);
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_Scale, scale) == scale) return;
    MarkMoved();
    if (m_Parent) BranchChanges::Changed(*m_Parent);
}

void Node::ResetTransform() {
    SetLocalPosition({});
    SetLocalRotation(Quat::Identity());
    SetLocalScale(1);
}

void Node::SetPosition(Vec3 position) {
    if (position != Position()) SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? m_Parent->Rotation().Inverse() * rotation.Normalized() : rotation);
}

Vec3 Node::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void Node::LookAt(Vec3 target, Vec3 up) {
    if (!Vec3::Near(target, Position())) SetRotation(Quat::LookRotation(target - Position(), up));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation((turn * Rotation()).Normalized());
}

// A stale node has only stale descendants, so the walk stops there.
void Node::MarkMoved() {
    if (m_WorldStale) return;
    m_WorldStale = true;
    ++m_TransformVersion;
    for (Node* child : m_Children) child->MarkMoved();
    for (Component* component : m_Components) component->OnMoved();
}

void Node::RefreshWorld() const {
    const Mat4 local = Mat4::TRS(m_Position, m_Rotation, m_Scale);
    m_World = m_Parent ? m_Parent->LocalToWorld() * local : local;
    m_WorldStale = false;
}

}  // namespace engine
