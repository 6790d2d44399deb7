/*
 * Reads title, content and items from core_api through the report handle on each call, while the
 * sender's name comes from the designer row if there is one.
 */
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/SysPlugin.h"

namespace {

constexpr TextId kUnknownMail{955000111};

}  // namespace

std::string BackStageMailInfo::GetSender() const {
    return m_SysMailData ? SysPlugin::Sys_GetTextData(m_SysMailData->m_SenderID) : Format::GetTextData(kUnknownMail);
}

std::string BackStageMailInfo::GetMailTitle() const {
    return Copied(core_api::Repo_BackStageTitle(_handle));
}

std::string BackStageMailInfo::GetMailContent() const {
    return Copied(core_api::Repo_BackStageContent(_handle));
}

bool BackStageMailInfo::HasItem() const {
    return core_api::Repo_BackStageHasItem(_handle);
}

// The return value tells whether both outputs were filled, so read them only after true.
bool BackStageMailInfo::GetItem(int Idx, int& ItemDataID, int& ItemCount) const {
    return core_api::Repo_BackStageGetItem(_handle, Idx, &ItemDataID, &ItemCount);
}
