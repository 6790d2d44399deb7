/*
 * Shows work on a building by adding a material to its model, and idleness by cloning an effect
 * under this node. ShowWorkingEff and ShowIdleEff each remove the other's look first. CurState and
 * CurrEffObj record what is shown.
 */
#include "client/home/props/BuildingWorkState.h"

#include <string_view>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/home/props/BuildingWorkState.h"
#include "platform/base/Strings.h"
#include "platform/render/Material.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BuildingWorkState);

namespace {

constexpr std::string_view kWorkingMaterial = "EnvironmentHome/Materials/Effect/mat_working";

}  // namespace

Ref<Node> BuildingWorkState::GetCurrBuildingObj() const {
    // The model is looked up anew each time, so a replaced building is found without any notice to
    // this component.
    const Ref<Node> point = Find("../BuildingPoint");
    return point && point->ChildCount() > 0 ? point->ChildAt(0) : nullptr;
}

Ref<Node> BuildingWorkState::RequireBuildingObj() const {
    const Ref<Node> model = GetCurrBuildingObj();
    if (!model) Debuger::Log("CurrBuildingObj = null!");
    return model;
}

bool BuildingWorkState::SetWorkingMaterial(Ref<Node> model, bool working) const {
    const Ref<engine::ModelView> view = model->FindInChildren<engine::ModelView>();
    // A model without a view counts as changed, so the callers carry on.
    if (!view) return true;

    std::vector<Ref<engine::Material>> materials;
    for (int i = 0; i < view->MaterialCount(); ++i) materials.push_back(view->SharedMaterial(i));
    const auto isWorking = [this](const Ref<engine::Material>& material) {
        return engine::Contains(material->Name(), WorkingMat->Name());
    };
    const bool wasWorking = std::erase_if(materials, isWorking) > 0;
    // Only the local copy has been altered so far, so returning here leaves the view untouched. It
    // also prevents a second copy of the material.
    if (wasWorking == working) return false;
    if (working) materials.push_back(WorkingMat);
    view->SetMaterials(std::move(materials));
    return true;
}

void BuildingWorkState::ShowWorkingEff() {
    const Ref<Node> model = RequireBuildingObj();
    if (!model) return;
    if (!WorkingMat) WorkingMat = ResourcesLoader::Instance()->GetAssetObject<engine::Material>(kWorkingMaterial);
    // The material is applied before the state is tested, so a new model gets it even while
    // CurState is already Working.
    if (!SetWorkingMaterial(model, true) || CurState == State::Working) return;
    ResetObj();
    // Must follow ResetObj, which may set the state to None.
    CurState = State::Working;
}

void BuildingWorkState::HideWorkingEff(bool idle) {
    // Without WorkingMat this component has not yet added the material, so there is nothing to
    // remove.
    if (!WorkingMat) return;
    const Ref<Node> model = RequireBuildingObj();
    if (model && SetWorkingMaterial(model, false) && !idle) ShowIdleEff();
}

void BuildingWorkState::ShowIdleEff() {
    // CurState begins as Idle before any effect exists, so the state alone does not prove that one
    // is shown.
    if (CurState == State::Idle && CurrEffObj) return;
    // Passing true keeps HideWorkingEff from calling back into this method.
    if (CurState == State::Working) HideWorkingEff(true);
    ResetObj();
    if (!IdleEffObj) return;
    CurrEffObj = IdleEffObj->Clone(GetNode());
    CurrEffObj->SetLocalPosition(IdleOffset);
    CurState = State::Idle;
}

void BuildingWorkState::ResetObj() {
    if (!CurrEffObj) return;
    // Removes all children of this node, not just the effect, so nothing lasting should hang here.
    GetNode()->DestroyChildren();
    CurState = State::None;
    CurrEffObj = nullptr;
}
