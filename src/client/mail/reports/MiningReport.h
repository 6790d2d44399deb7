#pragma once

#include "client/mail/reports/ReportBase.h"
#include "platform/base/OrderedMap.h"

/// A report of what a fleet gathered at a field on the map: resources, what buffs added to them, and items found.
class MiningReport : public ReportBase {
public:
    using Amounts = OrderedMap<uint16_t, uint32_t>;

    explicit MiningReport(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    /// Where the field is. Writes nothing for a report that is gone.
    void GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const;
    /// The field's row of the map objects.
    int16_t ObjID() const;
    bool IsSuccess() const;
    static constexpr int ResLength = 4;
    static constexpr int ItemLength = 10;
    /// 0 for an empty slot.
    uint16_t GetResType(int Index) const;
    uint32_t GetResValue(int Index) const;
    uint32_t GetBuffResValue(int Index) const;
    uint16_t GetItemType(int Index) const;
    /// Counts fit in 16 bits.
    uint32_t GetItemValue(int Index) const;
    /// Both hold the resource types 4 to 0, from the highest, and any other that a slot names after them.
    Amounts GetResList() const;
    Amounts GetBuffResList() const;
    /// The items in the order found, up to the first empty slot.
    Amounts GetItemList() const;
    std::string GetListTitle2() const;
    /// A core's report names the boost that it gave: "Lv.1 Energy Core gave Attack Boost". A field's is its title.
    std::string GetHeading() const;

    std::string GetDetailContent() const override;
    /// The field's name.
    std::string GetListTitle() const override;
    std::string GetListDescription() const override;
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override;

private:
    Amounts ResourcesBy(uint32_t (MiningReport::*amount)(int) const) const;
};
