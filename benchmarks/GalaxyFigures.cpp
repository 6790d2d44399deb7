#include "Figure.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "core_api/Session.h"
#include "support/CoreSession.h"
#include "support/OfflineCore.h"

// The widest view, from the request until its objects, bases and marches have all been read. The galaxy has some
// 40,000 objects of its own.
FIGURE_ONCE(ViewQuery, "core.query_us", 500) {
    CoreSession session;
    session.Boot();
    Offline("Crowd", 60'000, 2'000, 940);
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    const auto query = [&] {
        SysPluginGalaxy::ReqQueryObjInfo(home.map_id, home.map_x, home.map_y, 3);
        core_api::GameCenter_Update(0);
    };
    query();
    for (auto _ : state) {
        query();
        for (int i = SysPluginGalaxy::GetMapObjectDataCount(); i-- > 0;) SysPluginGalaxy::GetMapObjectDataByIndex(i);
        for (int i = SysPluginGalaxy::GetMapPlayerDataCount(); i-- > 0;) SysPluginGalaxy::GetMapPlayerDataByIndex(i);
        benchmark::DoNotOptimize(SysPluginGalaxy::GetMarchObjectDataList());
    }
}
