#include <algorithm>
#include <cstring>

#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/mail/Mailbox.h"

using namespace offline;
using core_api::ReportHandle;

namespace {

/// A guild mail is a notice, or a transport that came through the guild.
bool IsGuildMail(const Mail& mail) {
    using core_api::ReportType;
    return mail.kind == static_cast<int>(ReportType::GUILD) ||
           (mail.kind == static_cast<int>(ReportType::TRANSPORT) &&
            mail.box == static_cast<int>(core_api::MailType::GUILD_MAIL));
}

const Mail* GuildMail(ReportHandle report) {
    const Mail* mail = MailOf(report);
    return mail && IsGuildMail(*mail) ? mail : nullptr;
}

}  // namespace

ReportHandle core_api::GamePlayer_GetGuildReport(uint32_t mail_id) {
    const Mail* mail = The<Mailbox>().Find(mail_id);
    if (!mail || !IsGuildMail(*mail)) return nullptr;
    return reinterpret_cast<ReportHandle>(std::intptr_t{mail_id});
}

core_api::Bool core_api::Repo_GuildParam(ReportHandle report, char* Dest, int Size) {
    return WriteParams(GuildMail(report), Dest, Size);
}

core_api::Bool core_api::Repo_GuildMailTitle(ReportHandle report, char* Dest, int Size) {
    const Mail* mail = GuildMail(report);
    if (!mail || mail->title.empty() || !Dest || Size < 1) return false;
    const std::size_t length = std::min(mail->title.size(), static_cast<std::size_t>(Size - 1));
    std::memcpy(Dest, mail->title.data(), length);
    Dest[length] = '\0';
    return true;
}

core_api::Bool core_api::Repo_GuildGetItem(ReportHandle report, int Idx, int* ItemDataID, int* ItemCount) {
    return ReadAttachment(GuildMail(report), Idx, ItemDataID, ItemCount);
}

core_api::Bool core_api::Repo_GuildHasItem(ReportHandle report) {
    const Mail* mail = GuildMail(report);
    return mail && !mail->attachments.empty();
}

// The guild's notices of this world point to no place; where one names a place, its values hold it.
core_api::Bool core_api::Repo_GuildGetMap(ReportHandle, int16_t*, int16_t*, int16_t*) {
    return false;
}

const char* core_api::Repo_GuildParamRaw(ReportHandle report) {
    const Mail* mail = GuildMail(report);
    return mail ? mail->params.c_str() : nullptr;
}

/// GuildMail kind row [values [item count]...]: the guild sends the player a mail of that `ReportType`, the values
/// parted by "|".
OFFLINE_TEST_ENTRY(GuildMail) {
    Mail mail{.dataId = static_cast<uint32_t>(arguments.Int(1))};
    if (arguments.Count() > 2) mail.params = std::string(arguments.Text(2));
    for (std::size_t i = 3; i + 1 < arguments.Count(); i += 2) {
        mail.attachments.push_back({arguments.Int(i), arguments.Int(i + 1)});
    }
    The<Mailbox>().Deliver(core_api::MailType::GUILD_MAIL, static_cast<core_api::ReportType>(arguments.Int(0)),
                           std::move(mail));
}
