#pragma once

#include <set>
#include <vector>

/// What a draw brought, as the player gains it. The game takes a captain the player has not got into service, and gives
/// the medals of one already in service in its place; the reveal shows the medals for such a captain.
/// What a draw's reveal holds of the draw that it shows, beyond its rows: a single draw gives a drawn captain a stage
/// of its own, which tells whether the captain was new to the player as that draw stood. Another draw answered
/// meanwhile tells nothing of this one.
struct RevealedDraw {
    bool single = false;
    std::set<int> newCaptains;
};

class DrawnCaptains {
public:
    /// Notes the captains in service as a draw is sent.
    static void NoteInService();
    /// Whether the captain was not in service when the last draw was sent.
    static bool WasNew(int captainID);
    /// Turns each captain of a draw's (item, value) pairs that was in service when it was sent, or that an earlier pair
    /// of the list brought, into its medals and their number.
    static void ShowRepeatsAsMedals(std::vector<int>& itemIDs, std::vector<int>& itemNums);

private:
    static inline std::set<int> s_InService;
};
