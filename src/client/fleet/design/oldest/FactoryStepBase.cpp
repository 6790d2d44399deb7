/*
 * Gives the design steps their common parts: tab wiring, list panel, progress header, hull
 * read-out and hull model. SetUpTabs connects the toggles to a step's handler, which can pass the
 * tab to TakeTab to record ListType and open or close the panel. WriteReadOut and ShowModel both
 * start from the hull id in the shared CreateShipStepData, so the hull must be chosen before they
 * have anything to show. ShowModel keeps ShipObject, and for a dissolve ShipMaterial, for
 * AdvanceDissolve to work on.
 */
#include "client/fleet/design/oldest/FactoryStepBase.h"

#include <charconv>

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/TouchScrollObj.h"
#include "client/fleet/design/common/UI_Initial.h"
#include "client/fleet/design/newest/FactoryScene.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStepBase);

namespace {

constexpr std::string_view kBooster = "fx_ship_01_booster";

}  // namespace

void FactoryStepBase::SetPlayerInfo() {
    design::ShowStocks(GetNode());
}

void FactoryStepBase::SetResourceCost() {
    design::ShowCosts(GetNode(), {});
}

// "Tab12" gives 12 and a bare "Tab" gives 0, because from_chars leaves the number untouched when
// it finds no digits. Text after the digits is ignored.
int FactoryStepBase::TabNumber(const Ref<Node>& tab) {
    if (!tab || !tab->Name().starts_with("Tab")) return 0;
    const std::string_view digits = std::string_view(tab->Name()).substr(3);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void FactoryStepBase::ShowProgress(int step) {
    const Ref<Node> progress = Find("Top/Title1/Progress");
    if (!progress) return;
    // Names are compared as text, so step 4 lights the marker called "4" but not one called "04".
    for (const Ref<Node>& marker : progress->Children()) ShowAt(marker, "Img", marker->Name() == std::to_string(step));
}

// Only hides, and never lights a marker. From step 4 on, markers "4" and "5" lose their image
// while "3" keeps its state; a name that is not a number counts as 0 and is left alone for any
// step above 0.
void FactoryStepBase::HideProgressFrom(int step) {
    const Ref<Node> progress = Find("Top/Title1/Progress");
    if (!progress) return;
    for (const Ref<Node>& marker : progress->Children()) {
        int number = 0;
        const std::string& name = marker->Name();
        std::from_chars(name.data(), name.data() + name.size(), number);
        if (number >= step) ShowAt(marker, "Img", false);
    }
}

void FactoryStepBase::SetUpTabs(int count, TextId first, Action<Ref<Node>> onTab) {
    for (int tab = 1; tab <= count; ++tab) {
        // A step's template holds as many tabs as its lists have kinds, fewer than the most a step may have.
        const Ref<Node> node = engine::FindOptional(GetNode(), "Tab_Menu/Tab" + std::to_string(tab));
        if (!node) continue;
        // With a first of 50, Tab1 gets text 51. A hidden tab gets no caption, but its toggle is
        // connected all the same.
        if (node->IsActive()) SetTextAt(node, "Btn/Label", design::TextOf(first + tab));
        // The handler is copied and the tab's node captured because both are needed long after
        // this loop. The step then receives the whole tab, whose name holds the number, instead of
        // the "Btn" inside it.
        const Action<Ref<Node>> handler = onTab;
        design::OnTab(node->Child("Btn"), {this, [handler, node](Ref<Node>) { handler(node); }}, true);
    }
}

// The panel is the parent of the list, so a null list still switches the dimming and Next but no
// panel. With showNext false, Next keeps its state.
void FactoryStepBase::ShowPanel(const Ref<Node>& list, bool open, bool showNext) {
    const Ref<Node> panel = list ? list->Parent() : nullptr;
    if (panel) panel->SetActive(open);
    ShowIfPresent(BlackBoard, open);
    if (showNext) ShowIfPresent(NextBtn, !open);
}

bool FactoryStepBase::PanelShown(const Ref<Node>& list) const {
    return list && list->Parent() && list->Parent()->IsActive();
}

bool FactoryStepBase::TakeTab(const Ref<Node>& tab, const Ref<Node>& list) {
    const Ref<ui::Toggle> toggle = tab ? tab->Find<ui::Toggle>("Btn") : nullptr;
    if (!toggle) return false;
    if (!toggle->IsOn()) {
        if (PanelShown(list)) ShowPanel(list, false);
        return false;
    }
    // The number is stored even while the list is loading, so the step can filter by it on
    // completion; the false result only tells the caller not to filter yet.
    ListType = TabNumber(tab);
    if (!PanelShown(list)) ShowPanel(list, true);
    return ListLoaded;
}

// Both rows are checked before anything is written, so a missing one leaves the old figures whole.
// The damage figure comes from module row 0, the others from the hull. A null root still gives
// true: the result speaks of the data, not of the labels.
bool FactoryStepBase::WriteReadOut(const Ref<Node>& root) const {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(CreateShipStepData::Instance().Step1_Data);
    if (!hull) {
        engine::Log::Warning("null ShipData");
        return false;
    }
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(0);
    if (!module) {
        engine::Log::Warning("null ModuleData");
        return false;
    }
    if (!root) return true;
    SetTextAt(root, "Ship/Label_Name", design::TextOf(hull->m_NameID));
    SetTextAt(root, "DPS/Label_Number", engine::ToText(module->m_DPS));
    SetTextAt(root, "Life/Label_Number", std::to_string(hull->m_Durable));
    SetTextAt(root, "Shield/Label_Number", std::to_string(hull->m_Shield));
    design::SetBeforeSlash(root, "Shield_Recovery/Label_Number", std::to_string(hull->m_ShieldCharge));
    design::SetBeforeSlash(root, "Ship_Recovery/Label_Number", std::to_string(hull->m_DurableRecovery));
    if (root->Find("Time/Label_Number"))
        SetTextAt(root, "Turn/Label_Number", Format::SecondsFormat2(hull->m_DeployTime));
    const Color color = Quality::GetColor(hull->m_Quality);
    SetTextAt(root, "Ship/Label_Quality", Quality::GetString(hull->m_Quality));
    SetTextColorAt(root, "Ship/Label_Quality", color);
    if (const Ref<ui::Sprite> quality = root->Find<ui::Sprite>("Ship/Img_Quality")) quality->SetColor(color);
    return true;
}

// Replaces the model only once the new one is loaded and the turning point is known, so a failure
// leaves the old model standing.
void FactoryStepBase::ShowModel(bool dissolve) {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(CreateShipStepData::Instance().Step1_Data);
    if (!hull) return;
    const Ref<Node> model = LoadPart(hull->GetResPathHigh());
    if (!model || !Ship_Pt) return;
    if (ShipObject) ShipObject->DestroyNow();
    ShipObject = model->Clone(Ship_Pt);
    ShipObject->SetName("ShipMesh");
    // The touch area must be pointed at each new model, since the one it turned before has just
    // been destroyed.
    if (const Ref<TouchScrollObj> turn = Find<TouchScrollObj>("TouchArea")) {
        turn->Target = ShipObject;
        turn->SetTweenRotation();
    }
    // A size of 0 in the table means no scaling; it would otherwise shrink the model to nothing.
    ShipObject->SetLocalScale(hull->m_PrefabHighSize == 0 ? 1.0f : hull->m_PrefabHighSize);
    ShipObject->SetLocalRotation({});
    // The material is shared with the hull step's model, which may have left it half materialised.
    const Ref<engine::Material> body = design::SetDissolve(ShipObject, dissolve ? 0.0f : 1.0f);
    // A model shown at once is finished here. One that dissolves in starts at 0 with its booster
    // hidden, and its material is kept for AdvanceDissolve.
    if (!dissolve) return;
    if (body) ShipMaterial = body;
    ShowAt(ShipObject, kBooster, false);
}

void FactoryStepBase::AdvanceDissolve() {
    design::AdvanceDissolve(ShipMaterial, ShipObject);
}

void FactoryStepBase::ShowInfo(int pageKind, const Ref<Node>& infoButton) {
    design::ShowUnitInfo(pageKind, GetNode(), infoButton);
}

// Searched for in the whole world because the root is not looked up below the step's own node; if
// it or its UI_Initial is absent, nothing happens.
void FactoryStepBase::RevealInitialObjects() {
    if (const Ref<Node> root = Node::FindInWorld("UI Root (3D)")) {
        if (const Ref<UI_Initial> initial = root->GetComponent<UI_Initial>()) initial->ActiveObjects(true);
    }
}
