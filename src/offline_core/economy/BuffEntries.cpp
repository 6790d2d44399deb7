/*
 * Answers the client's queries about buffs, bonuses and the limits that depend on them, mostly by
 * asking a domain or a table. The single bonus values are added up afresh through `PlayerBonuses`
 * at each call. The summary works in two steps instead: `GamePlayer_UpdateSummaryPlayerBuff` takes
 * a copy, and `GamePlayer_GetSummaryPlayerBuffValue` reads only that copy, so it sees later
 * changes only after another update.
 */
#include <algorithm>

#include "core_api/Buff.h"
#include "offline_core/Rows.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/fleet/Shipyard.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Guard.h"

using namespace offline;

namespace {

const BuffInfo_Base* LendBuff(const ActiveBuff* buff) {
    return buff ? Lend(BuffInfo_Base{1, static_cast<uint32_t>(buff->end)}) : nullptr;
}

/// The player's bonuses as of the last `GamePlayer_UpdateSummaryPlayerBuff`.
Bonuses summary;

}  // namespace

void core_api::GamePlayer_RegistAddBuffNotify(OnBuffAddCallBack callback) {
    The<Buffs>().added.Register(callback);
}

void core_api::GamePlayer_RegistRemoveBuffNotify(OnBuffRemoveCallBack callback) {
    The<Buffs>().removed.Register(callback);
}

int core_api::GamePlayer_GetAllBuffCount() {
    return Guard([&] { return static_cast<int>(The<Buffs>().Active().size()); });
}

const BuffInfo_Base* core_api::GamePlayer_GetBuffByIndex(int index, int* id) {
    return Guard([&]() -> const BuffInfo_Base* {
        const std::vector<ActiveBuff>& active = The<Buffs>().Active();
        // An index out of range returns null and leaves `id` unwritten.
        if (index < 0 || index >= std::ssize(active)) return nullptr;
        Store(id, active[index].id);
        return LendBuff(&active[index]);
    });
}

const BuffInfo_Base* core_api::GamePlayer_GetBuff(int id) {
    return Guard([&] { return LendBuff(The<Buffs>().Find(id)); });
}

core_api::Bool core_api::GamePlayer_HasBuffByBuffUG(int resultType) {
    // `WithResult` compares only the first result of the buffs held, so a bonus that comes from a
    // row's second result or from another source does not count here.
    return Guard([&] { return The<Buffs>().WithResult(static_cast<Bonus>(resultType)) != nullptr; });
}

const BuffData* core_api::GameData_GetBuffData(int id) {
    return buffTable.Find(id);
}

const BuffItemData* core_api::GameData_GetBuffItemData(int id) {
    return buffItemTable.Find(id);
}

const BuffItemData* core_api::GameData_GetBuffItemDataByIndex(int index) {
    return buffItemTable.At(index);
}

int core_api::GameData_GetBuffItemDataCount() {
    return buffItemTable.Count();
}

const BuffStyleData* core_api::GameData_GetBuffStyleData(int id) {
    return buffStyleTable.Find(id);
}

float core_api::GamePlayer_GetBuffTotalValue(int type) {
    return Guard([&] { return PlayerBonuses().Total(static_cast<Bonus>(type)); });
}

int core_api::GamePlayer_GetResourceGatherAddPro() {
    return Guard([&] { return PlayerBonuses().Whole(Bonus::GatherSpeed); });
}

int core_api::GamePlayer_GetShipBuildSingleLimit(int shipType) {
    return Guard([&] { return The<Shipyard>().BatchLimit(shipType); });
}

int core_api::GamePlayer_GetTransportMoveSpeedPro() {
    return Guard([&] { return PlayerBonuses().Whole(Bonus::TransportSpeed); });
}

int core_api::GamePlayer_GetDetectMoveSpeedPro() {
    return Guard([&] { return PlayerBonuses().Whole(Bonus::ScoutSpeed); });
}

int core_api::GamePlayer_GetTroopMoveSpeedPro() {
    return Guard([&] { return PlayerBonuses().Whole(Bonus::MarchSpeed); });
}

int core_api::GamePlayer_GetTroopShipLimit(int size, const int16_t* captains) {
    return Guard([&] { return The<Troops>().Capacity(CopyIn(size, captains)); });
}

int core_api::GamePlayer_GetCaptainResourceLoadingPro(int heroID) {
    return Guard([&] {
        // Both sides are cut to whole numbers before the subtraction: 12.6 under the captain and
        // 10.5 without give 12 - 10 = 2.
        return The<Captains>().BonusesUnder({heroID}).Whole(Bonus::Cargo) - PlayerBonuses().Whole(Bonus::Cargo);
    });
}

float core_api::GamePlayer_GetBuildingResourceDec() {
    return Guard([&] { return PlayerBonuses().Total(Bonus::BuildCost); });
}

void core_api::GamePlayer_UpdateSummaryPlayerBuff() {
    Guard([&] { summary = PlayerBonuses(); });
}

// Adds up the shares of one type by style, in the order in which the styles are first met. Shares
// of 5 and 3 from style 2 and of 4 from style 7 give the styles 2, 7 and the values 8, 4.
void core_api::GamePlayer_GetSummaryPlayerBuffValue(int type, int capacity, int* count, int* styles, float* values) {
    int written = 0;
    for (const Bonuses::Share& share : summary.Shares()) {
        if (share.type != type || !styles || !values) continue;
        // Only the filled part is searched, since the rest of the caller's list may hold anything;
        // a place equal to `written` means a new style.
        const auto place = std::find(styles, styles + written, share.style) - styles;
        if (place == written) {
            // A full list turns new styles away, but the loop goes on, because later shares may
            // still belong to a style already listed.
            if (written >= capacity) continue;
            styles[written] = share.style;
            values[written++] = 0;
        }
        values[place] += share.value;
    }
    Store(count, written);
}
