#pragma once

#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/hud/TroopInfoEnums.h"
#include "platform/base/Shared.h"

struct FreeGoInfo;
struct ReinforceInfo;
class GalaxyMain;
class TimeManager;
class UITroopInfoQueueList;
class UITroopInfoTroopList;

/// The galaxy map's panel of the player's own troops, on the root "TroopInfoUI Root" of its lasting UI scene. It rests
/// on the march queue; a march order given on the map opens its troop list, which picks the troop that carries the
/// order out, while the planned march line is drawn on the map.
///
/// A caller that opens the troop list calls SetFreeGoInfo, ShowTroopInfoMain(true), SetTroopListEvent and
/// ShowTroopInfoList(TROOP); one that returns to the queue calls ReturnToQueueList. The order is the caller's and is
/// shared with the lists, not copied.
class UITroopInfoMain : public OverridableSceneBehaviour {
public:
    using IconTroopType = TroopInfoEnums::IconTroopType;
    using TroopListEvent = TroopInfoEnums::TroopListEvent;

    /// The first panel set up.
    static inline Ref<UITroopInfoMain> instance;
    static constexpr float UPDATE_LINE_TIME = 1.0f;

    /// Does nothing without a panel.
    static void ReturnToQueueList() {
        if (!instance) return;
        instance->SetCurrIconTroopType(IconTroopType::NULL_);
        instance->ShowTroopInfoList(IconTroopType::QUEUE);
    }
    /// For the base and the map as they begin to listen to the player's marches: the queue counts them as the core
    /// holds them now, with those that changed while neither listened, which were told to no one (a hunt's match that
    /// begins while a battle's replay plays takes its fleet to the hunting ground unheard).
    static void ReadOwnMarchesAgain();

    void SetUp();
    /// Only once both the page and its troop list are found.
    void ShowTroopInfoMain(bool isShow);
    /// While the troop list is shown, QUEUE only refreshes it. Nothing changes while the page is hidden, but the
    /// planned line is taken off the map in any case.
    void ShowTroopInfoList(IconTroopType troopInfoType);
    /// Ignores an empty order.
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo);
    const Shared<FreeGoInfo>& GetFreeGoInfo() const { return m_SelectFreeGoInfo; }
    void SetTroopListEvent(TroopListEvent troopListEvent) { m_CurrTroopListEvent = troopListEvent; }
    TroopListEvent GetTroopListEvent() const { return m_CurrTroopListEvent; }
    /// Switches nothing.
    void SetCurrIconTroopType(IconTroopType type) { m_CurrIconTroopType = type; }
    IconTroopType GetCurrIconTroopType() const { return m_CurrIconTroopType; }
    /// True while the troop list is open.
    bool GetIsShowTroopInfo() const { return m_CurrIconTroopType == IconTroopType::TROOP; }
    void SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo);
    void RefreshTroopInfoTroopList();
    void RefreshTroopInfoQueueList();
    /// Back to the queue, with the HUD in its galaxy layout. The order stays.
    void OnClickCloseTroopInfoMain();
    /// Redraws the planned line at once, for the troop just chosen (0 for the empty slot).
    void ResetTroopInfoLine(int troopID);
    void RefreshTroopInfoLine(int troopID);
    /// Falls back to the queue once the order's target march is gone, once for each such target.
    void CheckTargetObjectIsExist();
    /// Never the same voice line twice in a row.
    void PlayHeroSound(int heroID);
    void Tutorial_ForceCleanTroopList();
    Ref<UITroopInfoTroopList> GetTroopListUI() const { return m_TroopList; }
    Ref<UITroopInfoQueueList> GetQueueListUI() const { return m_QueueList; }
    /// What the map's name plates keep clear of: the march queue, and the troop list while it is open.
    std::vector<Ref<Node>> InterfaceParts() const;

    /// The march time, in seconds, of the path last found for the line.
    int g_TroopTotalTime = 0;

private:
    void OnUpdate() override;
    void InitTroopPage();
    Ref<GalaxyMain> Galaxy();
    /// The galaxy map's quick tools stand where the queue does on the home base, so there it moves right of them.
    void PlaceQueueList();
    int OrderTroopID() const;
    /// The chosen troop's march has ended since the list was made.
    bool HasChosenMarchEnded() const;

    Ref<TimeManager> m_TimeManager;
    Ref<GalaxyMain> m_GalaxyMain;
    Ref<Node> m_TroopPageObj;
    Ref<Node> m_BgColliderObj;
    Ref<Node> m_TroopListObj;
    Ref<UITroopInfoTroopList> m_TroopList;
    Ref<Node> m_QueueListObj;
    Ref<UITroopInfoQueueList> m_QueueList;
    Vec3 m_QueueListHomePos;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    TroopListEvent m_CurrTroopListEvent = TroopListEvent::NULL_;
    IconTroopType m_CurrIconTroopType = IconTroopType::NULL_;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    int m_PreSoundIndex = 0;
    Vec3 m_OldStartPos;
    Vec3 m_OldTargetPos;
    float m_UpdateLineTimer = 0;
    /// The target march whose end the panel has already followed.
    int64_t m_GoneTargetID = 0;
};
