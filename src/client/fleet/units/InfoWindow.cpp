/*
 * Builds a list of captions and values for one ship or module row. Opening a page lays out the
 * captions first, adding a row node from InfoRow_prefab for each group of up to three captions and
 * one for each full-width caption, and then addresses the value cells by position in
 * info_row_list. The caption step also records title_count, and a value list of another length is
 * logged and dropped. Init must therefore run before a page is opened, and captions must be laid
 * out before values.
 */
#include "client/fleet/units/InfoWindow.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/units/InfoFormat.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(InfoWindow_Row);
REGISTER_COMPONENT(InfoWindow);

namespace {

// Both the width of a row and the divisor that maps a list position to its row and cell; the row
// template must offer Title0 to Title2 and Label0 to Label2.
constexpr size_t kCells = 3;
// Taken from the end of the caption list, so the order of ids in InfoFormat decides which captions
// get a full row.
constexpr size_t kFullWidthRows = 3;
constexpr std::string_view kTable = "InfoWindow/SimpleScrollView/ScrollViewPanel/Table";

/// Integers in plain digits; fractions with up to seven significant digits.
std::string Plain(float value) {
    // Seven significant digits with sign, point and exponent need about 13 characters, as in
    // "-1.234567e-05", so the conversion cannot run out of room and its error code is not read.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 7).ptr;
    return {text.data(), end};
}

}  // namespace

// 1 gives text 132 and 2 gives 133; 0 and any unknown code share 131.
std::string InfoFormat::GetModuleAttributesByInt(int atr) {
    return Format::GetTextData(TextId{atr == 1 ? 132 : atr == 2 ? 133 : 131});
}

// Codes 0 to 3 map to texts 141 to 144, so 2 gives 143. Anything outside that range falls back to
// 141.
std::string InfoFormat::GetModuleTargetTypeByInt(int atr) {
    return Format::GetTextData(TextId{atr >= 0 && atr <= 3 ? 141 + atr : 141});
}

// The lists are cleared first, so a second call rebinds three cells instead of appending three
// more. A label that is not found still takes its slot, which keeps index i on cell i; the setters
// test each slot before using it.
void InfoWindow_Row::ObjInit() {
    line0 = Find("Line0");
    line1 = Find("Line1");
    title_list.clear();
    label_list.clear();
    for (size_t i = 0; i < kCells; ++i) {
        title_list.push_back(Find<ui::Label>(engine::Concat("Title", i)));
        label_list.push_back(Find<ui::Label>(engine::Concat("Label", i)));
    }
}

// Tests the list sizes only, not whether the labels in them were found.
bool InfoWindow_Row::Ready() const {
    if (title_list.size() == kCells && label_list.size() == kCells) return true;
    engine::Log::Error("titlelist Not Init yet!");
    return false;
}

// Uses at() on both lists, so ObjInit must have filled them; SetTitle and SetLabel make sure of
// that through Ready.
void InfoWindow_Row::CheckAll(const std::vector<std::string>& list) {
    const auto show = [](const Ref<ui::Label>& label, bool shown) {
        if (label) label->SetActive(shown);
    };
    // Any count other than 1 or 2 shows all three cells, an empty list included.
    const size_t cells = list.size() == 1 ? 1 : list.size() == 2 ? 2 : 3;
    // The line index is that of the last visible cell: two cells give 1, which shows the first
    // line alone.
    SetLineByIndex(static_cast<int>(cells) - 1);
    for (size_t i = 0; i < kCells; ++i) {
        show(title_list.at(i), i < cells);
        show(label_list.at(i), i < cells);
    }
}

void InfoWindow_Row::SetTitle(const std::vector<std::string>& list) {
    if (!Ready()) return;
    CheckAll(list);
    // Texts beyond the third are ignored.
    for (size_t i = 0; i < std::min(list.size(), kCells); ++i) {
        if (title_list.at(i)) title_list.at(i)->SetText(list.at(i));
    }
}

void InfoWindow_Row::SetLabel(const std::vector<std::string>& list) {
    if (!Ready()) return;
    CheckAll(list);
    for (size_t i = 0; i < std::min(list.size(), kCells); ++i) {
        if (label_list.at(i)) label_list.at(i)->SetText(list.at(i));
    }
}

// An index outside 0 to 2 leaves both lines as they are.
void InfoWindow_Row::SetLineByIndex(int index) {
    if (index < 0 || index > 2) return;
    if (line0) line0->SetActive(index >= 1);
    if (line1) line1->SetActive(index >= 2);
}

void InfoWindow_Row::SetTitleByIndex(std::string_view str, int index) {
    if (index < 0 || index >= static_cast<int>(title_list.size())) return;
    if (title_list.at(index)) title_list.at(index)->SetText(str);
    SetLineByIndex(index);
}

// The lines follow the cell written last, so cells should be filled from left to right: writing
// cell 0 after cell 2 would hide both lines again. The label's own visibility is not changed.
void InfoWindow_Row::SetLabelByIndex(std::string_view str, int index) {
    if (index < 0 || index >= static_cast<int>(label_list.size())) return;
    if (label_list.at(index)) label_list.at(index)->SetText(str);
    SetLineByIndex(index);
}

void InfoWindow_Row::SetLongContentTitle(std::string_view str) {
    if (!title_list.empty() && title_list.front()) title_list.front()->SetText(str);
    SetLineByIndex(0);
}

// Hides the second and third value labels so that the first has the row to itself; the titles are
// not touched.
void InfoWindow_Row::SetLongContent(std::string_view str) {
    if (!label_list.empty() && label_list.front()) label_list.front()->SetText(str);
    for (size_t i = 1; i < label_list.size(); ++i) {
        if (label_list.at(i)) label_list.at(i)->SetActive(false);
    }
    SetLineByIndex(0);
}

// ObjInit comes first because BtnInit attaches its listeners to the nodes found there.
void InfoWindow::Init() {
    ObjInit();
    BtnInit();
}

void InfoWindow::ObjInit() {
    Mask = Child("BG_Mask");
    Btn_close = Child("InfoWindow/Btn_Close");
    Window_Title = Child<ui::Label>("InfoWindow/Window_Title");
    Info_Icon = Child<ui::Sprite>(engine::Concat(kTable, "/Title/Info_Icon"));
    Info_Title = Child<ui::Label>(engine::Concat(kTable, "/Title/Info_Title"));
    Info_name = Child<ui::Label>(engine::Concat(kTable, "/Title/Info_name"));
    scroll = Child<SimpleScrollView>("InfoWindow/SimpleScrollView");
    row_table = Child<ui::Table>(kTable);
    info_row_list.clear();
    scroll->SetUp();
}

void InfoWindow::BtnInit() {
    ui::Listen(Btn_close).click = {this, &InfoWindow::CloseClick};
    ui::Listen(Mask).click = {this, &InfoWindow::CloseClick};
}

void InfoWindow::CloseClick() {
    SetActive(false);
}

void InfoWindow::OpenInfoPageByShipID(int ID) {
    InitInfoPageByShipID(ID);
    SetActive(true);
}

void InfoWindow::OpenInfoPageByModuleID(int ID) {
    InitInfoPageByModuleID(ID);
    SetActive(true);
}

// The captions must come first: they create the rows and set the title_count that
// SetAllContentByList checks against.
void InfoWindow::InitInfoPageByShipID(int ID) {
    InitTitleByType(InfoPageType::ShipInfo);
    SetAllContentByList(GetAllContentListByShipID(ID));
}

void InfoWindow::InitInfoPageByModuleID(int ID) {
    InitTitleByType(InfoPageType::ModuleInfo);
    SetAllContentByList(GetAllContentListByModuleID(ID));
}

// Rows are appended in the order they are made, and SetAllContentByList relies on that order to
// find a cell. The component is taken from the template or added to it, and its cells are bound at
// once so that the caller can write a title straight away.
Ref<InfoWindow_Row> InfoWindow::AddRow() {
    const Ref<Node> node = ui::AddChild(row_table->GetNode(), InfoRow_prefab);
    node->SetActive(true);
    const Ref<InfoWindow_Row> row = node->GetOrAddComponent<InfoWindow_Row>();
    row->ObjInit();
    info_row_list.push_back(row);
    return row;
}

void InfoWindow::InitTitleByType(InfoPageType type) {
    std::vector<std::string> titles =
        type == InfoPageType::ShipInfo ? GetShipInfoTitleList() : GetModuleInfoTitleList();
    // The sizes are unsigned, so a list of three or fewer captions needs this guard against
    // wrapping around. The 16 ship captions give a grid of 13.
    const size_t grid = titles.size() > kFullWidthRows ? titles.size() - kFullWidthRows : 0;
    // Must precede the full-width rows, because it empties info_row_list and the grid rows have to
    // occupy the first positions.
    InitTableByTitleList({titles.begin(), titles.begin() + static_cast<std::ptrdiff_t>(grid)});
    for (size_t i = grid; i < titles.size(); ++i) AddRow()->SetLongContentTitle(titles.at(i));
}

void InfoWindow::InitTableByTitleList(const std::vector<std::string>& list) {
    info_row_list.clear();
    // Counts the grid captions only; the full-width rows take no value from SetAllContentByList.
    title_count = static_cast<int>(list.size());
    const size_t full = list.size() / kCells;
    if (list.size() > 2) {
        for (size_t k = 0; k < full; ++k) {
            AddRow()->SetTitle({list.at(kCells * k), list.at(kCells * k + 1), list.at(kCells * k + 2)});
        }
    }
    // One or two captions are left over: 13 make four full rows and a fifth with one cell, whose
    // other cells CheckAll hides.
    if (list.size() % kCells > 0) {
        AddRow()->SetTitle({list.begin() + static_cast<std::ptrdiff_t>(kCells * full), list.end()});
    }
    scroll->TableReposition();
}

void InfoWindow::SetAllContentByList(const std::vector<std::string>& list) {
    if (static_cast<int>(list.size()) != title_count) return engine::Log::Error("Content count != title_count!!");
    for (size_t i = 0; i < list.size(); ++i) {
        // Position 7 lands in row 2, cell 1, both counted from zero. The ascending loop leaves
        // each row's lines set for its last filled cell.
        info_row_list.at(i / kCells)->SetLabelByIndex(list.at(i), static_cast<int>(i % kCells));
    }
}

std::vector<std::string> InfoWindow::GetShipInfoTitleList() {
    std::vector<std::string> titles;
    for (const int id : InfoFormat::ShipInfoTitle) titles.push_back(Format::GetTextData(TextId{id}));
    return titles;
}

std::vector<std::string> InfoWindow::GetModuleInfoTitleList() {
    std::vector<std::string> titles;
    for (const int id : InfoFormat::ModuleInfoTitle) titles.push_back(Format::GetTextData(TextId{id}));
    return titles;
}

std::vector<std::string> InfoWindow::GetAllContentListByShipID(int ID) {
    // An unknown id falls back to a default ShipData, so the page still gets its 13 texts.
    const ShipData ship = SysPluginData::GetShipData(ID).Or({});
    // The order must follow ShipInfoTitle, since a value finds its caption by position alone.
    return {std::to_string(ship.m_LV),
            std::to_string(ship.m_Tonnage),
            "0",
            std::to_string(ship.m_ResourceLoading),
            std::to_string(ship.m_DeployTime),
            std::to_string(ship.m_Durable),
            std::to_string(ship.m_DurableRecovery),
            std::to_string(ship.m_Shield),
            std::to_string(ship.m_ShieldCharge),
            Format::Percent(ship.m_DefPhysical, Format::kDecimalsAsNeeded),
            Format::Percent(ship.m_DefOptics, Format::kDecimalsAsNeeded),
            std::to_string(ship.m_HitRate),
            std::to_string(ship.m_Speed)};
}

std::vector<std::string> InfoWindow::GetAllContentListByModuleID(int ID) {
    const ModuleData module = SysPluginData::GetModuleData(ID).Or({});
    return {std::to_string(module.m_LV),
            "0",
            InfoFormat::GetModuleAttributesByInt(module.m_Attributes),
            std::to_string(module.m_AttackCount),
            std::to_string(module.m_AttackDamage),
            std::to_string(module.m_AttackCooldown),
            Plain(module.m_DPS),
            Format::Percent(module.m_ShieldPenetration)};
}

// Like the three setters below, this uses a reference bound in ObjInit without testing it, so call
// it after Init.
void InfoWindow::SetWindowTitle(std::string_view title) {
    Window_Title->SetText(title);
}

void InfoWindow::SetInfoTitle(std::string_view info_title) {
    Info_Title->SetText(info_title);
}

void InfoWindow::SetInfoName(std::string_view info_name) {
    Info_name->SetText(info_name);
}

void InfoWindow::SetInfoIcon(std::string_view sprite_name) {
    Info_Icon->SetSprite(sprite_name);
}
