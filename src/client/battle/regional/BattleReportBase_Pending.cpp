/*
 * Answers each report query with a fixed neutral value after passing the method's own name to
 * NotBuilt. No method reads the mail or a member, so the result is the same for every report and
 * argument. Text and the item map come back empty, numbers are 0 and yes-or-no questions are
 * false.
 */
#include "client/battle/regional/BattleReportBase.h"
#include "platform/base/NotBuilt.h"

bool BattleReportBase::IsNpcBattle() const {
    NotBuilt("BattleReportBase::IsNpcBattle");
    return false;
}

// The same 0 as AtkPlayerID, so the two ids cannot tell the sides apart.
int64_t BattleReportBase::DefPlayerID() const {
    NotBuilt("BattleReportBase::DefPlayerID");
    return 0;
}

std::string BattleReportBase::GetListTitle() const {
    NotBuilt("BattleReportBase::GetListTitle");
    return {};
}

std::string BattleReportBase::GetListDescription() const {
    NotBuilt("BattleReportBase::GetListDescription");
    return {};
}

std::string BattleReportBase::GetDate() const {
    NotBuilt("BattleReportBase::GetDate");
    return {};
}

std::string BattleReportBase::GetDeadline() const {
    NotBuilt("BattleReportBase::GetDeadline");
    return {};
}

std::string BattleReportBase::GetPos() const {
    NotBuilt("BattleReportBase::GetPos");
    return {};
}

// The id is not looked at, so even 0, which AtkPlayerID returns, is not an attacker here.
bool BattleReportBase::IsAtker(int64_t) const {
    NotBuilt("BattleReportBase::IsAtker");
    return false;
}

// False for both sides alike, so a false does not mean that this player lost.
bool BattleReportBase::IsWinner(int64_t) const {
    NotBuilt("BattleReportBase::IsWinner");
    return false;
}

// A fixed answer, not a sign that the defender won.
bool BattleReportBase::IsAtkWin() const {
    NotBuilt("BattleReportBase::IsAtkWin");
    return false;
}

bool BattleReportBase::IsAllDestroy(int64_t) const {
    NotBuilt("BattleReportBase::IsAllDestroy");
    return false;
}

std::string BattleReportBase::AtkPlayerName() const {
    NotBuilt("BattleReportBase::AtkPlayerName");
    return {};
}

std::string BattleReportBase::DefPlayerName() const {
    NotBuilt("BattleReportBase::DefPlayerName");
    return {};
}

int BattleReportBase::AtkLv() const {
    NotBuilt("BattleReportBase::AtkLv");
    return 0;
}

int BattleReportBase::DefLv() const {
    NotBuilt("BattleReportBase::DefLv");
    return 0;
}

int BattleReportBase::AtkVipLv() const {
    NotBuilt("BattleReportBase::AtkVipLv");
    return 0;
}

int BattleReportBase::DefVipLv() const {
    NotBuilt("BattleReportBase::DefVipLv");
    return 0;
}

// A new empty map by value; a loop over it simply runs no times.
OrderedMap<uint16_t, uint32_t> BattleReportBase::GetItemList() const {
    NotBuilt("BattleReportBase::GetItemList");
    return {};
}

int BattleReportBase::GetKilledPower(bool) const {
    NotBuilt("BattleReportBase::GetKilledPower");
    return 0;
}

int BattleReportBase::GetOutputDamage(bool) const {
    NotBuilt("BattleReportBase::GetOutputDamage");
    return 0;
}

int BattleReportBase::GetAliveShipCount(bool) const {
    NotBuilt("BattleReportBase::GetAliveShipCount");
    return 0;
}

int BattleReportBase::GetKillShipCount(int, bool) const {
    NotBuilt("BattleReportBase::GetKillShipCount");
    return 0;
}

// The chained assignment sets all three outputs, so a caller that left them unset reads zeros
// afterwards. The zeros are no position taken from the report.
void BattleReportBase::GetAtkMap(int16_t& mapId, int16_t& x, int16_t& y) const {
    NotBuilt("BattleReportBase::GetAtkMap");
    mapId = x = y = 0;
}

void BattleReportBase::GetDefMap(int16_t& mapId, int16_t& x, int16_t& y) const {
    NotBuilt("BattleReportBase::GetDefMap");
    mapId = x = y = 0;
}

void BattleReportBase::GetEvtMap(int16_t& mapId, int16_t& x, int16_t& y) const {
    NotBuilt("BattleReportBase::GetEvtMap");
    mapId = x = y = 0;
}

int64_t BattleReportBase::AtkPlayerID() const {
    NotBuilt("BattleReportBase::AtkPlayerID");
    return 0;
}

// Here 0 is the neutral answer and not a measured hull.
int BattleReportBase::DefHPPercent() const {
    NotBuilt("BattleReportBase::DefHPPercent");
    return 0;
}

int BattleReportBase::DefCenterShipDataID() const {
    NotBuilt("BattleReportBase::DefCenterShipDataID");
    return 0;
}
