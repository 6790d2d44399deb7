/*
 * Passes the player's figures, portraits, languages and push settings between the client and the
 * core. Nothing is cached here, so each getter asks the core again and a screen must call again to
 * see a change. Push settings take three steps: request the list, edit entries by index, then send
 * the update.
 */
#include "client/core_bridge/SysPluginPlayer.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"
#include "core_api/Galaxy.h"
#include "core_api/Player.h"

REGISTER_FACADE(SysPluginPlayer, Player);

int64_t SysPluginPlayer::GetUserID() {
    return core_api::GamePlayer_GetUserID();
}

// Unlike the plain text copy used for designer constants, this variant is the one that logs, as a
// signed-in player is expected to have a name.
std::string SysPluginPlayer::GetUserName() {
    return CopyTextOrLog(core_api::GamePlayer_GetUserName());
}

std::string SysPluginPlayer::GetUserNickName() {
    return CopyTextOrLog(core_api::GamePlayer_GetUserNickName());
}

// Unsigned: subtracting a larger value wraps round instead of going negative, so convert before
// taking a difference.
uint32_t SysPluginPlayer::GetCombatPoint() {
    return core_api::GamePlayer_GetCombatPoint();
}

int SysPluginPlayer::GetLv() {
    return core_api::GamePlayer_GetLv();
}

int SysPluginPlayer::GetVip() {
    return core_api::GamePlayer_GetVip();
}

int SysPluginPlayer::GetKillCounter() {
    return core_api::GamePlayer_GetKillCounter();
}

int SysPluginPlayer::GetActionPoint() {
    return core_api::GamePlayer_GetActionPoint();
}

int SysPluginPlayer::GetMaxActionPoint() {
    return core_api::GamePlayer_GetMaxActionPoint();
}

// Counted apart from `GetActionPoint`, with a maximum of its own; don't compare one with the
// other's limit.
int SysPluginPlayer::GetPVEActionPoint() {
    return core_api::GamePlayer_GetPVEActionPoint();
}

int SysPluginPlayer::GetMaxPVEActionPoint() {
    return core_api::GamePlayer_GetMaxPVEActionPoint();
}

int SysPluginPlayer::GetShieldTime() {
    return core_api::GamePlayer_GetShieldTime();
}

int SysPluginPlayer::GetDefCenterHP() {
    return core_api::GamePlayer_GetDefCenterHp();
}

int SysPluginPlayer::GetDefCenterMaxHp() {
    return core_api::GamePlayer_GetDefCenterMaxHp();
}

int SysPluginPlayer::GetDefCenterMaxShield() {
    return core_api::GamePlayer_GetDefCenterMaxShield();
}

// Reads the core's count of defeats by fire.
int SysPluginPlayer::GetDefCenterFireCount() {
    return core_api::GamePlayer_GetDefCenterFireDefeatCount();
}

int SysPluginPlayer::GetDefCenterFireTimeOut() {
    return core_api::GamePlayer_GetDefCenterFireTimeOut();
}

int SysPluginPlayer::GetDefCenterFixTimeout() {
    return core_api::GamePlayer_GetDefCenterFixTimeout();
}

int SysPluginPlayer::GetDefCenterHpTime() {
    return core_api::GamePlayer_GetDefCenterHpTime();
}

// Passed on as the core's int, not narrowed to a bool.
int SysPluginPlayer::GetBaseWarInBattle() {
    return core_api::GamePlayer_GetBaseWarInBattle();
}

int SysPluginPlayer::GetLanguageCount() {
    return core_api::GamePlayer_GetLanguageCount();
}

Maybe<LordLvData> SysPluginPlayer::GetLordLvData(int level) {
    const LordLvData* row = core_api::GameData_GetLordLvData(level);
    // A missing level is only logged. The null row still goes to `CopyRecord`, and the caller gets
    // an empty result.
    if (!row) engine::Log::Warning("null DataPtr");
    return CopyRecord(row);
}

Maybe<MapPlayerData> SysPluginPlayer::GetMapPlayerDataByID(int64_t playerId) {
    return CopyRecord(core_api::GamePlayer_GetMapPlayerDataByID(playerId));
}

bool SysPluginPlayer::IsCommanderHeadUnLock(int portraitId) {
    return core_api::GamePlayer_IsCommanderHeadUnLock(portraitId);
}

bool SysPluginPlayer::IsNewCommanderHead(int portraitId) {
    return core_api::GamePlayer_IsNewCommanderHead(portraitId);
}

// Names no portrait, so it can't mark a single one as seen.
bool SysPluginPlayer::SendReqHaveSawNewCommanderHead() {
    return core_api::GamePlayer_ReqHaveSawNewCommanderHead();
}

void SysPluginPlayer::RegistCommanderHeadUnlockNotify(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistCommanderHeadUnlockNotify(callback);
}

// The buffer is sized from `GetLanguageCount`, and its capacity goes to the core as the limit for
// writing. `count` is what the core reports, separately from the size of `ids`.
void SysPluginPlayer::GetAllLanguages(int& count, std::vector<int>& ids) {
    OutList list(GetLanguageCount());
    core_api::GamePlayer_GetAllLanguages(list.Capacity(), &count, list.Data());
    ids = list.TakeAll();
}

Maybe<LanguageData> SysPluginPlayer::GetLanguageData(int id) {
    return CopyRecord(core_api::GameData_GetLanguageData(id));
}

// The parameter is one byte, so a wider id is cut on the way in: 256 would arrive as 0.
void SysPluginPlayer::SetLanguage(uint8_t language) {
    core_api::GamePlayer_SetLanguage(language);
}

void SysPluginPlayer::RequestPushList(OnRespNotifyCallBack_PushList callback) {
    core_api::GamePlayer_ReqPushList(callback);
}

// Changes one entry and has no callback. Several edits can be made before a single `SendPushList`.
void SysPluginPlayer::SetPushList(uint32_t index, bool value) {
    core_api::GamePlayer_EditPushList(index, value);
}

// The callback belongs to the update request, not to the single edits before it.
void SysPluginPlayer::SendPushList(OnRespNotifyCallBack_UpdatePushList callback) {
    core_api::GamePlayer_ReqUpdatePushList(callback);
}
