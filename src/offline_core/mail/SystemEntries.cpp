#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/mail/Mailbox.h"

using namespace offline;
using core_api::ReportHandle;

namespace {

const Mail* SystemMail(ReportHandle report) {
    return MailOf(report, core_api::ReportType::SYSTEM);
}

}  // namespace

core_api::Bool core_api::Repo_SysParam(ReportHandle report, char* Dest, int Size) {
    return WriteParams(SystemMail(report), Dest, Size);
}

core_api::Bool core_api::Repo_SysGetItem(ReportHandle report, int Idx, int* ItemDataID, int* ItemCount) {
    return ReadAttachment(SystemMail(report), Idx, ItemDataID, ItemCount);
}

// The system mails of this world point to no place and are about no cash pack; where a mail names a place, its
// values hold it.
core_api::Bool core_api::Repo_SysGetMap(ReportHandle, int16_t*, int16_t*, int16_t*) {
    return false;
}

core_api::Bool core_api::Repo_SysHasItem(ReportHandle report) {
    const Mail* mail = SystemMail(report);
    return mail && !mail->attachments.empty();
}

int core_api::Repo_SysCashItemID(ReportHandle) {
    return 0;
}

const char* core_api::Repo_SysParamRaw(ReportHandle report) {
    const Mail* mail = SystemMail(report);
    return mail ? mail->params.c_str() : nullptr;
}
