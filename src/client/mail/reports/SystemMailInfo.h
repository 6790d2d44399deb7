#pragma once

#include <vector>

#include "client/mail/reports/ReportBase.h"

/// A mail that the game sends. Its texts are its designer row's, filled in with its parameters by rules for each row.
class SystemMailInfo : public ReportBase {
public:
    explicit SystemMailInfo(core_api::ReportHandle Ptr);

    /// The parameters as the record holds them, parted by "|".
    std::string Param() const;
    int ParamsLen() const { return static_cast<int>(m_Params.size()); }
    /// Empty past the last one.
    std::string GetParamByIndex(int index) const;
    /// The parameters as they read to the player.
    std::string GetParam() const;
    bool GetItem(int Idx, int& ItemDataID, int& ItemCount) const;
    bool GetMap(int16_t& MapID, int16_t& PosX, int16_t& PosY) const;
    bool HasItem() const;
    std::string GetSender() const;
    /// What the mail is about; its texts may still hold it as "{0}".
    std::string GetTargetName() const;
    std::string GetMailContent() const;

    std::string GetDetailContent() const override;
    std::string GetListTitle() const override;
    std::string GetListDescription() const override { return GetMailContent(); }
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override;

private:
    /// Parameter `index` read as a number, 0 when it is none.
    int Number(int index) const;
    std::string CoordinateText(int first) const;
    std::string MapPointText() const;
    std::string RegroupedNumber() const;

    std::vector<std::string> m_Params;
};
