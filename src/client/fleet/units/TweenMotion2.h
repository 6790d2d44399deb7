#pragma once

#include "platform/scene/Component.h"

namespace ui {
class TweenPosition;
}  // namespace ui

/// Slides a list unit's second highlight, "Btn/Name/Selected/ScrollView2/Img", up into place or back down.
class TweenMotion2 : public engine::Component {
public:
    /// True moves it up into place; nothing happens before the unit has made its tween.
    void Play(bool mode);

private:
    void OnCreated() override;

    Ref<Node> _TweenObject;
    Ref<ui::TweenPosition> _Cpn;
};
