/*
 * Turns notices of used items into fireworks over the galaxy map and the store. A Show method
 * looks up the effect, loads its template, checks the cap, books the use in a queue, clones the
 * template and takes one use off the queue again. OnUpdate shows what is left, one use per queue
 * at a time. Each controller ends its own firework by calling back into the manager, which drops
 * it from the running list and destroys its node.
 */
#include "client/galaxy/FireworkManager.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UIManager.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

// Only the controller is a component; the manager is a plain object that has to be driven through
// OnUpdate.
REGISTER_COMPONENT(FireworkController);

namespace {

constexpr float kSoundFadeOut = 0.25f;
/// The share of the screen beyond its edges within which a base still counts as seen.
constexpr float kScreenMargin = 0.2f;

float Now() {
    return static_cast<float>(Time::Real());
}

// Read afresh at each check; the same number caps the store's fireworks in total and the map's for
// each player.
int Limit() {
    return static_cast<int>(SysPluginData::GetModulusValue(FireworkManager::kFireworkLimit));
}

}  // namespace

FireworkManager& FireworkManager::Instance() {
    static FireworkManager manager;
    return manager;
}

void FireworkManager::SetUp() {
    // The callback is a static method without an object, which is why OnFireWorkNotify fetches the
    // manager through Instance().
    SysPlugin::RegistEffectItemNotify(CoreCallback<&FireworkManager::OnFireWorkNotify>);
}

void FireworkManager::OnFireWorkNotify(int64_t playerID, int itemID, int amount) {
    FireworkManager& manager = Instance();
    manager.Show3DFirework(playerID, itemID, amount, true);
    // The map firework is tried for every player; the one over the store only for the user, and
    // only while the store exists.
    if (playerID == SysPluginPlayer::GetUserID() && SV_Crest_Store::instance)
        manager.ShowUIFirework(playerID, itemID, amount, true);
}

void FireworkManager::OnUpdate() {
    ShowUIFireworkByQueueList();
    Show3DFireworkByQueueList();
}

void FireworkManager::ShowUIFirework(int64_t playerID, int itemID, int amount, bool recordInQueue) {
    // The item row holds a separate effect for each place: m_Value3 names the one over the store,
    // m_Value2 the one over the map.
    const Maybe<NewEffect> effect = FindEffect("[ShowUIFirework]", itemID, &ItemData::m_Value3);
    if (!effect) return;
    m_UIFireworkPrefab =
        ResourcesLoader::Instance()->GetAssetObject<Node>(UI_FIREWORK_DIR_PATH + effect->m_MainEffectName.str());
    if (!m_UIFireworkPrefab) {
        engine::Log::Error("[ShowUIFirework] m_UIFireworkPrefab is null.");
        return;
    }
    // Player 0 makes Running count the whole list. The cap is checked before the use is booked, so
    // a notice that arrives at the cap adds nothing to the queue.
    if (Running(m_UIFireworkCtrlList, 0) >= Limit()) {
        engine::Log::Warning("UI煙火特效超過上限");
        return;
    }
    // Booked only after the effect and template were found, so that the queue holds no use that
    // lacks them. For an amount of 3 the entry gets 3, one is shown now, and TakeOne leaves 2 for
    // OnUpdate.
    if (recordInQueue) Record(m_UIFireworkQueueList, playerID, itemID, amount);

    // Over the store, which is what the screen shows meanwhile.
    const Ref<SV_Crest_Store> store = SV_Crest_Store::instance;
    const Ref<Node> firework = m_UIFireworkPrefab->Clone(Vec3{}, Quat::Identity(), store ? store->GetNode() : nullptr);
    if (const Ref<FireworkController> controller = firework->GetComponent<FireworkController>()) {
        controller->SetItemID(itemID);
        controller->SetPlayerID(playerID);
        m_UIFireworkCtrlList.push_back(controller);
    }
    PlaySound(effect->m_MainEffectSound.str(), AudioTag::FIREWORK_2D);
    // Any shown firework restarts the wait, also one straight from a notice, so the next queued
    // one keeps its distance from it.
    m_CurrUIStartTime = Now();
    TakeOne(m_UIFireworkQueueList, playerID, itemID);
}

void FireworkManager::Show3DFirework(int64_t playerID, int itemID, int amount, bool recordInQueue) {
    const Maybe<NewEffect> effect = FindEffect("[Show3DFirework]", itemID, &ItemData::m_Value2);
    if (!effect) return;
    m_3DFireworkPrefab =
        ResourcesLoader::Instance()->GetAssetObject<Node>(GALAXY_FIREWORK_DIR_PATH + effect->m_MainEffectName.str());
    if (!m_3DFireworkPrefab) {
        engine::Log::Error("[Show3DFirework] m_3DFireworkPrefab is null.");
        return;
    }
    if (Running(m_3DFireworkCtrlList, playerID) >= Limit()) {
        engine::Log::Warning("大地圖煙火特效超過上限");
        return;
    }
    // Booked before the checks for the scene, zoom and screen below: when one of them returns
    // early, the use stays queued and is tried again later.
    if (recordInQueue) Record(m_3DFireworkQueueList, playerID, itemID, amount);

    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    const Ref<GalaxyUnitBeh> base = galaxy->FindMapObjectByPlayerID(playerID);
    // A player whose base is not found on the map, or a view zoomed out past level 1, leaves the
    // queue untouched.
    if (!base || galaxy->GetCurrZoomLevel() > 1) return;
    const Ref<Node> model = base->GetModelUnitTransform();
    // The firework goes to the model where the base has one, and to the base's own node otherwise.
    const Vec3 position = model ? model->Position() : base->GetNode()->Position();
    if (!galaxy->CheckPosShowInScreen(position, kScreenMargin)) return;

    const Ref<Node> firework = m_3DFireworkPrefab->Clone(position, Quat::Identity());
    if (const Ref<FireworkController> controller = firework->GetComponent<FireworkController>()) {
        controller->SetItemID(itemID);
        controller->SetPlayerID(playerID);
        m_3DFireworkCtrlList.push_back(controller);
    }
    // A window covers the map: its fireworks still show, but keep quiet.
    if (UIManager::Instance().Count() == 0) PlaySound(effect->m_MainEffectSound.str(), AudioTag::FIREWORK_3D);
    m_Curr3DStartTime = Now();
    // Reached only once the firework has been made, so a use is not spent on a base out of sight.
    TakeOne(m_3DFireworkQueueList, playerID, itemID);
}

void FireworkManager::ShowUIFireworkByQueueList() {
    if (m_UIFireworkQueueList.empty()) return;
    // With an interval of 2 and the last firework at 10, the next comes at 12 or later.
    if (Now() - m_CurrUIStartTime < SysPluginData::GetModulusValue(kUIFireworkInterval)) return;
    const FireworkData next = m_UIFireworkQueueList.front();
    // The use is already in the queue, so it is not recorded again: adding 1 and then taking 1
    // would never empty the entry.
    ShowUIFirework(next.m_PlayerID, next.m_ItemID, 1, false);
}

void FireworkManager::Show3DFireworkByQueueList() {
    if (m_3DFireworkQueueList.empty()) return;
    // A try that shows nothing leaves the start time as it was, so the front entry is tried again
    // at the next update.
    if (Now() - m_Curr3DStartTime < SysPluginData::GetModulusValue(k3DFireworkInterval)) return;
    const FireworkData next = m_3DFireworkQueueList.front();
    Show3DFirework(next.m_PlayerID, next.m_ItemID, 1, false);
}

void FireworkManager::RecoveryUIFirework(const Ref<FireworkController>& controller) {
    Recover(m_UIFireworkCtrlList, controller);
}

void FireworkManager::Recovery3DFirework(const Ref<FireworkController>& controller) {
    Recover(m_3DFireworkCtrlList, controller);
}

void FireworkManager::RecoveryAllUIFirework() {
    // Walks a copy, because each recovery erases from the list itself.
    for (const Ref<FireworkController>& controller : std::vector(m_UIFireworkCtrlList)) RecoveryUIFirework(controller);
    m_UIFireworkCtrlList.clear();
    m_UIFireworkQueueList.clear();
    AudioManager::Instance().StopAudio(AudioTag::FIREWORK_2D, kSoundFadeOut);
}

void FireworkManager::RecoveryAll3DFirework() {
    for (const Ref<FireworkController>& controller : std::vector(m_3DFireworkCtrlList)) Recovery3DFirework(controller);
    m_3DFireworkCtrlList.clear();
    AudioManager::Instance().StopAudio(AudioTag::FIREWORK_3D, kSoundFadeOut);
}

void FireworkManager::SetMute(bool mute) {
    AudioManager::Instance().SetMute(AudioTag::FIREWORK_2D, mute);
    AudioManager::Instance().SetMute(AudioTag::FIREWORK_3D, mute);
}

const std::vector<Ref<FireworkController>>& FireworkManager::RunningUI() {
    // Called for its pruning alone; the count is not used.
    Running(m_UIFireworkCtrlList, 0);
    return m_UIFireworkCtrlList;
}

const std::vector<Ref<FireworkController>>& FireworkManager::Running3D() {
    Running(m_3DFireworkCtrlList, 0);
    return m_3DFireworkCtrlList;
}

Maybe<NewEffect> FireworkManager::FindEffect(std::string_view caller, int itemID, int ItemData::* effectColumn) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
    if (!item) {
        engine::Log::Error("{} itemData is null : ID = {}", caller, itemID);
        return {};
    }
    // The caller picks the column through a member pointer, so one lookup serves both kinds of
    // firework.
    const int effectID = (*item).*effectColumn;
    Maybe<NewEffect> effect = SysPluginData::GetNewEffect(effectID);
    if (!effect) engine::Log::Error("{} NewEffect is null : ID = {}", caller, effectID);
    return effect;
}

void FireworkManager::Record(std::vector<FireworkData>& queue, int64_t playerID, int itemID, int amount) {
    const auto entry = std::ranges::find_if(
        queue, [&](const FireworkData& data) { return data.m_ItemID == itemID && data.m_PlayerID == playerID; });
    if (entry != queue.end()) {
        // One entry is kept per item and player: a use of 2 on top of 3 waiting makes 5, and the
        // entry keeps its place in the queue.
        entry->m_QueueAmount += amount;
    } else {
        queue.push_back({itemID, amount, playerID});
    }
}

void FireworkManager::TakeOne(std::vector<FireworkData>& queue, int64_t playerID, int itemID) {
    const auto entry = std::ranges::find_if(
        queue, [&](const FireworkData& data) { return data.m_ItemID == itemID && data.m_PlayerID == playerID; });
    if (entry == queue.end()) return;
    // The entry goes with its last use, so the fronts that the queue methods read still have
    // something to show.
    if (--entry->m_QueueAmount <= 0) queue.erase(entry);
}

void FireworkManager::PlaySound(const std::string& soundID, std::string_view group) {
    // The effect table writes "0", or nothing, for an effect without a sound.
    if (soundID.empty() || soundID == "0") return;
    // The group is the tag by which SetMute and the RecoveryAll methods later find these sounds.
    AudioManager::Instance().PlayAudio(soundID, false, group);
}

void FireworkManager::Recover(std::vector<Ref<FireworkController>>& list, const Ref<FireworkController>& controller) {
    // Taken off the list before its node is destroyed, so the list does not hold a controller that
    // has gone.
    std::erase(list, controller);
    if (controller) controller->GetNode()->DestroyNow();
}

int FireworkManager::Running(std::vector<Ref<FireworkController>>& list, int64_t playerID) {
    // A scene change destroys the fireworks it held without asking.
    std::erase_if(list, [](const Ref<FireworkController>& controller) { return !controller; });
    if (playerID == 0) return static_cast<int>(list.size());
    return static_cast<int>(std::ranges::count_if(
        list, [&](const Ref<FireworkController>& controller) { return controller->PlayerID() == playerID; }));
}

void FireworkController::OnEnableMe() {
    // Timed from enabling, so a firework that is disabled and enabled again plays its full
    // duration anew.
    m_StartTime = Now();
}

void FireworkController::OnUpdate() {
    if (Now() - m_StartTime < m_Duration) return;
    // The flag from the template picks the list to leave. Either call destroys this controller's
    // own node, so nothing may follow it here.
    if (m_IsUI) {
        FireworkManager::Instance().RecoveryUIFirework(this);
    } else {
        FireworkManager::Instance().Recovery3DFirework(this);
    }
}
