/*
 * Answers the client's questions about the player's profile, action points, power, shield, command
 * centre, portraits, languages, notification switches, ratings and read contracts. Getters read
 * the domains directly and return at once. Small changes with no callback go through Change, which
 * refuses them while signed out and marks the world for saving afterwards. The notification
 * switches take three steps: the client asks for the list, edits a draft index by index, then has
 * the draft stored.
 */
#include <algorithm>
#include <limits>

#include "core_api/Player.h"
#include "core_api/enums/ResourceType.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Defence.h"
#include "offline_core/player/Account.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"
#include "offline_core/tables/SharedRows.h"

using namespace offline;

namespace {

PlayerState& Profile() {
    return The<Player>().Profile();
}

const Rampart& Centre() {
    return The<Defence>().Of(Defence::kCentre);
}

// Gives the moment itself, not the time left, and 0 once it is reached: at 1000, a time of 1060
// gives 1060 and a time of 1000 gives 0.
int UnlessPast(Time time) {
    return time > Now() ? static_cast<int>(time) : 0;
}

/// Makes a change that nobody waits for, and has it saved. False while signed out.
bool Change(auto change) {
    if (!Core::Instance().IsSignedIn()) return false;
    change();
    Core::Instance().MarkChanged();
    return true;
}

}  // namespace

int64_t core_api::GamePlayer_GetUserID() {
    return The<Player>().Id();
}

const char* core_api::GamePlayer_GetUserName() {
    // Lends the profile's own buffer, so the pointer may not outlast a rename, which assigns to
    // this string.
    return Profile().name.c_str();
}

const char* core_api::GamePlayer_GetUserNickName() {
    return Profile().nickName.c_str();
}

const char* core_api::GamePlayer_GetAvatarHashKey() {
    // The seed is the id mixed with the moment of creation, so it is the same at each call and the
    // key needs no saved field. The text is a temporary, hence Lend: a bare c_str() would dangle.
    return Lend(fmt::format("{:016x}", Dice(The<Player>().Id() ^ Profile().created).Next()))->c_str();
}

int core_api::GamePlayer_GetLv() {
    return Profile().level;
}

int core_api::GamePlayer_GetVip() {
    return Profile().vipLevel;
}

uint32_t core_api::GamePlayer_GetCombatPoint() {
    // The sum is 64 bits wide and the reply 32. A power of 5,000,000,000 is reported as
    // 4,294,967,295; without the clamp it would wrap to 705,032,704.
    return Guard([] { return std::clamp<int64_t>(The<Player>().CombatPower(), 0, UINT32_MAX); });
}

int core_api::GamePlayer_GetKillCounter() {
    return std::min<int64_t>(Profile().kills, INT32_MAX);
}

int core_api::GamePlayer_GetActionPoint() {
    // Not bounded by the maximum below: the refill in Player stops at the limit but does not cut
    // an amount that is above it.
    return The<Wallet>().Amount(ResourceType::ACTION_POINT);
}

int core_api::GamePlayer_GetMaxActionPoint() {
    return The<Player>().MaxActionPoints();
}

int core_api::GamePlayer_GetPVEActionPoint() {
    return The<Wallet>().Amount(kAdventurePoints);
}

int core_api::GamePlayer_GetMaxPVEActionPoint() {
    return The<Player>().MaxAdventurePoints();
}

int core_api::GamePlayer_GetShieldTime() {
    const ActiveBuff* shield = The<Buffs>().WithResult(Bonus::PeaceShield);
    // Seconds left, unlike the centre's timeouts, which are moments. The floor of 0 covers a
    // shield that has ended but is still listed.
    return shield ? std::max<Time>(shield->end - Now(), 0) : 0;
}

const LordLvData* core_api::GameData_GetLordLvData(int level) {
    return lordLevelTable.Find(level);
}

int core_api::GamePlayer_GetDefCenterHp() {
    return Guard([] { return The<Defence>().Points(Defence::kCentre); });
}

int core_api::GamePlayer_GetDefCenterMaxHp() {
    return Guard([] { return The<Defence>().MaxPoints(Defence::kCentre); });
}

int core_api::GamePlayer_GetDefCenterMaxShield() {
    return Guard([] { return static_cast<int>(The<Defence>().Values().shield); });
}

int core_api::GamePlayer_GetDefCenterFireDefeatCount() {
    return Centre().fires;
}

int core_api::GamePlayer_GetDefCenterFireTimeOut() {
    return UnlessPast(Centre().burnsUntil);
}

int core_api::GamePlayer_GetDefCenterFixTimeout() {
    return UnlessPast(Centre().repairReady);
}

// The centre's points are brought up to date every second; this is when they last rose.
int core_api::GamePlayer_GetDefCenterHpTime() {
    return Guard([] { return static_cast<int>(The<Defence>().LastMended()); });
}

core_api::Bool core_api::GamePlayer_IsCommanderHeadUnLock(int portraitId) {
    return The<Account>().HasPortrait(portraitId);
}

core_api::Bool core_api::GamePlayer_IsNewCommanderHead(int portraitId) {
    return The<Account>().IsPortraitUnseen(portraitId);
}

core_api::Bool core_api::GamePlayer_ReqHaveSawNewCommanderHead() {
    // Clears the unseen marks of all portraits at once; ownership stays as it was.
    return Change([] { The<Account>().SeePortraits(); });
}

void core_api::GamePlayer_RegistCommanderHeadUnlockNotify(OnRespNotifyCallBack_Int notify) {
    The<Account>().portraitUnlocked.Register(notify);
}

int core_api::GamePlayer_GetLanguageCount() {
    return languageTable.Count();
}

void core_api::GamePlayer_GetAllLanguages(int capacity, int* count, int* ids) {
    std::vector<int> all;
    for (const LanguageData& language : languageTable) all.push_back(language.m_ID);
    Store(count, CopyOut(all, capacity, ids));
}

const LanguageData* core_api::GameData_GetLanguageData(int id) {
    return languageTable.Find(id);
}

void core_api::GamePlayer_SetLanguage(uint8_t language) {
    // While signed out the language stays unchanged, and the client is not told, since the entry
    // returns nothing.
    Change([&] { Profile().language = language; });
}

void core_api::GamePlayer_ReqPushList(OnRespNotifyCallBack_PushList answer) {
    // Sends the stored switches, not the draft, so edits that have not been stored do not show
    // here.
    Post([answer] { CallWithList(answer, The<Account>().PushSwitches()); });
}

void core_api::GamePlayer_EditPushList(uint32_t index, Bool value) {
    // The draft is not part of the saved state, so this needs no Change around it.
    The<Account>().EditPushDraft(index, value);
}

void core_api::GamePlayer_ReqUpdatePushList(OnRespNotifyCallBack_UpdatePushList answer) {
    const auto store = [] {
        The<Account>().StorePushDraft();
        return kSuccess;
    };
    Request(store, [answer](Result result) {
        // Read after the attempt, so a refused request reports the switches still in force. The
        // copy keeps data() steady even if the callback leads to a change of the list.
        const std::vector<int> switches = The<Account>().PushSwitches();
        Call(answer, result == kSuccess, static_cast<int>(switches.size()), switches.data());
    });
}

core_api::Bool core_api::GamePlayer_AlreadyStarRating(int platform) {
    return std::ranges::count(Profile().ratedPlatforms, platform) > 0;
}

core_api::Bool core_api::GamePlayer_SaveStarRating(int platform) {
    // A platform already rated returns true at once, without a second entry or a save, even while
    // signed out.
    return GamePlayer_AlreadyStarRating(platform) || Change([&] { Profile().ratedPlatforms.push_back(platform); });
}

core_api::Bool core_api::GamePlayer_SaveReadContractVersion(int contractId, int version) {
    return Change([&] { The<Account>().SetContractVersion(contractId, version); });
}

int core_api::GamePlayer_GetReadContractVersion(int contractId) {
    return The<Account>().ContractVersion(contractId);
}
