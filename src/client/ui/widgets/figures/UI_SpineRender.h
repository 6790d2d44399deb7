#pragma once

#include <string_view>

#include "client/ui/widgets/figures/SpineTimeLineCtrl.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

enum class SpineTimeLineState { None, Start, Loop, End };

/// Shows one animated captain or lord. The figure stands on a stage whose camera draws the layer "RenderTexture" into
/// a picture of the page.
class UI_SpineRender : public engine::Component {
public:
    /// These two remove the figure before, and show nothing while this is hidden.
    void SetHeroSpine(const CaptainTypeData& typeData, Ref<Node> parent);
    void SetLordSpine(std::string_view _spineID, Vec3 _pos, Vec3 _scale, Ref<Node> _parent, int _pageMaxDepth);
    /// Darkens the figure under a lock. Its effects stay away after unlocking.
    void SetSpineLock(bool isLock);
    void EnableSpine(bool enable);
    void PlaySpineTimeLine(SpineTimeLineState state, bool isLeft = false);
    SpineTimeLineState GetTimeLineState() const { return _TimeLineState; }

private:
    void OnDisabled() override { DestorySpine(); }
    /// False when there is no new figure.
    bool Replace(std::string_view digits, Ref<Node> parent, std::string_view logTag);
    void DestorySpine();

    Ref<ui::Picture> _RenderUITexture;
    Ref<ui::Sprite> _LockSpirte;
    Ref<Node> _CurrSpineGO;
    Ref<SpineTimeLineCtrl> _CurrSpineTimeLineCtrl;
    SpineTimeLineState _TimeLineState = SpineTimeLineState::None;
    FIELDS(_RenderUITexture, _LockSpirte);
};
