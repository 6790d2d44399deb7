#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/foundation/text/Format.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The two sides' strength as bars, whole percents and values, and the time since the battle began.
class UI_PlayerBattle_PowerInfo : public engine::Component {
public:
    void SetUp();
    /// Maxima of at least 1.
    void UpdateMaxHP(int leftMax, int rightMax);
    /// Empty bars until the maxima are set.
    void SetHPBar(int leftValue, int rightValue);
    void SetPower(int leftPower, int rightPower);
    void ShowTimeLabel(bool show);
    /// An ended battle's clock stands at its end; a battle that plays again runs it anew.
    void StopClock(bool stop) { clockStopped_ = stop; }
    /// A value's share of a maximum, in 0..1; 0 without a maximum.
    static float Fill(int value, int total);

protected:
    void OnFrame() override;

private:
    Ref<ui::ProgressBar> leftBar_, rightBar_;
    Ref<ui::Label> leftPercent_, rightPercent_, leftValue_, rightValue_, timeLabel_;
    int _total_HP_Left = 0;
    int _total_HP_Right = 0;
    bool clockStopped_ = false;
};

/// One icon of a troop in a side's row.
class UI_PlayerBattle_TroopIcon : public engine::Component {
public:
    void SetUp();
    void SetStatus(ePlayerBattleTroopStatus status);
    int64_t id = -1;

private:
    Ref<ui::Sprite> icon_;
};

/// A side's row of troop icons, which slide into place.
class UI_PlayerBattle_TroopIconCtrl : public engine::Component {
public:
    void SetUp();
    int GetIndex(int64_t id) const;
    /// Made when new, sliding in from the right.
    Ref<UI_PlayerBattle_TroopIcon> GetTroopIcon(int64_t id);
    void DeleteTroopIcon(int64_t id);
    void ClearTroopIcons();
    void RepositionTween();
    const std::vector<Ref<UI_PlayerBattle_TroopIcon>>& Icons() const { return troopIconMap_; }

    Ref<Node> troopIconPrefab;
    float offset = 35;

private:
    std::vector<Ref<UI_PlayerBattle_TroopIcon>> troopIconMap_;
    bool made_ = false;
    FIELDS(troopIconPrefab, offset);
};

/// One side's panel: its icon, its name and its row of troops.
class UI_PlayerBattle_TroopInfo : public engine::Component {
public:
    void SetUp();
    Ref<UI_PlayerBattle_TroopIconCtrl> GetTroopIconCtrl() const { return troopIconCtrl_; }
    void SetIsAtkSideIcon(bool bAtkSide, bool bBattleContainSelf, bool bAlly);
    /// A name in place of the side's (a monster's or a player's); empty for none.
    void SetMonsterName(std::string name);
    void UpdateView();
    std::string IconName() const;
    std::string SideText() const;

private:
    Ref<ui::Sprite> positionIcon_;
    Ref<ui::Label> labelSide;
    Ref<UI_PlayerBattle_TroopIconCtrl> troopIconCtrl_;
    bool _bAtkSide = false;
    bool _bAlly = false;
    bool _bBattleContainSelf = false;
    std::string _forceSetName;
};
