/*
 * Runs one place of the stage: it loads a ship model in the background, swaps it in and switches
 * between the two marks. ShowShipModel records the id at once and starts the load;
 * ProcessLoadModel later hangs the model in place, shows the smoke if the place is marked
 * destroyed and starts the filled mark. m_LoadSerial ties an answer to its request, and both a
 * newer request and clearing the place make older answers void. SetUp must come first, because it
 * finds the anchors and creates the marks.
 */
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Slot.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/ui/widgets/layout/RenderSetting.h"
#include "platform/base/Format.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Format_3D_Ship_Slot);

namespace {

constexpr std::string_view kStageLayer = "RenderTexture";

bool Showing(const Ref<Node>& node) {
    return node && node->IsActive();
}

void HideIfShowing(const Ref<Node>& node) {
    if (Showing(node)) node->SetActive(false);
}

// A node without the tween is accepted. Enabling comes first so that a tween that was switched off
// plays again.
template <class T>
void Restart(const Ref<T>& tween) {
    if (!tween) return;
    tween->SetEnabled(true);
    tween->Replay();
}

// A row holding "102" leads to the path "DiyShip/Prefabs_format/102_format" and the child name
// "LOD_102". An id without a row gives an empty string.
std::string ModelNumber(int designId) {
    const Maybe<ShipData> row = SysPluginData::GetShipData(designId);
    return row ? row->m_PrefabResPathHigh.str() : std::string{};
}

}  // namespace

// The smoke hangs on the ship anchor and so follows the ship's entry tweens; the other marks hang
// on the icon anchor. The result is null when the asset can't be loaded, so later uses test for
// it.
Ref<Node> Format_3D_Ship_Slot::AddMark(std::string_view name, bool excludeParticles) {
    const Ref<Node> asset =
        ResourcesLoader::Instance()->GetAssetObject<Node>(engine::Compose(Format_3D_Mgr::DIYSHIP_PREFABS_PATH, name));
    if (!asset) return nullptr;
    const Ref<Node> mark = asset->Clone(name == "fx_format_damaged" ? _ShipTrans : _IconTrans);
    mark->SetActive(false);
    RenderSetting::SetLayer(mark, kStageLayer, excludeParticles);
    return mark;
}

void Format_3D_Ship_Slot::SetUp() {
    _ShipTrans = Child("ship_pt");
    _IconTrans = Child("icon_pt");
    // Kept for a layout that hangs a plate over the slot; none does yet.
    _UITrans = engine::FindOptional(GetNode(), "ui_pt");
    _ShipTransTweenPos = _ShipTrans->GetComponent<ui::TweenPosition>();
    _ShipTransTweenRon = _ShipTrans->GetComponent<ui::TweenRotation>();
    if ((_IconSpace1 = AddMark("icon_format_space_1", true))) {
        _IconSpace1TweenScale = _IconSpace1->GetComponent<ui::TweenScale>();
        _IconSpace1GroupTweenScale = _IconSpace1->Child<ui::TweenScale>("triangle_group");
    }
    if ((_IconSpace2 = AddMark("icon_format_space_2", true))) {
        _IconSpace2TweenScale = _IconSpace2->GetComponent<ui::TweenScale>();
        _IconSpace2GroupTweenRon = _IconSpace2->Child<ui::TweenRotation>("triangle_group");
    }
    _ShipDestroyEffect = AddMark("fx_format_damaged", false);
    _ShipModel = nullptr;
    ClearShipModel();
    CloseAllSpace();
}

// The id is set before the load starts, so a second ship added straight away already sees this
// place as taken. Dropping the destroyed flag first keeps a reused place from being found as
// destroyed again. The previous model stays until the new one arrives.
void Format_3D_Ship_Slot::ShowShipModel(int shipInsID) {
    SetDestroy(false);
    _ShipInsID = shipInsID;
    LoadModelAsync(engine::Compose(Format_3D_Mgr::DIYSHIP_PREFABS_MODEL_PATH, ModelNumber(shipInsID)));
}

void Format_3D_Ship_Slot::LoadModelAsync(const std::string& path) {
    // The answer knows only this place; the serial tells it whether the place still waits for that ship.
    const int serial = ++m_LoadSerial;
    // If requests 4 and 5 follow each other and the answer to 4 comes late, m_LoadSerial is
    // already 5 and that answer is ignored.
    ResourcesLoader::Instance()->GetAssetObjectAsync(path, {this, [this, serial](Ref<engine::Object> obj) {
                                                                if (serial == m_LoadSerial) ProcessLoadModel(obj);
                                                            }});
}

// An answer that is no node still removes the old model and shows the filled mark, only without a
// ship.
void Format_3D_Ship_Slot::ProcessLoadModel(Ref<engine::Object> obj) {
    if (_ShipModel) _ShipModel->Destroy();
    _ShipModel = nullptr;
    if (const Ref<Node> asset = obj.As<Node>()) _ShipModel = asset->Clone(_ShipTrans);
    if (_ShipModel) {
        // _ShipInsID is still the ship this answer was requested for, because the serial matched.
        const std::string number = ModelNumber(_ShipInsID);
        if (const Ref<Node> lod = _ShipModel->Find(engine::Compose("LOD_{0}", number))) {
            if (const Ref<engine::ModelView> view = lod->GetComponent<engine::ModelView>())
                view->OwnMaterial()->SetFloat("_dissolve", 1.0f);
        }
        RenderSetting::SetLayer(_ShipModel, kStageLayer, true);
    }
    if (_IsDestroy && _ShipDestroyEffect) _ShipDestroyEffect->SetActive(true);
    StartIconSpaceTween(1);
}

void Format_3D_Ship_Slot::SetDestroy(bool yes) {
    _IsDestroy = yes;
    HideIfShowing(_ShipDestroyEffect);
}

void Format_3D_Ship_Slot::ClearShipModel() {
    _ShipInsID = 0;
    // Without this step a load still under way would put its ship on a place that has just been
    // emptied.
    ++m_LoadSerial;
    if (_ShipModel) _ShipModel->Destroy();
    _ShipModel = nullptr;
    _IsDestroy = false;
    HideIfShowing(_ShipDestroyEffect);
}

void Format_3D_Ship_Slot::CloseAllSpace() {
    HideIfShowing(_IconSpace1);
    HideIfShowing(_IconSpace2);
}

void Format_3D_Ship_Slot::RemoveShip() {
    ClearShipModel();
    CloseAllSpace();
}

void Format_3D_Ship_Slot::SetEmptyShip() {
    ClearShipModel();
    CloseAllSpace();
}

// Both marks are hidden first, so at most one of them shows.
void Format_3D_Ship_Slot::StartIconSpaceTween(int index) {
    CloseAllSpace();
    if (index == 0 && _IconSpace1) {
        _IconSpace1->SetActive(true);
        Restart(_IconSpace1TweenScale);
        Restart(_IconSpace1GroupTweenScale);
    } else if (index == 1 && _IconSpace2) {
        _IconSpace2->SetActive(true);
        Restart(_IconSpace2TweenScale);
        Restart(_IconSpace2GroupTweenRon);
        Restart(_ShipTransTweenPos);
        Restart(_ShipTransTweenRon);
    }
}

// A mark that already shows is left alone, so repeated calls don't restart its animation.
void Format_3D_Ship_Slot::SetNextSpace() {
    if (!Showing(_IconSpace1)) StartIconSpaceTween(0);
}

bool Format_3D_Ship_Slot::IsNextSpaceShown() const {
    return Showing(_IconSpace1);
}

bool Format_3D_Ship_Slot::IsFilledMarkShown() const {
    return Showing(_IconSpace2);
}

bool Format_3D_Ship_Slot::IsDestroyEffectShown() const {
    return Showing(_ShipDestroyEffect);
}
