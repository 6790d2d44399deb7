#pragma once

#include "platform/scene/Component.h"

class UnitBehavior;

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The locked-ship panel: while the camera holds one ship it shows that ship and the one it is fighting, with their
/// names, slots, hull and shield, and a mark that follows the attacked ship for a moment.
class BattleUIHPShip : public engine::Component {
public:
    static constexpr float kMarkSeconds = 1.5f;

    void InitObjs();
    /// Empties the panel without `me`.
    void SetHP(const Ref<UnitBehavior>& me, const Ref<UnitBehavior>& enemy);
    void PlayTargetMark();

    Ref<Node> rootObj;
    Ref<Node> lockObj;
    Ref<ui::ProgressBar> lockHPBarMine;
    Ref<ui::ProgressBar> lockShieldBarMine;
    Ref<ui::Label> lockIdxMine;
    Ref<ui::Label> lockNameMine;
    Ref<Node> lockArrowMine;
    Ref<ui::ProgressBar> lockHPBarEnemy;
    Ref<ui::ProgressBar> lockShieldBarEnemy;
    Ref<ui::Label> lockIdxEnemy;
    Ref<ui::Label> lockNameEnemy;
    Ref<Node> lockArrowEnemy;
    Ref<Node> lockTarget;

private:
    struct Half {
        Ref<ui::ProgressBar> hull;
        Ref<ui::ProgressBar> shield;
        Ref<ui::Label> index;
        Ref<ui::Label> name;
    };

    void OnFrame() override;
    void Fill(const Half& half, const Ref<UnitBehavior>& unit);

    float showLockTime = 0;
    Ref<Node> currLockObj;
    Ref<UnitBehavior> prevMe;
    Ref<UnitBehavior> prevEnemy;

    FIELDS(rootObj, lockObj, lockHPBarMine, lockShieldBarMine, lockIdxMine, lockNameMine, lockArrowMine, lockHPBarEnemy,
           lockShieldBarEnemy, lockIdxEnemy, lockNameEnemy, lockArrowEnemy, lockTarget);
};
