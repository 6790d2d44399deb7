#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace ui {
class Sprite;
}

/// A full-screen fade through black: half a second to black, the callback, half a second back. Without its mask
/// image it does nothing and never calls back.
class UGUIFadeEffect : public engine::Component {
public:
    void Play(Action<> Callback);

    Ref<Node> m_MaskCanvas;
    Ref<ui::Sprite> m_MaskImage;

protected:
    void OnStarted() override;

private:
    FIELDS(m_MaskCanvas, m_MaskImage);
};
