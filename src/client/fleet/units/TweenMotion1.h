#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Panel;
}  // namespace ui

/// Slides a list unit's selection highlight in or out sideways, by moving the clip window of the panel
/// "Btn/Name/Selected/ScrollView" a fixed step at each fixed step.
class TweenMotion1 : public engine::Component {
public:
    /// Mode 1 moves the clip window left, mode 2 right; `show` brings the picture in.
    void Play(int mode, bool show);
    void Play(int mode) { _Mode = mode; }
    /// One fixed step of the slide.
    void Step();

    int Mode() const { return _Mode; }
    float ClipX() const;

private:
    void OnCreated() override;
    void OnFixedStep() override { Step(); }
    void EndSlide();

    Ref<ui::Panel> _TweenObject;
    int _Mode = 0;
    int _Offset = 20;
    int _EndPos = 0;
    int _Distance = 0;
    bool _Show = false;
};
