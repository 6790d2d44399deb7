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

/// A ship entry of a battle report. Its modules end at the first 0.
struct BattleReport_ShipTypeInfo {
    uint16_t DataID = 0;
    uint16_t CaptainId = 0;
    std::array<uint16_t, 7> ModuleDataId{};
    std::array<uint16_t, 7> ModuleDataNum{};
    uint8_t Quality = 0;
    std::array<uint8_t, 7> ModuleQuality{};
};

/// A rally's member in a battle report.
struct ReportRallyMemberInfo {
    int64_t PlayerID = 0;
    FixedText<32> PlayerName;
    BattleReport_ShipTypeInfo ShipInfo;
};

static_assert(sizeof(BattleReport_ShipTypeInfo) == 40 && sizeof(ReportRallyMemberInfo) == 80);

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
