/*
 * Passes presses, drags and wheel turns on its node to a scroll view, which Receiver checks afresh
 * for each event, so a view that stops running in mid-drag gets no further calls.
 */
#include "platform/ui/scrolling/DragRelay.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace ui {

REGISTER_COMPONENT(DragRelay);

ScrollView* DragRelay::Receiver() const {
    // A relay inside the view's own node gets null, or one drag could move the content twice.
    return scrollView && scrollView->IsRunning() && !GetNode()->IsWithin(scrollView->GetNode()) ? scrollView.Get()
                                                                                                : nullptr;
}

void DragRelay::OnPress(bool pressed) {
    if (ScrollView* view = Receiver()) view->OnPress(pressed);
}
void DragRelay::OnDragStart() {
    if (ScrollView* view = Receiver()) view->OnDragStart();
}
void DragRelay::OnDrag(Vec2 delta) {
    if (ScrollView* view = Receiver()) view->OnDrag(delta);
}
void DragRelay::OnDragEnd() {
    if (ScrollView* view = Receiver()) view->OnDragEnd();
}
void DragRelay::OnScroll(float notches) {
    if (ScrollView* view = Receiver()) view->OnScroll(notches);
}

}  // namespace ui
