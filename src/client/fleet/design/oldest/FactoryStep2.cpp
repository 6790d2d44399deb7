/*
 * Adds a captain to the design begun in the hull step: it reads the hull from Step1_Data, writes
 * the pick to Step2_Data and does not reset the design when it starts. The rows come from the
 * player's captains, one a frame, and only with the game running. Once they are all in, ListDone
 * completes a default design if needed and shows the costs. Selected stores a tapped captain and
 * refreshes the figures and the model, and NextStep then brings the next button back.
 */
#include "client/fleet/design/oldest/FactoryStep2.h"

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/UI_Initial.h"
#include "client/fleet/design/oldest/FactoryStep1.h"
#include "client/fleet/design/oldest/FactoryStep3.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/HeadImages.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStep2);

namespace {

constexpr int kTabs = 4;
constexpr TextId kTabCaption{40};

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

/// The captain row of one of the player's captains, or else of the id itself.
Maybe<CaptainData> RowOfCaptain(int id) {
    if (design::HubAlive()) {
        // An owned captain comes first: if the id matches one, its data id gives the row. The id
        // is taken as a row id only when no owned captain matches or the game is not running.
        if (const Maybe<CaptainInstance> owned = SysPluginCaptain::GetCaptainInstance(id))
            return SysPluginData::GetCaptainData(owned->m_DataID);
    }
    return SysPluginData::GetCaptainData(id);
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStep2::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStep2::OnStarted() {
    if (!Ship_Pt) Ship_Pt = design::InSameScene(GetNode(), "Stage/Ship_Pt");
    bBackToThis = false;
    LoadIndex = 0;
    ListLoaded = false;
    ListType = 1;
    ShowProgress(2);
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStep2::CloseUI});
    ShowIfPresent(Find("Info_Window"), false);
    if (!NextBtn) NextBtn = Find("Btn_Next");
    design::OnTap(NextBtn, {this, &FactoryStep2::ClickChangeStep});
    // Next and Back share one handler, because the target scene is read from the FactoryStepChange
    // on the button itself.
    design::OnTap(Find("Btn_Back"), {this, &FactoryStep2::ClickChangeStep});
    SetUpTabs(kTabs, kTabCaption, {this, &FactoryStep2::SelectType});
    if (design::HubAlive()) SetPlayerInfo();
}

void FactoryStep2::OnFrame() {
    if (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (!bBackToThis) return;
    bBackToThis = false;
    ShowIfPresent(NextBtn, false);
    design::SwitchOn(GetNode(), "Tab_Menu/Tab1/Btn");
    // A return also redraws the figures and the model, since they are drawn from the shared
    // design, which may have changed in another step.
    UpdateValue_Ship();
    UpdateMesh_Ship();
}

void FactoryStep2::MakeUnitList(int& idx) {
    // Neither this return nor the one for no captains sets ListLoaded, so OnFrame asks again on
    // the next frame and captains that turn up later are still listed.
    if (!design::HubAlive()) return;
    const int captains = SysPluginCaptain::GetCaptainInstanceCount();
    if (captains < 1) return;
    // With three captains, indexes 0 to 2 add a row each on three frames and the fourth call ends
    // the list.
    if (idx >= captains) {
        ListLoaded = true;
        Start(ListDone());
        return;
    }
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstanceByIndex(idx);
    const Maybe<CaptainData> row = captain ? SysPluginData::GetCaptainData(captain->m_DataID) : Maybe<CaptainData>();
    const Ref<Node> table = Table();
    if (!table) {
        engine::Log::Warning("Unknown type");
    } else if (row) {
        const Ref<Node> templateRow = table->Child("Commander");
        templateRow->SetActive(false);
        const Ref<Node> entry = design::AddRow(templateRow, table, design::UnitName(captain->m_DataID));
        design::OnTap(entry->Child("Btn"), {this, &FactoryStep2::Selected});
        design::BindInfo(entry, 2, captain->m_DataID, {this, &FactoryStep2::OnClickUnit});
        Start(SetUnitInfo(entry));
    }
    // A captain whose data row is missing is passed over, and the index still moves on so that the
    // list can reach its end.
    ++idx;
}

// Two lookups feed one entry: the captain's row gives the rank, for the quality text and colour,
// and its type gives the name and portrait. If either is missing the entry is left unfilled.
Task FactoryStep2::SetUnitInfo(Ref<Node> entry) {
    co_await Wait::Seconds(0.1);
    const Maybe<CaptainData> row = entry ? RowOfCaptain(design::UnitId(entry).Or(0)) : Maybe<CaptainData>();
    if (!row) {
        engine::Log::Warning("null Data");
        co_return;
    }
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(row->m_CaptainType);
    if (!type) {
        engine::Log::Warning("null TypeData");
        co_return;
    }
    SetTextAt(entry, "Btn/Label_Name", design::TextOf(type->m_NameID));
    const Color color = Quality::GetColor(row->m_Rank);
    SetTextAt(entry, "Btn/Label_Quality", Quality::GetString(row->m_Rank));
    SetTextColorAt(entry, "Btn/Label_Quality", color);
    if (const Ref<ui::Sprite> quality = entry->Find<ui::Sprite>("Btn/Img_Quality")) quality->SetColor(color);
    design::SetIcon(entry->Find("Btn/Commander/Icon"),
                    HeadImages::PortraitPath(design::ShipIconPath(type->m_Portrait.str())));
}

Task FactoryStep2::ListDone() {
    SelectType(Find("Tab_Menu/Tab" + std::to_string(ListType)));
    if (Design().DefaultData) {
        // The hull picked in the hull step stays: the default hull is only for a design without one.
        Design().MakeLaterDefault();
        UpdateValue_Ship();
        UpdateMesh_Ship();
    }
    co_await Wait::Seconds(0.1);
    const Ref<Node> table = Table();
    // The filter accepts every id: captains are not split by class, so each tab shows the same
    // full list.
    design::ShowOnly(table, [](int) { return true; });
    design::Reposition(table);
    SetResourceCost();
}

void FactoryStep2::SelectType(Ref<Node> tab) {
    const Ref<Node> table = Table();
    if (!TakeTab(tab, table)) return;
    design::ShowOnly(table, [](int) { return true; });
    design::Reposition(table);
    design::ResetScroll(table);
}

// Stores the tapped captain, or with a null button refreshes from the one already stored. Unlike
// the hull step there is no weight to check, so a readable id is enough to store it.
void FactoryStep2::Selected(Ref<Node> rowButton) {
    if (rowButton) {
        const Maybe<int> id = design::UnitIdOfButton(rowButton);
        if (!id) return;
        Design().Step2_Data = *id;
    }
    if (const Ref<UI_Initial> initial = GetComponent<UI_Initial>()) initial->ActiveObjects(true);
    if (Design().Step2_Data != 0) design::SetButtonLive(NextBtn, true);
    if (!RowOfCaptain(Design().Step2_Data)) return engine::Log::Warning("null CaptainData");
    UpdateValue_Ship();
    UpdateMesh_Ship();
    NextStep();
}

// Writes nothing until the hull, the captain, module row 0 and the captain's type have all been
// found, so a failed lookup leaves the earlier name and read-out standing.
void FactoryStep2::UpdateValue_Ship() {
    if (!SysPluginData::GetShipData(Design().Step1_Data)) return engine::Log::Warning("null ShipData");
    const Maybe<CaptainData> captain = RowOfCaptain(Design().Step2_Data);
    if (!captain) return engine::Log::Warning("null CaptainData");
    if (!SysPluginData::GetModuleData(0)) return engine::Log::Warning("null ModuleData");
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captain->m_CaptainType);
    if (!type) return engine::Log::Warning("null CaptainTypeData");
    SetTextAt(GetNode(), "Commander/Label_Name", design::TextOf(type->m_NameID));
    WriteReadOut(Find("Ship/ScrollView"));
}

void FactoryStep2::NextStep() {
    RevealInitialObjects();
    if (Design().Step2_Data < 1) return;
    ShowIfPresent(BlackBoard, false);
    // OnFrame hides the button on a return to this step, so it has to be shown again as well as
    // made live.
    ShowIfPresent(NextBtn, true);
    design::SetButtonLive(NextBtn, true);
}

void FactoryStep2::OnClickUnit(Ref<Node> infoButton) {
    ShowInfo(CommonPopUpBG::CommanderInfo, infoButton);
}

void FactoryStep2::ClickChangeStep(Ref<Node> button) {
    // Holds for Back as well as Next: until the list is complete neither button leaves the step.
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    // The flags are static, so the step being entered can be marked without a reference to its
    // component. A scene name with neither part changes step without a flag.
    if (change->_LoadScene.find("Diy01") != std::string::npos) FactoryStep1::BackToThis();
    if (change->_LoadScene.find("Diy03") != std::string::npos) FactoryStep3::BackToThis();
    change->ChangeStep();
}

void FactoryStep2::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}
