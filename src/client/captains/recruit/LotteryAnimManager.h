#pragma once

#include <deque>
#include <map>
#include <vector>

#include "client/captains/recruit/DrawnCaptains.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Delegate.h"

/// Opens the reveal of a draw over the window that made it: the rows of what was won pop in one by one, a captain of
/// a single draw is shown on its own, and a prompt gives the window back.
class LotteryAnimManager {
public:
    static LotteryAnimManager& Instance();

    /// Returns at once; the reveal plays once its scene has loaded. Its panels are numbered from `depth` up. While
    /// another draw's reveal shows, or loads, this one waits and plays once that one has closed.
    void ShowLotteryAnim(std::vector<int> itemIDs, std::vector<int> itemNums, int depth, RevealedDraw draw);

    /// What the player holds of one blueprint group: its drawing, the quality of what it makes, and its state.
    struct DrawingInfo {
        DrawingData drawingData;
        int quality = 0;
        int state = 0;
    };
    using DrawingInfoMap = std::map<int, DrawingInfo>;

    /// Asks the core for the ship blueprints, then the module blueprints, and hands the map of both, by group, to
    /// `OnGetDrawingInfoMapMapComplete`. An empty list from the core ends the query without an answer.
    void QueryDrawingGroupStateMap();
    static void GetShipDrawingTechListCallback(int size, const int* pairs);
    static void GetModuleDrawingTechListCallback(int size, const int* pairs);
    Action<const DrawingInfoMap&> OnGetDrawingInfoMapMapComplete;
    const DrawingInfoMap& DrawingInfoByGroup() const { return drawingInfoMapByGroup_; }

private:
    struct Draw {
        std::vector<int> itemIDs;
        std::vector<int> itemNums;
        int depth = 0;
        RevealedDraw draw;
    };
    static void ShowWaiting();

    std::deque<Draw> m_Waiting;
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ItemNums;
    int m_Depth = 0;
    RevealedDraw m_Draw;
    DrawingInfoMap drawingInfoMapByGroup_;
};
