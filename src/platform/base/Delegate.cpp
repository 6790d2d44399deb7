/*
 * Holds the signature-free parts of a callback: comparison, binding to an owner and the log entry
 * for a dropped completion.
 */
#include "platform/base/Delegate.h"

#include "platform/base/Log.h"

namespace engine {

bool DelegateBase::operator==(const DelegateBase& other) const {
    return m_Owner == other.m_Owner && m_Held == other.m_Held && m_Code == other.m_Code;
}

bool DelegateBase::SetOwner(RefBase owner) {
    m_Owner = owner;
    return static_cast<bool>(owner);
}

void DelegateBase::ReportIfDropped() const {
    // With a thunk set, the delegate is false only if its owner has died.
    if (m_Thunk && !*this) Log::Info("A completion was dropped because its owner is gone");
}

}  // namespace engine
