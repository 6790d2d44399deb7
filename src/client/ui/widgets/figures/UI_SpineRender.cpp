/*
 * Swaps the animated figure on a stage and steers its timelines, lock and visibility. Both setters
 * go through Replace, which destroys the old figure, loads the new prefab by its digits, clones it
 * under the given parent and puts it on the camera's layer. The later calls act on that clone.
 * Disabling the component destroys the figure, so it has to be set again afterwards.
 */
#include "client/ui/widgets/figures/UI_SpineRender.h"

#include <string>

#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/figures/SpineColor.h"
#include "client/ui/widgets/layout/RenderSetting.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_SpineRender);

void UI_SpineRender::SetHeroSpine(const CaptainTypeData& typeData, Ref<Node> parent) {
    // Pads the id to four digits: 12 becomes "0012" and leads to "Spine/0012/Spine_0012_Timeline".
    Replace(engine::ToText(typeData.m_ID, "0000"), parent, "[HeroSpineRender] ");
}

void UI_SpineRender::SetLordSpine(std::string_view _spineID, Vec3 _pos, Vec3 _scale, Ref<Node> _parent,
                                  int _pageMaxDepth) {
    if (!Replace(_spineID, _parent, "[LordSpineRender] ")) return;
    _CurrSpineGO->SetLocalPosition(_pos);
    _CurrSpineGO->SetLocalScale(_scale);
    _CurrSpineGO->GetOrAddComponent<ui::Widget>()->SetDepth(_pageMaxDepth + 1);
}

bool UI_SpineRender::Replace(std::string_view digits, Ref<Node> parent, std::string_view logTag) {
    DestorySpine();
    // Comes after the old figure is gone, so a call while hidden still clears the stage.
    if (!IsActiveInHierarchy()) return false;
    const std::string path = engine::Compose("Spine/{0}/Spine_{0}_Timeline", digits);
    const Ref<Node> prefab = LoadPart(path);
    if (!prefab) {
        engine::Log::Error("{0}{1} not found spine prefab!!", logTag, path);
        return false;
    }
    // A new figure starts unlocked. A caller who wants the lock sets it after this, since hiding
    // the effects needs the new figure's timelines.
    SetSpineLock(false);
    _CurrSpineGO = prefab->Clone(parent);
    _CurrSpineTimeLineCtrl = _CurrSpineGO->GetComponent<SpineTimeLineCtrl>();
    // Sets colorCtrl along with the tint, so that the field and the skeleton agree.
    for (const Ref<SpineColor>& tint : _CurrSpineGO->FindAllInChildren<SpineColor>()) {
        tint->ChangeRGBA(tint->colorCtrl = Color::White());
    }
    RenderSetting::SetLayer(_CurrSpineGO, "RenderTexture", true);
    return true;
}

void UI_SpineRender::SetSpineLock(bool isLock) {
    _LockSpirte->SetEnabled(isLock);
    _LockSpirte->SetActive(isLock);
    _RenderUITexture->SetColor(isLock ? Color{0.3f, 0.3f, 0.3f} : Color::White());
    if (isLock && _CurrSpineTimeLineCtrl) _CurrSpineTimeLineCtrl->HideEffect();
}

void UI_SpineRender::EnableSpine(bool enable) {
    ShowIfPresent(_CurrSpineGO, enable);
}

void UI_SpineRender::PlaySpineTimeLine(SpineTimeLineState state, bool isLeft) {
    // Kept even without a figure, so GetTimeLineState tells what was last asked for, not what is
    // playing.
    _TimeLineState = state;
    if (!_CurrSpineTimeLineCtrl) return;
    switch (state) {
        case SpineTimeLineState::Start: return _CurrSpineTimeLineCtrl->PlayStart(isLeft);
        case SpineTimeLineState::Loop: return _CurrSpineTimeLineCtrl->PlayLoop();
        case SpineTimeLineState::End: return _CurrSpineTimeLineCtrl->PlayEnd(isLeft);
        case SpineTimeLineState::None: return;
    }
}

// The timelines belong to the destroyed node, so both references are dropped together and later
// calls find no figure.
void UI_SpineRender::DestorySpine() {
    if (_CurrSpineGO) _CurrSpineGO->Destroy();
    _CurrSpineGO = nullptr;
    _CurrSpineTimeLineCtrl = nullptr;
}
