#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

class UnitBehavior;

namespace ui {
class ProgressBar;
class Tweener;
class Widget;
}  // namespace ui

/// The floating bar of one unit: hull and shield, placed over the unit on screen, and the numbers that rise from it
/// when the unit's values change. It is closed at once when its unit leaves the screen and fades only when the battle
/// closes it.
class HPSetting : public engine::Component {
public:
    /// The number styles, which are also the pools of number objects.
    enum NumberStyle { kDamageMine, kDamageEnemy, kGainShield, kGainHull, kCritical, kStyles };

    void SetCurrHPPercent(const Ref<UnitBehavior>& unit, bool isCritical);
    void SetShowHPBar(bool show, bool tween);
    void SetPrevHPShieldToCurrent(const Ref<UnitBehavior>& unit);
    void ShowHPChangeValue(int value, bool shield, bool isOur, bool critical);
    /// A bar's fill for `value` of `total`, in whole percent; 0 for a total of 0.
    static float Fraction(int value, int total);
    /// The battle starts with empty pools.
    static void ClearPools();
    /// The numbers of this unit still rising, oldest first; some may have ended since the last one began.
    const std::vector<Ref<Node>>& FlyingNumbers() const { return m_Flying; }

    /// Our side's bar, the enemy's.
    std::vector<Ref<Node>> m_LevelObjectPrefab;

protected:
    void OnStarted() override;

private:
    struct HPContent {
        Ref<ui::ProgressBar> hpObj;
        Ref<ui::ProgressBar> shieldObj;
    };

    void OnLateFrame() override;
    void RefreshBarOpenState(bool tween);
    void SetBarAlpha(float alpha);
    void Recycle(Ref<Node> number, int style);

    static inline std::array<std::vector<Ref<Node>>, kStyles> numberObjPool;

    Ref<UnitBehavior> followTarget;
    std::vector<Ref<Node>> m_LevelObject;
    std::vector<HPContent> listHPObj;
    int prevShieldValue = -1;
    int prevHPValue = -1;
    bool bShownInScreen = false;
    bool bShowHPBar = false;
    int CurState = 0;
    Ref<Node> m_CurHpLevel;
    std::vector<Ref<Node>> m_Flying;
    /// The last number that this bar began, and the sum it shows.
    struct Newest {
        Ref<Node> number;
        int style = 0;
        int64_t value = 0;
        double since = 0;
    };
    Newest m_Newest;

    FIELDS(m_LevelObjectPrefab);
};
