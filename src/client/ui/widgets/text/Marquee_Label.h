#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

/// Slides a text that is too long for its clipping panel out of view, after a pause, over and over.
class Marquee_Label : public engine::Component {
public:
    Ref<ui::Panel> Mask_panel;
    int panel_depth = 0;
    float scrolling_sec = 4;
    /// How far past the label's width the slide goes.
    float over_distance = 10;
    float delay_time = 3;
    /// Slides to the right.
    bool inverse = false;
    /// By default the one on its node.
    Ref<ui::Label> label;

    void SetMarqueeText(std::string_view _text);
    void SetScrollingSec(float _sec) { scrolling_sec = _sec; }
    void MarqueeStart();
    void MarqueeStop();

private:
    void OnCreated() override;

    engine::Tween marqueeSeq;
    FIELDS(Mask_panel, panel_depth, scrolling_sec, over_distance, delay_time, inverse, label);
};
