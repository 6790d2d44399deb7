#pragma once

#include "client/mail/reports/NewReportBase.h"

/// One second of a fight on the map, read from the core at each call. Once the core has dropped it, it reads as zeros.
class BaseWarBattleReportNew : public NewReportBase {
public:
    enum AttackType { kDamage = 1, kSkill, kBuffLaid, kHealing, kBuffActs, kShieldDamage };

    explicit BaseWarBattleReportNew(core_api::LiveReportHandle record) : NewReportBase(record) {}

    uint64_t GetTroopCount() const;
    int64_t GetObjIDByTroopIndex(int TroopIndex) const;
    int64_t GetTargetObjIDByTroopIndex(int TroopIndex) const;
    /// Its full strength; the present one is the sum of its ship entries.
    uint32_t GetTroopNumByTroopIndex(int TroopIndex) const;
    uint16_t GetFuryValueByTroopIndex(int TroopIndex) const;
    /// Its shield.
    uint32_t GetImmunitryValueByTroopIndex(int TroopIndex) const;
    uint64_t GetShipCntByTroopIndex(int TroopIndex) const;
    uint32_t GetShipDataIDByTroopAndShipIndex(int TroopIndex, int ShipIndex) const;
    uint32_t GetShipNumByTroopAndShipIndex(int TroopIndex, int ShipIndex) const;
    uint64_t GetCaptainCntByTroopIndex(int TroopIndex) const;
    uint32_t GetCaptainDataIDByTroopAndCaptainIndex(int TroopIndex, int CaptainIndex) const;
    uint8_t GetBattleResult() const;
    uint64_t GetDamageDataCount() const;
    int64_t GetObjIDByDamageDataIndex(int DamageDataIndex) const;
    int64_t GetTargetObjIDByDamageDataIndex(int DamageDataIndex) const;
    /// An `AttackType`.
    uint8_t GetAtkTypeByDamageDataIndex(int DamageDataIndex) const;
    uint32_t GetSkillIDByDamageDataIndex(int DamageDataIndex) const;
    uint32_t GetValueByDamageDataIndex(int DamageDataIndex) const;
    /// The damage struck back, the skill's captain or the buff's rounds.
    uint32_t GetParamByDamageDataIndex(int DamageDataIndex) const;
};
