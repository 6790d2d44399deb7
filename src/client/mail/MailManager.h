#pragma once

#include "platform/base/Delegate.h"

/// Keeps count of the mails and sends the player's.
class MailManager {
public:
    static MailManager& Instance();
    void SetUp();
};
