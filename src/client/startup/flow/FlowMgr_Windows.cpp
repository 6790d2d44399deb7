/*
 * Opens windows on behalf of FlowMgr without knowing their classes: nearly every method passes
 * itself and its arguments to an entry of the one FeatureHooks table. Overloads of the same name
 * lead to different entries, so the arguments choose the window. The checks made here, for
 * commerce and for action points, come before the hook is called.
 */
#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/FlowMgr.h"

namespace {

constexpr TextId kMerchantLocked{203090006};

/// The map objects that cost action points to attack.
constexpr int kActionPointTypes[] = {101, 102, 103, 111, 112};

}  // namespace

FlowMgr::FeatureHooks& FlowMgr::Hooks() {
    // Built on the first call and shared from then on, so code that fills it during start-up does
    // not depend on the order in which files are initialised.
    static FeatureHooks hooks;
    return hooks;
}

void FlowMgr::ShowCommandCenterScene() {
    Hooks().commandCenter(*this);
}

void FlowMgr::ShowGuildGiftScene() {
    Hooks().guildGift(*this);
}

void FlowMgr::ShowHunterInfoScene() {
    Hooks().hunterInfo(*this);
}

void FlowMgr::ShowRankInfoScene() {
    Hooks().rankInfo(*this);
}

void FlowMgr::ShowCommerceScene() {
    if (!CheckScene(Scene::Commerce)) return;
    // Asked after CheckScene, so the locked message shows only to a player whose commerce scene
    // could otherwise open.
    if (!SysPluginStore::GamePlayerIsOpenMerchant()) return Msg::Show(kMerchantLocked);
    Hooks().commerce(*this);
}

// The plain form, for an order alone; the three overloads below add a rally to start, a rally to
// join or a reinforcement, each with its own hook.
void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order) {
    Hooks().formation(*this, order);
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order, int64_t targetID, RallyTimeType rallyTimeType) {
    Hooks().formationRallying(*this, order, targetID, rallyTimeType);
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order, const RallyInfo& rally) {
    Hooks().formationJoining(*this, order, rally);
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order, Shared<ReinforceInfo> reinforcement) {
    Hooks().formationReinforcing(*this, order, reinforcement);
}

void FlowMgr::ShowHeroInfoScene() {
    Hooks().heroInfo(*this);
}

// Not the window above with a target added: this overload goes to a separate hook,
// olderHeroWindow.
void FlowMgr::ShowHeroInfoScene(int targetID, Action<> onClose) {
    Hooks().olderHeroWindow(*this, targetID, onClose);
}

void FlowMgr::ShowHunterUIScene() {
    Hooks().hunterUI(*this);
}

void FlowMgr::ShowInformationBoard() {
    // Goes through the SDK rather than a hook, with the link taken from the server's configuration
    // at each call.
    VYXGameSDK::instance->OpenPageLink(VYXGameSDK::instance->ServerConfig().pageLink.event);
}

void FlowMgr::ShowRallyInfoScene(Action<> onClose) {
    Hooks().rallyInfo(*this, onClose);
}

void FlowMgr::ShowReinforceInfoScene() {
    Hooks().reinforcements(*this);
}

void FlowMgr::ShowReinforceInfoScene(Shared<ReinforceInfo> reinforcement) {
    Hooks().reinforcement(*this, reinforcement);
}

void FlowMgr::ShowResourceUseWindow(int index, Action<> onLoaded) {
    Hooks().resourceUse(*this, index, onLoaded);
}

void FlowMgr::ShowShopInfoScene() {
    Hooks().shopInfo(*this);
}

void FlowMgr::ShowShopInfoScene(int assignSellType, Action<> onLoaded) {
    Hooks().shopInfoAt(*this, assignSellType, onLoaded);
}

// True means the player is short of points and the action-point window has been opened, so the
// caller should not go on. An empty object, another type or a level without data gives false.
bool FlowMgr::CheckActionPointObject(const Maybe<ObjectData>& object, Ref<Node>) {
    if (!object || std::ranges::count(kActionPointTypes, object->m_Type) == 0) return false;
    // The object's first variable is the key to its level data, read only for the types listed
    // above.
    const Maybe<LevelData> level = SysPluginData::GetLevelData(object->m_Variable[0]);
    // Having exactly the cost is enough: with a cost of 10, 10 points give false, while 9 open the
    // window and give true.
    if (!level || level->m_ActivePowerCost <= PlayerData::GetActionPoint()) return false;
    Hooks().actionPoints(*this, level->m_ActivePowerCost);
    return true;
}
