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
    /// The player's VIP level as the core holds it now.
    static int ReadLevel();

private:
    static void OnVipLvUpNotify_();
    static void OnGameState_(int state);
    /// The player's VIP level at the last start or announcement, so that a leap of several levels announces each.
    int m_Level = -1;
};
