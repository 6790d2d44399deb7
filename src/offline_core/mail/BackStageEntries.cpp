/*
 * Reads the mails that operators send to the player, and lets a test deliver one. A caller turns a
 * mail id into a handle of the BACKSTAGE type, and the readers resolve that handle again on each
 * call, asking for the same type. The test entry must therefore deliver under that type too, or
 * the readers would not find its mail.
 */
#include <string>

#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/mail/Mailbox.h"

using namespace offline;
using core_api::ReportHandle;

namespace {

const Mail* BackStageMail(ReportHandle report) {
    return MailOf(report, core_api::ReportType::BACKSTAGE);
}

}  // namespace

ReportHandle core_api::GamePlayer_GetBackStageReport(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::BACKSTAGE);
}

const char* core_api::Repo_BackStageContent(ReportHandle report) {
    const Mail* mail = BackStageMail(report);
    // Null means that there is no such mail, while a mail without text gives an empty string. The
    // characters belong to the mail, so the pointer is good only while the mail keeps them.
    return mail ? mail->text.c_str() : nullptr;
}

const char* core_api::Repo_BackStageTitle(ReportHandle report) {
    const Mail* mail = BackStageMail(report);
    return mail ? mail->title.c_str() : nullptr;
}

core_api::Bool core_api::Repo_BackStageGetItem(ReportHandle report, int Idx, int* ItemDataID, int* ItemCount) {
    return ReadAttachment(BackStageMail(report), Idx, ItemDataID, ItemCount);
}

core_api::Bool core_api::Repo_BackStageHasItem(ReportHandle report) {
    const Mail* mail = BackStageMail(report);
    return mail && !mail->attachments.empty();
}

/// BackStageMail row title text [item count]...: the operators send the player a mail.
OFFLINE_TEST_ENTRY(BackStageMail) {
    Mail mail{.dataId = static_cast<uint32_t>(arguments.Int(0)),
              .title = std::string(arguments.Text(1)),
              .text = std::string(arguments.Text(2))};
    // Items and counts come in pairs after the first three arguments. An item without a count is
    // dropped: with six arguments, 3 and 4 make an attachment and 5 is ignored.
    for (std::size_t i = 3; i + 1 < arguments.Count(); i += 2) {
        mail.attachments.push_back({arguments.Int(i), arguments.Int(i + 1)});
    }
    The<Mailbox>().Deliver(core_api::MailType::BACKSTAGE_MAIL, core_api::ReportType::BACKSTAGE, std::move(mail));
}
