#include "client/ui/foundation/WindowFit.h"

#include <algorithm>

#include "platform/ui/Anchors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/ScrollView.h"

void WindowFit::SetHeight(const Ref<ui::Widget>& window, float height) {
    if (!window) return;
    window->SetHeight(height);
    // The pinned parts follow now rather than in the frame's late pass, so that what measures them next sees them.
    for (const Ref<ui::Anchors>& pinned : window->GetNode()->FindAllInChildren<ui::Anchors>(true)) pinned->Update();
}

float WindowFit::Height(float window, float shown, float wanted, float least, float most) {
    return std::clamp(window - shown + wanted, least, std::max(least, most));
}

void WindowFit::ToText(const Ref<ui::Widget>& window, const Ref<ui::Label>& label, float least, float most) {
    if (!window || !label) return;
    const float wanted = label->Measure(label->Width()).y;
    SetHeight(window, Height(window->Height(), label->Height(), wanted, least, most));
}

void WindowFit::ToScroll(const Ref<ui::Widget>& window, const Ref<ui::ScrollView>& scroll, float least, float most) {
    if (!window || !scroll) return;
    // A scroll view moves its own node as it scrolls, so it is not pinned: it grows by what the window grows, about
    // its middle as the window does, and starts again at the top.
    scroll->ResetPosition();
    const float before = window->Height();
    SetHeight(window, Height(before, scroll->ViewRect().Size().y, scroll->ContentRect().Size().y, least, most));
    const Ref<ui::Panel> view = scroll->GetPanel();
    view->SetHeight(view->Height() + window->Height() - before);
    scroll->ResetPosition();
}
