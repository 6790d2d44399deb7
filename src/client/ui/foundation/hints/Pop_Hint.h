#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class TweenAlpha;
}  // namespace ui

/// A one-line hint that shows for a second at the top right of a node.
class Pop_Hint : public engine::Component {
public:
    static inline Ref<Pop_Hint> _instance;

    /// Setting it again does not make it stay longer.
    void Set(std::string_view str, Ref<Node> target);

private:
    void OnCreated() override { _instance = this; }
    void OnStarted() override;
    void Reset();

    Ref<ui::Label> _Label;
    Ref<ui::TweenAlpha> _TweenAlpha;
    Ref<ui::Sprite> _Sprite;
    FIELDS(_Label, _TweenAlpha, _Sprite);
};
