#pragma once

#include <vector>

#include "platform/base/Delegate.h"

/// Keeps count of the mails and sends the player's. It hands the core's notice that requested mails have arrived on
/// to every handler that waits for one.
class MailManager {
public:
    /// The mail window shows all mining reports as one row, and all transport reports as another.
    static inline bool bMailCombine = true;

    static MailManager& Instance();
    void SetUp();
    /// Runs once a frame while the HUD is up.
    void DoUpdate();

    /// The core's notice that requested mails have arrived.
    static void GetMailInfoEnd();
    /// A handler stays until it is removed, and runs at every notice from the next one on. Handlers are told apart as
    /// delegates are: one of the same method of the same object is added only once.
    void AddGetMailInfoEndCB(const Action<>& CB);
    void RemoveGetMailInfoEndCB(const Action<>& CB);

private:
    /// The notices of mails that come and go.
    void ListenToMailChanges();

    std::vector<Action<>> m_CallbackGetMailInfoEnd;
};
