/*
 * Forwards the client's questions and orders about ships to the core, almost entirely through
 * static methods; the state declared here is two events and one repair count. At this border each
 * list becomes a length and a pointer, and it stays the caller's. An order without a callback
 * answers later through the shared `ReplyCall`, so its listener has to be in place before the
 * order goes out. Values with modules and bonuses take a path of their own: a thin wrapper names
 * the core function, and `Ask` unpacks the query, pads the edit list and makes the call.
 */
#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/core_bridge/records/SortClass.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "core_api/Ship.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/base/Event.h"

/// The player's ships: building, upgrading, fitting and repairing them, their troops, and their values.
class SysPluginShip : public SysPluginBase {
public:
    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginShip> Instance();

    /// The result of every request that takes no callback. A window makes itself the only listener before it sends one.
    Event<int> ReplyCall;
    /// Raised with 0 when a factory has finished.
    Event<int> _SquenceDoneCall;
    // Passes the fixed value 0 to the listeners, so they learn that a factory is done but not
    // which one.
    void UIWorking_SquenceDone() { _SquenceDoneCall(0); }
    /// The ships sent to repair, as the repair windows last counted them.
    int FixingShipNums = 0;

    // Ship instances
    /// These two give zeros for an instance that does not exist.
    static void GetShipInstance(int id, ShipInstancePlugin& ship_instance);
    static void GetShipInstanceByIndex(int index, ShipInstancePlugin& ship_instance);
    static int GetShipInstanceCount() { return core_api::GamePlayer_GetShipInstanceCount(); }
    static int GetShipInstanceAllCount(int shipId) { return core_api::GamePlayer_GetShipInstanceAllCount(shipId); }
    // Keyed by instance, like the troop count below, whereas `GetShipInstanceAllCount` and
    // `GetIdleShipCount` take a ship id. All of them are plain ints, so the compiler will not
    // notice when the two kinds are mixed up.
    static int GetShipInstanceFactoryCount(int instanceID) {
        return core_api::GamePlayer_GetShipInstanceFactoryCount(instanceID);
    }
    static int GetShipInstanceTroopCount(int instanceID) {
        return core_api::GamePlayer_GetShipInstanceTroopCount(instanceID);
    }
    static int GetIdleShipCount(int shipId) { return core_api::GamePlayer_GetIdleShipCount(shipId); }
    /// Every stack in the core's order, each counting as `m_CurrNum` only its ships that no troop holds: those out on
    /// a march, or in a troop at home, cannot be put into another troop.
    static std::vector<ShipInstancePlugin> GetFreeShipStacks();
    // Hands nothing back, so a caller cannot read any data from this call itself.
    static void GetShipBuffData() { core_api::GamePlayer_GetShipBuffData(); }

    // Building and upgrading
    /// These start the command wait, and send nothing while one is running.
    [[nodiscard]] static bool BuildShip(int shipId, int number, bool byRuby);
    // Unlike `BuildShip`, this takes an instance-like `id` and a count, with no ship id and no
    // choice of payment. The returned bool has to be looked at, since a running command wait means
    // that nothing was sent.
    [[nodiscard]] static bool CancelBuildShip(int id, int count);
    [[nodiscard]] static bool EvolveShip(int shipId, int number, bool isCredit);
    static int GetBuildShipTime(int shipId, int number) {
        return core_api::GamePlayer_GetBuildShipTime(shipId, number);
    }
    static int GetShipResCount(int shipId, int number) { return core_api::GamePlayer_GetShipResCount(shipId, number); }
    // A span cannot grow, so the caller brings both buffers with enough room in them;
    // `GetShipResCount` takes the same ship and number. Pass the same pair to both calls, or the
    // count belongs to a different order than the lists.
    static bool GetShipRes(int shipId, int number, int& out_size, std::span<int> types, std::span<int> values);
    static int GetBuildShipSpeedDoneCost(int shipId, int number) {
        return core_api::GamePlayer_GetBuildShipSpeedDoneCost(shipId, number);
    }
    static int GetEvolveShipTime(int shipId, int number) {
        return core_api::GamePlayer_GetEvolveShipTime(shipId, number);
    }
    static int GetShipEvolutionResCount(int shipId, int number) {
        return core_api::GamePlayer_GetShipEvolutionResCount(shipId, number);
    }
    // The upgrade's counterpart of `GetShipRes`, to be paired with `GetShipEvolutionResCount` and
    // not with the building count: the two jobs are asked about through separate core functions.
    static bool GetShipEvolutionRes(int shipId, int number, int& out_size, std::span<int> types, std::span<int> values);
    static int GetEvolutionShipSpeedDoneCost(int shipId, int number) {
        return core_api::GamePlayer_GetShipEvolutionSpeedDoneCost(shipId, number);
    }

    // Modules: a module for each slot, 0 for an empty one. Under the command wait, as the orders above.
    [[nodiscard]] static bool CombineShipRequest(int instanceID, bool byCredit, std::span<const int> modules);
    static bool CancelMountShip(int) { return false; }
    static int GetMountShipModuleSpeedDoneCost(int) { return 0; }
    // Writes into the caller's buffer and reports no size, so the span must already have its full
    // length when it is passed in.
    static void GetBaseModule(std::span<int> modules);
    [[nodiscard]] static bool MountBase(bool isCredit, std::span<const int> modules,
                                        OnRespNotifyCallBack_Int callback) {
        // Length and pointer come from the same span, so they cannot disagree. The callback goes
        // straight to the core, so this answer comes to the caller's function and not through
        // `ReplyCall`, as it does for `CombineShipRequest`.
        return core_api::GamePlayer_MountBase(isCredit, CountOf(modules), modules.data(), callback);
    }
    /// `pairs` holds, for each slot, the module and 1 if there is one. The home base is the instance -1.
    static bool GetMountBaseCostRes(std::span<const int> pairs, int& out_size, std::span<int> types,
                                    std::span<int> values, int& needCredit, int shipInstanceID);

    // Troops
    static int GetTroopTypeCount(int troopType) { return core_api::GamePlayer_GetTroopCount(troopType); }
    /// These two leave the record as it is for a troop that does not exist.
    static TroopInfo GetTroopByIndex(int type, int index, TroopInfoPlugin& troop);
    // Because an unknown troop leaves `troop` untouched, a record that is reused in a loop would
    // still show the previous troop. Start each call with a fresh record when the troop may be
    // gone.
    static TroopInfo GetTroopByID(int id, TroopInfoPlugin& troop);
    // Takes a ship instance and no troop, despite its place among the troop calls. It has no
    // callback, so the result arrives through `ReplyCall`.
    [[nodiscard]] static bool RemoveShip(int instanceID);
    [[nodiscard]] static bool SetTroopName(int troopId, const std::string& newName);
    /// The callback's count is of pairs of bytes, troop and area: `CopyList<uint8_t>(2 * count, pointer)`.
    static void GetDefTroop(OnRespNotifyCallBack_Array callback) { core_api::GamePlayer_GetDefTroop(callback); }
    // A troop id is a single byte here and in the calls below that take `uint8_t`. A wider int is
    // cut to its low eight bits without an error, so 258 would ask about troop 2.
    static bool IsDefTroop(uint8_t troopId) { return core_api::GamePlayer_IsDefTroop(troopId); }
    [[nodiscard]] static bool SettingDefTroop(std::span<const uint8_t> pairs);
    // Carries its own callback, so a window waiting on `ReplyCall` does not hear this result;
    // `SettingDefTroop` has none and answers there.
    [[nodiscard]] static bool SetDefTroopPolicy(int policy, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_SetDefTroopPolicy(policy, callback);
    }
    // The core function behind this is itself called `GetTroopType`. The facade's method of that
    // name, declared below, is a separate one with its own body, so do not take the two for
    // aliases.
    static int GetTroopTypeByTroopID(uint8_t troopId) { return core_api::GamePlayer_GetTroopType(troopId); }
    static bool IsSavedTroop(uint8_t troopId) { return core_api::GamePlayer_IsSavedTroop(troopId); }
    static int GetTroopType(uint8_t troopId);
    static int GetTroopSerialNumByTroopID(uint8_t troopId);
    /// The march value that the path finder takes.
    static int GetDeployTime(uint8_t troopId) { return core_api::GamePlayer_GetDeployTime(troopId); }
    // `instances` and `counts` go in step and share one length: {12, 15} with {30, 5} means 30
    // ships of instance 12 and 5 of instance 15. The captains are a separate list with a length of
    // their own, so their number need not match.
    static int GetDeployTime_WithShipData(std::span<const int> instances, std::span<const int> counts,
                                          std::span<const int> captains) {
        return core_api::GamePlayer_GetDeployTime_WithShipData(CountOfPairs(instances, counts), instances.data(),
                                                               counts.data(), CountOf(captains), captains.data());
    }

    // Repair
    static bool HasShipWaitForFix() { return core_api::GamePlayer_HasShipWaitForFix(); }
    /// False while a repair is running.
    static bool HasShipWaitingForFix();
    static void GetShipToFix(int& out_size, std::span<int> instances, std::span<int> counts);
    static bool GetShipFixing(int& out_size, std::span<int> instances, std::span<int> counts);
    // The two lists go in step, as in `GetShipFixTime` and `GetFixShipResource`. Pass the same
    // lists to all three, so that the time and price shown belong to the repair that is ordered.
    [[nodiscard]] static bool FixShip(std::span<const int> instances, std::span<const int> counts, bool byRuby);
    [[nodiscard]] static bool DelBrokenShip(std::span<const int> instances, std::span<const int> counts);
    [[nodiscard]] static bool CancelFixShip();
    static int GetShipFixTime(std::span<const int> instances, std::span<const int> counts) {
        return core_api::GamePlayer_GetShipFixTime(CountOfPairs(instances, counts), instances.data(), counts.data());
    }
    static bool GetFixShipResource(std::span<const int> instances, std::span<const int> counts, int& out_size,
                                   std::span<int> types, std::span<int> values);
    // Chosen by its two extra arguments. It yields time and credit together with the resources, so
    // a window can fill its whole price display from one call and one state of the lists.
    static bool GetFixShipResource(std::span<const int> instances, std::span<const int> counts, int& out_size,
                                   std::span<int> types, std::span<int> values, int& needTime, int& needCredit);
    static int GetMaxFixShipTon() { return core_api::GamePlayer_GetMaxFixShipTon(); }
    static int GetShipTonFixingCount();
    static int GetShipTonBrokenCount();
    // Asks for a repair of exactly one ship: instance 12 becomes the lists {12} and {1}. The two
    // arrays are temporaries that live until the whole expression ends, which is long enough for
    // the spans made from them; nothing may keep those spans after the call.
    static int GetCurUnitShipFixTime(int instanceID) { return GetShipFixTime(std::array{instanceID}, std::array{1}); }
    /// Lists instance, quality, ship type and count of the ships under repair, best first, and returns their number.
    static int GetFixingShipData(std::vector<SortClass>& Sort_List);
    static void TestFixAllShips();

    // Values of a bare design
    static int GetShipValue_Durable(int dataId) { return core_api::GamePlayer_GetShipValue_Durable(dataId); }
    // The calls in this group take a design's data id, not an instance id. Both are ints, so an
    // instance id passed here compiles and asks about whatever design has that number.
    static int GetShipValue_Shield(int dataId) { return core_api::GamePlayer_GetShipValue_Shield(dataId); }
    static int GetShipValue_Attack(int dataId) { return core_api::GamePlayer_GetShipValue_Attack(dataId); }
    static int GetShipValue_Defense(int dataId) { return core_api::GamePlayer_GetShipValue_Defense(dataId); }
    static int GetShipValue_Speed(int dataId) { return core_api::GamePlayer_GetShipValue_Speed(dataId); }
    static float GetShipValue_ResourceLoading(int dataId) {
        return core_api::GamePlayer_GetShipValue_ResourceLoading(dataId);
    }
    // Still about a design, but with captains taken into account. An empty list is passed on as a
    // length of 0.
    static float GetShipResourceLoading(int dataId, std::span<const int> captains) {
        return core_api::GamePlayer_GetShipResourceLoading(dataId, CountOf(captains), captains.data());
    }

    // Values with modules and bonuses. An edit list has seven entries for a ship and six for the home base.
    struct ValueQuery {
        // Handed to the core unchanged, right after the instance id, or as the first argument for
        // the home base.
        int tableID = 0;
        // Independent of `bWithBuff`: the two go to the core as separate arguments, so a caller
        // can ask for either one alone, for both or for neither.
        bool bwithModule = false;
        bool bWithBuff = false;
        // Filling `edit_array` does not set this; `Ask` passes the flag and the list on
        // separately. To value a fitting that is still being edited, set both.
        bool bModifing = false;  ///< Values `edit_array`, which may be shorter, instead of the modules that are fitted.
        // Only a view, so the caller's array must live until the value call returns. Left empty,
        // it reaches the core as a null pointer.
        std::span<const int> edit_array{};
    };
    // The pattern for all the wrappers down to the home base: name the core function, pass the
    // query, and give the instance last. `Ask` moves the instance to the front of the core call.
    // To add a value, copy one line and make the return type match the core's.
    static int GetShipValue_Durable_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_Durable_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_DurableRecovery_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_DurableRecovery_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_Shield_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_Shield_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_ShieldCharge_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_ShieldCharge_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_Precise_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_Precise_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_Dodge_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_Dodge_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_CannonPT_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_CannonPT_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_LaserSpread_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_LaserSpread_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_MissileCount_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_MissileCount_WithModule_WithBuff, query, instanceID);
    }
    // Declared float, as the other defence and damage values are: an int return would cut a
    // fraction such as 0.35 down to 0.
    static float GetShipValue_CannonDef_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_CannonDef_WithModule_WithBuff, query, instanceID);
    }
    static float GetShipValue_LaserDef_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_LaserDef_WithModule_WithBuff, query, instanceID);
    }
    static float GetShipValue_MissileDef_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_MissileDef_WithModule_WithBuff, query, instanceID);
    }
    static float GetShip_CannonDPS_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShip_CannonDPS_WithModule_WithBuff, query, instanceID);
    }
    static float GetShip_LaserDPS_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShip_LaserDPS_WithModule_WithBuff, query, instanceID);
    }
    static float GetShip_MissileDPS_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShip_MissileDPS_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_ResourceLoading_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_ResourceLoading_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_TroopCost_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_TroopCost_WithModule_WithBuff, query, instanceID);
    }
    static int GetShipValue_Speed_WithModule_WithBuff(int instanceID, const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetShipValue_Speed_WithModule_WithBuff, query, instanceID);
    }
    // The home base has no instance argument, so `Ask` gets no leading values and the core call
    // starts with `tableID`.
    static int GetHomeBaseValue_Durable_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_Durable_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_DurableRecovery_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_DurableRecovery_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_Shield_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_Shield_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_ShieldCharge_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_ShieldCharge_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_Precise_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_Precise_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_Dodge_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_Dodge_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_CannonPT_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_CannonPT_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_LaserSpread_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_LaserSpread_WithModule_WithBuff, query);
    }
    static int GetHomeBaseValue_MissileCount_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_MissileCount_WithModule_WithBuff, query);
    }
    static float GetHomeBaseValue_CannonDef_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_CannonDef_WithModule_WithBuff, query);
    }
    static float GetHomeBaseValue_LaserDef_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_LaserDef_WithModule_WithBuff, query);
    }
    static float GetHomeBaseValue_MissileDef_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_MissileDef_WithModule_WithBuff, query);
    }
    static float GetHomeBaseValue_CannonDPS_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_CannonDPS_WithModule_WithBuff, query);
    }
    static float GetHomeBaseValue_LaserDPS_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_LaserDPS_WithModule_WithBuff, query);
    }
    static float GetHomeBaseValue_MissileDPS_WithModule_WithBuff(const ValueQuery& query) {
        return Ask(core_api::GamePlayer_GetHomeBaseValue_MissileDPS_WithModule_WithBuff, query);
    }
    // Takes the module list with its length, so it does not go through `Ask` and nothing is
    // padded: a list of four modules arrives as four.
    static int GetHomeBaseValue_GetDefCenterMaxHp(std::span<const int> modules) {
        return core_api::GamePlayer_GetHomeBaseValue_GetDefCenterMaxHp(CountOf(modules), modules.data());
    }
    static int GetHomeBaseValue_GetDefCenterMaxShield(std::span<const int> modules) {
        return core_api::GamePlayer_GetHomeBaseValue_GetDefCenterMaxShield(CountOf(modules), modules.data());
    }
    /// `pairs` are of module and quality.
    static int GetHomeBaseValue_GetDefCenterCombatPower(std::span<const int> pairs) {
        // The length passed is the number of ints, not of pairs: two modules with their qualities
        // make a list of four, and the core is told 4. Keep each quality directly behind its
        // module.
        return core_api::GamePlayer_GetHomeBaseValue_GetDefCenterCombatPower(CountOf(pairs), pairs.data());
    }
    static void GetModule_Value_ByType(int tableID, int& out_arraySize, std::span<int64_t> values);

    // Combat points and quality
    static uint32_t GetAllShipsCombatPoint() { return core_api::GamePlayer_GetAllShipsCombatPoint(); }
    // The data id is narrowed to 16 bits, so a value above 65535 would wrap: 65537 asks about
    // design 1.
    static int GetShipCombatPoint_B(uint16_t dataId, std::span<const int> modules) {
        return core_api::GamePlayer_GetShipCombatPoint_B(dataId, CountOf(modules), modules.data());
    }
    /// Of an instance; the captain makes no difference.
    static int GetShipCombatPoint_A(uint16_t instanceID, int) {
        // The unused second parameter is what selects this overload. `GetShipCombatPoint_A(12, 0)`
        // rates instance 12, while `GetShipCombatPoint_A(12)` rates design 12 without modules, so
        // dropping the captain at a call site silently changes the question.
        return core_api::GamePlayer_GetShipCombatPoint_A(instanceID);
    }
    /// Of a bare design.
    static int GetShipCombatPoint_A(uint16_t dataId) { return GetShipCombatPoint_B(dataId, {}); }
    static int GetTroopCombatPointByShips(uint8_t troopId) {
        return core_api::GamePlayer_GetTroopCombatPointByShips(troopId);
    }
    static int GetShipQuality(int instanceID) { return core_api::GamePlayer_GetShipQuality(instanceID); }
    static int GetShipQualityByDataID(int dataId) { return core_api::GamePlayer_GetShipQualityByDataID(dataId); }
    static int GetModuleQuality(int moduleId) { return core_api::GamePlayer_GetModuleQuality(moduleId); }
    // Keyed by the drawing that produces the module; `GetModuleQuality` wants the module's own id.
    static int GetModuleQualityByProduceID(int drawingId) {
        return core_api::GamePlayer_GetModuleQualityByProduceID(drawingId);
    }
    static int GetShipHighestQuality(int shipType) { return core_api::GamePlayer_GetShipHighestQuality(shipType); }

private:
    // The longer of the two edit lists, a ship's seven. The home base's six fit as well and leave
    // the last entry 0.
    static constexpr int kModuleSlots = 7;

    // `Entry` binds to the core function itself, and `Leading` is either the instance id or
    // nothing. The return type is worked out from a call with dummy zeros that never runs, so an
    // int function yields an int and a float function a float. A core function with a different
    // argument list does not compile here.
    template <class Entry, class... Leading>
    static auto Ask(Entry& entry, const ValueQuery& query, Leading... leading)
        -> decltype(entry(leading..., 0, 0, 0, 0, nullptr)) {
        // The core is given no length, so it gets a list that is long enough for any design.
        std::array<int, kModuleSlots> edit{};
        // The array starts as zeros, and 0 means an empty slot, so a short list is completed
        // correctly: {301, 0, 305} becomes {301, 0, 305, 0, 0, 0, 0}.
        CopyInto(query.edit_array, std::span(edit));
        // No list becomes null instead of seven zeros, which keeps "nothing was edited" apart from
        // "every slot is empty". To ask for the latter, pass at least one 0. `edit` is a local
        // array, so its pointer is good only during this call.
        return entry(leading..., query.tableID, query.bwithModule, query.bWithBuff, query.bModifing,
                     query.edit_array.empty() ? nullptr : edit.data());
    }

    // These handlers are static and have no `this`; to raise `ReplyCall`, which belongs to an
    // object, a handler has to go through one, such as the one from `Instance()`.
    static void Resp_BuildShip(int result);
    static void Resp_EvolveShip(int result);
    static void Resp_CombineShip(int result);
    static void Resp_RemoveShip(int result);
    static void Resp_SetTroopName(int result);
    static void Resp_SetDefTroop(int result);
    static void Resp_BuildShipModule(int result);
    // Takes an id ahead of the result, so it cannot stand in where a handler with a single int is
    // expected.
    static void Resp_MakeShipUnit(int id, int result);
};
