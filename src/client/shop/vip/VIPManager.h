#pragma once

/// Turns the core's news of a new VIP level into the announcement, and refreshes the VIP window and the VIP store
/// when they are open.
class VIPManager {
public:
    static VIPManager& Instance();
    /// Listens to the core again; the VIP facade calls it at every start.
    void SetUp();
    /// The highest VIP level of the designers' table.
    int MaxLv() const;

private:
    static void OnVipLvUpNotify_();
};
