/*
 * Runs an endless tween sequence that puts the node at x 0, waits, and slides it at constant
 * speed. MarqueeStart() measures the label once, so the text has to be set before it, and a
 * changed text needs a new start.
 */
#include "client/ui/widgets/text/Marquee_Label.h"

#include "platform/animation/Ease.h"
#include "platform/scene/ComponentType.h"

using engine::Tween;

REGISTER_COMPONENT(Marquee_Label);

void Marquee_Label::OnCreated() {
    if (Mask_panel && panel_depth != 0) Mask_panel->SetDepth(panel_depth);
}

void Marquee_Label::SetMarqueeText(std::string_view _text) {
    if (!label) label = GetComponent<ui::Label>();
    label->SetText(_text);
}

void Marquee_Label::MarqueeStart() {
    if (!label) return;
    // Ends an earlier sequence, as two would both move the node.
    MarqueeStop();
    // A width of 200 with 10 over gives -210, or 210 when inverse.
    const float end = (label->Width() + over_distance) * (inverse ? 1 : -1);
    const Action<float> moveTo{this, [this](float x) { GetNode()->SetLocalPosition({x, 0, 0}); }};
    marqueeSeq = Tween::Sequence()
                     .Call({this, [moveTo] { moveTo(0); }})
                     .Wait(delay_time)
                     .Then(Tween::Value(0, end, scrolling_sec, moveTo).Eased(engine::Ease::Linear))
                     .Forever();
}

void Marquee_Label::MarqueeStop() {
    marqueeSeq.Kill();
    GetNode()->SetLocalPosition({});
}
