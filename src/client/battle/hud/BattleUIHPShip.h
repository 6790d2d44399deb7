#pragma once

#include <array>

#include "platform/scene/Component.h"

class UnitBehavior;

namespace ui {
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace ui

/// The locked-ship panel: while the camera holds one ship it shows that ship and the one it is fighting, with their
/// names, slot digits, hull and shield, and a mark that follows the attacked ship for a moment. Each widget takes the
/// colour of the side of the unit it shows, whichever half it is in; the colours come from the template's own widgets.
class BattleUIHPShip : public engine::Component {
public:
    static constexpr float kMarkSeconds = 1.5f;
    static constexpr int kBuffIcons = 4;

    static inline Color colorIconMine{0.36078f, 0.63529f, 0.8706f, 1};
    static inline Color colorIconEnemy{1, 0.6392f, 0.5569f, 1};
    static inline Color colorIdxMine{0.62f, 0.906f, 1, 1};
    static inline Color colorIdxEnemy{1, 0.6745f, 0.588f, 1};
    static inline Color colorBuffMine{0.467f, 0.949f, 0.91f, 1};
    static inline Color colorBuffEnemy{1, 0.7569f, 0.5372f, 1};
    static inline Color colorHPBarMine{0, 0, 0, 1};
    static inline Color colorHPBarEnemy{0, 0, 0, 1};

    /// Hides the panel's lock layer and takes the side colours from the template's widgets.
    void InitObjs();
    /// Empties the panel without `me`.
    void SetHP(const Ref<UnitBehavior>& me, const Ref<UnitBehavior>& enemy);
    void PlayTargetMark();

    Ref<Node> rootObj;
    Ref<Node> lockObj;
    Ref<ui::ProgressBar> lockHPBarMine;
    Ref<ui::Sprite> lockHPBarSpriteMine;
    Ref<ui::ProgressBar> lockShieldBarMine;
    Ref<ui::Sprite> lockIdx1Mine;
    Ref<ui::Sprite> lockIdx10Mine;
    Ref<ui::Sprite> lockIdxCenterMine;
    Ref<ui::Sprite> lockIdxHomeMine;
    Ref<ui::Label> lockNameMine;
    Ref<ui::Sprite> lockIconMine;
    Ref<Node> lockArrowMine;
    Ref<ui::Sprite> lockBuffIcon1Mine;
    Ref<ui::Sprite> lockBuffIcon2Mine;
    Ref<ui::Sprite> lockBuffIcon3Mine;
    Ref<ui::Sprite> lockBuffIcon4Mine;
    Ref<ui::ProgressBar> lockHPBarEnemy;
    Ref<ui::Sprite> lockHPBarSpriteEnemy;
    Ref<ui::ProgressBar> lockShieldBarEnemy;
    Ref<ui::Sprite> lockIdx1Enemy;
    Ref<ui::Sprite> lockIdx10Enemy;
    Ref<ui::Sprite> lockIdxCenterEnemy;
    Ref<ui::Sprite> lockIdxHomeEnemy;
    Ref<ui::Label> lockNameEnemy;
    Ref<ui::Sprite> lockIconEnemy;
    Ref<Node> lockArrowEnemy;
    Ref<ui::Sprite> lockBuffIcon1Enemy;
    Ref<ui::Sprite> lockBuffIcon2Enemy;
    Ref<ui::Sprite> lockBuffIcon3Enemy;
    Ref<ui::Sprite> lockBuffIcon4Enemy;
    Ref<Node> lockTarget;

private:
    struct Half {
        Ref<ui::ProgressBar> hull;
        Ref<ui::Sprite> hullFill;
        Ref<ui::ProgressBar> shield;
        Ref<ui::Sprite> ones;
        Ref<ui::Sprite> tens;
        Ref<ui::Sprite> centre;
        Ref<ui::Sprite> home;
        Ref<ui::Label> name;
        Ref<ui::Sprite> icon;
        std::array<Ref<ui::Sprite>, kBuffIcons> buffs;
    };

    void OnFrame() override;
    Half MineHalf() const;
    Half EnemyHalf() const;
    void Fill(const Half& half, const Ref<UnitBehavior>& unit);

    float showLockTime = 0;
    Ref<Node> currLockObj;
    Ref<UnitBehavior> prevMe;
    Ref<UnitBehavior> prevEnemy;

    FIELDS(rootObj, lockObj, lockHPBarMine, lockHPBarSpriteMine, lockShieldBarMine, lockIdx1Mine, lockIdx10Mine,
           lockIdxCenterMine, lockIdxHomeMine, lockNameMine, lockIconMine, lockArrowMine, lockBuffIcon1Mine,
           lockBuffIcon2Mine, lockBuffIcon3Mine, lockBuffIcon4Mine, lockHPBarEnemy, lockHPBarSpriteEnemy,
           lockShieldBarEnemy, lockIdx1Enemy, lockIdx10Enemy, lockIdxCenterEnemy, lockIdxHomeEnemy, lockNameEnemy,
           lockIconEnemy, lockArrowEnemy, lockBuffIcon1Enemy, lockBuffIcon2Enemy, lockBuffIcon3Enemy,
           lockBuffIcon4Enemy, lockTarget);
};
