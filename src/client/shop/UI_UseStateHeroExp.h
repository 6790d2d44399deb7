/*
 * Keeps a captain's figures from one Refresh to the next, so that a later Refresh can tell a
 * changed level from the first load.
 */
#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"
#include "core_api/records/CaptainRecords.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
class UITroopInfoIconTroop;

/// The pane of one captain's experience: portrait, level and bar, and a short effect when the level rises.
class UI_UseStateHeroExp : public OverridableSceneBehaviour, public IUseState {
public:
    void SetCaptainInstID(int aHeroID);
    // Loads the records but draws nothing; SetCaptainInstID does both.
    void InitHeroData(int aHeroID) { DataInitByCaptainInsID(aHeroID); }
    void DataInitByCaptainInsID(int ID);
    void Refresh() override;
    void SetExpText(int now, int goal);
    void SetPredicValue(float value);
    void DoLvUpEffect();
    void OnFinishedEvent();

    // Both levels start at 1, so this is true until the first Refresh has read the real ones.
    bool IsMaxLV() const { return m_CurLv >= m_MaxLv; }
    int HeroCurrExp() const { return m_CurExp; }
    int HeroGoalExp() const { return m_GoalExp; }
    int m_CaptainInstID = 0;

    static constexpr int EXPItemResType = 72;

private:
    Ref<ui::Label> m_HeroLV;
    Ref<ui::Label> m_HeroName;
    Ref<ui::Label> m_HeroExp;
    Ref<ui::ProgressBar> m_ExpBar;
    Ref<UITroopInfoIconTroop> m_HeroIcon;
    Ref<ui::Label> Lbl_LvUpEffect;
    Maybe<CaptainInstance> _ins;
    Maybe<CaptainTypeData> _type_data;
    // Set at the end of the first Refresh; until then a change of level plays no effect.
    bool m_InitData = false;
    int m_CurLv = 1, m_MaxLv = 1;
    // m_GoalExp is the span of the level, not a running total: bounds of 1000 and 1600 give 600.
    int m_FromExp = 0, m_ToExp = 0, m_CurExp = 0, m_GoalExp = 0;
    int m_PowerCount = 0, m_TroopCount = 0;
    // The next text OnFinishedEvent will show: 0 level, 1 power, 2 troops.
    int m_TweenRound = 0;
    int m_DeltaPowerCount = 0, m_DeltaTroopCount = 0;

    FIELDS(m_HeroLV, m_HeroName, m_HeroExp, m_ExpBar, m_HeroIcon, Lbl_LvUpEffect);
};
