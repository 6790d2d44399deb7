/*
 * Each body only passes a method's name to NotBuilt.
 */
#include "client/mail/MailManager.h"
#include "platform/base/NotBuilt.h"

void MailManager::ListenToMailChanges() {
    NotBuilt("MailManager::ReportAddNotify");
}

void MailManager::DoUpdate() {
    NotBuilt("MailManager::DoUpdate");
}
