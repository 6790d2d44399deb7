/*
 * Loads ship models onto the stage's anchor and fades them in and out. _SetMesh reads the design's
 * row and starts the load; the finished load clones the model, moves the former one to the hide
 * lists and gives the new hull its material; OnFixedStep then moves the dissolve value until the
 * new ship is solid and the old one is gone. _Init has to find the anchor first, or no model is
 * loaded. _Ship_Hide_List and _Material_Hide_List belong together by index and must grow and
 * shrink as a pair.
 */
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/layout/RenderSetting.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(Factory_Ship_Material_Mgr);
REGISTER_COMPONENT(CannonMove);

namespace {

constexpr std::string_view kShipPoint = "DiyShip/Prefabs/diy_ship_pt";
constexpr std::string_view kStageLayer = "Space";
constexpr float kTurnPerSecond = 10;
// Both places take the same model number: 101 gives DiyShip/3D/Ship_101/Mat_Diy_101_dissolve.
constexpr std::string_view kDissolve = "DiyShip/3D/Ship_{0}/Mat_Diy_{0}_dissolve";
constexpr std::string_view kHologram = "DiyShip/3D/Ship_{0}/Mat_Diy_{0}_holo";

/// The first child whose name holds "HIGH": the hull that takes the materials.
Ref<Node> HullOf(const Ref<Node>& model) {
    for (const Ref<Node>& child : model->Children()) {
        if (engine::Contains(child->Name(), "HIGH")) return child;
    }
    return nullptr;
}

Ref<engine::Drawable> RendererOf(const Ref<Node>& hull) {
    return hull ? hull->FindInChildren<engine::Drawable>(true) : nullptr;
}

std::string ModelNumber(const ShipData& row) {
    return row.m_PrefabResPathHigh.str();
}

/// The engine glows of a model, "booster01" wherever they are.
void Boosters(const Ref<Node>& node, std::vector<Ref<Node>>& found) {
    for (const Ref<Node>& child : node->Children()) {
        if (child->Name() == "booster01") found.push_back(child);
        Boosters(child, found);
    }
}

// End is called far more often than Start, at each step of a fade-in for one, so it has to bear
// having nothing left to end.
TimeoutManager::Waits g_FirstModelAwaited;

void CancelVeil() {
    g_FirstModelAwaited.End();
}

}  // namespace

void Factory_Ship_Material_Mgr::AwaitFirstModel() {
    g_FirstModelAwaited.Start(true);
}

void Factory_Ship_Material_Mgr::FirstModelShown() {
    g_FirstModelAwaited.End();
}

void Factory_Ship_Material_Mgr::CreationSetUp() {
    _instance = this;
}

void Factory_Ship_Material_Mgr::_Init() {
    const Ref<LinkScenePrefabSystem> links = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene());
    _Mesh_Root = links ? links->GetLinkPrefab(kShipPoint) : nullptr;
}

void Factory_Ship_Material_Mgr::_SetMesh(int tableID, int mode) {
    m_ShipData = SysPluginData::GetShipData(tableID);
    _AsyncSetMesh(tableID, mode);
}

void Factory_Ship_Material_Mgr::_AsyncSetMesh(int tableID, int mode) {
    m_ProcMode = mode;
    if (!m_ShipData || !_Mesh_Root) {
        engine::Log::Warning("null Data");
        return;
    }
    _Mesh_Root->SetActive(true);
    // The node's name is the design number given in OnShipModelLoadFinish; under another name the
    // same design would be loaded again on each call.
    if (_Ship_Show && _Ship_Show->Name() == std::to_string(tableID)) {
        // The same design again: only its look may change.
        if (const Ref<engine::Drawable> renderer = RendererOf(HullOf(_Ship_Show))) {
            if (const Ref<engine::Material> material = _SetMaterial(renderer, mode, tableID)) {
                _Material_Ship_Show = material;
                // _SetMaterial starts the value at -1, so without this the ship already on show
                // would fade in once more.
                if (mode == 0) material->SetFloat(DissolveString, 1);
            }
        }
        return;
    }
    m_ShipModelPath = "DiyShip/3D/Ship_" + ModelNumber(*m_ShipData) + "/" + ModelNumber(*m_ShipData);
    // Only the newest load may deliver. If requests 4 and 5 are under way, the reply to 4 finds
    // m_Serial at 5 and is dropped.
    const int serial = ++m_Serial;
    ResourcesLoader::Instance()->GetAssetObjectAsync(m_ShipModelPath, {this, [this, serial](Ref<engine::Object> obj) {
                                                                           if (serial == m_Serial)
                                                                               OnShipModelLoadFinish(obj);
                                                                       }});
}

void Factory_Ship_Material_Mgr::OnShipModelLoadFinish(Ref<engine::Object> obj) {
    const Ref<Node> model = obj ? obj.As<Node>() : nullptr;
    if (!_Mesh_Root || !model || !m_ShipData || m_ShipModelPath.empty()) {
        engine::Log::Error(
            "(_Mesh_Root == null) : {}. (obj == null) : {}. (m_ShipData == null) : {}. "
            ". (m_ShipModelPath == empty) : {}",
            !_Mesh_Root, !model, !m_ShipData, m_ShipModelPath.empty());
        return;
    }
    const std::vector<std::string> parts = engine::Split(m_ShipModelPath, '/');
    // The last part of the path is the model's name, so a model that belongs to another path stops
    // here.
    if (parts.back() != model->Name()) {
        engine::Log::Info("下載的檔案不是現在要用的檔案!! {}", model->Name());
        return;
    }
    const Ref<Node> ship = model->Clone(_Mesh_Root);
    ship->SetLocalPosition({0, 0, 0});
    ship->SetName(std::to_string(m_ShipData->m_ID));
    // Has to run for each new ship: it replaces the booster list and switches the boosters off
    // until the hull is solid.
    ChangeObjectLayer(ship);
    if (_Ship_Show) {
        _Ship_Hide_List.push_back(_Ship_Show);
        const Ref<engine::Drawable> renderer = RendererOf(HullOf(_Ship_Show));
        // A hull without a renderer still adds a null, which keeps the two lists in step.
        _Material_Hide_List.push_back(renderer ? renderer->SharedMaterial() : nullptr);
    }
    _Ship_Show = ship;
    const std::string number = ModelNumber(*m_ShipData);
    for (const std::string& hidden : {std::string("hit_pt"), std::string("fire_pt"), "LOD_" + number}) {
        if (const Ref<Node> part = ship->Find(hidden)) part->SetActive(false);
    }
    const Ref<engine::Drawable> renderer = RendererOf(HullOf(ship));
    // With no renderer there is no fade to end the wait, so it ends here.
    if (!renderer) return CancelVeil();
    const Ref<engine::Material> material = _SetMaterial(renderer, m_ProcMode, m_ShipData->m_ID);
    if (!material) return;
    _Material_Ship_Show = material;
    // OnFixedStep doesn't fade while _instanceID is above 0, nor does it fade in a hologram, so
    // both cases are finished here: boosters lit, wait over, and a normal hull made solid.
    if (Factory_Ship_New_Panel_Static::_instanceID >= 1 || m_ProcMode == 1) {
        if (m_ProcMode == 0) material->SetFloat(DissolveString, 1);
        for (const Ref<Node>& booster : _Ship_Booster_List) booster->SetActive(true);
        CancelVeil();
    }
}

Ref<engine::Material> Factory_Ship_Material_Mgr::_SetMaterial(const Ref<engine::Drawable>& renderer, int mode,
                                                              int tableID) {
    const Maybe<ShipData> row = SysPluginData::GetShipData(tableID);
    if (!row) {
        engine::Log::Warning("null Data");
        return nullptr;
    }
    const std::string number = ModelNumber(*row);
    if (mode == 1) {
        const Ref<engine::Material> hologram = engine::LoadAsset<engine::Material>(Format::Fill(kHologram, number));
        if (hologram) renderer->SetMaterial(hologram);
        return hologram;
    }
    const Ref<engine::Material> shared =
        ResourcesLoader::Instance()->GetAssetObject<engine::Material>(Format::Fill(kDissolve, number));
    if (!shared) return nullptr;
    // Each model fades on its own, so it takes its own copy.
    renderer->SetMaterial(shared);
    const Ref<engine::Material> material = renderer->OwnMaterial();
    // The value runs from -1, fully dissolved, to 1, solid.
    material->SetFloat(DissolveString, -1);
    return material;
}

void Factory_Ship_Material_Mgr::ChangeObjectLayer(Ref<Node> obj) {
    _Ship_Booster_List.clear();
    RenderSetting::SetLayer(obj, kStageLayer, false);
    Boosters(obj, _Ship_Booster_List);
    for (const Ref<Node>& booster : _Ship_Booster_List) booster->SetActive(false);
}

// Asked before the value is read, since a material may be missing or lack it.
bool Factory_Ship_Material_Mgr::Dissolves(const Ref<engine::Material>& material) const {
    return material && material->Has(DissolveString);
}

void Factory_Ship_Material_Mgr::OnFixedStep() {
    const float step = Time::kFixedStep;
    if (MOVEABLE) UpdateMovement();
    // The turning above goes on, but both fades stand still while the window is being opened on a
    // given ship.
    if (Factory_Ship_New_Panel_Static::_instanceID > 0) return;
    if (m_ProcMode == 0 && Dissolves(_Material_Ship_Show) && _Material_Ship_Show->GetFloat(DissolveString) < 1) {
        CancelVeil();
        // From -1 to 1 is a way of 2 at 1 per second, so two seconds; with a step of 0.02 that
        // would be 100 steps.
        const float value = _Material_Ship_Show->GetFloat(DissolveString) + step;
        _Material_Ship_Show->SetFloat(DissolveString, std::min(value, 1.0f));
        // Reached once per fade, since at 1 the outer test fails from then on.
        if (value >= 1) {
            for (const Ref<Node>& booster : _Ship_Booster_List) booster->SetActive(true);
        }
    }
    for (size_t i = 0; i < _Material_Hide_List.size();) {
        const Ref<Node>& ship = _Ship_Hide_List.at(i);
        if (!ship || !ship->IsActive()) {
            ++i;
            continue;
        }
        const Ref<engine::Material>& material = _Material_Hide_List.at(i);
        if (Dissolves(material) && material->GetFloat(DissolveString) > -1) {
            // Twice the step, so the way from 1 to -1 takes one second.
            material->SetFloat(DissolveString, material->GetFloat(DissolveString) - 2 * step);
            ++i;
        } else {
            // The index stays, as the erase moves the next entry into this place. A material
            // without the value has nothing to fade, and its ship goes at once.
            DestoryShipByIndex(static_cast<int>(i));
        }
    }
}

void Factory_Ship_Material_Mgr::UpdateMovement() {
    if (!_Mesh_Root) return;
    const Vec3 angles = _Mesh_Root->LocalEuler();
    _Mesh_Root->SetLocalEuler({angles.x, angles.y + kTurnPerSecond * Time::kFixedStep, angles.z});
}

void Factory_Ship_Material_Mgr::DestoryShipByIndex(int index) {
    const auto at = static_cast<size_t>(index);
    // A negative index becomes a huge unsigned one and is turned away here too.
    if (at >= _Ship_Hide_List.size()) return;
    if (const Ref<Node> ship = _Ship_Hide_List.at(at)) {
        ship->SetActive(false);
        ship->DestroyNow();
    }
    _Ship_Hide_List.erase(_Ship_Hide_List.begin() + index);
    if (at < _Material_Hide_List.size()) {
        const Ref<engine::Material> material = _Material_Hide_List.at(at);
        if (Dissolves(material)) material->SetFloat(DissolveString, 1);
        _Material_Hide_List.erase(_Material_Hide_List.begin() + index);
    }
}

// Raising the serial drops a load still under way, which would otherwise bring the ship back.
// Clearing _Ship_Show makes the next _SetMesh load even the same design. Ships already fading out
// are left to OnFixedStep.
void Factory_Ship_Material_Mgr::DestroyCurrentShipImmediately() {
    ++m_Serial;
    if (_Ship_Show) _Ship_Show->DestroyNow();
    _Ship_Show = nullptr;
    _Material_Ship_Show = nullptr;
}

void CannonMove::OnFrame() {
    // A step a frame, as the stage's shells have always flown.
    const Vec3 at = GetNode()->LocalPosition();
    // With speed 20 a shot at x 100 is at 120 in the next frame, or at 80 when _Direction is
    // false.
    GetNode()->SetLocalPosition({at.x + (_Direction ? speed : -speed), at.y, at.z});
}
