/*
 * Fills portraits with the commander that the core reports for a player, holding those that wait
 * under the player's ID so that one query serves them together.
 */
#include "client/ui/widgets/portraits/UI_UserHeadMgr.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"

UI_UserHeadMgr& UI_UserHeadMgr::Instance() {
    static UI_UserHeadMgr instance;
    return instance;
}

void UI_UserHeadMgr::SetUserID(int64_t UserID, Ref<Node> headObj) {
    const Ref<Lord_Head> head = headObj ? headObj->GetComponent<Lord_Head>() : nullptr;
    if (head) head->SetUp();
    // The first portrait for a player sends the query; if that returns false the entry goes, so
    // the next portrait asks again.
    const bool isAsked = QueryLord.contains(UserID);
    QueryLord[UserID].push_back(head);
    if (!isAsked && !SysPluginLord::QueryLordDetail(UserID, CoreCallback<&OnLordDetail>)) QueryLord.erase(UserID);
}

void UI_UserHeadMgr::OnLordDetail() {
    if (const auto detail = SysPluginLord::GetQueryLordDetailInfo())
        Instance().SetHeadId(detail->UserId, detail->LoadId);
}

void UI_UserHeadMgr::SetHeadId(int64_t userId, int headId) {
    // Taking the entry out first lets a later request ask afresh, also after an answer of 0, which
    // fills nothing.
    const auto waiting = QueryLord.extract(userId);
    if (!waiting || headId == 0) return;
    for (const Ref<Lord_Head>& head : waiting.mapped()) {
        if (head) head->SetImgGame(headId);
    }
}
