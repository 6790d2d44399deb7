/*
 * Runs the hull step that lies over the FactoryScene stage. OnCreated wires the widgets, OnStarted
 * shows the design's present hull, and OnFrame builds the list once the tables are there. ListDone
 * then opens the first tab through SelectType, which filters and orders the rows and picks one of
 * them. Taps and tab changes both go through Selected, which stores the hull in CreateShipStepData
 * before the name, weight and stage are refreshed from it. Inspection hides the step's widgets and
 * leaves the screen to the stage until ExitViewObject.
 */
#include "client/fleet/design/newest/FactoryStep01Ship.h"

#include <algorithm>

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/InfoData.h"
#include "client/fleet/design/common/UnitInfo.h"
#include "client/fleet/design/newest/FactoryScene.h"
#include "client/fleet/design/newest/FactoryStep02Module.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(FactoryStep01Ship, {"Touch", &FactoryStep01Ship::Touch});

namespace {

constexpr int kTabs = 4;
// Hulls with a higher m_ShipType are passed over by CheckUnit, since there is no tab that could
// show them.
constexpr int kHighestClass = 4;
// The caption of a tab is the base plus its number, so tab 1 reads text 501000017.
constexpr TextId kTabCaption{501000016}, kTooHeavy{206};
constexpr int kShipBlueprint = 1;

std::string TabPath(int tab) {
    return "UI/Tab_Menu/Tab" + std::to_string(tab);
}

/// Reveals a text on a label letter by letter, or just shows it where the label has no reveal.
void Reveal(const Ref<Node>& label, std::string_view text) {
    if (!label) return;
    if (const Ref<RandomWords> words = label->GetComponent<RandomWords>()) return words->SetString(label, text);
    SetTextAt(label, ".", text);
}

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

}  // namespace

Ref<Node> FactoryStep01Ship::Table() const {
    return Find("UI/Ship/ScrollView/Table");
}

// Finds a row by the name MakeUnitList gave it, so both must build the name with the same
// kNameDigits. Gives null for a hull that has no row, such as one kept out by m_ShowFlag.
Ref<Node> FactoryStep01Ship::RowOf(int hull) const {
    const Ref<Node> table = Table();
    return table ? table->Find(design::UnitName(hull, kNameDigits)) : nullptr;
}

// The rows stand in the order of their levels while the list fills, the order in which a tab shows them, so that the
// list does not sort itself again under the player once it is complete.
bool FactoryStep01Ship::ListedBefore(Ref<Node> row, Ref<Node> other) {
    // A child without a hull record counts as level 0 and so stands ahead of hulls of level 1 and
    // above.
    const auto level = [](const Ref<Node>& node) {
        const Maybe<ShipData> hull = SysPluginData::GetShipData(design::UnitId(node).Or(0));
        return hull ? hull->m_LV : 0;
    };
    // Strictly less, so two hulls of the same level are each not before the other, as a sort
    // comparison requires.
    return level(row) < level(other);
}

// The back key leaves the flow, as the close button does.
void FactoryStep01Ship::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

// Puts the step in its starting state before the first frame adds rows. The static return flag is
// reset as well, because it outlives the component.
void FactoryStep01Ship::OnCreated() {
    bBackToThis = false;
    LoadIndex = 0;
    ListLoaded = false;
    ListType = 1;
    MainUI = Find("UI");
    // Set before any row exists, so the grid has the order by level from the first Reposition on.
    if (const Ref<Node> table = Table())
        if (const Ref<ui::Grid> grid = table->GetComponent<ui::Grid>())
            grid->customSort = {this, &FactoryStep01Ship::ListedBefore};
    NextBtn = Find("UI/Btn_Next");
    if (NextBtn) {
        ui::Listen(NextBtn).click = {this, &FactoryStep01Ship::ClickChangeStep};
        // Next stays dead until ListDone has opened the first tab, so the player cannot leave with
        // a half-built list.
        design::SetButtonLive(NextBtn, false);
    }
    for (const std::string_view close : {"UI/Top/Close/Btn", "UI/Top/Back/Btn"}) {
        if (const Ref<Node> button = Find(close)) ui::Listen(button).click = {this, &FactoryStep01Ship::CloseUI};
    }
    ShowIfPresent(Find("UI/Info_Window"), false);
    for (int tab = 1; tab <= kTabs; ++tab) {
        const Ref<Node> node = Find(TabPath(tab));
        if (!node) continue;
        // The handler receives the tab's button, so SelectType takes the tab's name from the
        // parent node.
        design::OnTab(node->Child("Btn"), {this, &FactoryStep01Ship::SelectType}, false);
        SetTextAt(node, "Btn/Selected/Label", design::TextOf(kTabCaption + tab));
    }
    // Only marks the first tab as selected; its rows are filtered later, when ListDone calls
    // SelectType.
    ShowTabSelected(ListType);
    if (design::HubAlive()) SetPlayerInfo();
    ViewBtn_On = Find("Btn_ViewOn");
    ViewBtn_Off = Find("Btn_ViewOff");
    if (ViewBtn_On) ui::Listen(ViewBtn_On).click = {this, &FactoryStep01Ship::EnterViewObject};
    if (ViewBtn_Off) ui::Listen(ViewBtn_Off).click = {this, &FactoryStep01Ship::ExitViewObject};
    ShowIfPresent(ViewBtn_Off, false);
    TouchArea1 = Find("TouchArea");
    ShowIfPresent(TouchArea1, false);
    TouchArea2 = Find("TouchArea2");
    AddComponent<NumberToString>();
}

// Without the hub the scene was opened on its own, so it makes a default design itself. With the
// hub the existing design is kept. Either way a design must be in place before the three refreshes
// below read it.
void FactoryStep01Ship::OnStarted() {
    if (!design::HubAlive()) {
        CreateShipStepData::Terminate();
        Design().MakeDefault();
    }
    RevealName();
    UpdateValue_Ship();
    SetResourceCost();
}

void FactoryStep01Ship::RevealName() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (hull) Reveal(Find("UI/ShipName/Widget/Label_Name"), design::TextOf(hull->m_NameID));
}

void FactoryStep01Ship::OnFrame() {
    // The whole list at once: rows that came one a frame moved the others under a finger that was about to tap.
    while (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (!bBackToThis) return;
    bBackToThis = false;
    // ListType still holds the tab that was open when the player left, so the same tab is opened
    // again and its chosen row is marked.
    design::SwitchOn(GetNode(), TabPath(ListType) + "/Btn");
    ShowTabSelected(ListType);
    Highlight(Design().Step1_Data, true);
    // The title is revealed again from the text it already shows, so nothing has to be looked up.
    if (const Ref<ui::Label> title = Find<ui::Label>("UI/Top/Title/Widget/Label_Title"))
        Reveal(title->GetNode(), title->Text());
}

void FactoryStep01Ship::SetPlayerInfo() {
    design::ShowStocks(MainUI);
    // Shows a weight of 0 until UpdateValue_Ship puts the tonnage of the design's hull in its
    // place.
    SetTextAt(GetNode(), "UI/Weight_Total/Label", Format::ValueFormat(0) + "/" + Format::ValueFormat(kCapacity));
}

void FactoryStep01Ship::UpdateValue_Ship() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull) return engine::Log::Warning("null ShipData");
    // Without the hub the weight label keeps the text it has in the scene.
    if (design::HubAlive())
        SetTextAt(GetNode(), "UI/Weight_Total/Label",
                  Format::ValueFormat(hull->m_Tonnage) + "/" + Format::ValueFormat(kCapacity));
}

void FactoryStep01Ship::SetResourceCost() {
    design::ShowCosts(MainUI, {});
}

// Moves idx to the next blueprint whose hull can be listed and gives true when it stands on one.
// False has three causes: an empty table, which closes the list without ListDone and so leaves
// Next dead; the end of the table, which closes it and starts ListDone; or a blueprint of another
// kind, which is merely stepped over. Missing records and classes above kHighestClass are skipped
// inside the loop.
bool FactoryStep01Ship::CheckUnit(int& idx) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kDrawingTable);
    if (rows < 1) {
        engine::Log::Warning("table is empty");
        ListLoaded = true;
        return false;
    }
    while (true) {
        if (idx >= rows) {
            ListLoaded = true;
            Start(ListDone());
            return false;
        }
        const Maybe<DrawingData> blueprint = SysPluginData::GetDrawingDataByIndex(idx);
        if (!blueprint) {
            engine::Log::Warning("null Data");
            ++idx;
            continue;
        }
        // Another kind of blueprint takes its own frame.
        if (blueprint->m_Type != kShipBlueprint) {
            ++idx;
            // The list is still open at this point, so the loop in OnFrame calls again at once.
            return false;
        }
        const Maybe<ShipData> hull = SysPluginData::GetShipData(blueprint->m_SearchID);
        if (!hull) engine::Log::Warning("null Data");
        if (!hull || hull->m_ShipType > kHighestClass) {
            ++idx;
            continue;
        }
        return true;
    }
}

// Adds the row for the blueprint CheckUnit stopped at. The row is made whatever its class and
// hidden if it does not belong to the open tab, so SelectType later finds all rows among the
// table's children.
void FactoryStep01Ship::MakeUnitList(int& idx) {
    if (!CheckUnit(idx)) return;
    const Maybe<DrawingData> blueprint = SysPluginData::GetDrawingDataByIndex(idx);
    const Maybe<ShipData> hull = blueprint ? SysPluginData::GetShipData(blueprint->m_SearchID) : Maybe<ShipData>();
    if (hull && !hull->m_ShowFlag) {
        if (const Ref<Node> table = Table()) {
            const Ref<Node> templateRow = table->Child("Ship");
            templateRow->SetActive(false);
            const Ref<Node> row = design::AddRow(templateRow, table, design::UnitName(hull->m_ID, kNameDigits));
            ui::Listen(row->Child("Btn")).click = {this, &FactoryStep01Ship::Selected};
            if (const Ref<Node> info = row->Find("Btn/Btn_Info")) {
                ui::Listen(info).click = {this, &FactoryStep01Ship::OnClickUnit};
                if (const Ref<InfoData> data = info->GetComponent<InfoData>()) data->Set(1, hull->m_ID, 0);
            }
            Start(SetUnitInfo(row));
            if (hull->m_ShipType != ListType) row->SetActive(false);
            design::Reposition(table);
        } else {
            engine::Log::Warning("Unknown type");
        }
    }
    ++idx;
    // Closes the list right after the last entry. If the last entries were skipped, CheckUnit
    // closes it instead; ListLoaded ends the loop in OnFrame after either, so ListDone starts
    // once.
    if (idx >= LoadData::FuncGameData_GetTableDataSize(core_api::kDrawingTable)) {
        ListLoaded = true;
        Start(ListDone());
    }
}

// Runs 0.1 seconds after the row was added and sets it to its unselected look before filling in
// the hull's data.
Task FactoryStep01Ship::SetUnitInfo(Ref<Node> row) {
    co_await Wait::Seconds(0.1);
    // Tested after the wait, since the row may have been destroyed in the meantime.
    if (!row) co_return;
    ShowAt(row, "Btn/Locked", false);
    ShowAt(row, "Btn/Selected", false);
    if (const Ref<ui::TweenAlpha> alpha = row->Find<ui::TweenAlpha>("Btn/Selected/Deco/Img")) {
        // Rewound before it is disabled, so the picture rests at the start of its fade.
        alpha->Rewind();
        alpha->SetEnabled(false);
    }
    const Maybe<ShipData> hull = SysPluginData::GetShipData(design::UnitId(row).Or(0));
    if (!hull) {
        engine::Log::Warning("null Data");
        co_return;
    }
    SetTextAt(row, "Btn/Weight/Label", std::to_string(hull->m_Tonnage));
    if (design::HubAlive()) SetTextAt(row, "Btn/Name/Label", design::TextOf(hull->m_NameID));
    design::SetIcon(row->Find("Btn/Icon"), design::ShipIconPath(hull->m_UIStaticDisplay.str()));
    // The level is padded to two digits: level 3 gives "icon_shiplv03".
    SetSpriteAt(row, "Btn/Level/Icon", fmt::format("icon_shiplv{:02}", hull->m_LV));
}

// SelectType expects the button, not the tab node, hence the "/Btn". Next comes alive last, once
// the first tab has been opened and its hull offered to Selected.
Task FactoryStep01Ship::ListDone() {
    Highlight(Design().Step1_Data, true);
    co_await Wait::Seconds(0.1);
    if (const Ref<Node> tab = Find(TabPath(1) + "/Btn")) SelectType(tab);
    design::SetButtonLive(NextBtn, true);
}

// Only switches the given tab on; SelectType sets the other tabs back to normal.
void FactoryStep01Ship::ShowTabSelected(int tab) {
    const Ref<Node> node = Find(TabPath(tab));
    if (!node) return;
    ShowAt(node, "Btn/Normal", false);
    ShowAt(node, "Btn/Selected", true);
}

// Does nothing for a hull without a row. Switching off rewinds both tweens so that the next
// PlayForward starts from the beginning. Switching on plays the fade alone; Selected adds the
// scale for a newly picked hull.
void FactoryStep01Ship::Highlight(int hull, bool on) {
    const Ref<Node> row = RowOf(hull);
    if (!row) return;
    ShowAt(row, "Btn/Selected", on);
    const Ref<ui::TweenAlpha> alpha = row->Find<ui::TweenAlpha>("Btn/Selected/Deco/Img");
    const Ref<ui::TweenScale> scale = row->Find<ui::TweenScale>("Btn/Selected/Deco/Img");
    if (on) {
        if (alpha) alpha->PlayForward();
        return;
    }
    if (alpha) alpha->Rewind();
    if (scale) scale->Rewind();
}

void FactoryStep01Ship::SelectType(Ref<Node> tabButton) {
    if (!tabButton || !tabButton->Parent()) return;
    const std::string& tabName = tabButton->Parent()->Name();
    // "Tab2" gives '2' - '0' = 2. The type is stored before the ListLoaded test, so a tab tapped
    // early already decides which new rows are visible.
    if (tabName.size() > 3) ListType = tabName[3] - '0';
    if (!ListLoaded) return;
    for (int tab = 1; tab <= kTabs; ++tab) {
        if (tab == ListType) continue;
        if (const Ref<Node> other = Find(TabPath(tab))) {
            ShowAt(other, "Btn/Normal", true);
            ShowAt(other, "Btn/Selected", false);
        }
    }
    const Ref<Node> table = Table();
    Sort_List_Ship.clear();
    // Ends up as the last matching row in the order of the table's children, which need not be the
    // last one after the sort below.
    Ref<Node> last;
    for (const Ref<Node>& child : table->Children()) {
        // Hides each child first, so the template and the rows of other classes stay hidden when
        // the tests below skip them.
        child->SetActive(false);
        if (child->Name().find("Unit") == std::string::npos) continue;
        const Maybe<ShipData> hull = SysPluginData::GetShipData(design::UnitId(child).Or(0));
        if (!hull || hull->m_ShipType != ListType) continue;
        child->SetActive(true);
        Sort_List_Ship.push_back({hull->m_ID, hull->m_LV, hull->m_ShipType, hull->m_TargetType});
        last = child;
    }
    SortClass::BubbleSort_Data(Sort_List_Ship, 1, true);
    const Ref<ui::Grid> grid = table->GetComponent<ui::Grid>();
    const float cell = grid ? grid->cell.y : 0;
    // Places the rows downwards in sorted order: with cells 100 high, the third row (k = 2) gets y
    // = -200. RowOf is used without a test because each ID comes from a row of this same table,
    // which relies on the rows keeping the names they were given.
    for (size_t k = 0; k < Sort_List_Ship.size(); ++k) {
        const Ref<Node> row = RowOf(Sort_List_Ship[k].ID);
        Vec3 place = row->LocalPosition();
        place.y = -static_cast<float>(k) * cell;
        row->SetLocalPosition(place);
    }
    // Opening a tab therefore also picks a hull, subject to the same weight limit as a tap. A
    // class without rows leaves the present choice alone.
    if (last) Selected(last->Child("Btn"));
    design::Reposition(table);
    design::ResetScroll(table);
    ShowTabSelected(ListType);
}

// With a null button it only refreshes the screen for the present hull. A hull that is too heavy
// is refused before the design is touched, and that limit applies only with the hub alive. Tapping
// the hull already chosen skips ChooseHull and the animation but still refreshes the display.
void FactoryStep01Ship::Selected(Ref<Node> rowButton) {
    CreateShipStepData& state = Design();
    if (rowButton) {
        const Maybe<int> id = design::UnitIdOfButton(rowButton);
        const Maybe<ShipData> picked = SysPluginData::GetShipData(id.Or(0));
        if (design::HubAlive() && picked && picked->m_Tonnage > kCapacity) {
            UI_Message::SetMessage(GetNode(), design::TextOf(kTooHeavy), UI_Message::MSG_TYPE_2);
            return;
        }
        if (!id) return;
        if (*id != state.Step1_Data) {
            // Must run before ChooseHull, while Step1_Data still names the old hull whose mark is
            // to go.
            Highlight(state.Step1_Data, false);
            state.ChooseHull(*id);
            if (const Ref<Node> row = RowOf(*id)) {
                ShowAt(row, "Btn/Selected", true);
                if (const Ref<ui::TweenScale> scale = row->Find<ui::TweenScale>("Btn/Selected/Deco/Img"))
                    scale->PlayForward();
                if (const Ref<ui::TweenAlpha> alpha = row->Find<ui::TweenAlpha>("Btn/Selected/Deco/Img"))
                    alpha->PlayForward();
            }
        }
    }
    if (!SysPluginData::GetShipData(state.Step1_Data)) return engine::Log::Warning("null ShipData");
    RevealName();
    UpdateValue_Ship();
    // Costs little when the hull has not changed, because ChangeMesh returns early for the hull
    // already on show.
    UpdateMesh_Ship();
    SetResourceCost();
}

void FactoryStep01Ship::UpdateMesh_Ship() {
    if (const Ref<FactoryScene> stage = FactoryScene::Instance()) stage->ChangeMesh();
}

// The page is opened first because the panel needs its parent node as the window, and Info_Window
// must be set before the panel handles the tap.
void FactoryStep01Ship::OnClickUnit(Ref<Node> infoButton) {
    const Ref<engine::Component> page = CommonPopUpBG::ShowPopPage(CommonPopUpBG::ShipInfo, GetNode());
    const Ref<UnitInfo> panel = UnitInfo::Instance();
    panel->Info_Window = page ? page->GetNode()->Parent() : nullptr;
    panel->OnClickUnit(infoButton);
}

// Ignored until the list is complete. The module step's return flag is raised before ChangeStep,
// so that step sees it when it runs again.
void FactoryStep01Ship::ClickChangeStep(Ref<Node> button) {
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    if (change->_LoadScene.find("Diy02Module") != std::string::npos) FactoryStep02Module::BackToThis();
    change->ChangeStep();
}

void FactoryStep01Ship::CloseUI(Ref<Node>) {
    design::GoHome();
}

// SwitchCamera ignores the call while a motion is playing, so quick repeated touches do not pile
// up.
void FactoryStep01Ship::Touch() {
    if (const Ref<FactoryScene> stage = FactoryScene::Instance()) stage->SwitchCamera();
}

// Swaps the step's widgets for the inspection controls, then lets the stage start its view.
// HideObj sets PlayMode to 1, which holds ExitViewObject back until the stage's timer has run.
void FactoryStep01Ship::EnterViewObject(Ref<Node>) {
    ShowIfPresent(TouchArea1, true);
    ShowIfPresent(ViewBtn_Off, true);
    ShowIfPresent(MainUI, false);
    ShowIfPresent(ViewBtn_On, false);
    ShowIfPresent(TouchArea2, false);
    if (const Ref<FactoryScene> stage = FactoryScene::Instance()) stage->HideObj(GetNode());
}

void FactoryStep01Ship::ExitViewObject(Ref<Node>) {
    const Ref<FactoryScene> stage = FactoryScene::Instance();
    // Leaving too early would let the pending ShowEffect light the booster again after ShowObj had
    // hidden it. Without a stage there is nothing to wait for.
    if (stage && stage->PlayMode != 0) return;
    ShowIfPresent(TouchArea1, false);
    ShowIfPresent(ViewBtn_Off, false);
    ShowIfPresent(MainUI, true);
    ShowIfPresent(ViewBtn_On, true);
    ShowIfPresent(TouchArea2, true);
    // The tab and the chosen row are marked again once the widgets are back on screen.
    ShowTabSelected(ListType);
    Highlight(Design().Step1_Data, true);
    if (stage) stage->ShowObj();
}
