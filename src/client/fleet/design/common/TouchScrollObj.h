#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// Turns a ship model about its vertical axis: slowly by itself, and by dragging sideways across this node's area.
/// When the finger lifts, the model finishes its turn at the idle speed and then spins on.
class TouchScrollObj : public engine::Component {
public:
    /// The model that turns.
    Ref<Node> Target;
    bool bUsingAutoRotation = false;
    /// Degrees a pixel of drag.
    float DragFactor = 0.2f;

    /// Adds an endless turn, a full one every 50 s, and notes where the area is.
    void SetTweenRotation();
    /// Removes the model's turn and lets the next idle frame start the endless one.
    void ResetRotation();

    bool IsTouching() const { return Touching; }

protected:
    void OnStarted() override;
    void OnFrame() override;

    /// Whether a press there begins a drag; the border counts as inside.
    virtual bool InArea(Vec2 point) const;

private:
    bool IsTurning() const;
    void Turn(float from, float seconds, bool forever);

    bool Touching = false;
    bool bResetRotation = false;
    Vec2 m_screenPos;
    Vec3 m_objRotation;

    FIELDS(Target, bUsingAutoRotation, DragFactor);
};

/// The earlier form of the model's turn: it spins from the start, by a degree a pixel of drag, and takes presses in a
/// box of its size round the middle of the screen.
class TouchScroll : public TouchScrollObj {
public:
    TouchScroll();

    /// In window pixels.
    Vec2 BoxSize{600, 400};

protected:
    void OnStarted() override;
    bool InArea(Vec2 point) const override;

private:
    FIELDS(BoxSize);
};
