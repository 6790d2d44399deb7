#pragma once

#include <vector>

#include "client/ui/widgets/layout/UI_3DAnchor.h"
#include "platform/scene/Component.h"
#include "platform/ui/tweeners/Tweener.h"

/// The galaxy map's marker for what a search has found. It follows that while its tweeners play, and then hides.
class UI_TargetPoint : public engine::Component {
public:
    enum Mode { TARGET_MODE_ARMY, TARGET_MODE_RES };

    /// Where it first appears.
    int OffsetY_Army = 0, OffsetY_Resource = 0;
    /// How far above its target it stays, in the world.
    float offSet_Troop = 0.3f, offSet_Obj = 0.5f;

    void SetUp();
    /// An id from 1 up is a march, any other a map object.
    void Show(Mode mode, int64_t objID, Action<Ref<Node>> action = nullptr);
    void SetAnchorTarget(Ref<Node> obj);
    void Hide();

private:
    void UpdatePosition();
    void TweenFinish();

    int64_t ObjID = 0;
    Ref<UI_3DAnchor> Anchor;
    std::vector<Ref<ui::Tweener>> TweenerList;
    Action<Ref<Node>> PlayEndCallback;
    FIELDS(OffsetY_Army, OffsetY_Resource, offSet_Troop, offSet_Obj);
};
