#pragma once

#include "client/mail/reports/ReportBase.h"
#include "platform/base/OrderedMap.h"

/// A report of resources that one player shipped to another on the map.
class TransportReport : public ReportBase {
public:
    explicit TransportReport(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    int64_t PlayerID() const;
    std::string PlayerName() const;
    int64_t TargetPlayerID() const;
    std::string TargetPlayerName() const;
    /// Where it went. Writes nothing for a report that is gone.
    void GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const;
    bool IsSuccess() const;
    static constexpr int ResLength = 4;
    /// 0 for an empty slot.
    uint16_t GetResType(int Index) const;
    uint32_t GetResValue(int Index) const;
    /// The amount of each resource type, the four common ones first, from the highest.
    OrderedMap<uint16_t, uint32_t> GetResList() const;
    /// Names the other player; for the sender, it also links the destination.
    std::string GetListTitle2() const;
    /// Names the other player alone, for a body that shows the destination beside it.
    std::string OtherPlayerTitle() const;

    std::string GetDetailContent() const override;
    std::string GetListTitle() const override;
    std::string GetListDescription() const override;
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override;
};
