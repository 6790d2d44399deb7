/*
 * Works out captain levels, experience ranges and medal stock from the core's tables. A captain's
 * quality picks one of three level tables, and both experience lookups here go through that one
 * choice. Missing captains or rows give defaults or empty results, not errors.
 */
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"

#include "client/core_bridge/SysPluginData.h"
#include "core_api/Resource.h"

REGISTER_FACADE(SysPluginCaptain, Captain);

namespace {

// Blue is 3, purple 4 and orange 5; CalculateCaptainLevel tests them as a range, so they must stay
// consecutive.
enum CaptainGrade { kBlue = 3, kPurple, kOrange };

}  // namespace

void SysPluginCaptain::InitGamePlayer() {
    SetUps<SysPluginCaptain>()();
}

bool SysPluginCaptain::GetGaptainRankUpInfo(int captainID, int& medalID, int& currMedal, int& nextMedal,
                                            int& cdSecond) {
    nextMedal = cdSecond = 0;
    const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(captainID);
    const Maybe<CaptainTypeData> type =
        captain ? SysPluginData::GetCaptainTypeData(captain->m_CaptainType) : Maybe<CaptainTypeData>{};
    medalID = type ? type->m_MedalItem : 0;
    currMedal = medalID > 0 ? core_api::GamePlayer_GetResourceValue(medalID) : 0;
    return medalID > 0;
}

void SysPluginCaptain::GetIdleCaptains(int& out_size, std::vector<int>& out_id_array) {
    OutList ids(GetIdleCaptainCount());
    core_api::GamePlayer_GetIdleCaptains(ids.Capacity(), &out_size, ids.Data());
    out_id_array = ids.TakeAll();
}

Maybe<CaptainLevel> SysPluginCaptain::GetCaptainLevel(int quality, int lv) {
    switch (quality) {
        case kBlue: return GetCaptainBlueLV(lv);
        case kPurple: return GetCaptainPurpleLV(lv);
        case kOrange: return GetCaptainOrangeLV(lv);
        default: return {};
    }
}

void SysPluginCaptain::GetCaptainExpDetail(int CaptainID, int Lv, int& FromExp, int& ToExp) {
    const int quality = SysPluginData::GetCaptainTypeData(CaptainID).Or({}).m_Quality;
    FromExp = GetCaptainLevel(quality, Lv).Or({}).m_TotalEXP;
    // Above the last level there is no row, so ToExp falls back to the m_TotalEXP of a default
    // one.
    ToExp = GetCaptainLevel(quality, Lv + 1).Or({}).m_TotalEXP;
}

int SysPluginCaptain::CalculateCaptainLevel(int captainId, int quality, int exp) {
    const int highest = GetCaptainTableMaxLV(captainId);
    if (quality < kBlue || quality > kOrange || highest < 1) return 1;
    // Row totals must rise with the level: with totals 0, 100 and 300, exp 150 passes levels 1 and
    // 2, stops at 3 and returns 2. A missing row ends the search the same way.
    for (int level = 1; level <= highest; ++level) {
        const Maybe<CaptainLevel> row = GetCaptainLevel(quality, level);
        if (!row || exp < row->m_TotalEXP) return level - 1;
    }
    return highest;
}
