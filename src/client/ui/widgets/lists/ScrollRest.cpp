/*
 * Works out a scroll view's resting place from its clip offset, and sets at the end of a drag
 * whether the view holds its content inside.
 */
#include "client/ui/widgets/lists/ScrollRest.h"

void ScrollRest::Remember(Ref<ui::ScrollView> view) {
    m_View = view;
    m_ClipOffset = view->GetPanel()->ClipOffset();
}

Vec2 ScrollRest::Position() const {
    // At height 140, with the clip offset 40 below the remembered one, the rest is at 100.
    return m_View->GetNode()->LocalPosition().XY() + m_View->GetPanel()->ClipOffset() - m_ClipOffset;
}

void ScrollRest::Jump() const {
    m_View->Stop();
    m_View->MoveTo(Position());
}

bool ScrollRest::ReleaseIfShort(bool horizontal) const {
    const int axis = horizontal ? 0 : 1;
    m_View->keepInside = m_View->ContentRect().Size()[axis] > m_View->GetPanel()->ViewSize()[axis];
    return !m_View->keepInside;
}

void ScrollRest::Settle(bool horizontal) const {
    if (ReleaseIfShort(horizontal)) Spring();
}
