/*
 * Turns presses, drags and drops on the captain and ship lists of the edit page into calls that
 * fill or empty troop slots. A press or drag start stores the list index in current_select_index,
 * and the end of a drag, reported as index -1, works on that stored cell. In the two
 * DragEventClick handlers, a list index of -1 instead means that a slot was clicked and is to be
 * emptied. Captains and ships share current_select_index and m_LiftedIndex, so an index has
 * meaning only together with the list it was set for. A ship cell with none left can lead to the
 * factory offer.
 */
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/fleet/units/CommonUnit.h"
#include "client/fleet/units/ItemDrag.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Format.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr TextId kLockedSlot{900930}, kFactoryTitle{900090}, kFactoryQuestion{900091};
constexpr TextId kYes{100004001}, kNo{100004002};
constexpr int kInBattle = CommonUnit::kInBattle;

// An index of -1, or one past the end after a list has shrunk, gives null, so callers test the
// cell and not the index.
Ref<CommonUnit> CellAt(const std::vector<Ref<CommonUnit>>& cells, int index) {
    return index >= 0 && index < std::ssize(cells) ? cells[index] : nullptr;
}

}  // namespace

Ref<CommonUnit> UI_Format_Edit_Page::PressedCell(const std::vector<Ref<::CommonUnit>>& cells) const {
    return CellAt(cells, current_select_index);
}

// The index is remembered even if the cell has no tween. For an absent or locked cell nothing
// changes, and m_LiftedIndex keeps its old value.
void UI_Format_Edit_Page::PlayListSelectedAnimationByList(const std::vector<Ref<::CommonUnit>>& cells, int index) {
    const Ref<::CommonUnit> cell = CellAt(cells, index);
    if (!cell || cell->IsLocked()) return;
    if (const Ref<ui::TweenPosition> lift = cell->GetComponent<ui::TweenPosition>()) {
        lift->SetEnabled(true);
        lift->Replay();
    }
    m_LiftedIndex = index;
}

void UI_Format_Edit_Page::StopListSelectedAnimationByList(const std::vector<Ref<::CommonUnit>>& cells, int index) {
    const Ref<::CommonUnit> cell = CellAt(cells, index);
    if (!cell) return;
    if (const Ref<ui::TweenPosition> lift = cell->GetComponent<ui::TweenPosition>()) {
        // Disabling alone would leave the cell wherever the tween had got to; factor 0 puts it
        // back at the start.
        lift->SetEnabled(false);
        lift->SetFactor(0);
    }
    // Stopping some other cell must not forget the one that is still lifted.
    if (m_LiftedIndex == index) m_LiftedIndex = -1;
}

// Captains

void UI_Format_Edit_Page::CaptainListPress(int listidx) {
    // This has to run before the index is overwritten, or the previously chosen cell would stay
    // raised.
    StopListSelectedAnimationByList(captain_mod_list, current_select_index);
    current_select_index = listidx;
}

void UI_Format_Edit_Page::CaptainListDragStart(int index) {
    if (index != -1) {
        if (ShowDebug) Debuger::Log(engine::Compose("CaptainListDragStart{0}", index));
        Taps::PlayConfirm();
        const Ref<::CommonUnit> cell = CellAt(captain_mod_list, index);
        if (!cell) return;
        // A captain who already sits in a slot or is in battle may not be dragged: the clone is
        // closed, and neither the cell nor current_select_index changes.
        if (CaptainItemDrag->_OperateType == DragList::OperateType::_DragItem &&
            (IsCaptainSelected(cell->GetInsID()) || cell->GetState() == kInBattle)) {
            return CaptainItemDrag->CloseItemClone();
        }
        cell->SetDraging();
        // The raised cell may differ from the dragged one, hence m_LiftedIndex and not index.
        StopListSelectedAnimationByList(captain_mod_list, m_LiftedIndex);
        current_select_index = index;
        return;
    }
    const Ref<::CommonUnit> cell = PressedCell(captain_mod_list);
    if (!cell) return;
    cell->SetUnDraging();
    StopListSelectedAnimationByList(captain_mod_list, current_select_index);
    // The cell rises again only if the drag ended as _Clear and the captain is neither in battle
    // nor seated by now; after other endings it stays down.
    if (CaptainItemDrag->_OperateType == DragList::OperateType::_Clear && cell->GetState() != kInBattle &&
        !IsCaptainSelected(cell->GetInsID())) {
        PlayListSelectedAnimationByList(captain_mod_list, current_select_index);
    }
}

void UI_Format_Edit_Page::CaptainDragEventClick(int slotidx, int listidx) {
    if (ShowDebug) Debuger::Log(engine::Compose("CaptainDragEventClick{0}", listidx));
    if (slotidx < 0 || slotidx >= std::ssize(captaincontainer_list)) return;
    if (listidx == -1) {
        SlotCaptainClick(captaincontainer_list[slotidx]->GetNode());
        if (const Ref<::CommonUnit> pressed = PressedCell(captain_mod_list)) pressed->SetUnDraging();
        CheckAndSetDoneButtonStatus();
        CheckAndSetAutoButtonStatus();
        return;
    }
    // A locked target is refused only when no open slot is empty. Otherwise the drop goes on, and
    // SetCaptainToSlot seats the captain in the first open empty slot, whichever slot was hit.
    if (!GetNextEmptyCaptainSlot() && captaincontainer_list[slotidx]->IsLocked()) return Msg::Show(kLockedSlot);
    const Ref<::CommonUnit> cell = CellAt(captain_mod_list, listidx);
    if (!cell) return;
    cell->SetUnDraging();
    SetCaptainToSlot(cell->GetInsID(), slotidx);
}

// Ships

void UI_Format_Edit_Page::ShipListPress(int listidx) {
    if (ShowDebug) Debuger::Log(engine::Compose("ShipListPress{0}", listidx));
    StopListSelectedAnimationByList(ship_mod_list, current_select_index);
    current_select_index = listidx;
}

void UI_Format_Edit_Page::ShipListDragStart(int index) {
    if (index != -1) {
        if (ShowDebug) Debuger::Log(engine::Compose("ShipListDragStart{0}", index));
        Taps::PlayConfirm();
        const Ref<::CommonUnit> cell = CellAt(ship_mod_list, index);
        if (!cell) return;
        // Outside PvE an empty stack cannot be dragged; in PvE the amount is not looked at.
        if (!IsPve() && cell->GetAmount() == 0) return ShipItemDrag->CloseItemClone();
        cell->SetDraging();
        StopListSelectedAnimationByList(ship_mod_list, m_LiftedIndex);
        current_select_index = index;
        return;
    }
    const Ref<::CommonUnit> cell = PressedCell(ship_mod_list);
    if (!cell) return;
    cell->SetUnDraging();
    StopListSelectedAnimationByList(ship_mod_list, current_select_index);
    // In PvE, or when the gesture was a scroll, letting go neither lifts the cell nor offers the
    // factory.
    if (IsPve() || ShipItemDrag->_OperateType == DragList::OperateType::_Scroll) return;
    if (cell->GetAmount() > 0) return PlayListSelectedAnimationByList(ship_mod_list, current_select_index);
    if (ShipItemDrag->_OperateType == DragList::OperateType::_Clear)
        ShowFactoryPopWindow(cell->GetInsID(), cell->GetName());
}

void UI_Format_Edit_Page::ShipDragEventClick(int slotidx, int listidx) {
    if (ShowDebug) Debuger::Log(engine::Compose("ShipDragEventClick{0}", listidx));
    // The range of slotidx matters in this branch alone: a drop from the list ignores it, because
    // SetShipToSlot picks the slot itself.
    if (listidx == -1) {
        if (slotidx < 0 || slotidx >= MAX_SHIP_COUNT) return;
        SlotShipClick(slotidx, nullptr);
        if (const Ref<::CommonUnit> pressed = PressedCell(ship_mod_list)) pressed->SetUnDraging();
        if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->RefreshNextEmptyShip();
        return;
    }
    const Ref<::CommonUnit> cell = CellAt(ship_mod_list, listidx);
    if (!cell) return;
    cell->SetUnDraging();
    SetShipToSlot(cell->GetInsID());
}

// The factory offer

void UI_Format_Edit_Page::ShowFactoryPopWindow(int insID, const std::string& shipname) {
    if (!PopWindowManager::instance) return;
    // The callback holds the ship id by value and no pointer to the page, and it looks the ship up
    // when the player agrees, not when the window opens.
    const Action<> yes = Action<>::Ownerless([insID] {
        const Maybe<ShipData> row = Format_Manager::GetShipDataByInsID(insID);
        // Without a ship row the type falls back to 0. Both scenes stay loaded if the jump is
        // refused, so the unloading must come after this test.
        if (!Factory_Ship_New_Panel_Static::_Set_Jump_To_Make(row ? row->m_ShipType : 0, insID)) return;
        FlowMgr::instance->UnLoadScene(Scene::PveStage);
        FlowMgr::instance->UnLoadScene(Scene::TroopEdit);
    });
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kFactoryTitle),
                                                {Format::Text(kFactoryQuestion, shipname)}, yes,
                                                {this, &UI_Format_Edit_Page::ClosePopWindow}, Format::GetTextData(kYes),
                                                Format::GetTextData(kNo), {this, &UI_Format_Edit_Page::ClosePopWindow});
}

void UI_Format_Edit_Page::ClosePopWindow() {
    // With no manager or no double check window this does nothing, so it can serve as the handler
    // for more than one way out of the question.
    if (PopWindowManager::instance && PopWindowManager::instance->doubleCheckWindow)
        PopWindowManager::instance->doubleCheckWindow->OnClose();
}
