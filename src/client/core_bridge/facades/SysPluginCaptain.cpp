/*
 * Converts between captain levels and experience, and fetches the idle captains from the core.
 * Both conversions go through TotalExp, which picks a level table by quality. Its empty result
 * means no total was found, and the two conversions handle that differently.
 */
#include "client/core_bridge/facades/SysPluginCaptain.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/content/tables/DataTableManager.h"

REGISTER_FACADE(SysPluginCaptain, Captain);

namespace {

enum CaptainGrade { kBlue = 3, kPurple, kOrange };

/// The total experience at which a captain of that quality has that level.
Maybe<int> TotalExp(int quality, int level) {
    const auto totalOf = [](const auto& row) { return row ? Maybe<int>(row->m_TotalEXP) : std::nullopt; };
    switch (quality) {
        case kBlue: return totalOf(SysPluginCaptain::GetCaptainBlueLV(level));
        case kPurple: return totalOf(SysPluginCaptain::GetCaptainPurpleLV(level));
        case kOrange: return totalOf(SysPluginCaptain::GetCaptainOrangeLV(level));
        default: return {};
    }
}

}  // namespace

void SysPluginCaptain::InitGamePlayer() {
    HeroInfoMgr::Instance().SetUp();
}

void SysPluginCaptain::GetIdleCaptains(int& out_size, std::vector<int>& out_id_array) {
    OutList ids(GetIdleCaptainCount());
    core_api::GamePlayer_GetIdleCaptains(ids.Capacity(), &out_size, ids.Data());
    out_id_array = ids.TakeAll();
}

void SysPluginCaptain::GetCaptainExpDetail(int CaptainID, int Lv, int& FromExp, int& ToExp) {
    const int quality = DataTableManager::GetCaptainTypeData(CaptainID).Quality;
    FromExp = TotalExp(quality, Lv).Or(0);
    // Past the last row the lookup is empty, so ToExp becomes 0 rather than a higher bound.
    ToExp = TotalExp(quality, Lv + 1).Or(0);
}

int SysPluginCaptain::CalculateCaptainLevel(int captainId, int quality, int exp) {
    const int highest = GetCaptainTableMaxLV(captainId);
    // An unlisted quality gives 1, whereas a total missing at level 1 gives 0 below.
    if (quality < kBlue || quality > kOrange || highest < 1) return 1;
    for (int level = 1; level <= highest; ++level) {
        const Maybe<int> needed = TotalExp(quality, level);
        // With totals 0, 100 and 300 for levels 1 to 3, 150 experience stops at level 3 and gives
        // 2.
        if (!needed || exp < *needed) return level - 1;
    }
    return highest;
}
