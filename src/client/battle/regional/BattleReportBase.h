#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/mail/reports/ReportBase.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

struct NewShipData;
class BaseWarBattleReportPlayerMail;

/// The proxy of the report of one regional battle taken from a battle-report mail: a plunder, a player or a monster
/// fight. The fight itself comes from the mail facade's per-mail ship, captain and buff entries, which the replay and
/// BattleCalculate read by the mail's id. A mail that is one side's account of a battle at a base answers who attacked,
/// who defended and who won from the two accounts of its fight; any other answers the neutral values of a report the
/// core tells nothing more of (no names, player 0 attacked and won).
class BattleReportBase : public ReportBase {
public:
    explicit BattleReportBase(core_api::ReportHandle record = nullptr) : ReportBase(record) {}

    bool IsNpcBattle() const { return false; }
    bool IsRally() const { return false; }
    int64_t AtkPlayerID() const;
    int64_t DefPlayerID() const;
    int64_t BattleResult() const { return 0; }
    uint16_t TargetObjType() const { return 0; }
    /// The ship data id of the defender's base; 0 when the defender has none.
    int DefCenterShipDataID() const { return 0; }
    /// The hull that the defending map object's ships went in with, out of 10000.
    int DefHPPercent() const { return 0; }

    // The sides
    /// Whether that player attacked: the attacker's id is 0.
    bool IsAtker(int64_t userId) const { return userId == AtkPlayerID(); }
    bool IsWinner(int64_t userId) const { return userId == (IsAtkWin() ? AtkPlayerID() : DefPlayerID()); }
    bool IsAtkWin() const;
    /// Whether every ship of that player's side was lost.
    bool IsAllDestroy(int64_t) const { return false; }
    uint32_t AllDestroyFlag() const { return 0; }
    std::string AtkPlayerName() const;
    std::string DefPlayerName() const;
    std::string AtkTroopName() const { return {}; }
    std::string DefTroopName() const { return {}; }
    int AtkLv() const { return 0; }
    int DefLv() const { return 0; }
    int AtkVipLv() const { return 0; }
    int DefVipLv() const { return 0; }
    // These leave what the caller put in.
    void GetAtkMap(int16_t&, int16_t&, int16_t&) const {}
    void GetDefMap(int16_t&, int16_t&, int16_t&) const {}
    void GetEvtMap(int16_t&, int16_t&, int16_t&) const {}
    void GetShipPos(bool, int, int&, int&) const {}
    int GetTroopPolicy(bool) const { return 0; }

    // What came of it, for one side
    /// Item id to count; a new map at each call.
    OrderedMap<uint16_t, uint32_t> GetItemList() const { return {}; }
    OrderedMap<uint16_t, uint32_t> GetResList() const { return {}; }
    uint32_t GetPlunderResValue(int) const { return 0; }
    uint16_t GetDropItemType(int) const { return 0; }
    uint32_t GetDropItemValue(int) const { return 0; }
    int GetKilledPower(bool) const { return 0; }
    uint32_t GetWarAchieve(bool) const { return 0; }
    int GetOutputDamage(bool) const { return 0; }
    int GetAliveShipCount(bool) const { return 0; }
    /// Of ship type 0, 1 or 2, the ships of the other side that `atk`'s side destroyed.
    int GetKillShipCount(int, bool) const { return 0; }
    /// What one side's account of a battle at a base tells of its ships: how many set out and how many fell in the
    /// fight, destroyed or badly hit.
    struct ShipLosses {
        int before = 0, lost = 0;
    };
    Maybe<ShipLosses> GetShipLosses(bool atk) const;
    std::string GetNpcImgPath() const { return {}; }
    int GetNpcHPPercentAfterBattle() const { return 0; }

    /// Fights the mail's battle again in the core's whole-battle simulator, two minutes long, from the mail's buffs,
    /// captains and ships; the units' ids go to the two lists.
    void BattleCalculate();
    std::vector<int> AtkIDList, DefIDList;

    std::string GetListTitle() const override;

private:
    struct Sides {
        Shared<BaseWarBattleReportPlayerMail> attacker, defender;
    };
    /// The two accounts of the fight that this mail tells, when it is an account of one.
    Sides FightSides() const;

public:
    std::string GetListDescription() const override { return {}; }
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override;
};
