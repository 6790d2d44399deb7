/*
 * Puts each question to a `core_api` function with `_handle` and keeps no result in the object.
 * Troops, ships and designs chain by index: a troop and ship number give a ship-type index, which
 * `GetShipType` turns into a design. Only the player getters check their index here; the others
 * pass it on as it came. When the core has nothing to tell, getters with out-parameters leave them
 * alone, and those that return a struct give a default one.
 */
#include "client/battle/regional/BaseWarBattleReport.h"

// What the core tells of a stage, read through the account's record at each call.

uint64_t BaseWarBattleReport::TroopCnt() const {
    // `TroopLosses` compares its number of entries with this count and returns an empty list when
    // they differ.
    return core_api::Repo_BaseWarBattleTroopCnt(_handle);
}

void BaseWarBattleReport::GetPlayerData(int index, int64_t& playerID, std::string& name) const {
    // With three players, indices 0 to 2 pass; -1 and 3 return before either argument is written.
    if (index < 0 || index >= core_api::Repo_BaseWarBattlePlayerCnt(_handle)) return;
    playerID = core_api::Repo_BaseWarBattlePlayerID(_handle, index);
    name = Copied(core_api::Repo_BaseWarBattlePlayerName(_handle, index));
}

int BaseWarBattleReport::BaseWarPlayerCnt() const {
    return core_api::Repo_BaseWarBattlePlayerCnt(_handle);
}

void BaseWarBattleReport::BaseWarPlayerAtk(int index, int64_t& playerID, bool& attacking) const {
    if (index < 0 || index >= BaseWarPlayerCnt()) return;
    playerID = core_api::Repo_BaseWarBattlePlayerID(_handle, index);
    // `IsAtker` also answers 2, for a player on neither side; comparing with 1 keeps that from
    // reading as true.
    attacking = IsAtker(playerID) == 1;
}

BaseWarBattleReport::Troop BaseWarBattleReport::GetTroopData(int troop) const {
    Troop data;
    // On failure a fresh `Troop` is returned rather than `data`, which the call may have partly
    // filled. `TroopNameIndex` and `Policy` are not asked for and stay 0.
    if (!core_api::Repo_BaseWarBattleTroop(_handle, troop, &data.AtkSide, &data.PlayerIndex, &data.SectionNo,
                                           &data.FleetId)) {
        return {};
    }
    return data;
}

BaseWarBattleReport::ShipType BaseWarBattleReport::GetShipType(int index) const {
    ShipType type;
    if (!core_api::Repo_BaseWarBattleShipType(_handle, index, &type.DataId, &type.ShipQuality, &type.NumModule)) {
        return {};
    }
    for (int slot = 0; slot < type.NumModule; ++slot) {
        type.ModuleDataId.push_back(core_api::Repo_BaseWarBattleShipTypeModule(_handle, index, slot));
    }
    // The core gives one quality for the whole design, so each slot takes the ship's. A ship of
    // quality 4 with 3 modules gets three ids and the qualities 4, 4, 4, keeping both lists
    // `NumModule` long.
    type.ModuleQuality.assign(type.NumModule, type.ShipQuality);
    return type;
}

uint64_t BaseWarBattleReport::GetTroopShipCnt(int troop) const {
    return core_api::Repo_BaseWarBattleTroopShipCnt(_handle, troop);
}

uint64_t BaseWarBattleReport::GetTroopCaptainCnt(int troop) const {
    return core_api::Repo_BaseWarBattleTroopCaptainCnt(_handle, troop);
}

uint64_t BaseWarBattleReport::GetTroopShip(int troop, int ship) const {
    return core_api::Repo_BaseWarBattleTroopShip(_handle, troop, ship);
}

int BaseWarBattleReport::GetTroopShipHp(int troop, int ship) const {
    return core_api::Repo_BaseWarBattleTroopShipHp(_handle, troop, ship);
}

uint64_t BaseWarBattleReport::GetTroopCaptain(int troop, int captain) const {
    return core_api::Repo_BaseWarBattleTroopCaptain(_handle, troop, captain);
}

uint64_t BaseWarBattleReport::GetBuffCnt(uint8_t playerIndex) const {
    return core_api::Repo_BaseWarBattleBuffCnt(_handle, playerIndex);
}

void BaseWarBattleReport::GetBuff(uint8_t playerIndex, int index, int& usingGroup, int& value) const {
    // The locals shield the caller's values, which change only once the call has succeeded.
    int group = 0, amount = 0;
    if (!core_api::Repo_BaseWarBattleBuff(_handle, playerIndex, index, &group, &amount)) return;
    usingGroup = group;
    value = amount;
}

uint8_t BaseWarBattleReport::BattleState() const {
    return core_api::Repo_BaseWarBattleState(_handle);
}

int64_t BaseWarBattleReport::AtkPlayerID() const {
    return core_api::Repo_BaseWarBattleAtkPlayerID(_handle);
}

std::string BaseWarBattleReport::AtkPlayerName() const {
    return Copied(core_api::Repo_BaseWarBattleAtkPlayerName(_handle));
}

int64_t BaseWarBattleReport::DefPlayerID() const {
    return core_api::Repo_BaseWarBattleDefPlayerID(_handle);
}

std::string BaseWarBattleReport::DefPlayerName() const {
    return Copied(core_api::Repo_BaseWarBattleDefPlayerName(_handle));
}

uint16_t BaseWarBattleReport::DefCenterShipDataID() const {
    return core_api::Repo_BaseWarBattleDefCenterShipDataID(_handle);
}

// `DefHp` and `DefHPPercent` both read through here. A value of 8000 is 80%; with 6500 from
// `DefHpPercentAfter`, the stage cost the base 15% of its full hull.
uint16_t BaseWarBattleReport::DefHpPercent() const {
    return core_api::Repo_BaseWarBattleDefHpPercent(_handle);
}

uint16_t BaseWarBattleReport::DefShieldPercent() const {
    return core_api::Repo_BaseWarBattleDefShieldPercent(_handle);
}

uint16_t BaseWarBattleReport::DefHpPercentAfter() const {
    return core_api::Repo_BaseWarBattleDefHpPercentAfter(_handle);
}

uint8_t BaseWarBattleReport::BaseLv() const {
    return core_api::Repo_BaseWarBattleBaseLv(_handle);
}

uint32_t BaseWarBattleReport::AtkTotalHP() const {
    return core_api::Repo_BaseWarBattleAtkTotalHP(_handle);
}

uint32_t BaseWarBattleReport::DefTotalHP() const {
    return core_api::Repo_BaseWarBattleDefTotalHP(_handle);
}

uint64_t BaseWarBattleReport::GetTrapCnt() const {
    return core_api::Repo_BaseWarBattleTrapCnt(_handle);
}

uint16_t BaseWarBattleReport::GetTrap(int index) const {
    return core_api::Repo_BaseWarBattleTrap(_handle, index);
}

// `IsWinner` matches 1 against an attackers' win and 0 against their loss, and takes anything
// higher as having had no part.
uint8_t BaseWarBattleReport::IsAtker(int64_t playerID) const {
    return core_api::Repo_BaseWarBattleIsAtker(_handle, playerID);
}
