#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/ui/foundation/text/Format.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class PlayerBattlePlayerCtrl;
class UI_PlayerBattle_PowerInfo;
class UI_PlayerBattle_TroopInfo;

namespace ui {
class Label;
class ProgressBar;
class Table;
class Widget;
}  // namespace ui

/// A floating bar over a point of the battle, kept on screen over it once a frame.
class FloatingTag : public engine::Component {
public:
    /// How far above (below, when negative) the point the tag floats, in UI units.
    float rise = 0;
    Ref<Node> target_;
    /// Cleared when an owner places the tag, after spreading it from the others.
    bool placesItself = true;

    /// Where the tag wants to stand, in the UI's world; none, and the tag hidden, while the battle's camera does not
    /// show its point.
    Maybe<Vec3> Follow();
    /// Half the tag's extent, in the UI's world.
    Vec2 HalfSize() const;

protected:
    void OnLateFrame() override;
};

/// The defender's name and hull over the home base.
class UI_PlayerBattle_HomeHP : public FloatingTag {
public:
    void SetUp();
    void SetHomeBase(Ref<Node> homeBase) { target_ = std::move(homeBase); }
    void SetHomeName(const std::string& name);
    /// A share 0..1; more fills the bar.
    void SetHomeHP(float hpPercent);

private:
    Ref<ui::Label> name_;
    Ref<ui::ProgressBar> hpBar_;
};

/// A troop's name and the share of its ships still alive, over its group.
class UI_PlayerBattle_TroopDetail : public FloatingTag {
public:
    void SetUp();
    void SetName(const std::string& name);
    void SetAtkSide(bool isAtkSide);
    void SetAttachTarget(Ref<Node> target) { target_ = std::move(target); }
    void SetHP(float hpPercent);
    /// Shown while the troop is alive.
    void SetStatus(ePlayerBattleTroopStatus status);
    /// A value as the tag writes it: up to seven significant digits, no trailing zeros, then "%".
    static std::string HPText(float hpPercent);

private:
    Ref<ui::Table> table_;
    Ref<ui::Label> playerNameLabel_, hpLabel_;
};

/// The tags of the troops, children of its node, by troop id. It places them itself once a frame: a tag that would
/// cover the home bar, a troop's ships or another tag moves to the nearest free place on the screen, above, below or
/// beside, so that crowded groups keep readable tags near them that leave the ships in sight.
class UI_PlayerBattle_TroopDetailCtrl : public engine::Component {
public:
    /// A wanted place and half extent of a tag; the same for the place that it gets.
    struct Box {
        Vec3 at;
        Vec2 half;
    };
    /// The places of the tags, from the top of the screen down: each the free place on the screen nearest the one it
    /// wants, clear of the fixed boxes and of the tags placed before it.
    static std::vector<Vec3> Spread(const std::vector<Box>& fixed, std::vector<Box> tags, const Box& screen);

    void SetUp() { troopDetailMap_.clear(); }
    void ClearTroopDetails();
    /// Made when new.
    Ref<UI_PlayerBattle_TroopDetail> GetTroopDetail(int64_t id);
    const std::map<int64_t, Ref<UI_PlayerBattle_TroopDetail>>& Details() const { return troopDetailMap_; }

    Ref<Node> troopDetailPrefab;

protected:
    void OnLateFrame() override;

private:
    std::map<int64_t, Ref<UI_PlayerBattle_TroopDetail>> troopDetailMap_;
    FIELDS(troopDetailPrefab);
};

/// The HUD of the base-war replay, on the root "UI Root" of UI scene 1061: the power bar, a row of troop icons a side,
/// a tag over every troop, the home bar, an exit button, and the end page with its own.
class UI_PlayerBattle_ReportMgr : public engine::Component {
public:
    using TroopMap = std::map<int64_t, Ref<PlayerBattlePlayerCtrl>>;

    void RegisterOnClickExitBtn(Action<> callback) { OnClickExitBtn_ = std::move(callback); }
    void SetUp();
    void SetPower(int leftPower, int rightPower);
    void InitTroops(const TroopMap& leftTroopMap, const TroopMap& rightTroopMap);
    void SetTroop(int64_t id, const Ref<PlayerBattlePlayerCtrl>& ctrl);
    void SetHomeBase(Ref<Node> homeBase);
    void SetHomeName(const std::string& name);
    void SetHomeHP(float hpPercent);
    /// Shows the end page, which names the winner when one is known.
    void SwitchEnd(Maybe<bool> attackersWon = {});
    /// ALLY or ENEMY, NORMAL or DEATH.
    static ePlayerBattleTroopStatus StatusOf(const PlayerBattlePlayerCtrl& ctrl);

    Ref<UI_PlayerBattle_TroopDetailCtrl> TroopDetails() const { return troopDetailCtrl_; }
    Ref<UI_PlayerBattle_TroopInfo> LeftTroopInfo() const { return leftTroopInfo_; }
    Ref<UI_PlayerBattle_TroopInfo> RightTroopInfo() const { return rightTroopInfo_; }

private:
    void SetTroopDetail_(int64_t id, const Ref<PlayerBattlePlayerCtrl>& ctrl);
    void SetTroopInfo_(int64_t id, const Ref<PlayerBattlePlayerCtrl>& ctrl);
    void ClickExitBtn_();

    Ref<Node> mainObj_, endObj_;
    Ref<UI_PlayerBattle_PowerInfo> powerInfo_;
    Ref<UI_PlayerBattle_TroopDetailCtrl> troopDetailCtrl_;
    Ref<UI_PlayerBattle_TroopInfo> leftTroopInfo_, rightTroopInfo_;
    Ref<UI_PlayerBattle_HomeHP> homeHP_;
    Action<> OnClickExitBtn_;
};
