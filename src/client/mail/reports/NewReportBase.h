#pragma once

#include "core_api/LiveBattle.h"

/// The base of the proxy over a live battle's record.
class NewReportBase {
public:
    uint32_t ID() const { return core_api::Repo_NewReportID(m_HandleRef); }
    uint32_t Time() const { return core_api::Repo_NewReportTime(m_HandleRef); }
    uint16_t Type() const { return core_api::Repo_NewReportType(m_HandleRef); }

protected:
    explicit NewReportBase(core_api::LiveReportHandle record) : m_HandleRef(record) {}

    core_api::LiveReportHandle m_HandleRef = nullptr;
};
