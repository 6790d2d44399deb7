/*
 * Shows the chosen hull and commander of the step-selection prototype. UpdateInfo picks what a
 * step needs, takes the ids from NewShipStep::SelectIndex, and passes the hull to the text and
 * mesh updates and the commander to UnitInfo. When a table row is missing, that part of the panel
 * keeps what it showed before.
 */
#include "client/fleet/design/prototype/UpdateShipInfo.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/UnitInfo.h"
#include "client/fleet/design/prototype/CreateItemList.h"
#include "client/fleet/design/prototype/NewShipStep.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/Session.h"
#include "platform/render/MeshView.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"

REGISTER_COMPONENT(UpdateShipInfo);

namespace {

constexpr std::string_view kStandIn = "BattleShip/Prefabs/BattleShip_S";

/// The chosen id of a step, the first row's when there is none yet.
int ChosenOr1(int step) {
    // A reference, so the fallback is written back into SelectIndex: after this call HasChoice is
    // true for the step, even though the player picked nothing. The step must be within the array,
    // or at throws.
    int& chosen = NewShipStep::SelectIndex.at(static_cast<size_t>(step));
    if (chosen == NewShipStep::kNone) chosen = 1;
    return chosen;
}

}  // namespace

void UpdateShipInfo::OnStarted() {
    // The model stands in a root of the scene's own.
    if (!Ship) Ship = design::InSameScene(GetNode(), "Ship");
    if (Ship) ShowAt(Ship, "Object024", false);
}

void UpdateShipInfo::UpdateInfo(int step) {
    switch (step) {
        case NewShipStep::STEP_MAIN_SHIP:
            // Returning before UpdateHull also keeps the default id from being recorded while
            // there are no hull rows to show.
            if (!design::HubAlive() || LoadData::FuncGameData_GetTableDataSize(core_api::kShipTable) < 1) return;
            return UpdateHull();
        case NewShipStep::STEP_COMMANDER: return UpdateCommander();
        // The weapon step comes after both choices, so it refreshes the hull and the commander.
        case NewShipStep::STEP_WEAPON: UpdateHull(); return UpdateCommander();
        default: return;
    }
}

void UpdateShipInfo::UpdateHull() {
    if (const Maybe<ShipData> hull = SysPluginData::GetShipData(ChosenOr1(NewShipStep::STEP_MAIN_SHIP))) {
        UpdateShipBaseValue(hull->m_ID);
        UpdateShipBaseMesh(hull->m_ID);
    }
}

void UpdateShipInfo::UpdateCommander() {
    if (const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(ChosenOr1(NewShipStep::STEP_COMMANDER)))
        UpdateCaptainBaseValue(captain->m_ID);
}

void UpdateShipInfo::UpdateShipBaseValue(int id) {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(id);
    if (!hull || !UI_Object) return;
    SetTextAt(UI_Object, "Weight/Label_Number", std::to_string(hull->m_Tonnage));
    // Pads the id to at least three digits: 7 becomes "ID:007", and 1234 stays whole.
    SetTextAt(UI_Object, "Ship_Info/Scroll_View/Label_Name", fmt::format("ID:{:03}", id));
    SetTextAt(UI_Object, "Ship_Info/Scroll_View/Life/Label_Number", std::to_string(hull->m_Durable));
    SetTextAt(UI_Object, "Ship_Info/Scroll_View/Shield/Label_Number", std::to_string(hull->m_Shield));
    design::SetBeforeSlash(UI_Object, "Ship_Info/Scroll_View/Shield_Recovery/Label_Number",
                           std::to_string(hull->m_ShieldCharge));
    design::SetBeforeSlash(UI_Object, "Ship_Info/Scroll_View/Ship_Recovery/Label_Number",
                           std::to_string(hull->m_DurableRecovery));
}

void UpdateShipInfo::UpdateShipBaseMesh(int id) {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(id);
    if (!hull) return;
    Ref<Node> model = LoadPart(hull->GetResPathHigh());
    if (!model) model = LoadPart(kStandIn);
    const Ref<Node> target = Ship ? Ship->Find("Object023") : nullptr;
    if (!model || !target) return;
    // The first child with a ModelView or a MeshView decides, and later children are ignored. Its
    // source or mesh and its material are put on the view of the same kind on "Object023". If that
    // node has no such view, nothing changes and the search still ends.
    for (const Ref<Node>& child : model->Children()) {
        if (const Ref<engine::ModelView> shape = child->GetComponent<engine::ModelView>()) {
            if (const Ref<engine::ModelView> own = target->GetComponent<engine::ModelView>()) {
                own->SetSource(shape->Source());
                own->SetMaterial(shape->SharedMaterial());
            }
            return;
        }
        if (const Ref<engine::MeshView> mesh = child->GetComponent<engine::MeshView>()) {
            if (const Ref<engine::MeshView> own = target->GetComponent<engine::MeshView>()) {
                own->SetMesh(mesh->SharedMesh());
                own->SetMaterial(mesh->SharedMaterial());
            }
            return;
        }
    }
}

void UpdateShipInfo::UpdateCaptainBaseValue(int id) {
    // The row is read only to check that the id exists; no commander figures are written here.
    if (!SysPluginData::GetCaptainData(id) || !UI_Object) return;
    if (const Ref<Node> parent = UI_Object->Parent()) {
        // Only a step that shows the chosen commander has its info button.
        if (const Ref<Node> info = engine::FindOptional(parent, "Commander_Selected/Icon_Commander/Info"))
            design::OnTap(info, {UnitInfo::Instance(), &UnitInfo::OnClickUnit});
    }
    const Ref<CreateItemList> list = CreateItemList::Instance();
    // UnitInfo needs the kind of id as well as the id: the step of the scene's item list, or the
    // commander step when no list has been created.
    UnitInfo::Instance()->SetTypeID(list ? list->currentStep : NewShipStep::STEP_COMMANDER, id);
}
