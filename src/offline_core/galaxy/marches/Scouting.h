#pragma once

#include <functional>

#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// What a scout found at `scout.target`.
struct ScoutReport {
    const March& scout;
    Fleet defenders;
    Goods plunderable;
};

/// Sending scouts, which look their target over and come back.
class Scouting : public Domain {
public:
    void OnReport(std::function<void(const ScoutReport&)> listener) { m_Listeners.push_back(std::move(listener)); }
    void Connect() override;

private:
    void Report(March& scout) const;

    std::vector<std::function<void(const ScoutReport&)>> m_Listeners;
};

}  // namespace offline
