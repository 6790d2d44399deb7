/*
 * Ties an owner's rows to a table inside a scroll view, and decides when that view springs back.
 * Both parts are found through ViewPath, so a derived class can use another child. Adding or
 * removing a row leaves the layout to a later reposition call.
 */
#include "client/ui/widgets/lists/NormalScrollView.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(NormalScrollView);

void NormalScrollView::SetUp() {
    SetUpScrollView();
    SetUpTabel();
}

void NormalScrollView::SetUpScrollView() {
    m_ScrollView = Child<ui::ScrollView>(ViewPath());
    m_ScrollView->onDragFinished += {this, &NormalScrollView::OnDragFinished_};
    m_Rest.Remember(m_ScrollView);
}

void NormalScrollView::SetUpTabel() {
    m_Table = Child(ViewPath())->Child<ui::Table>("Table");
    // Runs a derived class's override if there is one, and needs m_Table to be set.
    ClearAllItem();
}

void NormalScrollView::AddItem(Ref<Node> go) {
    m_ItemList.push_back(go);
    PlaceUnder(go, m_Table->GetNode());
}

void NormalScrollView::RemoveItem(Ref<Node> go) {
    std::erase(m_ItemList, go);
    go->DestroyNow();
}

void NormalScrollView::ClearAllItem() {
    m_ItemList.clear();
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) Discard(child);
}

void NormalScrollView::TableReposition() {
    m_Table->Reposition();
    m_Table->RepositionLater();
}

void NormalScrollView::ScrollViewReposition() {
    CallAfter(0.005f, &NormalScrollView::TableReposition);
    ScrollViewReposition2();
}

void NormalScrollView::ScrollViewReposition2() {
    if (NeedSpringPanel) m_Rest.Spring();
}

void NormalScrollView::SetDragAmount(int curIdx, int max) {
    // Divides as floats: 3 of 12 gives 0.25, and a max of 0 gives 0.
    const float share = max != 0 ? static_cast<float>(curIdx) / max : 0;
    m_ScrollView->SetFraction({share, share});
}

void NormalScrollView::OnDragFinished_() {
    // Settle would spring back even with NeedSpringPanel off, so its two steps are taken apart
    // here.
    if (m_Rest.ReleaseIfShort(isHorizontal)) ScrollViewReposition2();
}
