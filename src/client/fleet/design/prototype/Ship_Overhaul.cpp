/*
 * Fills a two-page list over several frames and runs a separate grid editor whose cells toggle
 * marks. SwitchPage only records entries for the page; OnFrame then clones one item a frame until
 * UpdateIndex reaches their count. The open page and its entries are static, so they outlast the
 * component, while UpdateIndex restarts with each one.
 */
#include "client/fleet/design/prototype/Ship_Overhaul.h"

#include "client/fleet/design/common/DesignParts.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(Ship_Overhaul, {"SwitchPage1", &Ship_Overhaul::SwitchPage1},
                   {"SwitchPage2", &Ship_Overhaul::SwitchPage2});
REGISTER_COMPONENT(EditSlot, {"Switch", &EditSlot::Switch});
REGISTER_COMPONENT(SetMapLeap);

namespace {

constexpr std::array<int, Ship_Overhaul::PAGE_MAX> kPlaceholders{6, 9};

// Compares the part of the name before the first underscore: "Unit_3" and plain "Unit" match,
// "UnitSample" does not. Without an underscore, find gives npos and substr takes the whole name.
bool IsItem(const Ref<Node>& node) {
    return node->Name().substr(0, node->Name().find('_')) == "Unit";
}

}  // namespace

void Ship_Overhaul::OnStarted() {
    UpdateIndex = 0;
    ShowIfPresent(UnitSample.at(static_cast<size_t>(ViewPage)), false);
    ClearList(PAGE_SHIP);
    ClearList(PAGE_WAPON);
}

void Ship_Overhaul::ClearList(int page) {
    if (!ViewList.at(static_cast<size_t>(ViewPage))) return;
    const Ref<Node> table = Table.at(static_cast<size_t>(page));
    if (!table) return;
    // Works on a copy of the children, since DestroyNow changes the table's own list during the
    // loop. Starting at 1 spares the first child.
    const std::vector<Ref<Node>> children = table->Children();
    for (size_t i = 1; i < children.size(); ++i) {
        if (IsItem(children[i])) children[i]->DestroyNow();
    }
}

void Ship_Overhaul::SwitchPage(int page) {
    if (page == ViewPage) return;
    // Must come before ViewPage changes, so that the page being left is the one emptied.
    ClearList(ViewPage);
    ViewPage = page;
    UpdateIndex = 0;
    std::map<int, int> entries;
    for (int key = 0; key < kPlaceholders.at(static_cast<size_t>(page)); ++key) entries[key] = key;
    ViewList.at(static_cast<size_t>(page)) = std::move(entries);
}

void Ship_Overhaul::OnFrame() {
    const std::optional<std::map<int, int>>& list = ViewList.at(static_cast<size_t>(ViewPage));
    if (!list || UpdateIndex >= std::ssize(*list)) return;
    SetList(UpdateIndex);
}

void Ship_Overhaul::Bind(const Ref<Node>& item) {
    if (const Ref<ui::Button> button = item->FindInChildren<ui::Button>(true))
        button->onClick.Set(Action<>::Ownerless([] {}));
}

// Clones stay inactive until the last one exists. With the 6 entries of the ship page, the sixth
// call raises UpdateIndex to 6, which ends the early return, shows them all and lays out the table
// once.
void Ship_Overhaul::SetList(int index) {
    const size_t page = static_cast<size_t>(ViewPage);
    const Ref<Node> table = Table.at(page);
    const Ref<Node> sample = UnitSample.at(page);
    if (!table || !sample) return;
    const Ref<Node> item = sample->Clone(table);
    item->SetName(design::UnitName(index));
    item->SetActive(false);
    Bind(item);
    if (++UpdateIndex < std::ssize(*ViewList.at(page))) return;
    const std::vector<Ref<Node>> children = table->Children();
    for (size_t i = 1; i < children.size(); ++i) {
        if (children[i]->Name().starts_with("Unit")) children[i]->SetActive(true);
    }
    design::Reposition(table);
}

// Cells run row by row from index 0: with 10 columns, index 24 gives 24 / 10 + 1 = 3 and 24 % 10 +
// 1 = 5, so "3:5". The column count must be above 0, which Columns ensures.
std::string EditSlot::CellName(int index, int columns) {
    return fmt::format("{}:{}", index / columns + 1, index % columns + 1);
}

int EditSlot::Columns() const {
    const Ref<ui::Grid> grid = _Table ? _Table->GetComponent<ui::Grid>() : nullptr;
    return grid && grid->perLine > 0 ? grid->perLine : 1;
}

void EditSlot::OnStarted() {
    if (!_Table || !_UnitEdit) return;
    for (int index = 0; index < kCells; ++index) {
        const std::string name = CellName(index, Columns());
        const Ref<Node> cell = design::AddRow(_UnitEdit, _Table, name);
        SetTextAt(cell, "Enable/Label", name);
        if (const Ref<ui::Button> button = cell->FindInChildren<ui::Button>(true))
            button->onClick.Set({this, [this, index] { _ModifyList(index); }});
    }
    design::Reposition(_Table);
}

// Toggles a mark: erase returns 1 for a marked cell, which ends the call; otherwise the cell is
// looked up by the name OnStarted gave it, so the column count must not change in between.
void EditSlot::_ModifyList(int index) {
    if (_SlotList.erase(index) > 0) return;
    _SlotList[index] = _Table ? _Table->Find(CellName(index, Columns())) : nullptr;
}

void EditSlot::_OnClick_Switch(Ref<Node>) {
    if (!_Table || !_UnitEquip || !_UnitEquip->Parent()) return;
    const Ref<Node> markers = _UnitEquip->Parent();
    // An active table means editing: the marks become markers at the cells' local positions and
    // the table is hidden. The next call removes the markers and shows the table again, and
    // _SlotList keeps its marks throughout.
    if (_Table->IsActive()) {
        for (const auto& [index, cell] : _SlotList) {
            const Ref<Node> marker = design::AddRow(_UnitEquip, markers, CellName(index, Columns()));
            if (cell) marker->SetLocalPosition(cell->LocalPosition());
        }
    } else {
        const std::vector<Ref<Node>> children = markers->Children();
        for (size_t i = 1; i < children.size(); ++i) children[i]->DestroyNow();
    }
    _Table->SetActive(!_Table->IsActive());
}

void SetMapLeap::OnCreated() {
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (child->GetComponent<ui::Button>()) design::OnTap(child, {this, &SetMapLeap::MapLeapButtonCallback});
    }
}
