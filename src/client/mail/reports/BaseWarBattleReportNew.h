#pragma once

#include "client/mail/reports/NewReportBase.h"

/// One second of a fight on the map, read from the core at each call. Once the core has dropped it, it reads as zeros.
class BaseWarBattleReportNew : public NewReportBase {
public:
    enum AttackType { kDamage = 1, kSkill, kBuffLaid, kHealing, kBuffActs, kShieldDamage };

    explicit BaseWarBattleReportNew(core_api::LiveReportHandle record) : NewReportBase(record) {}

    uint64_t GetTroopCount() const;
    int64_t GetObjIDByTroopIndex(int troop) const;
    int64_t GetTargetObjIDByTroopIndex(int troop) const;
    /// Its full strength; the present one is the sum of its ship entries.
    uint32_t GetTroopNumByTroopIndex(int troop) const;
    uint16_t GetFuryValueByTroopIndex(int troop) const;
    /// Its shield.
    uint32_t GetImmunitryValueByTroopIndex(int troop) const;
    uint64_t GetShipCntByTroopIndex(int troop) const;
    uint32_t GetShipDataIDByTroopAndShipIndex(int troop, int ship) const;
    uint32_t GetShipNumByTroopAndShipIndex(int troop, int ship) const;
    uint64_t GetCaptainCntByTroopIndex(int troop) const;
    uint32_t GetCaptainDataIDByTroopAndCaptainIndex(int troop, int captain) const;
    uint8_t GetBattleResult() const;
    uint64_t GetDamageDataCount() const;
    int64_t GetObjIDByDamageDataIndex(int damage) const;
    int64_t GetTargetObjIDByDamageDataIndex(int damage) const;
    /// An `AttackType`.
    uint8_t GetAtkTypeByDamageDataIndex(int damage) const;
    uint32_t GetSkillIDByDamageDataIndex(int damage) const;
    uint32_t GetValueByDamageDataIndex(int damage) const;
    /// The damage struck back, the skill's captain or the buff's rounds.
    uint32_t GetParamByDamageDataIndex(int damage) const;
};
