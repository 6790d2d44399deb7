#include "client/mail/MailManager.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/mail/SysPluginMail.h"

MailManager& MailManager::Instance() {
    static MailManager instance_;
    return instance_;
}

void MailManager::SetUp() {
    SysPluginMail::RegistGetMailInfoEnd(CoreCallback<&MailManager::GetMailInfoEnd>);
    ListenToMailChanges();
}

void MailManager::GetMailInfoEnd() {
    // A handler added while they run waits for the next notice; one removed meanwhile is skipped.
    const std::vector<Action<>> handlers = Instance().m_CallbackGetMailInfoEnd;
    for (const Action<>& handler : handlers) {
        if (std::ranges::find(Instance().m_CallbackGetMailInfoEnd, handler) !=
            Instance().m_CallbackGetMailInfoEnd.end()) {
            handler();
        }
    }
}

void MailManager::AddGetMailInfoEndCB(const Action<>& CB) {
    if (std::ranges::find(m_CallbackGetMailInfoEnd, CB) == m_CallbackGetMailInfoEnd.end()) {
        m_CallbackGetMailInfoEnd.push_back(CB);
    }
}

void MailManager::RemoveGetMailInfoEndCB(const Action<>& CB) {
    std::erase(m_CallbackGetMailInfoEnd, CB);
}
