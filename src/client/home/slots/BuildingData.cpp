/*
 * Swaps what stands on one building place of the home scene and lays the construction, upgrade and
 * selection looks over it. Table rows are fetched when first needed and kept for the looks to use.
 * _State records which look is on; ClearModel and SelectHide go by it, so a look sets its state
 * last. The selection handles are static and the scanning robot hangs on MyHome, so all places
 * share them.
 */
#include "client/home/slots/BuildingData.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/home/props/BuildingWorkState.h"
#include "client/home/slots/BuildingData.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(BuildingData);

namespace {

constexpr std::string_view kUpgradingMaterial = "EnvironmentHome/Materials/Effect/mat_upgrading";
constexpr Color kHighlight{1.5f, 1.5f, 1.5f};

template <class T>
Ref<T> LoadAsset(std::string_view path) {
    return ResourcesLoader::Instance()->GetAssetObject<T>(path);
}

/// The first level of the building that an area lists for a slot.
Maybe<BuildData> ListedRow(int area, int slot) {
    const Maybe<BuildAreaData> row = SysPluginHome::GetBuildAreaData(area);
    // The type at an index belongs to the position at the same index. The smaller of the limit and
    // the list length ends the search: a limit of 5 with 3 types reads indexes 0 to 2.
    for (int i = 0; row && i < std::min<int>(row->m_AreaBuildLimit, row->m_BuildType.size()); ++i) {
        if (row->m_BuildPosition.at(i) == slot) return SysPluginHome::GetBuildDataByType(row->m_BuildType.at(i));
    }
    return std::nullopt;
}

}  // namespace

Ref<Node> BuildingData::MakeModel(const BuildEffectData& look, Ref<Node> parent) {
    const Ref<Node> source = LoadAsset<Node>(std::string(look.m_IdlePrefab));
    if (!source) return nullptr;
    const Ref<Node> model = source->Clone(parent);
    model->SetLocalScale(look.m_IdleSize);
    return model;
}

void BuildingData::SetData(const BuildData& _builddata, const Maybe<BuildEffectData>& _buildeff) {
    BuildDataTable = _builddata;
    BuildEffTable = _buildeff;
    BuildTableID = _builddata.m_ID;
    BuildType = _builddata.m_BuildType;
}

void BuildingData::SetAreaSlot(int area, int slotnum) {
    thisArea = area;
    thisSlot = slotnum;
}

void BuildingData::FillRows(int area, int slot) {
    // Rows already held win over the arguments, so a lookup happens again only after ShowEmpty has
    // reset them.
    if (BuildDataTable) return;
    const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(area, slot);
    const Maybe<BuildData> row = info ? SysPluginHome::GetBuildData(info->data_id) : std::nullopt;
    if (row) SetData(*row, SysPluginHome::GetBuildEffectData(row->m_BuildEffectID));
}

Ref<Node> BuildingData::CurrentModel() const {
    return GetNode()->ChildCount() > 0 ? GetNode()->ChildAt(0) : nullptr;
}

void BuildingData::ClearModel() {
    // An upgrade's overlay is a material on the model and goes with it, so WorkClose serves both
    // states by hiding the robot and resetting _State.
    if (_State == State::WORK || _State == State::UPGRADE) WorkClose();
    for (const Ref<Node>& model : GetNode()->Children()) model->DestroyNow();
}

bool BuildingData::ShowBuilding(const BuildData& row, const BuildEffectData& look) {
    ClearModel();
    BuildingObj = MakeModel(look, GetNode());
    // On false the old model is already gone, while the rows and flags still hold their earlier
    // values.
    if (!BuildingObj) return false;
    SetData(row, look);
    bBuild = bMake = bUpgrade = false;
    return true;
}

void BuildingData::ShowEmpty() {
    ClearModel();
    BuildDataTable.Reset();
    BuildEffTable.Reset();
    BuildTableID = BuildType = 0;
    bBuild = bMake = bUpgrade = false;
    // Only the slots whose buildings idle visibly have a working effect beside their point.
    if (const auto workState = engine::FindOptional<BuildingWorkState>(GetNode(), "../WorkingEff"))
        workState->ResetObj();
    if (m_Placeholder) m_Placeholder->Clone(GetNode());
}

void BuildingData::WorkShow(int area, int slot, int BuildID, bool) {
    if (!BuildDataTable) {
        const Maybe<BuildData> row = BuildID > 0 ? SysPluginHome::GetBuildData(BuildID) : ListedRow(area, slot);
        if (!row) return;
        SetData(*row, SysPluginHome::GetBuildEffectData(row->m_BuildEffectID));
    }
    if (!BuildEffTable) return;

    // SelectHide finds what to remove through _State, so it has to run before WORK overwrites it.
    SelectHide();
    if (m_Scaffold) m_Scaffold->Destroy();
    m_Scaffold = MakeModel(*BuildEffTable, Child("../UpgradeEff"));
    if (!m_Scaffold) return;
    const Ref<engine::Material> hologram = LoadAsset<engine::Material>(std::string(BuildEffTable->m_WorkingMaterial));
    for (const Ref<engine::ModelView>& view : m_Scaffold->FindAllInChildren<engine::ModelView>()) {
        if (hologram) view->SetMaterials({hologram});
        view->lights = false;
    }
    RobotShow(GetNode()->Position());
    _State = State::WORK;
}

void BuildingData::WorkClose() {
    if (m_Scaffold) m_Scaffold->DestroyNow();
    RobotHide();
    _State = State::IDLE;
}

// The overlay is first removed and then added once at the end, so repeated calls cannot stack it.
// Showing it on {A} gives {A, overlay} and returns true; a second call leaves that list and
// returns false. Without a view or overlay material the answer is true, so the caller carries on
// with its other steps.
bool BuildingData::SetOverlay(const Ref<Node>& model, bool shown) {
    const Ref<engine::ModelView> view = model->FindInChildren<engine::ModelView>();
    const Ref<engine::Material> overlay = LoadAsset<engine::Material>(kUpgradingMaterial);
    if (!view || !overlay) return true;

    std::vector<Ref<engine::Material>> materials;
    for (int i = 0; i < view->MaterialCount(); ++i) materials.push_back(view->SharedMaterial(i));
    const bool wasShown = std::erase(materials, overlay) > 0;
    if (shown) materials.push_back(overlay);
    view->SetMaterials(std::move(materials));
    return wasShown != shown;
}

void BuildingData::ClearUpgradeEff() {
    const Ref<Node> holder = Find("../UpgradeEff");
    if (!holder) return Debuger::LogError("ClearUpgradeEff EffObjParent = null");
    holder->DestroyChildren();
}

void BuildingData::UpgradeShow(int area, int slot) {
    FillRows(area, slot);
    const Ref<Node> model = CurrentModel();
    if (!model) return Debuger::Log("CurrBuildingObj = null!");
    ClearUpgradeEff();
    if (!SetOverlay(model, true)) return;
    RobotShow(GetNode()->Position());
    _State = State::UPGRADE;
}

void BuildingData::UpgradeClose() {
    const Ref<Node> model = CurrentModel();
    if (!model) return Debuger::Log("CurrBuildingObj = null!");
    // Without an overlay on the model there is no upgrade to end, so the robot and the state,
    // which may serve another look, are left alone.
    if (!SetOverlay(model, false)) return;
    ClearUpgradeEff();
    RobotHide();
    _State = State::IDLE;
}

void BuildingData::SelectShow(int area, int slot) {
    FillRows(area, slot);
    const Ref<Node> effect = BuildEffTable ? LoadAsset<Node>(std::string(BuildEffTable->m_SelectPrefabName)) : nullptr;
    if (!effect) return;
    SelectHide();
    // The effect is cloned beside this node, not under it, because the first child is taken for
    // the model and ClearModel destroys the children.
    SelectEffectObj = effect->Clone(GetNode()->Parent());
    SelectEffectObj->SetLocalScale(BuildEffTable->m_SelectSize);
    _State = State::SELECT;
}

void BuildingData::SelectShow(Ref<Node> obj, int area, int slot) {
    if (bBuild) return;
    FillRows(area, slot);
    if (!BuildEffTable) return;
    SelectHide();
    SelectBuildingObj = obj->FindInChildren<engine::ModelView>();
    SelectBuildingObj->color = kHighlight;
    _State = State::SELECT_ChangeShader;
}

// Acts on the kind of selection this place's own _State names, so an idle place leaves the shared
// handles alone. A brightened view goes back to white, not to an earlier colour. The state ends as
// IDLE whatever it was.
void BuildingData::SelectHide() {
    if (_State == State::SELECT && SelectEffectObj) SelectEffectObj->DestroyNow();
    if (_State == State::SELECT_ChangeShader && SelectBuildingObj)
        std::exchange(SelectBuildingObj, nullptr)->color = Color::White();
    _State = State::IDLE;
}

// There is one robot for the whole home: while it is active, a second place neither moves it nor
// replays its tween.
void BuildingData::RobotShow(Vec3 SetPos) {
    const Ref<Node> robot = MyHome::instance ? MyHome::instance->ScanRobot : nullptr;
    if (!robot || robot->IsActive()) return;
    robot->SetActive(true);
    robot->SetPosition(SetPos);
    if (const Ref<ui::TweenScale> grow = robot->GetComponent<ui::TweenScale>()) grow->Replay();
}

void BuildingData::RobotHide() {
    if (MyHome::instance && MyHome::instance->ScanRobot) MyHome::instance->ScanRobot->SetActive(false);
}
