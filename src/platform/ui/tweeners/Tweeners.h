#pragma once

#include "platform/ui/tweeners/Tweener.h"

namespace ui {

/// A tweener that blends one property of its node between two values.
template <class T>
class ValueTweener : public Tweener {
public:
    T from{};
    T to{};

    /// The property itself.
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    void OnUpdate(float factor, bool) override { SetValue(from * (1 - factor) + to * factor); }

    FIELDS(from, to);
};

/// Tweens a property from what it is now: `ui::TweenTo<ui::TweenAlpha>(node, 0, 0.2f)->onFinished += ...`.
/// With no time to do it in, the value is set at once and the finish comes in the next frame.
template <class T>
Ref<T> TweenTo(const Ref<Node>& node, decltype(T::to) to, float seconds, engine::Curve curve = {}) {
    const Ref<T> tweener = Tweener::Begin<T>(node, seconds);
    tweener->from = tweener->Value();
    tweener->to = to;
    tweener->curve = std::move(curve);
    if (seconds <= 0) tweener->SetFactor(1);
    return tweener;
}

/// The alpha of the node's widget or panel. A node with neither is given an empty widget, whose alpha passes down.
class TweenAlpha : public ValueTweener<float> {
public:
    TweenAlpha() { from = to = 1; }
    float Value() const override;
    void SetValue(float value) override;
};

class TweenColor : public ValueTweener<Color> {
public:
    TweenColor() { from = to = Color::White(); }
    Color Value() const override;
    void SetValue(Color value) override;
};

/// The local position, unless one of its two switches says otherwise.
class TweenPosition : public ValueTweener<Vec3> {
public:
    bool worldSpace = false;
    /// `from` and `to` are offsets from where the layout put the node.
    bool relative = false;

    Vec3 Value() const override;
    void SetValue(Vec3 value) override;

private:
    Vec3 m_Shift;
    FIELDS(worldSpace, relative, m_Shift);
};

/// Local angles, blended as numbers: 0 to 720 is two turns.
class TweenRotation : public ValueTweener<Vec3> {
public:
    Vec3 Value() const override;
    void SetValue(Vec3 value) override;
};

class TweenScale : public ValueTweener<Vec3> {
public:
    /// Lays the table above it out again at every step.
    bool updateTable = false;

    TweenScale() { from = to = Vec3::One(); }
    Vec3 Value() const override;
    void SetValue(Vec3 value) override;

    FIELDS(updateTable);
};

class TweenWidth : public ValueTweener<float> {
public:
    bool updateTable = false;

    float Value() const override;
    void SetValue(float value) override;

    FIELDS(updateTable);
};

class TweenHeight : public ValueTweener<float> {
public:
    bool updateTable = false;

    float Value() const override;
    void SetValue(float value) override;

    FIELDS(updateTable);
};

/// The value of the node's progress bar or, without one, the fill amount of its sprite or picture.
class TweenFill : public ValueTweener<float> {
public:
    TweenFill() { to = 1; }
    float Value() const override;
    void SetValue(float value) override;
};

/// The part of its picture's texture that a picture shows, as x, y, width and height in 0..1: a sweep of light across
/// a texture, or a walk through a sheet of frames when `frames` is above 1. Frames are laid out left to right, and
/// the factor picks one of them, so that a play steps through all of them once.
class TweenUv : public ValueTweener<Vec4> {
public:
    TweenUv() { from = to = {0, 0, 1, 1}; }
    int frames = 1;
    Vec4 Value() const override;
    void SetValue(Vec4 value) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    FIELDS(frames);
};

}  // namespace ui
