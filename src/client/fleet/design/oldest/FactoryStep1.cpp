/*
 * Fills the hull list over many frames and writes the hull that is picked to the shared design
 * data. OnStarted resets the index and the design, OnFrame feeds MakeUnitList until CheckUnit ends
 * the list, and ListDone then filters the rows by tab and fills in a default design if one is
 * called for. A tap on a row goes through Selected, which checks the weight, stores the hull and
 * refreshes figures, model and costs before NextStep opens the way on.
 */
#include "client/fleet/design/oldest/FactoryStep1.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/UI_Initial.h"
#include "client/fleet/design/oldest/FactoryStep2.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStep1);

namespace {

constexpr int kTabs = 4;
constexpr TextId kTabCaption{501000016}, kTooHeavy{206};
constexpr Color kOverweight{1, 0, 0, 1};

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStep1::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStep1::OnStarted() {
    if (!Ship_Pt) Ship_Pt = design::InSameScene(GetNode(), "Stage/Ship_Pt");
    design::HideHud();
    // Drops the shared design, so choices from an earlier pass do not reach this one. It has to
    // come before anything here reads or writes Design().
    CreateShipStepData::Terminate();
    // The flag is static and outlives the component: one left set would make the first frame act
    // as a return to this step.
    bBackToThis = false;
    LoadIndex = 0;
    ListLoaded = false;
    ListType = 1;
    ShowProgress(1);
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStep1::CloseUI});
    ShowIfPresent(Find("Top/Back"), false);
    ShowIfPresent(Find("Info_Window"), false);
    if (!NextBtn) NextBtn = Find("Btn_Next");
    design::OnTap(NextBtn, {this, &FactoryStep1::ClickChangeStep});
    SetUpTabs(kTabs, kTabCaption, {this, &FactoryStep1::SelectType});
    if (design::HubAlive()) SetPlayerInfo();
}

void FactoryStep1::OnFrame() {
    // One call a frame, each handling one index, spreads the cost of building rows. LoadIndex goes
    // by reference and keeps the place between frames.
    if (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (!bBackToThis) return;
    bBackToThis = false;
    ShowIfPresent(NextBtn, false);
    design::SwitchOn(GetNode(), "Tab_Menu/Tab1/Btn");
}

// Any result but Found ends the loading for good, because ListLoaded stops OnFrame from calling
// again. Only Ended goes on to ListDone.
bool FactoryStep1::CheckUnit(int& idx) {
    const design::HullScan scan = design::NextListableHull(idx);
    if (scan == design::HullScan::Found) return true;
    ListLoaded = true;
    if (scan == design::HullScan::Ended) Start(ListDone());
    return false;
}

void FactoryStep1::MakeUnitList(int& idx) {
    if (!CheckUnit(idx)) return;
    const Maybe<DrawingData> blueprint = SysPluginData::GetDrawingDataByIndex(idx);
    const Maybe<ShipData> hull = blueprint ? SysPluginData::GetShipData(blueprint->m_SearchID) : Maybe<ShipData>();
    const Ref<Node> table = Table();
    if (!table) {
        engine::Log::Warning("Unknown type");
    } else if (hull && !hull->m_ShowFlag) {
        const Ref<Node> templateRow = table->Child("Ship");
        templateRow->SetActive(false);
        const Ref<Node> row = design::AddRow(templateRow, table, design::UnitName(hull->m_ID));
        design::OnTap(row->Child("Btn"), {this, &FactoryStep1::Selected});
        design::BindInfo(row, 1, hull->m_ID, {this, &FactoryStep1::OnClickUnit});
        Start(SetUnitInfo(row));
    }
    // The index moves on even when the blueprint has no hull, the hull is flagged or the table is
    // missing; otherwise OnFrame would try the same entry for ever.
    ++idx;
}

// Fills a row a moment after it was added. The row carries its hull id from MakeUnitList, so the
// hull is looked up afresh after the wait, and a row without one keeps its labels as they are.
Task FactoryStep1::SetUnitInfo(Ref<Node> row) {
    co_await Wait::Seconds(0.1);
    const Maybe<ShipData> hull = row ? SysPluginData::GetShipData(design::UnitId(row).Or(0)) : Maybe<ShipData>();
    if (!hull) {
        engine::Log::Warning("null Data");
        co_return;
    }
    SetTextAt(row, "Btn/Label_Name", design::TextOf(hull->m_NameID));
    SetTextAt(row, "Btn/Weight/Label_Number", std::to_string(hull->m_Tonnage));
    const Color color = Quality::GetColor(hull->m_Quality);
    SetTextAt(row, "Btn/Label_Quality", Quality::GetString(hull->m_Quality));
    SetTextColorAt(row, "Btn/Label_Quality", color);
    if (const Ref<ui::Sprite> quality = row->Find<ui::Sprite>("Btn/Img_Quality")) quality->SetColor(color);
    design::SetIcon(row->Find("Btn/Icon"), design::ShipIconPath(hull->m_UIStaticDisplay.str()));
    // Marks the hulls that Selected would refuse with the game running: a weight of 1 keeps its
    // colour, 2 turns red. In a scene opened on its own no row is marked, though the limit there
    // is 15.
    if (design::HubAlive() && hull->m_Tonnage > kCapacity) SetTextColorAt(row, "Btn/Weight/Label_Number", kOverweight);
}

Task FactoryStep1::ListDone() {
    SelectType(Find("Tab_Menu/Tab" + std::to_string(ListType)));
    if (Design().DefaultData) {
        Design().MakeDefault();
        UpdateValue_Ship();
        UpdateMesh_Ship();
    }
    co_await Wait::Seconds(0.1);
    const Ref<Node> table = Table();
    // Filters once more after the wait, because SelectType returns before its own filter when
    // TakeTab turns the tab down.
    design::ShowOnly(table, [this](int id) {
        const Maybe<ShipData> hull = SysPluginData::GetShipData(id);
        return hull && hull->m_ShipType == ListType;
    });
    design::Reposition(table);
    SetResourceCost();
}

void FactoryStep1::SelectType(Ref<Node> tab) {
    const Ref<Node> table = Table();
    // A tab that is turned down leaves the rows and the scroll position untouched.
    if (!TakeTab(tab, table)) return;
    design::ShowOnly(table, [this](int id) {
        const Maybe<ShipData> hull = SysPluginData::GetShipData(id);
        return hull && hull->m_ShipType == ListType;
    });
    design::Reposition(table);
    design::ResetScroll(table);
}

// Takes the hull of the tapped row, or with a null button refreshes the step from the hull already
// stored.
void FactoryStep1::Selected(Ref<Node> rowButton) {
    if (rowButton) {
        const Maybe<int> id = design::UnitIdOfButton(rowButton);
        const Maybe<ShipData> picked = SysPluginData::GetShipData(id.Or(0));
        const bool inGame = design::HubAlive();
        // A hull of weight 8 passes in a scene opened on its own, where the limit is 15, but not
        // in the running game, where it is 1. A refusal returns before ChooseHull, so the earlier
        // choice stays, and the list panel is opened again for another pick.
        if (picked && picked->m_Tonnage > (inGame ? kCapacity : kDemoCapacity)) {
            UI_Message::SetMessage(GetNode(), design::TextOf(kTooHeavy),
                                   inGame ? UI_Message::MSG_TYPE_2 : UI_Message::MSG_TYPE_1);
            if (!PanelShown(Table())) ShowPanel(Table(), true);
            return;
        }
        if (!id) return;
        Design().ChooseHull(*id);
    }
    if (const Ref<UI_Initial> initial = GetComponent<UI_Initial>()) initial->ActiveObjects(true);
    if (Design().Step1_Data != 0) design::SetButtonLive(NextBtn, true);
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull) return engine::Log::Warning("null ShipData");
    // Closing the hull's tab closes the list panel and brings Next back.
    if (const Ref<ui::Toggle> tab = Find<ui::Toggle>("Tab_Menu/Tab" + std::to_string(hull->m_ShipType) + "/Btn"))
        tab->SetOn(false);
    UpdateValue_Ship();
    UpdateMesh_Ship();
    SetResourceCost();
    NextStep();
}

void FactoryStep1::UpdateValue_Ship() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull) return engine::Log::Warning("null ShipData");
    SetTextAt(GetNode(), "Weight_Ship/Label_Number", std::to_string(hull->m_Tonnage));
    const std::string capacity = design::HubAlive() ? std::to_string(kCapacity) : "????";
    SetTextAt(GetNode(), "TotalWeight/Label_Number",
              "[D8FDDCFF]" + std::to_string(hull->m_Tonnage) + "[4465B4FF]/" + capacity);
    WriteReadOut(Find("Ship/ScrollView"));
}

void FactoryStep1::NextStep() {
    if (const Ref<UI_Initial> initial = GetComponent<UI_Initial>()) initial->ActiveObjects(true);
    // Without a hull, an id below 1, the blackboard stays and the next button is not made live
    // here.
    if (Design().Step1_Data < 1) return;
    ShowIfPresent(BlackBoard, false);
    design::SetButtonLive(NextBtn, true);
}

void FactoryStep1::OnClickUnit(Ref<Node> infoButton) {
    ShowInfo(CommonPopUpBG::ShipInfo, infoButton);
}

void FactoryStep1::ClickChangeStep(Ref<Node> button) {
    // Taps do nothing until the whole list is built, so the step cannot be left halfway through
    // loading.
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    // The flag of the step that the button enters: the commander step.
    if (change->_LoadScene.find("Diy02") != std::string::npos) FactoryStep2::BackToThis();
    change->ChangeStep();
}

void FactoryStep1::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}
