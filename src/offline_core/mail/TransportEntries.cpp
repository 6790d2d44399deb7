/*
 * Serves the fields of a transport report: who sent it, who received it, where, how it ended and
 * what it carried. The mail id is exchanged for a handle, and each reader looks the freightage up
 * again through that handle.
 */
#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/mail/Mailbox.h"

using namespace offline;
using core_api::ReportHandle;

namespace {

// Types and amounts share this bound because they are read in pairs: index 2 of one belongs to
// index 2 of the other.
constexpr int kSlots = 4;

const Freightage* FreightageOf(ReportHandle report) {
    return PartOf(report, core_api::ReportType::TRANSPORT, &Mail::freightage);
}

}  // namespace

// A transport that came through the guild is the guild's mail, and has no record of this kind.
ReportHandle core_api::GamePlayer_GetTransportReport(uint32_t mail_id) {
    const Mail* mail = The<Mailbox>().Find(mail_id);
    // The null test guards only the read of the box: an id that finds no mail still goes on to
    // HandleOf. The readers below pass on just the report type, so guild mail is turned away here.
    return mail && mail->box == static_cast<int>(MailType::GUILD_MAIL) ? nullptr
                                                                       : HandleOf(mail_id, ReportType::TRANSPORT);
}

int64_t core_api::Repo_TransPlayerID(ReportHandle report) {
    return FieldOf(FreightageOf(report), &Freightage::senderId);
}

const char* core_api::Repo_TransPlayerName(ReportHandle report) {
    return TextOf(FreightageOf(report), &Freightage::senderName);
}

int64_t core_api::Repo_TransTargetPlayerID(ReportHandle report) {
    return FieldOf(FreightageOf(report), &Freightage::receiverId);
}

const char* core_api::Repo_TransTargetPlayerName(ReportHandle report) {
    return TextOf(FreightageOf(report), &Freightage::receiverName);
}

void core_api::Repo_TransMap(ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y) {
    const Freightage* freightage = FreightageOf(report);
    // With no freightage, nothing is written to the outputs.
    if (freightage) WriteCell(freightage->map, freightage->x, freightage->y, map_id, map_x, map_y);
}

uint8_t core_api::Repo_TransSuccess(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(FreightageOf(report), &Freightage::outcome));
}

uint16_t core_api::Repo_TransResType(ReportHandle report, int Index) {
    return static_cast<uint16_t>(SlotOf(FreightageOf(report), &Freightage::types, Index, kSlots));
}

uint32_t core_api::Repo_TransResValue(ReportHandle report, int Index) {
    return static_cast<uint32_t>(SlotOf(FreightageOf(report), &Freightage::amounts, Index, kSlots));
}
