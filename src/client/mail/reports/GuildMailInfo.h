#pragma once

#include <vector>

#include "client/mail/reports/ReportBase.h"
#include "platform/base/OrderedMap.h"

/// A notice about the player's guild, or resources shipped to the player through it. Its texts are its designer
/// row's, filled in with its parameters by rules for each row. A letter that a member wrote to the whole guild has no
/// row: it reads as its writer, its title and its text, shown as they were typed.
class GuildMailInfo : public ReportBase {
public:
    explicit GuildMailInfo(core_api::ReportHandle Ptr);

    /// Written by a member to the whole guild, rather than sent by the guild.
    bool IsLetter() const;

    /// The parameters as the record holds them, parted by "|".
    std::string Param() const;
    /// Of a transport.
    std::string GetSenderName() const { return Param(); }
    /// The parameters as they read to the player.
    std::string GetParam() const;
    bool GetItem(int Idx, int& ItemDataID, int& ItemCount) const;
    bool GetMap(int16_t& MapID, int16_t& PosX, int16_t& PosY) const;
    bool HasItem() const;
    /// A transport's resources: types 0 to 4 always, then what its first four slots hold.
    OrderedMap<uint16_t, uint32_t> GetResList() const;
    /// Puts the name of the rank in place of its number in the first parameter, once.
    void ConvertParamString_MEMBER_LEVEL() const;

    /// These three compose their texts by the row's own rules; the arguments are not used.
    std::string GetMailDataSerder(Args args) const override;
    std::string GetMailDataTitle(Args args) const override;
    std::string GetMailDataContent(Args args) const override;
    std::string GetDetailContent() const override;
    std::string GetListTitle() const override { return GetMailDataSerder({}); }
    std::string GetListDescription() const override { return GetMailDataTitle({}); }
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override { return {}; }

private:
    std::string P(std::size_t index) const { return index < m_Params.size() ? m_Params[index] : std::string(); }
    std::string BuildingName() const;
    std::string AppointmentName() const;

    /// Changed by the title of a member-level mail, which composes before its body.
    mutable std::vector<std::string> m_Params;
};
