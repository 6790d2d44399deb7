#pragma once

#include "client/battle/camera/IntervalUpdate.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace engine {
class Line;
}
namespace ui {
class TweenPosition;
class TweenScale;
}  // namespace ui

/// A shot drawn between two moving ends, which says when it is done.
class StellarWarLine : public engine::Component {
public:
    virtual void SetLineTargetTransform(const Ref<Node>& from, const Ref<Node>& to);
    virtual void Play() {}
    virtual void DoPlayEnd() {}
    /// Tells the listener, stops playing, then ends the look.
    void OnPlayEnd();

    Ref<Node> m_TransformFrom;
    Ref<Node> m_TransformTo;
    Action<Ref<StellarWarLine>> m_OnPlayEndCallback;
    bool m_IsPlay = false;
};

/// Group to group: a line whose texture runs from one end to the other in 2 s.
class StellarWarLine1 : public StellarWarLine {
public:
    void Play() override;
    void UpdateLinePosition();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<engine::Line> m_LineRenderer;
    IntervalUpdate m_IUpdate;
};

/// Ship to ship: a bar ("line") stretched between the ends, and a light ("move_light") that travels along it; the
/// bar's scale tweener ends the shot. Without its three tweeners it stays inert.
class StellarWarLine2 : public StellarWarLine {
public:
    void SetLineTargetTransform(const Ref<Node>& from, const Ref<Node>& to) override;
    void Play() override;
    void DoPlayEnd() override;
    void UpdateLinePosition();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool HasParts() const { return m_TweenLineScale && m_TweenPointPosition && m_TweenPointScale; }
    void OnLineFinished();
    void OnPointFinished();

    Ref<Node> m_Line;
    Ref<Node> m_Point;
    Ref<ui::TweenScale> m_TweenLineScale;
    Ref<ui::TweenPosition> m_TweenPointPosition;
    Ref<ui::TweenScale> m_TweenPointScale;
    IntervalUpdate m_IUpdate;
    bool m_Ending = false;
};
