#pragma once

#include <cstdint>
#include <string>

#include "client/mail/reports/ReportBase.h"
#include "platform/base/Maybe.h"

/// The list entry of a stellar-war report: the galaxy object fought over, and the round and wave of the war, both
/// counted from 1. The replay reads the report's ships and scores from the mail facade by its id.
class StellarWarReportBase : public ReportBase {
public:
    explicit StellarWarReportBase(core_api::ReportHandle record = nullptr) : ReportBase(record) {}

    uint32_t ObjID() const;
    /// The core's round plus one, in 16 bits: its last round wraps to 0.
    uint16_t Round() const;
    uint16_t Wave() const;
    /// The name of the object fought over; empty when the core knows no such object.
    std::string ObjectName() const;
    /// The ships of a side that the other side destroyed, by the other side's kills; -1 when the report has none.
    int64_t ShipsLost(bool atk) const;
    /// The attackers win when every defending ship falls, as the war's replay ends; none when the report tells no
    /// kills.
    Maybe<bool> AttackersWon() const;

    std::string GetListTitle() const override;
    /// With the name of the object fought over; the title alone when the core knows no such object.
    std::string GetListDescription() const override;
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override { return {}; }
};
