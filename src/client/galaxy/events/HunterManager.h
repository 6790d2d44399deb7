#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"
#include "platform/scene/Node.h"

class GalaxyMarchController;
class SysPluginHunter;

/// One text block of the hunter information window's intro tab.
struct HunterInfoIntroItemInfo {
    std::string m_Title;
    std::string m_Content;
};

/// One card of the intro page's unit tab: a kind of object of the hunting ground.
struct HunterInfoUnitItemInfo {
    std::string m_UnitIconName;
    std::string m_Title;
    std::string m_Content;
};

/// One ranking range of a reward group and the items that it pays.
struct HunterInfoRewardItemInfo {
    uint8_t m_TitleType = 0;  ///< 0 for a round's reward, 1 for the whole event's.
    uint8_t m_ItemIndex = 0;  ///< Its place in its group, from 0.
    uint8_t m_StartRank = 0;
    uint8_t m_EndRank = 0;
    int m_DropGroupDataID = 0;
    std::vector<int> m_ListItemID;
    std::vector<int> m_ListItemNum;
};

/// The client's side of the hunter event, a match on a map of its own that the core runs. It signs the troop of the
/// formation window up, follows the core onto the hunting ground (galaxy view, then the hunter HUD on top), relays the
/// HUD's position search, and builds the lists of the information window from the designer tables.
///
/// The core owns every state of the event; this keeps none but the hunter system map id, which it reads at `SetUp`.
class HunterManager {
public:
    enum class EffectType { GetRelic = 1, Buff_1 = 11, Buff_2 = 12, Buff_3 = 13, Buff_4 = 14, Buff_5 = 15 };

    static constexpr int FIRST_UNIT_OBJECT_TYPE_VALUE = 141;
    static constexpr int LAST_UNIT_OBJECT_TYPE_VALUE = 149;
    static constexpr std::string_view STR_NORMAL_DAMAGE_INFO_PATH = "prefabs/NewGalaxy/NormalDamageInfo";
    static constexpr std::string_view STR_HUNTING_EFFECT_PATH = "bigmap/Prefabs/Resource_map/fx_Hunting_{0}";
    /// The designer constants that name the ranking-reward group of one round and of the whole event.
    static constexpr int kRoundRewardConstant = 1915, kTotalRewardConstant = 1916;

    static Shared<HunterManager> Instance();

    /// Run at every sign-in and reconnect: listens to the core's hunting-ground notice.
    void SetUp();
    int16_t HunterSysMapID() const { return m_HunterSysMapID; }

    /// The core's notice that the player's fleet stands on a map: a map other than 0 and the system map is a match.
    static void OnRespHunterNotify(int mapId, int x, int y);
    /// Sends the troop that the formation window composes to the match; nothing without that window.
    void SignHunter();
    /// A refused sign-up says why and runs the action that the waiting page registered, which gives up waiting.
    static void OnRespSignHunter(int createTroopID, int result);
    void RegisterOnSignRefused(Action<> callback) { m_OnSignRefused = std::move(callback); }
    /// Withdraws the troop from the hunt, from its sign-up or from the match that it is in.
    void CancelHunter();
    /// Withdraws only the troop of the last sign-up, once the core has taken it: a sign-up refused because a troop is
    /// still in a match leaves that match alone.
    void CancelSignUp();
    /// Shows the galaxy at the cell, fades the main HUD out and lays the hunter HUD over it.
    void EnterHunterGalaxy(int mapId, int x, int y);

    /// The hunter HUD's position search window; one at a time.
    static void RegisterOnShowPosSearchWindowCallback(Action<bool> callback);
    static void ShowPosSearchWindow(bool show);
    int GetPlayerCombatPoint() const;
    /// Closes the hunter HUD and shows the main HUD again, the view back on the player's own map.
    static void LeaveHuntingGround();
    /// The player's fleet on the hunting ground; none outside a match.
    static Maybe<MarchObjectData> GetPlayerFleet();
    /// Where the player's fleet is on the hunting ground, in the map's tiles. Once the fleet has left the ground, as
    /// when its match is over, where it was last; (0, 0) until it is first seen there.
    Point GetPlayerPos();
    /// The map's name; empty when the map has no settings.
    std::string GetUniversalByMapID(int mapId) const;

    // The information window's lists
    std::array<std::string, 3> GetIntroPageTabButtonTextArr() const;
    const std::vector<HunterInfoIntroItemInfo>& GetIntroItemInfoList();
    const std::vector<HunterInfoUnitItemInfo>& GetUnitItemInfoList();
    const std::array<int, 2>& g_HunterInfoIntroPageRewardGroupArr() const {
        return m_HunterInfoIntroPageRewardGroupArr;
    }
    /// Reads the reward lists from the core again.
    void DetectRewardItemInfoListMap();
    /// Empty before `DetectRewardItemInfoListMap` and for another constant.
    Maybe<std::vector<HunterInfoRewardItemInfo>> GetRewardItemInfoList(int modulusID) const;

    /// Sizes the item's widget and collider to the widgets under it.
    static void CalculateItemSize(const Ref<Node>& item);

    // For the galaxy's views
    static void AttachChildEffect(const Ref<GalaxyMarchController>& march, int effectType);
    static void RemoveChildEffect(const Ref<GalaxyMarchController>& march);
    static void AddTextUIOnMapObject(const std::string& text, const Ref<Node>& mapObject);
    static std::string EffectPath(int effectType);

private:
    static inline Action<bool> OnShowPosSearchWindowCallback;

    std::array<int, 2> m_HunterInfoIntroPageRewardGroupArr{kRoundRewardConstant, kTotalRewardConstant};
    Maybe<std::vector<HunterInfoIntroItemInfo>> m_IntroItemInfoList;
    Maybe<std::vector<HunterInfoUnitItemInfo>> m_UnitItemInfoList;
    Maybe<std::map<int, std::vector<HunterInfoRewardItemInfo>>> m_RewardItemInfoListMap;
    Ref<SysPluginHunter> m_SysPluginHunter;
    int16_t m_HunterSysMapID = 0;
    Action<> m_OnSignRefused;
    /// The last sign-up: sent and awaiting its answer, or taken by the core; and whether it is to be withdrawn as soon
    /// as it is taken.
    enum class SignUp { None, Awaited, Taken } m_SignUp = SignUp::None;
    bool m_WithdrawOnTaken = false;
    /// The player left the hunting ground while the fleet hunted on, and hears how the match ended once it has.
    bool m_HuntsOnUnseen = false;
    Point m_LastPlayerPos{};
};
