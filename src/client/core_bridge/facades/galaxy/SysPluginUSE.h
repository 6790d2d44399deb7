#pragma once

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/records/MapRecords.h"

/// The facade over the monster event.
class SysPluginUSE : public SysPluginBase {
public:
    void InitGamePlayer() override;

    static void GetUSEInfo(int& nPercent, int& nGroup, int& nGradation, int& nStatus);
    static std::vector<int64_t> GetUSEMonsterIDList();
    static Maybe<USEMonsterInfo> GetUSEMonsterByID(int64_t nID);
    static void SendRequestUSEInfo();

    /// Percent, status, group and gradation: not the order of `GetUSEInfo`.
    Event<int, int, int, int> USEInfoUpdateNotifyEvent;
    Event<int> USEMonsterListNotifyEvent;
    /// A monster and its ship count.
    Event<int64_t, int64_t> USEMonsterUpdateNotifyEvent;

private:
    static void OnUSEInfoUpdateNotify(int nPercent, int nStatus, int nGroup, int nGradation);
    static void OnUSEMonsterListNotify(int nType);
    static void OnUSEMonsterUpdateNotify(int64_t nID, int64_t nShipNum);
};
