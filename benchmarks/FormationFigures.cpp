#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "Figure.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/startup/flow/FlowMgr.h"
#include "core_api/Session.h"
#include "driver/Driver.h"
#include "platform/base/Files.h"

namespace {

constexpr int kCaptains = 100;
constexpr int kShipStacks = 60;
constexpr int kTableCaptains = 12;

/// The captain table with each of its captains repeated under new ids, up to `count`.
std::string CaptainTable(int count) {
    const std::string xml = engine::ReadTextFile(engine::StreamingFolder() / "TestData/CaptainType.xml");
    const std::regex rowPattern(R"x(<Row m_ID="\d+"[^>]*/>)x");
    std::vector<std::string> rows;
    for (std::sregex_iterator it(xml.begin(), xml.end(), rowPattern), end; it != end; ++it) rows.push_back(it->str());
    std::string table = "<Table>";
    for (int id = 1; id <= count; ++id) {
        const std::string& model = rows.at((id - 1) % kTableCaptains);
        table += std::regex_replace(model, std::regex(R"x(m_ID="\d+")x"), "m_ID=\"" + std::to_string(id) + "\"");
    }
    return table + "</Table>";
}

}  // namespace

// From the request to open the formation window to its first frame with every row, for a player with 100 idle
// captains and 60 ship stacks, without GL; the mean over many openings, and the first of them alone, which also reads
// what the window shows for the first time. The home base runs behind it.
FIGURE_ONCE(FormationOpen, "formation.open", 20) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    // The added captains are the core's only: the client's own table has no picture for them.
    driver.Allow("captainType is null");
    core_api::GameData_LoadTable("CaptainType", CaptainTable(kCaptains).c_str());
    for (int id = 1; id <= kCaptains; ++id) driver.Core("GiveCaptain", {std::to_string(id)});
    for (int c = 1; c <= 4; ++c) {
        for (int q = 1; q <= 5; ++q) {
            for (int lv = 1; lv <= 3; ++lv)
                driver.Core("GiveShips", {std::to_string(c * 1000 + (q - 1) * 20 + lv), "50"});
        }
    }
    // The tables have 20 groups of designs, one stack each; variants of them make up the rest.
    driver.Core("ShipVariants", {std::to_string(kShipStacks - SysPluginShip::GetShipInstanceCount()), "50"});
    state.counters["formation.captains"] = SysPluginCaptain::GetIdleCaptainCount();
    state.counters["formation.ship_stacks"] = SysPluginShip::GetShipInstanceCount();

    Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    order->m_FreeGoState = FreeGoState::GO_MINING;
    order->m_TargetMapInfo = UserMapInfo(1, 2635, 3015);
    FormatInfoMgr::Instance().g_SelectMiningLord = 5000;
    double total = 0;
    double first = -1;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->ShowFormatInfoScene(order);
        while (!UIFormatInfoShipList::Instance) driver.Frames();
        driver.Frames();
        const double taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (first < 0) first = taken;
        total += taken;
        FlowMgr::instance->CloseAllUI(true);
        while (UIFormatInfoShipList::Instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["formation.open_ms"] = total / static_cast<double>(state.iterations());
    state.counters["formation.first_open_ms"] = first;
}
