/*
 * Serves the fields of a mining report one call at a time. A mail id is first turned into a report
 * handle, and each reader then resolves that handle to its haul afresh, so no state is kept here
 * between calls. Resources and items are parallel lists, read by index.
 */
#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/mail/Mailbox.h"

using namespace offline;
using core_api::ReportHandle;

namespace {

// Bounds the types, amounts and bonuses alike, since one index names the same resource in all
// three.
constexpr int kResourceSlots = 4;
constexpr int kItemSlots = 10;

// May give null, so callers that read members directly must test the result first.
const Haul* HaulOf(ReportHandle report) {
    return PartOf(report, core_api::ReportType::MINING, &Mail::haul);
}

}  // namespace

ReportHandle core_api::GamePlayer_GetMiningReport(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::MINING);
}

void core_api::Repo_MiningMap(ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y) {
    const Haul* haul = HaulOf(report);
    // Without a haul the three outputs stay unwritten, so the caller should set them beforehand.
    if (haul) WriteCell(haul->map, haul->x, haul->y, map_id, map_x, map_y);
}

int16_t core_api::Repo_MiningObjID(ReportHandle report) {
    const Haul* haul = HaulOf(report);
    return haul ? static_cast<int16_t>(haul->objectId) : 0;
}

uint8_t core_api::Repo_MiningSuccessCode(ReportHandle report) {
    const Haul* haul = HaulOf(report);
    // Zero is also the answer when there is no haul.
    return haul ? static_cast<uint8_t>(haul->outcome) : 0;
}

uint16_t core_api::Repo_MiningResType(ReportHandle report, int Index) {
    return static_cast<uint16_t>(SlotOf(HaulOf(report), &Haul::types, Index, kResourceSlots));
}

uint32_t core_api::Repo_MiningResValue(ReportHandle report, int Index) {
    return static_cast<uint32_t>(SlotOf(HaulOf(report), &Haul::amounts, Index, kResourceSlots));
}

uint32_t core_api::Repo_MiningBuffResValue(ReportHandle report, int Index) {
    return static_cast<uint32_t>(SlotOf(HaulOf(report), &Haul::bonuses, Index, kResourceSlots));
}

uint16_t core_api::Repo_MiningItemType(ReportHandle report, int Index) {
    return static_cast<uint16_t>(SlotOf(HaulOf(report), &Haul::items, Index, kItemSlots));
}

uint32_t core_api::Repo_MiningItemValue(ReportHandle report, int Index) {
    return static_cast<uint32_t>(SlotOf(HaulOf(report), &Haul::counts, Index, kItemSlots));
}
