/*
 * Implements the cheat pages. Each follows the same path: OnInit binds the controls, typing an id
 * or tapping a list row sets the current pick, and the send button checks that pick again, builds
 * a comma-separated command and hands it to Send. Pages with lists fill them in OnChangePage, and
 * their handlers rely on the pick being 0 while nothing is chosen. The technology page also shares
 * a static id list with a core callback, so it has to be cleared before each request and read
 * straight after.
 */
#include "client/tools/qa/UI_QA_Tool_Pages.h"

#include <array>
#include <charconv>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/home/MyHome.h"
#include "client/research/TechnologyManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/base/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

constexpr std::string_view kListGrid = "Panel_Main/Main/Scrollview/Grid";
constexpr std::string_view kRowButton = "Grid/Fleet/Btn";
constexpr TextId kPickTechnology{955000124};

// The command travels as a chat message. Sending also closes the tool, so it is the last step of
// each click handler and a confirmation is shown before it.
void Send(const std::string& command) {
    SyspluginChat::Chat_Send(0, command);
    UI_QA_Tool::Instance().Close();
}

void SetLabel(const Ref<Node>& panel, std::string_view path, std::string_view text) {
    if (const Ref<ui::Label> label = panel->Find<ui::Label>(path)) label->SetText(text);
}

// Returns null when the panel has no such input, so the change handlers test their input before
// reading it.
Ref<ui::TextInput> BindInput(const Ref<Node>& panel, std::string_view path, Action<Ref<Node>> handler) {
    const Ref<ui::TextInput> input = panel->Find<ui::TextInput>(path);
    if (!input) return input;
    input->SetPlaceholder("0");
    UI_QA_Tool_Center::SetChange(input, std::move(handler));
    return input;
}

// Counts as 0 held while the resource plugin does not exist.
int Held(int id) {
    return SysPluginResource::Instance() ? SysPluginResource::Instance()->GetResourceValue(id) : 0;
}

/// The page's send button is live only while its id names a row.
void ShowSendable(const Ref<Node>& panel, int id, bool canSend) {
    // Pages whose id comes from a list pass true for canSend and rely on the id alone: 0 while
    // nothing is picked keeps the button dead.
    if (const Ref<ui::Button> button = panel->Find<ui::Button>("SetBtn")) button->SetInteractable(id >= 1 && canSend);
}

// LevelText(3, 25) gives "LV: 3/25".
std::string LevelText(int current, int highest) {
    return engine::Compose("LV: {0}/{1}", current, highest);
}

/// Shows the message of a target level that is not above the current one or above the highest; true when it is
/// neither.
bool TargetInRange(int target, int current, int highest) {
    // With current 5 and highest 25, targets 6 to 25 pass, 5 gets the first message and 26 the
    // second. Once the highest level is reached no target passes. Text that is no number arrives
    // as 0 and is refused here as too low for a level of 0 or more.
    if (target <= current) {
        Msg::Show(std::string(QA_Texts::kBelowCurrent));
        return false;
    }
    if (target > highest) {
        Msg::Show(std::string(QA_Texts::kAboveMax));
        return false;
    }
    return true;
}

}  // namespace

// Joins without spaces: the word "!res" with 7 and 500 gives "!res,7,500".
std::string QA_Command(std::string_view word, std::initializer_list<int> arguments) {
    std::string command(word);
    for (const int argument : arguments) command += "," + std::to_string(argument);
    return command;
}

// The whole text has to parse: "12x", "+5", empty text and numbers beyond an int give nullopt,
// which callers can tell from a typed 0.
std::optional<int> QA_ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The list

std::string QA_List::KeyName(int key) const {
    // Pads with zeros on the left: key 42 in a list of 4 digits becomes "0042", and a key that is
    // already longer stays whole. Add names rows by this text, and Has and Select find them by it,
    // so the width must not change while rows exist.
    std::string digits = std::to_string(key);
    if (static_cast<int>(digits.size()) < m_Digits)
        digits.insert(0, static_cast<std::size_t>(m_Digits) - digits.size(), '0');
    return digits;
}

bool QA_List::Has(int key) const {
    if (!m_Grid) return false;
    const std::string name = KeyName(key);
    // The name is matched as a substring, which is why keys are padded: "0001" does not occur in
    // "0010", while a bare "1" would be found in "10". Keys have to fit the list's width for this
    // to hold.
    for (const Ref<Node>& row : m_Grid->Children())
        if (row->IsActive() && row->Name().find(name) != std::string::npos) return true;
    return false;
}

void QA_List::Add(int key, const std::string& text, Action<Ref<Node>> click, bool always) {
    // Unless always is set, a key already listed is skipped, so a page can offer its whole list on
    // each visit without doubling rows.
    if (!m_Grid || !m_Template || (!always && Has(key))) return;
    const Ref<Node> row = m_Template->Clone(m_Grid);
    row->SetActive(true);
    row->SetName(KeyName(key));
    SetLabel(row, std::string(kRowButton) + "/Normal/Label", text);
    SetLabel(row, std::string(kRowButton) + "/Selected/Label", text);
    // A fresh row starts unselected, whatever look the template was left in.
    if (const Ref<Node> selected = row->Find(std::string(kRowButton) + "/Selected")) selected->SetActive(false);
    UI_QA_Tool_Center::SetClick(row->Find(kRowButton), std::move(click));
}

void QA_List::Clear() {
    if (!m_Grid) return;
    for (const Ref<Node>& row : m_Grid->Children()) {
        // The template can be a child of the same grid, and later calls to Add still clone it.
        if (row == m_Template) continue;
        // Hidden and unnamed before it is destroyed, so that Has, Count and Select pass over the
        // row even if it is still among the children for a while.
        row->SetActive(false);
        row->SetName("");
        row->Destroy();
    }
}

int QA_List::Count() const {
    int count = 0;
    if (!m_Grid) return count;
    // The condition adds 0 or 1. The template is left out, as it is no entry of the list.
    for (const Ref<Node>& row : m_Grid->Children()) count += row != m_Template && row->IsActive();
    return count;
}

void QA_List::Refresh() {
    if (!m_Grid) return;
    // Rows are laid out first, so that the scroll view resets against their new extent.
    if (const Ref<ui::Arranger> arranger = m_Grid->GetComponent<ui::Arranger>()) arranger->Reposition();
    if (const Ref<Node> parent = m_Grid->Parent())
        if (const Ref<ui::ScrollView> scroll = parent->GetComponent<ui::ScrollView>()) scroll->ResetPosition();
}

void QA_List::Select(int key, bool selected) {
    // A key below 1 means no pick, so pages can deselect their current id without testing it
    // first.
    if (!m_Grid || key < 1) return;
    const Ref<Node> row = m_Grid->Find(KeyName(key));
    if (!row) return;
    if (const Ref<Node> look = row->Find(std::string(kRowButton) + "/Selected")) look->SetActive(selected);
    if (const Ref<Node> look = row->Find(std::string(kRowButton) + "/Normal")) look->SetActive(!selected);
}

// Resources

void UI_QA_Tool_ResSet::OnInit() {
    m_DataInput = BindInput(m_Panel, "DataID/Input", Center().RegisterEvent([this] { OnDataInputChange(); }));
    m_ValueInput = BindInput(m_Panel, "Value/Input", Center().RegisterEvent([this] { OnValueInputChange(); }));
    UI_QA_Tool_Center::SetClick(m_Panel->Find("SetBtn"), Center().RegisterEvent([this] { OnClickSetBtn(); }));
    ShowSendable(m_Panel, m_CurrDataID, m_IsCanSend);
}

// Runs on each change of the id field. Text that does not parse sets the id to 0; a number that
// names no item is kept, and m_IsCanSend alone then blocks sending.
void UI_QA_Tool_ResSet::OnDataInputChange() {
    const std::optional<int> id = QA_ParseInt(m_DataInput ? m_DataInput->Value() : "");
    m_CurrDataID = id.value_or(0);
    m_IsCanSend = true;
    if (!id || !SysPluginData::GetItemData(*id)) {
        SetLabel(m_Panel, "DataID/Name_Label", QA_Texts::kInvalidItem);
        m_IsCanSend = false;
        ShowSendable(m_Panel, m_CurrDataID, m_IsCanSend);
        return;
    }
    ShowSendable(m_Panel, m_CurrDataID, m_IsCanSend);
    m_ItemName = TableValueFormat::_TableValueFormat_ItemData_Name(*id);
    SetLabel(m_Panel, "DataID/Name_Label", m_ItemName);
    // The amount held stands in the field until the tester types over it, so that what is typed is the amount.
    m_HeldValue = Held(*id);
    if (m_ValueInput) {
        // m_HeldValue is already set here. Should emptying the field raise a change,
        // OnValueInputChange reads the empty text as the held amount, not as an error.
        m_ValueInput->SetValue("");
        m_ValueInput->SetPlaceholder(Format::ValueFormat(m_HeldValue));
    }
    // Pressing send without typing an amount therefore sets the amount already held.
    m_NewSetValue = m_HeldValue;
    m_ValueParses = true;
    SetLabel(m_Panel, "Value/Name_Label", "");
}

void UI_QA_Tool_ResSet::OnValueInputChange() {
    // The amount is shown with digit grouping; grouping is read, anything else is no amount.
    std::string text = m_ValueInput ? m_ValueInput->Value() : "";
    std::erase(text, ',');
    // "1,250" has lost its comma by now and gives 1250. An empty field stands for the held amount
    // shown as its placeholder, and "abc" gives none.
    const std::optional<int> amount = text.empty() ? m_HeldValue : QA_ParseInt(text);
    m_ValueParses = amount.has_value();
    m_NewSetValue = amount.value_or(0);
    SetLabel(m_Panel, "Value/Name_Label", m_ValueParses ? "" : QA_Texts::kInvalidAmount);
}

void UI_QA_Tool_ResSet::OnClickSetBtn() {
    // Repeats the button's own conditions, so the handler does not depend on the button having
    // been disabled.
    if (m_CurrDataID < 1 || !m_IsCanSend) return;
    // Zero is accepted and empties the resource; a negative number parses but is refused here.
    if (!m_ValueParses || m_NewSetValue < 0) {
        Msg::Show(std::string(QA_Texts::kInvalidAmount));
        return;
    }
    Msg::Show(m_ItemName + " , 數量:" + Format::ValueFormat(m_NewSetValue) + " , 設置完畢。");
    // The command carries the plain number, while the message above shows it grouped: a comma
    // inside the amount would read as the start of another argument.
    Send(QA_Command("!res", {m_CurrDataID, m_NewSetValue}));
}

// Adding a buff

void UI_QA_Tool_BuffAdd::OnInit() {
    m_DataInput = BindInput(m_Panel, "DataID/Input", Center().RegisterEvent([this] { OnInputChange(); }));
    UI_QA_Tool_Center::SetClick(m_Panel->Find("SetBtn"), Center().RegisterEvent([this] { OnClickBuffSetBtn(); }));
    ShowSendable(m_Panel, m_CurrDataID, m_IsCanSend);
}

void UI_QA_Tool_BuffAdd::OnInputChange() {
    const std::optional<int> id = QA_ParseInt(m_DataInput ? m_DataInput->Value() : "");
    m_CurrDataID = id.value_or(0);
    m_IsCanSend = true;
    // Text that is no number and an id without a row both end as an empty row, so one branch below
    // handles them.
    const Maybe<BuffData> row = id ? SysPluginBuff::FuncGameData_GetBuffData(*id) : Maybe<BuffData>{};
    if (!row) {
        SetLabel(m_Panel, "DataID/Name_Label", QA_Texts::kInvalidBuff);
        m_IsCanSend = false;
        ShowSendable(m_Panel, m_CurrDataID, m_IsCanSend);
        return;
    }
    ShowSendable(m_Panel, m_CurrDataID, m_IsCanSend);
    m_ItemName = Format::GetTextData(row->m_NameID);
    SetLabel(m_Panel, "DataID/Name_Label", m_ItemName);
}

void UI_QA_Tool_BuffAdd::OnClickBuffSetBtn() {
    if (m_CurrDataID < 1 || !m_IsCanSend) return;
    Msg::Show("新增增益 , " + m_ItemName + " , 設置完畢。");
    Send(QA_Command("!addbuff", {m_CurrDataID}));
}

// Ending a buff

void UI_QA_Tool_BuffDel::OnInit() {
    // The last value is the key width: buff 123 gets the row name "00123".
    m_List = {m_Panel->Find(kListGrid), m_Panel->Find(std::string(kListGrid) + "/Function"), 5};
    UI_QA_Tool_Center::SetClick(m_Panel->Find("SetBtn"), Center().RegisterEvent([this] { OnClickBuffDelBtn(); }));
    ShowSendable(m_Panel, m_CurrDataID, true);
}

void UI_QA_Tool_BuffDel::OnChangePage() {
    // Runs on each visit; Add skips buffs that already have a row. An index without a buff, or a
    // buff without a table row, gets no entry.
    for (int i = 0; i < SysPluginBuff::GetAllBuffCount(); ++i) {
        const Maybe<BuffInfo> buff = SysPluginBuff::GetBuffByIndex(i);
        const Maybe<BuffData> row = buff ? SysPluginBuff::FuncGameData_GetBuffData(buff->ID) : Maybe<BuffData>{};
        if (!row) continue;
        m_List.Add(row->m_ID, Format::GetTextData(row->m_NameID) + engine::Compose("({0})", row->m_ID),
                   Center().RegisterEventInt(row->m_ID, [this](int id) { OnClickListUnit(id); }));
    }
    m_List.Refresh();
}

void UI_QA_Tool_BuffDel::OnClickListUnit(int buffId) {
    // The old row is deselected before its id is overwritten, since the id is the only way back to
    // it.
    m_List.Select(m_CurrDataID, false);
    m_CurrDataID = buffId;
    m_List.Select(m_CurrDataID, true);
    ShowSendable(m_Panel, m_CurrDataID, true);
}

void UI_QA_Tool_BuffDel::OnClickBuffDelBtn() {
    // An id of 0 skips the lookup, so a click with nothing picked ends at the test below, as does
    // an id that has no row.
    const Maybe<BuffData> row =
        m_CurrDataID >= 1 ? SysPluginBuff::FuncGameData_GetBuffData(m_CurrDataID) : Maybe<BuffData>{};
    if (!row) return;
    m_ItemName = Format::GetTextData(row->m_NameID);
    Msg::Show("移除增益 , " + m_ItemName + " , 設置完畢。");
    Send(QA_Command("!delbuff", {m_CurrDataID}));
}

void UI_QA_Tool_BuffDel::OnClose() {
    m_List.Select(m_CurrDataID, false);
}

// Buildings

void UI_QA_Tool_Build_Up::OnInit() {
    m_List = {m_Panel->Find(kListGrid), m_Panel->Find(std::string(kListGrid) + "/Function"), 4};
    m_LevelLabel = m_Panel->Find<ui::Label>("Value/Label");
    UI_QA_Tool_Center::SetClick(m_Panel->Find("SetBtn"), Center().RegisterEvent([this] { OnClickBuildUpBtn(); }));
    m_ValueInput = BindInput(m_Panel, "Value/Input", Center().RegisterEvent([this] { OnValueInputChange(); }));
    ShowSendable(m_Panel, m_CurrBuildInfo.BuildType, true);
}

void UI_QA_Tool_Build_Up::OnChangePage() {
    for (const QA_BuildInfo& info : UI_QA_Tool::Instance().BuildInfoList()) {
        // The build type is the row's key, while area and slot travel with the tap, because the
        // command addresses a building by them.
        m_List.Add(
            info.BuildType, info.Name + engine::Compose("({0},{1})", info.AreaID, info.SlotIndex),
            Center().RegisterEventInt3(info.BuildType, info.AreaID, info.SlotIndex,
                                       [this](int type, int area, int slot) { OnClickListUnit(type, area, slot); }));
    }
    m_List.Refresh();
}

void UI_QA_Tool_Build_Up::OnClickListUnit(int type, int area, int slot) {
    m_List.Select(m_CurrBuildInfo.BuildType, false);
    // Called after the old row is deselected, which still needs the old type, and before the new
    // values are filled in.
    m_CurrBuildInfo.Reset();
    m_CurrBuildInfo.BuildType = type;
    m_CurrBuildInfo.AreaID = area;
    m_CurrBuildInfo.SlotIndex = slot;
    m_CurrBuildInfo.CurrLv = SysPluginHome::GetBuildingLV(type);
    m_CurrBuildInfo.MaxLv = SysPluginHome::GetBuildMaxLv(type);
    m_List.Select(type, true);
    ShowSendable(m_Panel, type, true);
    if (m_LevelLabel) m_LevelLabel->SetText(LevelText(m_CurrBuildInfo.CurrLv, m_CurrBuildInfo.MaxLv));
    // The field starts at the current level, which TargetInRange refuses, so a higher level has to
    // be typed before anything is sent.
    if (m_ValueInput) m_ValueInput->SetValue(std::to_string(m_CurrBuildInfo.CurrLv));
}

void UI_QA_Tool_Build_Up::OnValueInputChange() {
    // Text that is no number becomes 0, which the range check turns down later.
    m_NewSetValue = QA_ParseInt(m_ValueInput ? m_ValueInput->Value() : "").value_or(0);
}

void UI_QA_Tool_Build_Up::OnClickBuildUpBtn() {
    if (m_CurrBuildInfo.BuildType < 1) return;
    if (!TargetInRange(m_NewSetValue, m_CurrBuildInfo.CurrLv, m_CurrBuildInfo.MaxLv)) return;
    const Maybe<BuildSlotInfo> slot =
        SysPluginHome::GetBuildSlotInfo(m_CurrBuildInfo.AreaID, m_CurrBuildInfo.SlotIndex);
    // A slot that has a record is upgraded to the typed level; one without is built from the
    // type's first row.
    slot ? UpgradeBuild(*slot) : CreateBuild();
}

void UI_QA_Tool_Build_Up::CreateBuild() {
    const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(m_CurrBuildInfo.BuildType);
    if (!first) return;
    // The home scene shows the new building at once; without one the command alone builds it.
    if (MyHome::instance) {
        // The id is handed to the home scene before the build call that places the same building.
        MyHome::instance->AreaBuilding_Build_SaveBuildID(first->m_ID);
        MyHome::instance->AreaBuilding_Build(m_CurrBuildInfo.AreaID, m_CurrBuildInfo.SlotIndex, first->m_ID, true,
                                             false);
    }
    // The command counts slots one lower than this page does: SlotIndex 3 is sent as 2. The scene
    // call above takes the index unshifted.
    Send(QA_Command("!build", {m_CurrBuildInfo.AreaID, m_CurrBuildInfo.SlotIndex - 1, first->m_ID}));
}

void UI_QA_Tool_Build_Up::UpgradeBuild(const BuildSlotInfo& slot) {
    // Only a check that the building in the slot has a table row; without one nothing is sent. The
    // command itself needs just the place and the new level.
    if (!SysPluginHome::GetBuildData(slot.data_id)) return;
    Send(QA_Command("!upbuild", {m_CurrBuildInfo.AreaID, m_CurrBuildInfo.SlotIndex - 1, m_NewSetValue}));
}

void UI_QA_Tool_Build_Up::OnClose() {
    // Deselects before Reset touches the type that names the row.
    m_List.Select(m_CurrBuildInfo.BuildType, false);
    m_CurrBuildInfo.Reset();
    ShowSendable(m_Panel, m_CurrBuildInfo.BuildType, true);
    if (m_ValueInput) m_ValueInput->SetPlaceholder("0");
    m_NewSetValue = 0;
}

// Technologies

void UI_QA_Tool_Tech::OnInit() {
    m_GatherList = {m_Panel->Find("Panel_Type/Main/Scrollview/Grid"),
                    m_Panel->Find("Panel_Type/Main/Scrollview/Grid/Function"), 4};
    // This template sits beside its grid, not inside it as in the other lists, so clearing the
    // grid does not meet it.
    m_TechList = {m_Panel->Find(kListGrid), m_Panel->Find("Panel_Main/Main/Scrollview/Function"), 4};
    m_LevelLabel = m_Panel->Find<ui::Label>("Value/Label");
    UI_QA_Tool_Center::SetClick(m_Panel->Find("SetBtn"), Center().RegisterEvent([this] { OnClickResearchBtn(); }));
    m_ValueInput = BindInput(m_Panel, "Value/Input", Center().RegisterEvent([this] { OnValueInputChange(); }));
}

namespace {

/// The pages of the research window: each tree that the research queue works on, one page for each of its tabs,
/// named as the tab is. The designers' page numbers 1 to 6 hold no technology in this world's tables.
std::vector<UI_QA_Tool_Tech::QA_TechGather> ResearchPages() {
    std::vector<UI_QA_Tool_Tech::QA_TechGather> pages;
    // No count is asked for: the first index without a tree ends the loop, so trees are expected
    // without gaps.
    for (int index = 0;; ++index) {
        const Maybe<TechTypeData> tree = SysPluginTech::GetTechTypeDataByIndex(index);
        if (!tree) break;
        const std::array tabNames{tree->m_SubNameID1, tree->m_SubNameID2, tree->m_SubNameID3,
                                  tree->m_SubNameID4, tree->m_SubNameID5, tree->m_SubNameID6};
        for (int sub = 1; sub <= std::ssize(tabNames); ++sub) {
            // The callback fills this static list during the call below. Cleared first, it cannot
            // still hold the previous tab's ids if the callback does not run.
            UI_QA_Tool_Tech::m_GroupIDList.clear();
            SysPluginTech::GetGatherGroupID(tree->m_ID, sub, CoreCallback<&UI_QA_Tool_Tech::OnGetGatherGroup>);
            if (UI_QA_Tool_Tech::m_GroupIDList.empty()) continue;
            // The first group speaks for the whole tab: if it has no first-level row or belongs to
            // another queue, the tab is left out.
            const Maybe<TechData> first =
                SysPluginTech::GetTechFirstLvDataByGroup(UI_QA_Tool_Tech::m_GroupIDList.front());
            if (!first || TechnologyManager::GetSeqTypeByTechData(*first) != SequenceType::TECH) continue;
            // sub counts from 1 and the array from 0. A tab without a name of its own takes the
            // name of its tree.
            const int tab = tabNames.at(sub - 1);
            pages.push_back({Format::GetTextData(TextId{tab > 0 ? tab : tree->m_NameID}), tree->m_ID, sub});
        }
    }
    // The list is shared with OnClickGatherListUnit, so the scan leaves nothing behind in it.
    UI_QA_Tool_Tech::m_GroupIDList.clear();
    return pages;
}

}  // namespace

void UI_QA_Tool_Tech::OnChangePage() {
    // The scan asks the core about six tabs of each tree, so its result is kept for later visits;
    // an empty result is scanned for again.
    if (m_Gathers.empty()) m_Gathers = ResearchPages();
    for (const QA_TechGather& gather : m_Gathers) {
        m_GatherList.Add(gather.Key(), gather.Name,
                         Center().RegisterEventInt(gather.Key(), [this](int key) { OnClickGatherListUnit(key); }));
    }
    m_GatherList.Refresh();
}

void UI_QA_Tool_Tech::OnGetGatherGroup(int count, const int* ids) {
    // A null pointer or a count below 1 gives an empty range and so an empty list. The ids are
    // copied, so the list does not depend on the core's array after the callback.
    m_GroupIDList.assign(ids && count > 0 ? ids : nullptr, ids && count > 0 ? ids + count : nullptr);
}

void UI_QA_Tool_Tech::OnClickGatherListUnit(int key) {
    m_GatherList.Select(m_CurrSelGather, false);
    m_CurrSelGather = key;
    m_GatherList.Select(key, true);
    m_GroupIDList.clear();
    // The key holds the tree in its upper digits and the tab in the last one: 34 asks for tree 3,
    // tab 4. A single digit is enough, as tabs run from 1 to 6. The loop below reads the list at
    // once, so the callback has to run within this call.
    SysPluginTech::GetGatherGroupID(key / 10, key % 10, CoreCallback<&UI_QA_Tool_Tech::OnGetGatherGroup>);
    // The technology picked before went with its list: no level is shown and no research sent until one is picked.
    m_TechList.Clear();
    ForgetTechnology();
    for (const int group : m_GroupIDList) {
        const Maybe<TechData> first = SysPluginTech::GetTechFirstLvDataByGroup(group);
        if (!first) continue;
        // The list was emptied just above, so the last argument skips the search for an existing
        // row.
        m_TechList.Add(group, Format::GetTextData(first->m_NameID) + engine::Compose("({0})", first->m_Group),
                       Center().RegisterEventInt(first->m_Group, [this](int id) { OnClickTechListUnit(id); }), true);
    }
    m_TechList.Refresh();
}

void UI_QA_Tool_Tech::OnClickTechListUnit(int group) {
    m_TechList.Select(m_CurrSelGroupID, false);
    m_CurrSelGroupID = group;
    m_TechList.Select(group, true);
    // Fills both level fields, which the label, the input and the later range check all use.
    SysPluginTech::GetTechLv(group, m_CurrLv, m_MaxLv);
    if (m_LevelLabel) m_LevelLabel->SetText(LevelText(m_CurrLv, m_MaxLv));
    if (m_ValueInput) m_ValueInput->SetValue(std::to_string(m_CurrLv));
}

void UI_QA_Tool_Tech::OnValueInputChange() {
    m_NewSetValue = QA_ParseInt(m_ValueInput ? m_ValueInput->Value() : "").value_or(0);
}

void UI_QA_Tool_Tech::OnClickResearchBtn() {
    // Both picks are needed; closing the page or choosing another tree clears the technology, and
    // this message then asks for one.
    if (m_CurrSelGather < 1 || m_CurrSelGroupID < 1) return Msg::Show(kPickTechnology);
    if (!TargetInRange(m_NewSetValue, m_CurrLv, m_MaxLv)) return;
    // Each level of a technology is a row of its own, so the command carries the id of the target
    // level's row and not the level: for level 4 it sends the id of the group's row for level 4.
    const Maybe<TechData> row = SysPluginTech::GetTechDataByLv(m_CurrSelGroupID, m_NewSetValue);
    if (!row) return;
    Send(QA_Command("!uptech", {row->m_ID}));
}

// Drops the technology but keeps the chosen tree, which is what switching between trees needs;
// Reset drops both.
void UI_QA_Tool_Tech::ForgetTechnology() {
    m_NewSetValue = m_CurrLv = m_MaxLv = m_CurrSelGroupID = 0;
    if (m_ValueInput) {
        m_ValueInput->SetValue("");
        m_ValueInput->SetPlaceholder("0");
    }
    if (m_LevelLabel) m_LevelLabel->SetText(LevelText(0, 0));
}

void UI_QA_Tool_Tech::Reset() {
    ForgetTechnology();
    m_CurrSelGather = 0;
}

void UI_QA_Tool_Tech::OnClose() {
    // Needs the old key, so it comes before Reset sets it to 0.
    m_GatherList.Select(m_CurrSelGather, false);
    m_TechList.Clear();
    Reset();
}
