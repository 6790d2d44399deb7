/*
 * Reads a letter's fields from the core's record at each call, copying its strings so that a
 * returned text does not depend on the core's storage, and takes the date and lifetime texts from
 * the base.
 */
#include "client/mail/reports/PersionalMailInfo.h"

#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"

int64_t PersionalMailInfo::SenderID() const {
    return core_api::Repo_PersionalSenderID(_handle);
}

int16_t PersionalMailInfo::LordID() const {
    return core_api::Repo_PersionalLordID(_handle);
}

std::string PersionalMailInfo::SenderPlayerName() const {
    return Copied(core_api::Repo_PersionalSenderPlayerName(_handle));
}

std::string PersionalMailInfo::Title() const {
    return Copied(core_api::Repo_PersionalTitle(_handle));
}

std::string PersionalMailInfo::Message() const {
    return Copied(core_api::Repo_PersionalMessage(_handle));
}

std::string PersionalMailInfo::GetDate2() const {
    return ReportUtil::GetDateTimeStr3(Time());
}

std::string PersionalMailInfo::GetDetailContent() const {
    // Without this the text would begin with the lines of whichever report was dumped last. The
    // return copies the buffer, so a later dump cannot change what the caller holds.
    StrBuilder.clear();
    StrBuilder += "PersionalMail SenderID : " + std::to_string(SenderID()) + "\n";
    StrBuilder += "PersionalMail SenderPlayerName : " + SenderPlayerName() + "\n";
    StrBuilder += "PersionalMail Title : " + Title() + "\n";
    StrBuilder += "PersionalMail Message : " + Message() + "\n";
    return StrBuilder;
}

std::string PersionalMailInfo::GetDate() const {
    return MailDate();
}

std::string PersionalMailInfo::GetDeadline() const {
    return KeptFor();
}
