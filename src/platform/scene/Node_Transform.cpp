#include <algorithm>
#include <bit>

#include "platform/base/Log.h"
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

namespace {

/// The bit of `m_FreshChildren` for a child's place.
uint64_t FreshBit(uint32_t place) {
    return uint64_t{1} << std::min(place, 63u);
}

}  // namespace

// A stale node has only stale descendants, so the walk stops there, and it passes over the children that were stale
// already without touching them: a moved plate's branch holds many hidden nodes that nothing reads the world of.
void Node::MarkMoved() {
    if (m_WorldStale) return;
    m_WorldStale = true;
    ++m_TransformVersion;
    // Taken before the walk, as a component that hears of the move may read a world again, or change the children.
    const uint64_t fresh = std::exchange(m_FreshChildren, 0);
    if (!m_ChildrenNumbered || fresh == ~uint64_t{0}) {
        m_ChildrenNumbered = true;
        for (size_t i = 0; i < m_Children.size(); ++i) {
            Node* child = m_Children[i];
            child->m_ChildPlace = static_cast<uint32_t>(i);
            child->MarkMoved();
        }
    } else {
        for (uint64_t bits = fresh; bits != 0; bits &= bits - 1) {
            const auto place = static_cast<size_t>(std::countr_zero(bits));
            if (place < 63) {
                if (place < m_Children.size()) m_Children[place]->MarkMoved();
                continue;
            }
            for (size_t i = 63; i < m_Children.size(); ++i) m_Children[i]->MarkMoved();
        }
    }
    for (Component* component : m_Components) component->OnMoved();
}

void Node::ChildrenReordered() {
    m_ChildrenNumbered = false;
    m_FreshChildren = ~uint64_t{0};
}

void Node::RefreshWorld() const {
    const Mat4 local = Mat4::TRS(m_Position, m_Rotation, m_Scale);
    if (m_Parent) {
        m_World = m_Parent->LocalToWorld() * local;
        if (m_Parent->m_ChildrenNumbered) {
#ifndef NDEBUG
            const std::vector<Node*>& siblings = m_Parent->m_Children;
            if (m_ChildPlace >= siblings.size() || siblings[m_ChildPlace] != this)
                Log::Error("{} is numbered {} among its siblings, which it is not", Path(), m_ChildPlace);
#endif
            m_Parent->m_FreshChildren |= FreshBit(m_ChildPlace);
        }
    } else {
        m_World = local;
    }
    m_WorldStale = false;
}

}  // namespace engine
