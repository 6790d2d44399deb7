/*
 * Builds the item lists of the prototype design one table row a frame, and handles taps that
 * choose an item or add and remove modules. CreateItemList picks the table by currentStep, sorts
 * each row into a numbered list by its type and finishes with ListDone, which lays the lists out
 * and refreshes the info panel. SelectObject stores the chosen id in NewShipStep::SelectIndex, and
 * for the weapon step also keeps a count per module in Add_Module_List. Each counted module has
 * one item in the "Container" node, and the two are meant to change together.
 */
#include "client/fleet/design/prototype/CreateItemList.h"

#include <array>

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/UnitInfo.h"
#include "client/fleet/design/prototype/NewShipStep.h"
#include "client/fleet/design/prototype/UpdateShipInfo.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/Session.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(CreateItemList);
REGISTER_COMPONENT(SelectObject, {"Selected", &SelectObject::Selected}, {"SubWeapon", &SelectObject::SubWeapon});

namespace {

constexpr int kNoList = 0;
constexpr int kHullLists = 4, kModuleLists = 21;
constexpr int kIdDigits = 3;
constexpr Color kOdd = Color::Bytes(255, 220, 90), kEven = Color::Bytes(150, 160, 170);

std::string ListPath(int list) {
    return "List" + std::to_string(list) + "/Table";
}

/// The part of an item's name after its first "_".
std::string IdText(const Ref<Node>& item) {
    // "Parts_007" gives "007"; a name without an underscore gives an empty text.
    const std::string& name = item->Name();
    const size_t cut = name.find('_');
    return cut == std::string::npos ? "" : name.substr(cut + 1);
}

}  // namespace

// Type 4 goes to the third list; type 3 and any unknown type have none, so such a hull gets no
// item.
int CreateItemList::ListOfHull(int shipType) {
    switch (shipType) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return kNoList;
    }
}

// Types 1 to 5 are their own list numbers; 0, 6 and above get no item.
int CreateItemList::ListOfModule(int moduleType) {
    return moduleType >= 1 && moduleType <= 5 ? moduleType : kNoList;
}

void CreateItemList::OnStarted() {
    LoadIndex = 0;
    ListLoaded = false;
}

// One row is handled a frame, and only once the tables are loaded, which spreads the cost of
// creating the items.
void CreateItemList::OnFrame() {
    if (!ListLoaded && design::TablesLoaded()) MakeItemList();
}

void CreateItemList::MakeItemList() {
    switch (currentStep) {
        case kHulls: return MakeShipList(LoadIndex);
        case kCommanders: return MakeCommanderList(LoadIndex);
        case kModules: return MakeWeaponList(LoadIndex);
        default: return;
    }
}

// Gives null when the type has no list or the scene lacks the table or its "Button" template.
// Callers then skip the item's texts but still advance, so one unplaced row does not hold up the
// rest.
Ref<Node> CreateItemList::AddItem(int list, int id, std::string_view infoButton) {
    const Ref<Node> table = list == kNoList ? nullptr : Find(ListPath(list));
    const Ref<Node> templateItem = table ? table->Find("Button") : nullptr;
    if (!templateItem) return nullptr;
    // The template stands in the table among the real items, so it is hidden before the first copy
    // is made.
    templateItem->SetActive(false);
    const Ref<Node> item = design::AddRow(templateItem, table, design::UnitName(id, kIdDigits));
    design::OnTap(item->Find(infoButton), {UnitInfo::Instance(), &UnitInfo::OnClickUnit});
    // Each item takes its cell as it comes, rather than all standing in the first until the list is complete.
    design::Reposition(table);
    return item;
}

// Completes the list in the same frame as the last row: with 3 rows, the call that raises the
// index from 2 to 3 sets ListLoaded, which stops OnFrame from asking for row 3.
void CreateItemList::Advance(int& index, int rows) {
    if (++index < rows) return;
    ListLoaded = true;
    Start(ListDone());
}

void CreateItemList::MakeShipList(int& index) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kShipTable);
    // An empty table does not count as complete; it is asked for again next frame.
    if (rows < 1) return;
    // A row that cannot be read holds the list there; it is tried again next frame.
    const Maybe<ShipData> hull = SysPluginData::GetShipDataByIndex(index);
    if (!hull) return;
    if (const Ref<Node> item = AddItem(ListOfHull(hull->m_ShipType), hull->m_ID, "Button_Ship/Info"))
        Start(SetUnit_ShipInfo(item, hull->m_ID));
    Advance(index, rows);
}

void CreateItemList::MakeWeaponList(int& index) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kModuleTable);
    if (rows < 1) return;
    const Maybe<ModuleData> module = SysPluginData::GetModuleDataByIndex(index);
    // As with hulls, an unreadable row is not skipped: the index stays and the next frame tries it
    // again.
    if (!module) return;
    if (const Ref<Node> item = AddItem(ListOfModule(module->m_ModuleType), module->m_ID, "Button_Parts/Info"))
        Start(SetUnit_ModuleInfo(item, module->m_ID));
    Advance(index, rows);
}

Task CreateItemList::SetUnit_ShipInfo(Ref<Node> item, int id) {
    co_await Wait::Seconds(0.1);
    // Checked after the wait, because the item may have gone in the meantime. The label takes the
    // id from the item's name, and only the weight needs the table row.
    if (!item) co_return;
    SetTextAt(item, "Button_Ship/Label_Name", "ID:" + IdText(item));
    if (const Maybe<ShipData> hull = SysPluginData::GetShipData(id))
        SetTextAt(item, "Button_Ship/Weight/Label_Number", std::to_string(hull->m_Tonnage));
}

Task CreateItemList::SetUnit_CaptainInfo(Ref<Node> item, int) {
    co_await Wait::Seconds(0.1);
    if (item) SetTextAt(item, "Button_Commander/Label_Name", "ID:" + IdText(item));
}

Task CreateItemList::SetUnit_ModuleInfo(Ref<Node> item, int) {
    co_await Wait::Seconds(0.1);
    if (item) SetTextAt(item, "Button_Parts/Label_Name", "ID:" + IdText(item));
}

// Waits as long as the text tasks of the items do, then lays out every list that exists. The panel
// is refreshed for the choices of the steps before this one: 0 for commanders, 0 and 1 for
// modules, none for hulls.
Task CreateItemList::ListDone() {
    co_await Wait::Seconds(0.1);
    const int lists = currentStep == kModules ? kModuleLists : kHullLists;
    // A step's scene holds as many lists as its rows have kinds, fewer than the most that are laid out again.
    for (int list = 1; list <= lists; ++list) design::Reposition(engine::FindOptional(GetNode(), ListPath(list)));
    const Ref<UpdateShipInfo> panel = UpdateShipInfo::Instance();
    if (!panel) co_return;
    if (currentStep == kModules) {
        panel->UpdateInfo(0);
        panel->UpdateInfo(1);
    } else if (currentStep == kCommanders) {
        panel->UpdateInfo(0);
    }
}

Ref<Node> SelectObject::Container() {
    return Node::FindInWorld("Container");
}

// The id is read from the parent node, the item that holds this button. It is stored before
// SetShip is called, since AddWeapon takes it from SelectIndex and not from an argument. Steps
// beyond STEP_WEAPON are ignored because they have no choice to store.
void SelectObject::Selected() {
    if (Step > NewShipStep::STEP_WEAPON) return;
    const Maybe<int> id = design::UnitId(GetNode()->Parent());
    if (!id) return;
    NewShipStep::SelectIndex.at(static_cast<size_t>(Step)) = *id;
    if (const Ref<NewShipStep> tab = StepTab ? StepTab->GetComponent<NewShipStep>() : nullptr) tab->SelectStep();
    SetShip(Step, *id);
}

void SelectObject::SetShip(int step, int) {
    if (step == NewShipStep::STEP_WEAPON) AddWeapon();
    // Comes after AddWeapon, so the panel is refreshed with the new module already counted.
    if (const Ref<UpdateShipInfo> panel = UpdateShipInfo::Instance()) panel->UpdateInfo(step);
}

// Colours alternate by place, counted from 1, so the first, third and fifth items get kOdd. A
// child without a button still takes up a place. Adding or removing an item shifts the places, so
// the whole container is coloured again each time.
void SelectObject::Tint(const Ref<Node>& container) {
    int place = 0;
    for (const Ref<Node>& item : container->Children()) {
        ++place;
        if (const Ref<ui::Button> button = item->FindInChildren<ui::Button>(true))
            button->SetNormalColor(place % 2 == 1 ? kOdd : kEven);
    }
}

// The first tap on module 7 clones an item named "Parts_007" with count 1; the next tap finds that
// item by name and raises it to 2. The name must keep this form, because SubWeapon reads the id
// back from it.
void SelectObject::AddWeapon() {
    const int id = NewShipStep::SelectIndex.at(NewShipStep::STEP_WEAPON);
    const Ref<Node> container = Container();
    const std::string name = fmt::format("Parts_{:03}", id);
    if (Add_Module_List.contains(id)) {
        if (const Ref<Node> item = container ? container->Find(name) : nullptr) {
            const Ref<ui::Label> count = item->FindInChildren<ui::Label>(true);
            // The count rises only together with its label, so the number shown and the number
            // stored stay equal.
            if (count) count->SetText(std::to_string(++Add_Module_List[id]));
        }
    } else if (container) {
        const Ref<Node> source = LoadPart("prefabs/Weapon_Parts");
        // Left before the module is entered in Add_Module_List, so a failed load counts nothing
        // and the next tap tries again.
        if (!source) return;
        const Ref<Node> item = source->Clone(container);
        item->SetName(name);
        item->SetActive(true);
        Tint(container);
        design::Reposition(container);
        Add_Module_List[id] = 1;
        if (const Ref<ui::Label> count = item->FindInChildren<ui::Label>(true)) count->SetText("1");
    }
    if (const Ref<UpdateShipInfo> panel = UpdateShipInfo::Instance()) {
        if (const Ref<Node> plus = panel->UI_Object ? panel->UI_Object->Find("Plus_Info") : nullptr)
            ui::Tweener::PlayGroup(plus, 0, true);
    }
}

// Works on the item it sits on: "Parts_007" is parsed to 7. A name without a number, or a module
// that is not counted, is ignored, so a count cannot fall below its last item.
void SelectObject::SubWeapon() {
    const std::optional<int> parsed = engine::TryParse<int>(IdText(GetNode()));
    if (!parsed || !Add_Module_List.contains(*parsed)) return;
    const int module = *parsed;
    const Ref<Node> container = Container();
    const Ref<Node> item = container ? container->Find(GetNode()->Name()) : nullptr;
    if (item) {
        if (const Ref<ui::Label> count = item->FindInChildren<ui::Label>(true))
            count->SetText(std::to_string(--Add_Module_List[module]));
    }
    // Above 0 the item stays with its lower number. At 0 the entry is erased, so a later tap in
    // the list starts again with a new item at 1.
    if (Add_Module_List[module] > 0) return;
    Add_Module_List.erase(module);
    // Destroyed at once and before the layout, so that Reposition closes the gap and Tint counts
    // only the items that remain.
    if (item) item->DestroyNow();
    design::Reposition(container);
    if (container) Tint(container);
}
