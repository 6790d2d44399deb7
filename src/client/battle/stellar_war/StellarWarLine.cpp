/*
 * Draws shots between two nodes that may move while the shot plays. The caller sets the ends first
 * and then calls Play; both kinds refresh their geometry from the nodes every 0.03 s. The end is
 * reported through OnPlayEnd, which a value tween triggers for a group's line and the bar's scale
 * tweener for a ship's.
 */
#include "client/battle/stellar_war/StellarWarLine.h"

#include <utility>

#include "platform/render/Drawable.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(StellarWarLine1);
REGISTER_COMPONENT(StellarWarLine2);

namespace {

constexpr float kRefreshSeconds = 0.03f;
constexpr float kRunSeconds = 2;

}  // namespace

void StellarWarLine::SetLineTargetTransform(const Ref<Node>& from, const Ref<Node>& to) {
    m_TransformFrom = from;
    m_TransformTo = to;
}

void StellarWarLine::OnPlayEnd() {
    // The listener runs first, so it still sees m_IsPlay set and the shot not yet hidden by
    // DoPlayEnd.
    if (m_OnPlayEndCallback) m_OnPlayEndCallback(this);
    m_IsPlay = false;
    DoPlayEnd();
}

// Group to group

void StellarWarLine1::OnCreated() {
    m_LineRenderer = GetComponent<engine::Line>();
    // The points are the world positions of the two ends, so the line must not apply its own
    // node's transform to them.
    if (m_LineRenderer) m_LineRenderer->worldSpace = true;
    m_IUpdate = IntervalUpdate(kRefreshSeconds, {this, &StellarWarLine1::UpdateLinePosition});
}

void StellarWarLine1::OnFrame() {
    if (m_TransformFrom && m_TransformTo) m_IUpdate.Update();
}

void StellarWarLine1::UpdateLinePosition() {
    if (!m_LineRenderer || !m_TransformFrom || !m_TransformTo) return;
    m_LineRenderer->points = {m_TransformFrom->Position(), m_TransformTo->Position()};
}

void StellarWarLine1::Play() {
    UpdateLinePosition();
    const Ref<engine::Material> material = m_LineRenderer ? m_LineRenderer->SharedMaterial() : nullptr;
    // The offset slides the texture from -1 to 1, passing 0 after one second. This class keeps the
    // empty DoPlayEnd, so when the tween completes the node is not hidden here.
    engine::Tween::Value(-1.0f, 1.0f, kRunSeconds,
                         {this,
                          [material](float offset) {
                              if (material) material->SetFloat("_UV_offset", offset);
                          }})
        .OnComplete({this, &StellarWarLine1::OnPlayEnd});
    m_IsPlay = true;
}

// Ship to ship

void StellarWarLine2::OnCreated() {
    m_Line = Find("line");
    m_Point = Find("move_light");
    if (m_Line) m_TweenLineScale = m_Line->GetComponent<ui::TweenScale>();
    if (m_Point) {
        m_TweenPointPosition = m_Point->GetComponent<ui::TweenPosition>();
        m_TweenPointScale = m_Point->GetComponent<ui::TweenScale>();
    }
    // Everything below uses all three tweeners, and without them nothing is subscribed or
    // scheduled.
    if (!HasParts()) return;
    // Kept still until Play, which replays them together.
    for (const Ref<ui::Tweener> tweener : {m_TweenLineScale.As<ui::Tweener>(), m_TweenPointPosition.As<ui::Tweener>(),
                                           m_TweenPointScale.As<ui::Tweener>()})
        tweener->SetEnabled(false);
    m_TweenLineScale->onFinished += {this, &StellarWarLine2::OnLineFinished};
    m_TweenPointPosition->onFinished += {this, &StellarWarLine2::OnPointFinished};
    m_IUpdate = IntervalUpdate(kRefreshSeconds, {this, &StellarWarLine2::UpdateLinePosition});
}

void StellarWarLine2::OnFrame() {
    m_IUpdate.Update();
}

void StellarWarLine2::OnLineFinished() {
    OnPlayEnd();
}

// Hides only the light; the shot goes on until the bar's tweener finishes.
void StellarWarLine2::OnPointFinished() {
    if (m_Point) m_Point->SetActive(false);
}

void StellarWarLine2::SetLineTargetTransform(const Ref<Node>& from, const Ref<Node>& to) {
    StellarWarLine::SetLineTargetTransform(from, to);
    if (!HasParts() || !from || !to) return;
    const float distance = (to->Position() - from->Position()).Length();
    // Start and end length are equal, so the tween keeps the bar as long as the gap. Rewind comes
    // after, as it returns the tweener to the start value just written.
    m_TweenLineScale->from.y = m_TweenLineScale->to.y = distance;
    m_TweenLineScale->Rewind();
    UpdateLinePosition();
}

void StellarWarLine2::UpdateLinePosition() {
    if (!HasParts() || !m_TransformFrom || !m_TransformTo) return;
    const Vec3 from = m_TransformFrom->Position(), to = m_TransformTo->Position();
    const Vec3 along = to - from;
    const float distance = along.Length();
    // The bar is centred between the ends and scaled along its own y axis, which the rotation lays
    // along the shot. From (0, 0, 0) to (30, 0, 40) it sits at (15, 0, 20) with length 50. Ends
    // that coincide give no direction, so the old rotation stays.
    m_Line->SetPosition((from + to) * 0.5f);
    if (distance > 0) m_Line->SetRotation(Quat::LookRotation(Vec3::Up(), along / distance));
    m_Point->SetRotation(m_Line->Rotation());
    m_TweenLineScale->from.y = m_TweenLineScale->to.y = distance;
    const Ref<Node> self = GetNode();
    // The light moves in this node's local space. TransformVector ignores translation, so the
    // node's position is subtracted first.
    m_TweenPointPosition->from = self->WorldToLocal().TransformVector(from - self->Position());
    m_TweenPointPosition->to = self->WorldToLocal().TransformVector(to - self->Position());
    m_TweenPointScale->to.y = distance * 0.5f;
}

void StellarWarLine2::Play() {
    if (!HasParts()) return;
    // The refresh comes before Replay because it writes the values that the tweeners run between.
    m_IUpdate.ForceStart();
    m_IUpdate.Update();
    for (const Ref<ui::Tweener> tweener : {m_TweenLineScale.As<ui::Tweener>(), m_TweenPointPosition.As<ui::Tweener>(),
                                           m_TweenPointScale.As<ui::Tweener>()})
        tweener->Replay(true);
    m_Point->SetActive(true);
    m_IsPlay = true;
}

void StellarWarLine2::DoPlayEnd() {
    // SetActive(false) can lead back here through OnDisabled; the flag makes that inner call
    // return at once.
    if (std::exchange(m_Ending, true)) return;
    GetNode()->SetActive(false);
    if (HasParts()) {
        for (const Ref<ui::Tweener> tweener :
             {m_TweenLineScale.As<ui::Tweener>(), m_TweenPointPosition.As<ui::Tweener>(),
              m_TweenPointScale.As<ui::Tweener>()})
            tweener->Rewind();
    }
    m_Ending = false;
}

// Disabling from outside resets the look but does not call the listener, since only OnPlayEnd does
// that.
void StellarWarLine2::OnDisabled() {
    DoPlayEnd();
}
