#pragma once

#include <vector>

/// Opens the reveal of a draw over the window that made it: the rows of what was won pop in one by one, a captain of
/// a single draw is shown on its own, and a prompt gives the window back.
class LotteryAnimManager {
public:
    static LotteryAnimManager& Instance();

    /// Returns at once; the reveal plays once its scene has loaded. Its panels are numbered from `depth` up.
    void ShowLotteryAnim(std::vector<int> itemIDs, std::vector<int> itemNums, int depth);

private:
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ItemNums;
    int m_Depth = 0;
};
