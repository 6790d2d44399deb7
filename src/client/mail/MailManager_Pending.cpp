#include "client/mail/MailManager.h"
#include "platform/base/NotBuilt.h"

MailManager& MailManager::Instance() {
    static MailManager inert;
    return inert;
}

void MailManager::SetUp() {
    NotBuilt("MailManager::SetUp");
}
