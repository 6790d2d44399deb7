/*
 * Passes ship, troop and repair work to the core and converts what comes back. Several queries let
 * the core fill a local record or buffer first and then copy into the caller's, so the two sizes
 * can differ. Requests name a static response handler; most handlers end in Reply, which stops the
 * command wait and raises ReplyCall with the result alone. A listener therefore has to know which
 * request it is waiting for.
 */
#include "client/core_bridge/facades/fleet/SysPluginShip.h"

#include <algorithm>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"

REGISTER_FACADE(SysPluginShip, Ship);

namespace {

// Needs the hub to exist, because the net facade that runs the wait is reached through it.
bool SendWaiting(const std::function<bool()>& send) {
    return SysPlugin::instance->Net->SendWaiting(send);
}

// An answer that finds no hub is logged as an error and dropped, with no listener called.
void Reply(std::string_view handler, int result) {
    if (!SysPlugin::instance) return Debuger::LogError(fmt::format("{}::_instance is null !!", handler));
    Debuger::Log(handler);
    // The wait has to end first: a listener may send its next request from ReplyCall, and a
    // waiting request does not go out while another wait is running.
    SysPlugin::instance->Net->StopWaitCmd();
    SysPluginShip::Instance()->ReplyCall(result);
}

/// `read` fills the core's record; one that it leaves alone leaves the caller's as it was.
template <class Read>
TroopInfo ReadTroop(TroopInfoPlugin& troop, Read read) {
    core_api::TroopInfoPlugin filled;
    read(&filled);
    // Id 0 marks a record the core did not fill. The result is then built from the troop the
    // caller passed in, so check its id to tell whether it is the one asked for.
    if (filled.troop_id != 0) troop = TroopInfoPlugin(filled);
    return {troop, 0, troop.ShipArray(), troop.CaptainArray()};
}

int ReadInt(auto& entry) {
    int value = 0;
    entry(&value);
    return value;
}

}  // namespace

Ref<SysPluginShip> SysPluginShip::Instance() {
    return FacadeOrDetached(&Facades::Ship);
}

void SysPluginShip::GetShipInstance(int id, ShipInstancePlugin& ship_instance) {
    core_api::ShipInstancePluginStruct ship;
    core_api::GamePlayer_GetShipInstance(id, &ship);
    // Replaces the caller's record on each call, even if the core left `ship` as it was; ReadTroop
    // keeps the old one instead.
    ship_instance = ShipInstancePlugin(ship);
}

void SysPluginShip::GetShipInstanceByIndex(int index, ShipInstancePlugin& ship_instance) {
    core_api::ShipInstancePluginStruct ship;
    core_api::GamePlayer_GetShipInstanceByIndex(index, &ship);
    ship_instance = ShipInstancePlugin(ship);
}

std::vector<ShipInstancePlugin> SysPluginShip::GetFreeShipStacks() {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // size.
    std::vector<ShipInstancePlugin> stacks(static_cast<std::size_t>(std::max(GetShipInstanceCount(), 0)));
    for (int index = 0; index < std::ssize(stacks); ++index) {
        ShipInstancePlugin& stack = stacks[index];
        GetShipInstanceByIndex(index, stack);
        // The stack's number becomes its idle ships. Stacks with none stay in the list: idle
        // counts 5, 0 and -1 give 5, 0 and 0.
        stack.m_CurrNum = std::max(GetIdleShipCount(stack.m_ID), 0);
    }
    return stacks;
}

bool SysPluginShip::BuildShip(int shipId, int number, bool byRuby) {
    return SendWaiting(
        [=] { return core_api::GamePlayer_BuildShip(shipId, number, byRuby, CoreCallback<&Resp_BuildShip>); });
}

bool SysPluginShip::CancelBuildShip(int id, int count) {
    // Shares its handler with BuildShip and the repair requests, so the log line does not tell
    // them apart.
    return SendWaiting([=] { return core_api::GamePlayer_CancelBuildShip(id, count, CoreCallback<&Resp_BuildShip>); });
}

bool SysPluginShip::EvolveShip(int shipId, int number, bool isCredit) {
    return SendWaiting(
        [=] { return core_api::GamePlayer_EvolveShip(shipId, number, isCredit, CoreCallback<&Resp_EvolveShip>); });
}

bool SysPluginShip::GetShipRes(int shipId, int number, int& out_size, std::span<int> types, std::span<int> values) {
    return QueryPairs(CopyBack::AllOnSuccess, out_size, types, values,
                      [=](auto... out) { return core_api::GamePlayer_GetShipRes(shipId, number, out...); });
}

bool SysPluginShip::GetShipEvolutionRes(int shipId, int number, int& out_size, std::span<int> types,
                                        std::span<int> values) {
    return QueryPairs(CopyBack::AllOnSuccess, out_size, types, values,
                      [=](auto... out) { return core_api::GamePlayer_GetShipEvolutionRes(shipId, number, out...); });
}

bool SysPluginShip::CombineShipRequest(int instanceID, bool byCredit, std::span<const int> modules) {
    return SendWaiting([=] {
        // The lambda reports true whatever this call does, so the outcome is known only from
        // Resp_CombineShip. It holds the span, not the numbers, so the list must stay alive until
        // the send has run.
        core_api::GamePlayer_MountShip(instanceID, byCredit, CountOf(modules), modules.data(),
                                       CoreCallback<&Resp_CombineShip>);
        return true;
    });
}

void SysPluginShip::GetBaseModule(std::span<int> modules) {
    // The core is given no length, so it gets an array with all kBaseModuleSlots entries; the
    // caller's span may have another size.
    std::array<int, core_api::kBaseModuleSlots> fitted{};
    core_api::GamePlayer_GetBaseModule(fitted.data());
    CopyInto(std::span(fitted), modules);
}

bool SysPluginShip::GetMountBaseCostRes(std::span<const int> pairs, int& out_size, std::span<int> types,
                                        std::span<int> values, int& needCredit, int shipInstanceID) {
    // This core call wants the count pointer before the capacity, the reverse of the order
    // QueryPairs passes, so the lambda names both and swaps them.
    return QueryPairs(CopyBack::CountedOnSuccess, out_size, types, values,
                      [&](int capacity, int* count, auto... lists) {
                          return core_api::GamePlayer_GetMountBaseCostRes(shipInstanceID, CountOf(pairs), pairs.data(),
                                                                          count, capacity, lists..., &needCredit);
                      });
}

TroopInfo SysPluginShip::GetTroopByIndex(int type, int index, TroopInfoPlugin& troop) {
    return ReadTroop(troop, [=](auto* out) { core_api::GamePlayer_GetTroopByIndex(type, index, out); });
}

TroopInfo SysPluginShip::GetTroopByID(int id, TroopInfoPlugin& troop) {
    return ReadTroop(troop, [=](auto* out) { core_api::GamePlayer_GetTroop(id, out); });
}

bool SysPluginShip::RemoveShip(int instanceID) {
    // Sent without starting the command wait, as are the name and default-troop requests that
    // follow.
    return core_api::GamePlayer_TroopRemoveShip(instanceID, CoreCallback<&Resp_RemoveShip>);
}

bool SysPluginShip::SetTroopName(int troopId, const std::string& newName) {
    return core_api::GamePlayer_SetTroopName(troopId, newName.c_str(), CoreCallback<&Resp_SetTroopName>);
}

bool SysPluginShip::SettingDefTroop(std::span<const uint8_t> pairs) {
    return core_api::GamePlayer_SettingDefTroop(CountOf(pairs), pairs.data(), CoreCallback<&Resp_SetDefTroop>);
}

int SysPluginShip::GetTroopType(uint8_t troopId) {
    // One core call yields both numbers; this returns the type and GetTroopSerialNumByTroopID the
    // serial. Each is 0 if the core writes nothing.
    int type = 0, serial = 0;
    core_api::GamePlayer_GetTroopId(troopId, &type, &serial);
    return type;
}

int SysPluginShip::GetTroopSerialNumByTroopID(uint8_t troopId) {
    int type = 0, serial = 0;
    core_api::GamePlayer_GetTroopId(troopId, &type, &serial);
    return serial;
}

bool SysPluginShip::HasShipWaitingForFix() {
    // False while a repair sequence exists, even with more broken ships waiting, because the
    // second test is then skipped.
    return !SysPluginSequence::GetSequenceData(SequenceType::SHIP_FIX) && HasShipWaitForFix();
}

void SysPluginShip::GetShipToFix(int& out_size, std::span<int> instances, std::span<int> counts) {
    // The core call's success is not reported, so the lambda returns true and the copy back under
    // AllOnSuccess goes ahead.
    QueryPairs(CopyBack::AllOnSuccess, out_size, instances, counts, [](auto... out) {
        core_api::GamePlayer_GetShipToFix(out...);
        return true;
    });
}

bool SysPluginShip::GetShipFixing(int& out_size, std::span<int> instances, std::span<int> counts) {
    return QueryPairs(CopyBack::AllOnSuccess, out_size, instances, counts,
                      [](auto... out) { return core_api::GamePlayer_GetShipFixing(out...); });
}

bool SysPluginShip::FixShip(std::span<const int> instances, std::span<const int> counts, bool byRuby) {
    // One count covers both lists, so counts[i] is the number of ships to repair from
    // instances[i].
    return core_api::GamePlayer_FixShip(CountOfPairs(instances, counts), instances.data(), counts.data(), byRuby,
                                        CoreCallback<&Resp_BuildShip>);
}

bool SysPluginShip::DelBrokenShip(std::span<const int> instances, std::span<const int> counts) {
    return core_api::GamePlayer_DelBrokenShip(CountOfPairs(instances, counts), instances.data(), counts.data(),
                                              CoreCallback<&Resp_BuildShip>);
}

bool SysPluginShip::CancelFixShip() {
    return core_api::GamePlayer_CancelFixShip(CoreCallback<&Resp_BuildShip>);
}

bool SysPluginShip::GetFixShipResource(std::span<const int> instances, std::span<const int> counts, int& out_size,
                                       std::span<int> types, std::span<int> values) {
    return QueryPairs(CopyBack::CountedOnSuccess, out_size, types, values, [=](auto... out) {
        return core_api::GamePlayer_GetShipFixRes(CountOfPairs(instances, counts), instances.data(), counts.data(),
                                                  out...);
    });
}

bool SysPluginShip::GetFixShipResource(std::span<const int> instances, std::span<const int> counts, int& out_size,
                                       std::span<int> types, std::span<int> values, int& needTime, int& needCredit) {
    // Captures by reference so that the core writes time and credit into the caller's variables;
    // the shorter overload has no such outputs and captures by value.
    return QueryPairs(CopyBack::CountedOnSuccess, out_size, types, values, [&](auto... out) {
        return core_api::GamePlayer_GetFixShipResource(CountOfPairs(instances, counts), instances.data(), counts.data(),
                                                       out..., &needTime, &needCredit);
    });
}

int SysPluginShip::GetShipTonFixingCount() {
    return ReadInt(core_api::GamePlayer_GetShipTonFixing);
}

int SysPluginShip::GetShipTonBrokenCount() {
    return ReadInt(core_api::GamePlayer_GetShipTonBroken);
}

int SysPluginShip::GetFixingShipData(std::vector<SortClass>& Sort_List) {
    constexpr int kCapacity = 100;
    std::array<int, kCapacity> instances{}, counts{};
    int size = 0;
    // The success flag is not read: `size` starts at 0, so a query that writes nothing gives an
    // empty list and a total of 0.
    GetShipFixing(size, instances, counts);

    Sort_List.clear();
    int total = 0;
    // The smaller bound keeps the index inside the arrays: a size of 120 still stops after entry
    // 99.
    for (int i = 0; i < std::min(size, kCapacity); ++i) {
        ShipInstancePlugin ship;
        GetShipInstance(instances[i], ship);
        // A count of 0 or less skips the design lookup. Skipped entries are left out of the total
        // too: counts 4, 0 and 6 give two rows and a total of 10 when both designs exist.
        const Maybe<NewShipData> design = counts[i] > 0 ? SysPluginData::GetNewShipData(ship.m_DataID) : std::nullopt;
        if (!design) continue;
        Sort_List.push_back({instances[i], design->m_Quality, design->m_ShipType, counts[i]});
        total += counts[i];
    }
    SortClass::BubbleSort_Data(Sort_List, 1, false);
    return total;
}

void SysPluginShip::TestFixAllShips() {
    Msg::Show("Send TestFixAllShip");
    core_api::GamePlayer_TestFixAllShips();
}

void SysPluginShip::GetModule_Value_ByType(int tableID, int& out_arraySize, std::span<int64_t> values) {
    // The core takes no capacity here either, so it writes to a buffer of kModuleValueCount values
    // before the caller's span is touched.
    OutList<int64_t> written(core_api::kModuleValueCount);
    core_api::GamePlayer_GetModule_Value_ByType(tableID, &out_arraySize, written.Data());
    const std::vector<int64_t> taken = written.Take(out_arraySize);
    CopyInto(std::span(taken), values);
}

void SysPluginShip::Resp_BuildShip(int result) {
    Reply("Resp_BuildShip", result);
}

void SysPluginShip::Resp_EvolveShip(int result) {
    Reply("Resp_EvolveShip", result);
}

void SysPluginShip::Resp_CombineShip(int result) {
    Reply("Resp_CombineShip", result);
}

void SysPluginShip::Resp_RemoveShip(int result) {
    Reply("Resp_RemoveShip", result);
}

void SysPluginShip::Resp_SetTroopName(int result) {
    Reply("Resp_SetTroopName", result);
}

void SysPluginShip::Resp_SetDefTroop(int result) {
    Reply("Resp_SetDefTroop", result);
}

void SysPluginShip::Resp_BuildShipModule(int result) {
    Reply("Resp_BuildShipModule", result);
}

void SysPluginShip::Resp_MakeShipUnit(int, int) {
    Debuger::Log("Resp_MakeShipUnit");
    // Ends the wait only; ReplyCall is not raised, so listeners hear nothing of this answer.
    SysPlugin::instance->Net->StopWaitCmd();
}
