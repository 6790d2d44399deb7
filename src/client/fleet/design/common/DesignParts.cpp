/*
 * Holds the free functions that the ship design steps share. Node names link them: UnitName and
 * AddRow put a module's id into a row's name, and UnitId reads it back when a button on that row
 * is tapped. The chosen modules are a map of id to count, kept in CreateShipStepData's Step3_Data,
 * which TakeOneFromRow lowers and AddModuleRows turns into rows. Other helpers enter and leave the
 * flow, fill labels and icons, and run the hull's dissolve. Texts and stocks depend on HubAlive,
 * which tells whether the core bridge is there.
 */
#include "client/fleet/design/common/DesignParts.h"

#include <charconv>
#include <ranges>

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/InfoData.h"
#include "client/fleet/design/common/UnitInfo.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/LongPressEvent.h"
#include "core_api/Session.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/PlayTween.h"

namespace design {
namespace {

constexpr std::string_view kResourcesPrefix = "UI/Resources/";
constexpr std::string_view kDissolveValue = "_dissolve_value";
constexpr int kShipBlueprint = 1;
// The kind that BindInfo gives to InfoData. It is not a ShowPopPageType, where ModuleInfo is 2, so
// the two must not be swapped.
constexpr int kModuleInfo = 3;
constexpr float kDissolveStep = 0.02f;
constexpr int kHighestClass = 4;
constexpr TextId kNameAndLevel{206000077};

// Slots count from 0 in code and from 01 in the scene: slot 0 with "Label_Max" gives
// "Top/Resources/01/Type1/Label_Max".
std::string SlotPath(size_t slot, std::string_view label) {
    return fmt::format("Top/Resources/{:02}/Type1/{}", slot + 1, label);
}

}  // namespace

bool HubAlive() {
    return static_cast<bool>(SysPlugin::instance);
}

bool TablesLoaded() {
    return SysPlugin::instance && SysPlugin::instance->LoadXML && SysPlugin::instance->LoadXML->bLoadXMLFinish;
}

void HideHud() {
    if (FlowMgr::instance) FlowMgr::instance->SetMainUIEnable(false);
}

void GoHome() {
    if (!MainUIMgr::instance) return;
    if (FlowMgr::instance) FlowMgr::instance->SetMainUIEnable(true);
    // A hidden HUD takes no touches, and its home action is one of them.
    MainUIMgr::instance->BlockMainUITouch(false);
    MainUIMgr::instance->BtnClick_Home(nullptr);
}

// The windows close and the step scenes unload before GoHome, which does nothing at all when there
// is no MainUIMgr; the first two steps take effect either way.
void LeaveFlow() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    FactoryStepChange::UnloadSteps();
    GoHome();
}

void StackStep(const Ref<Node>& step, Action<> leave) {
    // A flow opened from a page that stacked it, as the testers' tools do, keeps that page's back key.
    static Ref<Node> stacked;
    UIManager& stack = UIManager::Instance();
    const int count = stack.Count();
    // The step goes on only over an empty stack or over the step that this function put there
    // last. With any other window on top, neither the stack nor the remembered step changes.
    if (count > 0 && stack.GetUI(count - 1) != stacked) return;
    stack.AddUI(step, std::move(leave));
    stacked = step;
}

std::string TextOf(TextId id) {
    return HubAlive() ? SysPlugin::Sys_GetTextData(id) : "#" + std::to_string(id);
}

// The pattern that joins name and level is itself a text fetched by id, so without the core bridge
// the title is just "#" and the name's id, with no level.
std::string ModuleTitle(const ModuleData& module) {
    return HubAlive() ? Format::Text(kNameAndLevel, TextOf(module.m_NameID), module.m_LV) : TextOf(module.m_NameID);
}

// Id 7 gives "Unit_007", and 12345 gives "Unit_12345", since padding never cuts. Lists that look
// up each other's rows by name must use the same number of digits.
std::string UnitName(int id, int digits) {
    return fmt::format("Unit_{:0{}}", id, digits);
}

Maybe<int> UnitId(const Ref<Node>& row) {
    if (!row) return {};
    const std::string& name = row->Name();
    const size_t cut = name.find('_');
    if (cut == std::string::npos || name.substr(0, cut) != "Unit") return {};
    const size_t end = name.find('_', cut + 1);
    // The number runs to a second underscore or to the end: "Unit_012_x" gives "012". Without a
    // second underscore end is npos, and the huge length that results is clamped by substr.
    const std::string_view number = std::string_view(name).substr(cut + 1, end - cut - 1);
    int id = 0;
    const auto [past, error] = std::from_chars(number.data(), number.data() + number.size(), id);
    // The whole piece must be a number that fits an int, so "Unit_", "Unit_12a" and an overflowing
    // id all give none.
    if (error != std::errc() || past != number.data() + number.size()) return {};
    return id;
}

Maybe<int> UnitIdOfButton(const Ref<Node>& button) {
    return button ? UnitId(button->Parent()) : Maybe<int>();
}

Ref<Node> InSameScene(const Ref<Node>& node, std::string_view path) {
    const Ref<engine::Scene> scene = node ? node->GetScene() : nullptr;
    if (!scene) return nullptr;
    const std::vector<Ref<Node>> roots = scene->Roots();
    for (const Ref<Node>& root : roots) {
        // A path may name the root or start below it. For "Stage/Ship", a root "Stage" is searched
        // for "Ship" first, and then, as any other root is, for the full path. The first root that
        // has a match wins.
        if (root->Name() == path) return root;
        // Each root is asked in turn, so a root that lacks the part is no miss; only a scene that lacks it is.
        const std::string prefix = root->Name() + "/";
        if (path.starts_with(prefix)) {
            if (const Ref<Node> found = engine::FindOptional(root, path.substr(prefix.size()))) return found;
        }
        if (const Ref<Node> found = engine::FindOptional(root, path)) return found;
    }
    // The miss is reported once, against the first root, after all roots have been tried.
    if (!roots.empty()) engine::Lookups::Missed(*roots.front(), path);
    return nullptr;
}

void Reposition(const Ref<Node>& list) {
    if (!list) return;
    if (const Ref<ui::Grid> grid = list->GetComponent<ui::Grid>()) grid->Reposition();
    if (const Ref<ui::Table> table = list->GetComponent<ui::Table>()) table->Reposition();
}

void ResetScroll(const Ref<Node>& list) {
    if (!list || !list->Parent()) return;
    if (const Ref<ui::ScrollView> view = list->Parent()->GetComponent<ui::ScrollView>()) view->ResetPosition();
}

void ClearUnits(const Ref<Node>& list) {
    if (!list) return;
    for (const Ref<Node>& child : list->Children()) {
        // Templates survive a clearing only if their names lack "Unit_", as the "Module" row of
        // AddModuleRow does.
        if (child->Name().find("Unit_") != std::string::npos) child->DestroyNow();
    }
}

Ref<Node> AddRow(const Ref<Node>& templateRow, const Ref<Node>& list, std::string name) {
    const Ref<Node> row = templateRow->Clone(list);
    row->SetName(std::move(name));
    row->SetActive(true);
    return row;
}

void ShowStocks(const Ref<Node>& root) {
    if (!HubAlive()) return;
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    for (size_t slot = 0; slot < kSlotResources.size(); ++slot) {
        SetTextAt(root, SlotPath(slot, "Label_Max"),
                  Format::ValueFormat(resources->GetResourceValue(kSlotResources[slot])));
    }
}

void ShowCosts(const Ref<Node>& root, const std::array<long long, 5>& amounts) {
    for (size_t slot = 0; slot < amounts.size(); ++slot) {
        SetTextAt(root, SlotPath(slot, "Label_Number"), Format::ValueFormat(static_cast<int>(amounts[slot])));
    }
}

void SetIcon(const Ref<Node>& icon, std::string_view path) {
    if (!icon) return;
    // The extension goes first, since both lookups below use the bare path: "Icons/a.png" becomes
    // "Icons/a", and its sprite is "a". A path with nothing before the first "." leaves the icon
    // as it was.
    path = path.substr(0, path.find('.'));
    if (path.empty()) return;
    const Ref<ui::Picture> picture = icon->GetComponent<ui::Picture>();
    // A built-in texture takes precedence, and the return keeps the sprite from being tried even
    // if the texture fails to load. A path that is not built in falls through to the sprite.
    if (picture && engine::HasBuiltIn(path)) {
        if (const Ref<engine::Texture> texture = engine::LoadBuiltIn<engine::Texture>(path))
            picture->SetTexture(texture);
        return;
    }
    if (const Ref<ui::Sprite> sprite = icon->GetComponent<ui::Sprite>()) {
        const size_t slash = path.rfind('/');
        sprite->SetSprite(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
}

// The search ends at the first child whose name holds "default", even when it has no drawable or
// material and the result is null. The material is the shared one, so the value shows on
// everything else drawn with it.
Ref<engine::Material> SetDissolve(const Ref<Node>& model, float value) {
    if (!model) return nullptr;
    for (const Ref<Node>& child : model->Children()) {
        if (child->Name().find("default") == std::string::npos) continue;
        const Ref<engine::Drawable> body = child->FindInChildren<engine::Drawable>(true);
        const Ref<engine::Material> material = body ? body->SharedMaterial() : nullptr;
        if (material) material->SetFloat(kDissolveValue, value);
        return material;
    }
    return nullptr;
}

void AdvanceDissolve(const Ref<engine::Material>& body, const Ref<Node>& model) {
    if (!body) return;
    const float value = body->GetFloat(kDissolveValue);
    // Each call adds 0.02, so a body starting at 0.5 needs about 25 calls. The value is read again
    // below because this step may be the one that reaches 1; from then on it stays put and each
    // call just shows the booster.
    if (value < 1) body->SetFloat(kDissolveValue, value + kDissolveStep);
    if (body->GetFloat(kDissolveValue) >= 1 && model) ShowAt(model, "fx_ship_01_booster", true);
}

void SetModuleIcon(const Ref<Node>& icon, int id) {
    if (!icon) return;
    if (const Maybe<ModuleData> module = SysPluginData::GetModuleData(id)) SetIcon(icon, module->m_IconName.str());
}

std::string ShipIconPath(std::string_view display) {
    display = display.substr(0, display.find('.'));
    // Paths are written from the resources folder; one written without it is taken as it stands.
    if (display.starts_with(kResourcesPrefix)) display.remove_prefix(kResourcesPrefix.size());
    return std::string(display);
}

void SetBeforeSlash(const Ref<Node>& root, std::string_view path, std::string_view value) {
    const Ref<ui::Label> label = root ? root->Find<ui::Label>(path) : nullptr;
    if (!label) return;
    const std::string& text = label->Text();
    const size_t slash = text.find('/');
    std::string rest;
    // "12/40/3" with the value "7" becomes "7/40", and a text without a slash becomes "7/". The
    // part to keep is copied out before SetText replaces the text that it comes from.
    if (slash != std::string::npos) {
        const size_t second = text.find('/', slash + 1);
        rest = text.substr(slash + 1, second == std::string::npos ? std::string::npos : second - slash - 1);
    }
    label->SetText(engine::Concat(value, "/", rest));
}

}  // namespace design

namespace design {

void SetButtonLive(const Ref<Node>& button, bool live) {
    if (!button) return;
    if (const Ref<ui::Button> control = button->GetComponent<ui::Button>()) control->SetInteractable(live);
    for (const Ref<ui::PlayTween>& tween : button->GetComponents<ui::PlayTween>()) tween->SetEnabled(live);
}

void SwitchOn(const Ref<Node>& root, std::string_view toggle) {
    if (const Ref<ui::Toggle> found = root ? root->Find<ui::Toggle>(toggle) : nullptr) found->SetOn(true);
}

}  // namespace design

namespace design {

void OnTab(const Ref<Node>& button, Action<Ref<Node>> handler, bool eitherWay) {
    const Ref<ui::Toggle> toggle = button ? button->GetComponent<ui::Toggle>() : nullptr;
    if (!toggle) return;
    // The handler gets the tab's button rather than the toggle's state, so one bound with
    // eitherWay has to read the state itself if it needs it.
    toggle->onChange += {toggle, [button, handler, eitherWay](bool on) {
                             if (on || eitherWay) handler(button);
                         }};
}

}  // namespace design

namespace design {

// The index moves only past a row that is not given. When a module comes back, idx still points at
// it, so the caller must step it before asking for the next one.
Maybe<ModuleData> NextShownModule(int& idx) {
    Maybe<ModuleData> module = SysPluginData::GetModuleDataByIndex(idx);
    if (!module || !module->m_ShowFlag) {
        ++idx;
        return {};
    }
    return module;
}

Ref<Node> AddModuleRow(const Ref<Node>& table, const ModuleData& module, Action<Ref<Node>> add,
                       Action<Ref<Node>> info) {
    if (!table) {
        engine::Log::Warning("Unknown type");
        return nullptr;
    }
    const Ref<Node> templateRow = table->Child("Module");
    // The template is hidden on every call, and AddRow shows the copy, so only the copies are
    // seen. The list must have a child "Module" to copy from.
    templateRow->SetActive(false);
    const Ref<Node> row = AddRow(templateRow, table, UnitName(module.m_ID));
    OnTapOrHold(row->Child("Btn"), std::move(add));
    BindInfo(row, kModuleInfo, module.m_ID, std::move(info));
    return row;
}

void ShowModuleOnRow(const Ref<Node>& row) {
    // A row whose name holds no id is looked up as -1, so that it ends in the same log line as an
    // id that the tables do not know.
    const Maybe<ModuleData> module = row ? SysPluginData::GetModuleData(UnitId(row).Or(-1)) : Maybe<ModuleData>();
    if (!module) return engine::Log::Warning("null Data");
    SetIcon(row->Find("Btn/Icon"), module->m_IconName.str());
    SetTextAt(row, "Btn/Label_Name", ModuleTitle(*module));
}

HullScan NextListableHull(int& idx) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kDrawingTable);
    if (rows < 1) {
        engine::Log::Warning("table is empty");
        return HullScan::Empty;
    }
    // On Found, idx stays on the row found, and the caller must step past it or get the same hull
    // again. On Ended it has reached the table's size. Blueprints of another type and hulls above
    // class 4 are skipped without a log line.
    for (; idx < rows; ++idx) {
        const Maybe<DrawingData> blueprint = SysPluginData::GetDrawingDataByIndex(idx);
        if (!blueprint) {
            engine::Log::Warning("null Data");
            continue;
        }
        if (blueprint->m_Type != kShipBlueprint) continue;
        const Maybe<ShipData> hull = SysPluginData::GetShipData(blueprint->m_SearchID);
        if (!hull) engine::Log::Warning("null Data");
        if (hull && hull->m_ShipType <= kHighestClass) return HullScan::Found;
    }
    return HullScan::Ended;
}

// The tapped row may belong to another list than `table`; the entry there is found by the same
// name. If it is the same list, the last copy destroys the tapped row, so the caller should not
// count on it afterwards.
bool TakeOneFromRow(const Ref<Node>& row, const Ref<Node>& table) {
    const Maybe<int> id = UnitId(row);
    if (!id) return false;
    std::map<int, int>& modules = *CreateShipStepData::Instance().Step3_Data;
    const auto found = modules.find(*id);
    // A count of 2 falls to 1 and only the label changes; 1 falls to 0 and the module goes. An id
    // that is not in the map counts as 0, and its erase does nothing.
    const int count = found != modules.end() ? --found->second : 0;
    const Ref<Node> entry = table ? table->Find(row->Name()) : nullptr;
    if (count < 1) {
        modules.erase(*id);
        // Destroyed at once, so that the Reposition that follows lays the list out without it.
        if (entry) entry->DestroyNow();
        Reposition(table);
    } else if (entry) {
        SetTextAt(entry, "Btn/Label_Number", std::to_string(count));
    }
    return true;
}

// The map is changed before the checks on the list can return, so the counts stay right even when
// there is no list to show them.
void CountModule(std::map<int, int>& chosen, int id, bool add, const ChosenModuleRows& rows) {
    const std::string name = UnitName(id);
    // A module not chosen yet has no row to look for.
    const Ref<Node> row = rows.table && chosen.contains(id) ? rows.table->Find(name) : nullptr;
    if (add && chosen.contains(id)) {
        SetTextAt(row, "Btn/Label_Number", std::to_string(++chosen[id]));
    } else if (add) {
        chosen[id] = 1;
        if (!rows.table || !rows.templateRow) return;
        const Ref<Node> added = AddRow(rows.templateRow, rows.table, name);
        OnTapOrHold(added->Child("Btn"), rows.remove);
        SetModuleIcon(added->Find(rows.iconPath), id);
        Reposition(rows.table);
        SetTextAt(added, "Btn/Label_Number", "1");
    } else {
        const bool shown = rows.table && rows.table->IsActiveInHierarchy();
        const auto found = chosen.find(id);
        // Taking away a module that was never chosen gives 0 without adding an entry to the map,
        // which chosen[id] would do.
        const int count = found != chosen.end() ? --found->second : 0;
        if (count >= 1) {
            if (shown) SetTextAt(row, "Btn/Label_Number", std::to_string(count));
            return;
        }
        chosen.erase(id);
        if (!shown) return;
        // The row's own button may be what took the last one away.
        if (row) Discard(row);
        Reposition(rows.table);
    }
}

void ShowOnly(const Ref<Node>& list, const std::function<bool(int id)>& shows) {
    if (!list) return;
    for (const Ref<Node>& child : list->Children()) {
        const Maybe<int> id = UnitId(child);
        // The id is tested before it is read, so `shows` is called only for rows that carry one.
        child->SetActive(child->Name().find("Unit") != std::string::npos && id && shows(*id));
    }
}

void BindInfo(const Ref<Node>& row, int kind, int id, Action<Ref<Node>> handler) {
    const Ref<Node> info = row->Find("Btn/Btn_Info");
    if (!info) return;
    ui::Listen(info).click = std::move(handler);
    if (const Ref<InfoData> data = info->GetComponent<InfoData>()) data->Set(kind, id, 0);
}

void OnTap(const Ref<Node>& button, Action<Ref<Node>> handler) {
    if (button) ui::Listen(button).click = std::move(handler);
}

void OnTapOrHold(const Ref<Node>& button, Action<Ref<Node>> handler) {
    if (!button) return;
    // The long press copies the handler into its lambda first; the tap below then takes the
    // original by move, so these two steps cannot trade places.
    if (const Ref<LongPressEvent> hold = button->GetComponent<LongPressEvent>())
        hold->onLongPress += {hold, [button, handler] { handler(button); }};
    OnTap(button, std::move(handler));
    // A step that is held to repeat takes each quick tap as well.
    ui::Listen(button).bBlockMultiClick = false;
}

void ShowUnitInfo(int pageKind, const Ref<Node>& step, const Ref<Node>& infoButton) {
    const Ref<engine::Component> page = CommonPopUpBG::ShowPopPage(pageKind, step);
    const Ref<UnitInfo> panel = UnitInfo::Instance();
    // ShowPopPage puts the page under the frame, so the page's parent is the frame, the node to
    // remove when the panel closes. It is null when no page widget came back, and it is set before
    // OnClickUnit runs.
    panel->Info_Window = page ? page->GetNode()->Parent() : nullptr;
    panel->OnClickUnit(infoButton);
}

void AddModuleRows(const Ref<Node>& list, const Ref<Node>& templateRow, Action<Ref<Node>> remove, int digits) {
    if (!list || !templateRow) return;
    for (const auto& [id, count] : *CreateShipStepData::Instance().Step3_Data) {
        // A module that the tables do not know is left out.
        if (!SysPluginData::GetModuleData(id)) continue;
        // Rows come in rising id order, as the map is sorted. With digits at 0 or less the id is
        // not padded, so 7 gives "Unit_7", a name that CountModule, which pads to three, would not
        // find.
        const Ref<Node> row =
            AddRow(templateRow, list, digits > 0 ? UnitName(id, digits) : "Unit_" + std::to_string(id));
        OnTapOrHold(row->Child("Btn"), remove);
        SetTextAt(row, "Btn/Label_Number", std::to_string(count));
        SetModuleIcon(row->Find("Btn/Icon"), id);
    }
    Reposition(list);
}

// Step1_Data is used as the hull's id, whose m_ProduceID leads to the blueprint, and the keys of
// Step3_Data as module ids.
void CostCount([[maybe_unused]] std::map<int, int>& cost, bool withBlueprint) {
    // The rows are read and nothing is taken from them: the map the caller gives comes back as it was.
    const CreateShipStepData& design = CreateShipStepData::Instance();
    if (withBlueprint) {
        if (const Maybe<ShipData> hull = SysPluginData::GetShipData(design.Step1_Data)) {
            [[maybe_unused]] const Maybe<DrawingData> blueprint = SysPluginData::GetDrawingData(hull->m_ProduceID);
        }
    }
    for (const int id : *design.Step3_Data | std::views::keys) {
        [[maybe_unused]] const Maybe<ModuleData> row = SysPluginData::GetModuleData(id);
    }
}

}  // namespace design
