/*
 * Starts a new design and lets the player pick its hull. OnFrame adds rows through MakeUnitList,
 * and CheckUnit decides when the list is complete. A tapped row goes to Selected, which tests the
 * weight, stores the hull in CreateShipStepData and then refreshes the name, the model and the
 * Next button from there. The model belongs to the FactoryScene stage, and without a stage the
 * step works on without it.
 */
#include "client/fleet/design/middle/FactoryStepShip.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/UI_Initial.h"
#include "client/fleet/design/middle/FactoryStepModule.h"
#include "client/fleet/design/newest/FactoryScene.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStepShip, {"EndAnimator", &FactoryStepShip::EndAnimator});

namespace {

constexpr int kTabs = 4;
// Tab captions follow this base without a gap: tab 1 reads text 501000017 and tab 4 reads
// 501000020.
constexpr TextId kTabCaption{501000016}, kTooHeavy{206};
constexpr TextId kWeight{955000174};

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStepShip::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStepShip::OnStarted() {
    design::HideHud();
    // Must come before the list fills and before a hull is picked, since both work on the design
    // that follows; ListDone decides later whether it needs the default hull.
    CreateShipStepData::Terminate();
    bBackToThis = false;
    ListType = 1;
    LoadIndex = 0;
    ListLoaded = false;
    if (!NextBtn) NextBtn = Find("Btn_Next");
    design::OnTap(NextBtn, {this, &FactoryStepShip::ClickChangeStep});
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStepShip::CloseUI});
    design::OnTap(Find("Top/Back/Btn"), {this, &FactoryStepShip::CloseUI});
    ShowIfPresent(Find("Info_Window"), false);
    for (int tab = 1; tab <= kTabs; ++tab) {
        const Ref<Node> node = Find("Tab_Menu/Tab" + std::to_string(tab));
        // A tab switched off in the scene gets neither a caption nor a handler.
        if (!node || !node->IsActive()) continue;
        SetTextAt(node, "Btn/Label", design::TextOf(kTabCaption + tab));
        design::OnTab(node->Child("Btn"), {this, [this, node](Ref<Node>) { SelectType(node); }}, true);
    }
    if (design::HubAlive()) SetPlayerInfo();
    design::OnTap(Find("Btn_View"), {this, &FactoryStepShip::PlayAnimator});
}

void FactoryStepShip::SetPlayerInfo() {
    design::ShowStocks(GetNode());
    SetTextAt(GetNode(), "Weight_Total/Label", Format::Text(kWeight, Format::ValueFormat(0), Format::ValueFormat(1)));
}

void FactoryStepShip::SetResourceCost() {
    design::ShowCosts(GetNode(), {});
}

// The request flag is cleared before the tab is switched on, so the return is handled once. Unlike
// FactoryStep01Ship, which reopens the last tab used, this step goes back to the first one.
void FactoryStepShip::OnFrame() {
    if (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (!bBackToThis) return;
    bBackToThis = false;
    design::SwitchOn(GetNode(), "Tab_Menu/Tab1/Btn");
}

void FactoryStepShip::OnFixedStep() {
    design::AdvanceDissolve(ShipMaterial, ShipObject);
}

// True means that idx stands on a blueprint whose hull can be listed. Otherwise the list is
// closed, and only the Ended result starts ListDone; with another result neither the default hull
// nor the costs are set from here.
bool FactoryStepShip::CheckUnit(int& idx) {
    const design::HullScan scan = design::NextListableHull(idx);
    if (scan == design::HullScan::Found) return true;
    ListLoaded = true;
    if (scan == design::HullScan::Ended) Start(ListDone());
    return false;
}

// Adds the row for one blueprint. The end is noticed one call after the last row, when CheckUnit
// finds nothing more from idx on.
void FactoryStepShip::MakeUnitList(int& idx) {
    if (!CheckUnit(idx)) return;
    const Maybe<DrawingData> blueprint = SysPluginData::GetDrawingDataByIndex(idx);
    // The blueprint only points at the hull: m_SearchID is the key into the ship records, and a
    // missing blueprint gives no hull.
    const Maybe<ShipData> hull = blueprint ? SysPluginData::GetShipData(blueprint->m_SearchID) : Maybe<ShipData>();
    const Ref<Node> table = Table();
    // A set m_ShowFlag keeps the hull out of the list.
    if (hull && !hull->m_ShowFlag && table) {
        const Ref<Node> templateRow = table->Child("Ship");
        templateRow->SetActive(false);
        const Ref<Node> row = design::AddRow(templateRow, table, design::UnitName(hull->m_ID));
        design::OnTap(row->Child("Btn"), {this, &FactoryStepShip::Selected});
        design::BindInfo(row, 1, hull->m_ID, {this, &FactoryStepShip::OnClickUnit});
        Start(SetUnitInfo(row));
        if (hull->m_ShipType != ListType) row->SetActive(false);
        design::Reposition(table);
    } else if (!table) {
        engine::Log::Warning("Unknown type");
    }
    // Moves on even when no row was made, so a hidden hull or a missing table cannot hold the list
    // at the same index.
    ++idx;
}

// Fills the row 0.1 seconds after it was added and looks the hull up again by the row's own id, so
// the task needs nothing but the row.
Task FactoryStepShip::SetUnitInfo(Ref<Node> row) {
    co_await Wait::Seconds(0.1);
    const Maybe<ShipData> hull = row ? SysPluginData::GetShipData(design::UnitId(row).Or(0)) : Maybe<ShipData>();
    if (!hull) {
        engine::Log::Warning("null Data");
        co_return;
    }
    SetTextAt(row, "Btn/Weight/Label", std::to_string(hull->m_Tonnage));
    design::SetIcon(row->Find("Btn/Icon"), design::ShipIconPath(hull->m_UIStaticDisplay.str()));
    ShowAt(row, "Btn/Lock", false);
}

// MakeDefault has to run first, because the name and the model are both read from Step1_Data. A
// design whose DefaultData is not set keeps its hull, and only the costs are refreshed.
Task FactoryStepShip::ListDone() {
    if (Design().DefaultData) {
        Design().MakeDefault();
        ShowName(Design().Step1_Data);
        UpdateMesh_Ship();
    }
    co_await Wait::Seconds(0.1);
    SetResourceCost();
}

// A hull without a record leaves the label as it was.
void FactoryStepShip::ShowName(int hull) {
    if (const Maybe<ShipData> row = SysPluginData::GetShipData(hull))
        SetTextAt(GetNode(), "ShipName/Label_Name", design::TextOf(row->m_NameID));
}

// Opening a tab also brings back the list if it was hidden, and hides Next until NextStep shows it
// again for a picked hull. This happens before the ListLoaded test, so it works while the list
// still fills; only the filtering waits.
void FactoryStepShip::SelectType(Ref<Node> tab) {
    const Ref<ui::Toggle> toggle = tab ? tab->Find<ui::Toggle>("Btn") : nullptr;
    if (!toggle || !toggle->IsOn()) return;
    if (tab->Name().size() > 3) ListType = tab->Name()[3] - '0';
    const Ref<Node> table = Table();
    const Ref<Node> view = table ? table->Parent() : nullptr;
    if (view && !view->IsActive()) {
        view->SetActive(true);
        ShowIfPresent(NextBtn, false);
    }
    if (!ListLoaded) return;
    design::ShowOnly(table, [this](int id) {
        const Maybe<ShipData> hull = SysPluginData::GetShipData(id);
        return hull && hull->m_ShipType == ListType;
    });
    design::Reposition(table);
    design::ResetScroll(table);
}

// The weight is tested before ChooseHull, so a refused hull leaves the design as it was. The limit
// depends on the hub: a hull of tonnage 10 is refused against kCapacity, which is 1, but accepted
// against kDemoCapacity, which is 15. A hull exactly at the limit is accepted.
void FactoryStepShip::Selected(Ref<Node> rowButton) {
    const Maybe<int> id = design::UnitIdOfButton(rowButton);
    const Maybe<ShipData> picked = SysPluginData::GetShipData(id.Or(0));
    if (!picked) return;
    const bool inGame = design::HubAlive();
    if (picked->m_Tonnage > (inGame ? kCapacity : kDemoCapacity)) {
        UI_Message::SetMessage(GetNode(), design::TextOf(kTooHeavy),
                               inGame ? UI_Message::MSG_TYPE_2 : UI_Message::MSG_TYPE_1);
        // The list stays open after a refusal so that another hull can be picked.
        if (const Ref<Node> table = Table(); table && table->Parent()) table->Parent()->SetActive(true);
        return;
    }
    Design().ChooseHull(*id);
    if (!SysPluginData::GetShipData(Design().Step1_Data)) return engine::Log::Warning("null ShipData");
    ShowName(Design().Step1_Data);
    UpdateMesh_Ship();
    SetResourceCost();
    NextStep();
}

// ChangeMesh takes the hull from the design, not from an argument, so Step1_Data must be set
// before this call.
void FactoryStepShip::UpdateMesh_Ship() {
    if (const Ref<FactoryScene> stage = FactoryScene::Instance()) stage->ChangeMesh();
}

// Does not change the step: it switches on the objects held by UI_Initial, if there is one, and
// offers Next once the design has a hull id above 0.
void FactoryStepShip::NextStep() {
    if (const Ref<UI_Initial> initial = GetComponent<UI_Initial>()) initial->ActiveObjects(true);
    if (Design().Step1_Data > 0) {
        ShowIfPresent(NextBtn, true);
        design::SetButtonLive(NextBtn, true);
    }
}

// Ignored until the list is complete. The module step's flag is static, so it can be raised
// without a reference to that component.
void FactoryStepShip::ClickChangeStep(Ref<Node> button) {
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    if (change->_LoadScene.find("DiyModule") != std::string::npos) FactoryStepModule::BackToThis();
    change->ChangeStep();
}

void FactoryStepShip::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}

void FactoryStepShip::OnClickUnit(Ref<Node> infoButton) {
    design::ShowUnitInfo(CommonPopUpBG::ShipInfo, GetNode(), infoButton);
}

// Play comes first: on an idle stage with camera motions it sets PlayAct to 0 and shows motion 0.
// HideObj then hides the motions again and picks the inspection view from that PlayAct.
void FactoryStepShip::PlayAnimator(Ref<Node>) {
    if (const Ref<FactoryScene> stage = FactoryScene::Instance()) {
        stage->Play();
        stage->HideObj(GetNode());
    }
}

void FactoryStepShip::EndAnimator() {
    if (const Ref<FactoryScene> stage = FactoryScene::Instance()) stage->End();
}
