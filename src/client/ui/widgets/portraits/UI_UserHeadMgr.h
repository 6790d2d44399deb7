#pragma once

#include <map>
#include <vector>

#include "client/ui/widgets/portraits/Lord_Head.h"

/// Asks the core which commander another player has chosen, and shows that in the portraits that wait for it.
class UI_UserHeadMgr {
public:
    static UI_UserHeadMgr& Instance();

    void SetUp() { Clear(); }
    void Clear() { QueryLord.clear(); }
    /// Sets the node's Lord_Head up at once, and fills it when the answer comes.
    void SetUserID(int64_t UserID, Ref<Node> headObj);

private:
    static void OnLordDetail();
    void SetHeadId(int64_t userId, int headId);

    std::map<int64_t, std::vector<Ref<Lord_Head>>> QueryLord;
};
