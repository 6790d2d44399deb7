#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

class FireworkController;
struct ItemData;
struct NewEffect;

/// Shows the fireworks that players set off with firework items: one over the player's base on the galaxy map, seen at
/// the nearest zoom level while the base is on screen, and, for the user's own while the item store is open, one over
/// the screen. Uses of one item by one player queue up and show one at a time at the designer's intervals; the running
/// ones are capped, for the map per player. It lives as long as the program, and its queues outlast scenes.
class FireworkManager {
public:
    static constexpr const char* UI_FIREWORK_DIR_PATH = "UI/Effect/Prefab/";
    static constexpr const char* GALAXY_FIREWORK_DIR_PATH = "Effect/Prefabs/";
    static constexpr int kFireworkLimit = 1801;
    static constexpr int kUIFireworkInterval = 1802;
    static constexpr int k3DFireworkInterval = 1803;

    /// The fireworks of one item by one player that are still to be shown.
    struct FireworkData {
        int m_ItemID = 0;
        int m_QueueAmount = 0;
        int64_t m_PlayerID = 0;
    };

    static FireworkManager& Instance();

    /// Registers for the core's notice of used effect items; again at every set-up, as the scenes do.
    void SetUp();
    void OnUpdate();
    static void OnFireWorkNotify(int64_t playerID, int itemID, int amount);

    /// With `recordInQueue` the amount is queued first, and the firework shown is taken from it.
    void ShowUIFirework(int64_t playerID, int itemID, int amount, bool recordInQueue);
    void Show3DFirework(int64_t playerID, int itemID, int amount, bool recordInQueue);
    void ShowUIFireworkByQueueList();
    void Show3DFireworkByQueueList();
    void RecoveryUIFirework(const Ref<FireworkController>& controller);
    void Recovery3DFirework(const Ref<FireworkController>& controller);
    /// Also forgets the queue: the screen fireworks belong to the open store.
    void RecoveryAllUIFirework();
    /// Keeps the queue, so that the map shows the rest once the base can be seen again.
    void RecoveryAll3DFirework();
    void SetMute(bool mute);

    const std::vector<FireworkData>& UIQueue() const { return m_UIFireworkQueueList; }
    const std::vector<FireworkData>& Queue3D() const { return m_3DFireworkQueueList; }
    /// The running ones; those that a scene change took are dropped on the way.
    const std::vector<Ref<FireworkController>>& RunningUI();
    const std::vector<Ref<FireworkController>>& Running3D();

private:
    /// The item's effect row in the given column, or none, with the reason logged.
    static Maybe<NewEffect> FindEffect(std::string_view caller, int itemID, int ItemData::* effectColumn);
    static void Record(std::vector<FireworkData>& queue, int64_t playerID, int itemID, int amount);
    static void TakeOne(std::vector<FireworkData>& queue, int64_t playerID, int itemID);
    static void PlaySound(const std::string& soundID, std::string_view group);
    static void Recover(std::vector<Ref<FireworkController>>& list, const Ref<FireworkController>& controller);
    static int Running(std::vector<Ref<FireworkController>>& list, int64_t playerID);

    Ref<Node> m_UIFireworkPrefab;
    Ref<Node> m_3DFireworkPrefab;
    std::vector<Ref<FireworkController>> m_UIFireworkCtrlList;
    std::vector<Ref<FireworkController>> m_3DFireworkCtrlList;
    std::vector<FireworkData> m_UIFireworkQueueList;
    std::vector<FireworkData> m_3DFireworkQueueList;
    float m_CurrUIStartTime = 0;
    float m_Curr3DStartTime = 0;
};

/// Sits on a firework's template and ends the firework once it has played for its duration.
class FireworkController : public OverridableSceneBehaviour {
public:
    float m_Duration = 3;
    bool m_IsUI = false;

    int ItemID() const { return m_ItemID; }
    void SetItemID(int itemID) { m_ItemID = itemID; }
    int64_t PlayerID() const { return m_PlayerID; }
    void SetPlayerID(int64_t playerID) { m_PlayerID = playerID; }

private:
    void OnEnableMe() override;
    void OnUpdate() override;

    float m_StartTime = 0;
    int m_ItemID = 0;
    int64_t m_PlayerID = 0;

    FIELDS(m_Duration, m_IsUI);
};
