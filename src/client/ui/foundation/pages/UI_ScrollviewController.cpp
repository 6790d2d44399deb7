/*
 * Fills a scroll view's grid with items and tells its owner when a drag ends past an edge. SetUp
 * finds the parts the other methods work on, so it comes first. AddItem only attaches a node;
 * RefreshLayout or ResetPosition then puts the items in place.
 */
#include "client/ui/foundation/pages/UI_ScrollviewController.h"

#include "client/startup/helpers/CommonFunction.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

void DestroyAllNow(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->DestroyNow();
    }
}

}  // namespace

REGISTER_COMPONENT(UI_ScrollviewController);

void UI_ScrollviewController::SetUp() {
    ui_scrollView_ = GetNode()->FindInChildren<ui::ScrollView>(true);
    ui_scrollView_->onDragFinished.Set({this, &UI_ScrollviewController::OnDragFinished_});
    m_Origin = ui_scrollView_->GetNode()->LocalPosition().XY() + ui_scrollView_->GetPanel()->ClipOffset();
    ui_SpringPanel_ = ui_scrollView_->Spring();
    ui_SpringPanel_->target = m_Origin;
    ui_Grid_ = GetNode()->FindInChildren<ui::Grid>(true);
    ui_Table_ = GetNode()->FindInChildren<ui::Table>(true);
    if (ui_Grid_) DestroyAllNow(ui_Grid_->GetNode()->Children());
    // Nodes the template came with go too, whereas RemoveAll destroys just those given to AddItem.
    if (ui_Table_) DestroyAllNow(ui_Table_->GetNode()->Children());
    itemList_.clear();
}

void UI_ScrollviewController::AddItem(Ref<Node> itemObj) {
    itemList_.push_back(itemObj);
    CommonFunction::AddChild(itemObj, ui_Grid_->GetNode());
}

void UI_ScrollviewController::RemoveAll() {
    DestroyAllNow(std::exchange(itemList_, {}));
}

void UI_ScrollviewController::RefreshLayout() {
    if (ui_Grid_) ui_Grid_->Reposition();
    if (ui_Table_) ui_Table_->Reposition();
}

void UI_ScrollviewController::ResetPosition() {
    RefreshLayout();
    ui_SpringPanel_->SetEnabled(true);
}

void UI_ScrollviewController::OnDragFinished_() {
    ui_scrollView_->UpdateScrollBars();
    const Vec2 offset = ui_scrollView_->GetPanel()->OffsetToContain(ui_scrollView_->ContentRect());
    // A drag can end past two edges at once, and then a callback runs for each axis.
    if (offset.x != 0) (offset.x > 0 ? OnScrollRight_ : OnScrollLeft_)();
    if (offset.y != 0) (offset.y > 0 ? OnScrollTop_ : OnScrollBottom_)();
    // A callback may have destroyed the scroll view.
    if (!ui_scrollView_) return;

    // Content that fits the view's height is not held to its edges but springs back to the origin,
    // so a short list always settles at its start.
    ui_scrollView_->keepInside = ui_scrollView_->ViewRect().height < ui_scrollView_->ContentRect().height;
    if (!ui_scrollView_->keepInside) ui_scrollView_->SpringTo(m_Origin);
}
