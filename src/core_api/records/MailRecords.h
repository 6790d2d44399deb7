#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Mail and chat.

/// A kind of system mail.
struct SystemMailData {
    int m_ID = 0;
    int m_SenderID = 0;
    int m_MailTitleID = 0;
    int m_TextID = 0;
    RowText m_Icon;
    RowText m_Banner;

    FIELDS(m_ID, m_SenderID, m_MailTitleID, m_TextID, m_Icon, m_Banner);
};

namespace core_api {

/// A line of chat.
struct ChatInfo {
    FixedText<32> name;
    int64_t playerID = 0;
    uint16_t lordID = 0;
    uint16_t vipLV = 0;
    uint32_t time = 0;
    uint16_t guildJob = 0;
    FixedText<561> message;

    FIELDS(name, playerID, lordID, vipLV, time, guildJob, message);
};

}  // namespace core_api
