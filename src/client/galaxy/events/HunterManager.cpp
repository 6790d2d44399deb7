/*
 * Runs the client's side of a hunt: static callbacks take the core's notices and answers to the
 * one shared manager, which moves the view and the HUD between the player's own map and the
 * hunting ground. A sign-up passes through m_SignUp: SignHunter sets it to Awaited, the answer
 * turns it to Taken or None, and a withdrawal asked for in between waits for that answer. SetUp
 * must run first, as it registers for the notices and reads the system map id that they are
 * compared with. The remaining methods build the information window's lists and put effects and
 * texts on map objects.
 */
#include "client/galaxy/events/HunterManager.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>
#include <cmath>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "client/galaxy/events/HunterEnums.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/plates/GalaxyUITextInfo.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/base/Task.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Widget.h"

namespace {

// The match order: a hunt (command 3) for a troop of the hunter kind (7), which the core places itself.
constexpr int kHuntCommand = 3;
constexpr uint8_t kHunterTroop = 7;
constexpr uint8_t kPolicy = 1;
constexpr TextId kMatchOver{976000002};

using Content = HunterEnums::HunterInfoIntroPageIntroContent;

struct IntroText {
    TextId title, content;
};

// One row for each value of Content; the assert below stops the build when MAX no longer equals
// the two rows here.
constexpr IntroText kIntroTexts[] = {{955000013, 955000014}, {955000015, 955000016}};
constexpr TextId kIntroTabs[] = {955000010, 955000011, 955000012};
static_assert(std::size(kIntroTexts) == static_cast<size_t>(Content::MAX));

// A reward row keeps its ranks in one byte, so ranks are clamped to 0 to 255: 300 becomes 255,
// where a bare cast would wrap it to 44.
uint8_t Rank(int rank) {
    return static_cast<uint8_t>(std::clamp(rank, 0, 255));
}

// The casts keep 16 bits, so the map id and both coordinates have to lie within -32768 to 32767.
UserMapInfo HuntCell(int mapId, int x, int y) {
    return UserMapInfo{static_cast<int16_t>(mapId), static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

/// The galaxy map shows that hunting ground, under the hunt's own HUD.
bool OnHuntingGround(int mapId) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // A HUD that is still loading counts as well, so a second notice that comes before it is up
    // moves the view instead of entering again.
    return galaxy && galaxy->IsInit() && galaxy->currViewPos && galaxy->currViewPos->map_id == mapId &&
           FlowMgr::instance && FlowMgr::instance->IsLoadingOrLoaded(Scene::HunterUI);
}

/// A match that begins while a tutorial holds the screen takes the player to the hunting ground once the tutorial lets
/// go: entering closes every window, and the tutorial's own among them, which left it pointing at nothing.
Task EnterOnceTheTutorialLetsGo(int mapId, int x, int y) {
    // The map and the cell are taken by value, so they live in the coroutine's frame across the
    // waits.
    constexpr double kLookAgain = 0.25;
    while (LinkSystem::Hooks().backKeyResting()) co_await Wait::RealSeconds(kLookAgain);
    // A match that has ended meanwhile has no ground to enter, and one entered meanwhile is not entered again.
    if (SysPluginHunter::GetPlayerHunterMapId() != mapId || OnHuntingGround(mapId)) co_return;
    HunterManager::Instance()->EnterHunterGalaxy(mapId, x, y);
}

}  // namespace

// Made on the first call and kept from then on, so the static callbacks and the windows that ask
// for it share one state.
Shared<HunterManager> HunterManager::Instance() {
    static const auto instance = MakeShared<HunterManager>();
    return instance;
}

// When SysPlugin has no instance, the earlier m_SysPluginHunter stays. The sign-up and the mark of
// an unseen hunt are not touched here, so they carry over a reconnect.
void HunterManager::SetUp() {
    if (SysPlugin::instance) m_SysPluginHunter = SysPlugin::instance->Hunter;
    SysPluginHunter::RegistResHunterMapId(CoreCallback<&HunterManager::OnRespHunterNotify>);
    m_HunterSysMapID = SysPluginHunter::GetHunterSysMapId();
}

// Sorts a notice three ways. With a system map of 20, say, a notice of 35 is a match and is
// followed; 20 changes nothing; 0 changes nothing either, unless the player left a fleet hunting
// and the tally says that the match is over.
void HunterManager::OnRespHunterNotify(int mapId, int x, int y) {
    engine::Log::Info("[HunterManager] OnRespHunterNotify MapID : {} / X : {} / Y : {}", mapId, x, y);
    const Shared<HunterManager> manager = Instance();
    if (mapId != 0 && mapId != manager->m_HunterSysMapID) {
        // A match notice leads the player to the ground or finds the view there already, so its
        // end no longer counts as unseen. This comes before the three ways out below, so that it
        // holds for each of them.
        manager->m_HuntsOnUnseen = false;
        // A fleet that jumps across the hunting ground that the player watches takes the view with it, and leaves what
        // the player has open over the ground as it was, as a position being typed.
        if (OnHuntingGround(mapId)) return GalaxyMain::instance->ChangeView(HuntCell(mapId, x, y), false);
        if (LinkSystem::Hooks().backKeyResting()) {
            // Each notice that comes while the tutorial holds the screen starts a wait of its own.
            // The check after the wait is what keeps a later one from entering a ground already
            // shown.
            LinkSystem::LinkSystemCoroutine(EnterOnceTheTutorialLetsGo(mapId, x, y));
            return;
        }
        return manager->EnterHunterGalaxy(mapId, x, y);
    }
    // A fleet that hunted on after the player left ends the match away from the board that tells its points and gems,
    // and the gems reach the purse: the player hears the board's last line.
    const SysPluginHunter::MatchTally tally = SysPluginHunter::GetHunterMatchTally();
    // Only a notice of map 0 with a finished tally uses the mark up, so the line is told once. A
    // notice of 0 before the tally is over leaves the mark set for the next.
    if (mapId == 0 && manager->m_HuntsOnUnseen && tally.over) {
        manager->m_HuntsOnUnseen = false;
        Msg::Show(Format::Text(kMatchOver, Format::ValueFormat(tally.score), Format::ValueFormat(tally.gems)));
    }
}

void HunterManager::SignHunter() {
    const Ref<UIFormatInfoShipList> shipList = UIFormatInfoShipList::Instance;
    if (!shipList) {
        engine::Log::Error("SignHunter UIFormatInfoShipList error.");
        return;
    }
    int shipCount = 0, heroCount = 0;
    Maybe<std::vector<int>> shipIDs, shipCounts, heroIDs;
    shipList->GetTroopInfoTest(shipCount, shipIDs, shipCounts, heroCount, heroIDs);
    // A list that the window leaves unset is sent as an empty one.
    const std::vector<int> noShips, noCounts, noHeroes;
    // Both are set before the send, because the answer changes them: a failed send calls
    // OnRespSignHunter at once, and Awaited set after that would wait for an answer already given.
    // A wish to withdraw left from an earlier sign-up ends here too.
    m_SignUp = SignUp::Awaited;
    m_WithdrawOnTaken = false;
    const bool sent = SysPluginFormat::MakeTroopFreeGo(
        kHuntCommand, kHunterTroop, shipIDs ? *shipIDs : noShips, shipCounts ? *shipCounts : noCounts,
        heroIDs ? *heroIDs : noHeroes, kPolicy, static_cast<int16_t>(FreeGoState::GO_HUNTER), 0, 0, 0.0f, 0.0f, {},
        CoreCallback<&HunterManager::OnRespSignHunter>);
    // A request that never went out takes the path of a refusal, so the state is reset, the player
    // is told and the waiting page is let go.
    if (!sent) OnRespSignHunter(0, GameResult::CONNECTION_LOST);
}

void HunterManager::OnRespSignHunter(int createTroopID, int result) {
    engine::Log::Info("[HunterManager] OnRespSignHunter createTroopID : {} / result : {}", createTroopID, result);
    const Shared<HunterManager> manager = Instance();
    if (result == kResultSuccess) {
        // Taken has to be set before CancelSignUp is called: with the state still Awaited, it
        // would only note the wish again and send nothing.
        manager->m_SignUp = SignUp::Taken;
        if (std::exchange(manager->m_WithdrawOnTaken, false)) manager->CancelSignUp();
        return;
    }
    manager->m_SignUp = SignUp::None;
    manager->m_WithdrawOnTaken = false;
    // No match comes of a refused sign-up: the page that waits for one would wait for ever.
    if (!Msg::ShowIfLost(result)) Msg::ShowResult(result);
    // The action is taken out before it runs, so it serves one refusal, and an action that it
    // registers while running is kept. An accepted sign-up leaves it registered.
    if (const Action<> refused = std::exchange(manager->m_OnSignRefused, {})) refused();
}

// The state is reset whether or not the request goes out, so a CancelSignUp that follows sends
// nothing.
void HunterManager::CancelHunter() {
    m_SignUp = SignUp::None;
    m_WithdrawOnTaken = false;
    SentOrTold(SysPluginHunter::CancelHunter());
}

// With no sign-up this does nothing. While the answer is awaited it only notes the wish, however
// often it is called, and OnRespSignHunter then withdraws once; after the core has taken the troop
// it withdraws at once.
void HunterManager::CancelSignUp() {
    if (m_SignUp == SignUp::Awaited) m_WithdrawOnTaken = true;
    if (m_SignUp == SignUp::Taken) CancelHunter();
}

void HunterManager::LeaveHuntingGround() {
    // With no fleet on the ground the mark is put down, and a later notice of map 0 passes in
    // silence.
    Instance()->m_HuntsOnUnseen = static_cast<bool>(GetPlayerFleet());
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::HunterUI);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(true, true);
    // The main HUD belongs to the player's own map, so the view goes home with it.
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance; galaxy && galaxy->currPlayerPos)
        galaxy->ChangeView(*galaxy->currPlayerPos, true);
}

void HunterManager::EnterHunterGalaxy(int mapId, int x, int y) {
    // The last place belongs to a fleet seen before this entry, so GetPlayerPos starts again from
    // (0, 0) until it finds the fleet.
    m_LastPlayerPos = {};
    // The hunting ground is another map than the base's: a base or guild building being placed is given up, as on the
    // way back home, where its ghost stayed on the ground without its page, which the hunt's panels hide.
    if (GameTouch::GalaxyTouch::instance) GameTouch::GalaxyTouch::instance->DestroyDragableObj();
    // On the galaxy map already, only the view goes to the hunting ground: the scene is not loaded twice.
    if (GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(HuntCell(mapId, x, y), false);
    } else if (MainUIMgr::instance) {
        MainUIMgr::instance->EnterGalaxy(mapId, x, y, false);
    }
    // Windows are closed first and the hunter HUD is asked for last, so that the closing meets
    // only what was open before.
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(false, true);
    if (FlowMgr::instance) FlowMgr::instance->ShowHunterUIScene();
}

// There is one slot: a new callback replaces the old, and an empty one takes it away, after which
// ShowPosSearchWindow does nothing.
void HunterManager::RegisterOnShowPosSearchWindowCallback(Action<bool> callback) {
    OnShowPosSearchWindowCallback = std::move(callback);
}

void HunterManager::ShowPosSearchWindow(bool show) {
    if (OnShowPosSearchWindowCallback) OnShowPosSearchWindowCallback(show);
}

Maybe<MarchObjectData> HunterManager::GetPlayerFleet() {
    const int16_t ground = SysPluginHunter::GetPlayerHunterMapId();
    // Map 0 means no match. Without this test a troop whose own map id is 0 would pass for one on
    // the ground.
    if (ground == 0) return {};
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        // Leaves out empty entries, other players' marches and the player's marches that are no
        // troops; of what remains, the first on the ground is the answer.
        if (!march || march->owner_id != PlayerData::id() || march->obj_type != ObjectType::TROOP) continue;
        if (march->map_id == ground) return march;
    }
    return {};
}

Point HunterManager::GetPlayerPos() {
    // A march's place is in cells, ten to a tile that the map's labels count.
    constexpr float kCellsPerTile = 10;
    // A fleet at cell 1234 stands on tile 123, and one at 1235 on tile 124, since halves round
    // away from zero. Without a fleet the value of an earlier call is returned unchanged.
    if (const Maybe<MarchObjectData> fleet = GetPlayerFleet()) {
        m_LastPlayerPos = {engine::ToInt(std::round(fleet->pos_x / kCellsPerTile)),
                           engine::ToInt(std::round(fleet->pos_y / kCellsPerTile))};
    }
    return m_LastPlayerPos;
}

int HunterManager::GetPlayerCombatPoint() const {
    return static_cast<int>(PlayerData::CombatPoint());
}

// Empty as well when the galaxy facade is not there.
std::string HunterManager::GetUniversalByMapID(int mapId) const {
    if (!SysPlugin::instance || !SysPlugin::instance->Galaxy) return {};
    const Maybe<MapSettingData> map = SysPlugin::instance->Galaxy->GetMapSettingData(mapId);
    return map ? Format::GetTextData(TextId{map->m_NameID}) : std::string{};
}

std::array<std::string, 3> HunterManager::GetIntroPageTabButtonTextArr() const {
    return {Format::GetTextData(kIntroTabs[0]), Format::GetTextData(kIntroTabs[1]), Format::GetTextData(kIntroTabs[2])};
}

// Built on the first call and not rebuilt, so the reference returned stays good for as long as the
// manager lives.
const std::vector<HunterInfoIntroItemInfo>& HunterManager::GetIntroItemInfoList() {
    if (m_IntroItemInfoList) return *m_IntroItemInfoList;
    std::vector<HunterInfoIntroItemInfo> list;
    for (const IntroText& text : kIntroTexts)
        list.push_back({Format::GetTextData(text.title), Format::GetTextData(text.content)});
    m_IntroItemInfoList = std::move(list);
    return *m_IntroItemInfoList;
}

const std::vector<HunterInfoUnitItemInfo>& HunterManager::GetUnitItemInfoList() {
    if (m_UnitItemInfoList) return *m_UnitItemInfoList;
    std::vector<HunterInfoUnitItemInfo> list;
    // Both bounds count, so nine ids are looked up, 141 to 149. A row with ID 0 is left out, so a
    // card's place in the list is not its id less 141.
    for (int id = FIRST_UNIT_OBJECT_TYPE_VALUE; id <= LAST_UNIT_OBJECT_TYPE_VALUE; ++id) {
        const Designer_ObjectData& row = DataTableManager::GetObjectData(id);
        if (row.ID == 0) continue;
        list.push_back(
            {row.IconName, Format::GetTextData(TextId{row.NameID}), Format::GetTextData(TextId{row.DescriptionID})});
    }
    m_UnitItemInfoList = std::move(list);
    return *m_UnitItemInfoList;
}

// Each run replaces the list of a constant as a whole. The map is keyed by the constant, 1915 or
// 1916, and not by the rank group that the constant's value names.
void HunterManager::DetectRewardItemInfoListMap() {
    if (!m_RewardItemInfoListMap) m_RewardItemInfoListMap.Emplace();
    for (size_t i = 0; i < m_HunterInfoIntroPageRewardGroupArr.size(); ++i) {
        const int constant = m_HunterInfoIntroPageRewardGroupArr[i];
        if (constant <= 0) continue;
        const int rankGroup = engine::ToInt(SysPluginData::GetModulusValue(constant));
        std::vector<HunterInfoRewardItemInfo> list;
        for (const RankingReward& reward : SysPluginActivity::GetRankingRewardArrayByRankGroup(rankGroup)) {
            // The fields follow the order of the struct. The list's size before the push is the
            // row's place, so the first row of the whole event's group gets title type 1 and index
            // 0.
            HunterInfoRewardItemInfo info{static_cast<uint8_t>(i),
                                          static_cast<uint8_t>(list.size()),
                                          Rank(reward.m_RankBegin),
                                          Rank(reward.m_RankEnd),
                                          reward.m_DropGroupDataID,
                                          {},
                                          {}};
            // The call fills lists of equipment as well; the window's row has no field for them,
            // so they end with the loop's turn.
            std::vector<int> equipment, equipmentCounts;
            SysPluginData::GetDropListArrayByDropGroupID(reward.m_DropGroupDataID, info.m_ListItemID,
                                                         info.m_ListItemNum, equipment, equipmentCounts);
            list.push_back(std::move(info));
        }
        (*m_RewardItemInfoListMap)[constant] = std::move(list);
    }
}

Maybe<std::vector<HunterInfoRewardItemInfo>> HunterManager::GetRewardItemInfoList(int modulusID) const {
    if (!m_RewardItemInfoListMap) return {};
    const auto found = m_RewardItemInfoListMap->find(modulusID);
    if (found == m_RewardItemInfoListMap->end()) return {};
    // The caller gets a copy, which a later DetectRewardItemInfoListMap does not change.
    return found->second;
}

void HunterManager::CalculateItemSize(const Ref<Node>& item) {
    if (!item) return;
    Maybe<Rect> bounds;
    for (const Ref<Node>& child : item->Children()) {
        const Rect rect = ui::BoundsOf(child, item);
        // Only a child without extent in both directions is left out; one with a width alone, as a
        // thin line, still counts.
        if (rect.Size().x <= 0 && rect.Size().y <= 0) continue;
        // The first rectangle starts the bounds. Growing them from an empty one at the origin
        // would draw the origin in, even where no child reaches it.
        bounds = bounds ? ui::Enclosing(*bounds, rect) : rect;
    }
    if (!bounds) return;
    const Vec2 size = bounds->Size();
    if (size.x <= 0 && size.y <= 0) return;
    const Ref<ui::Widget> widget = item->GetComponent<ui::Widget>();
    if (!widget) return;
    widget->SetSize(size);
    const Ref<ui::HitBox> hitBox = item->GetComponent<ui::HitBox>();
    if (!hitBox) return;
    // The box hangs below the item's origin: a size of 200 by 80 gets its centre at (0, -40), and
    // so reaches from 0 down to -80 and 100 to either side.
    hitBox->SetCenter({0, -size.y / 2});
    hitBox->SetSize(size);
}

// The number is filled up to three digits: effect 1 ends in fx_Hunting_001 and effect 11 in
// fx_Hunting_011.
std::string HunterManager::EffectPath(int effectType) {
    return Format::Fill(STR_HUNTING_EFFECT_PATH, fmt::format("{:03}", effectType));
}

// No reference to the effect is kept: RemoveChildEffect finds effects again by searching under the
// march.
void HunterManager::AttachChildEffect(const Ref<GalaxyMarchController>& march, int effectType) {
    if (!march || !march->GetFormationCtrl() || !ObjectPoolManager::Instance()) return;
    const Ref<Node> effect = ObjectPoolManager::Instance()->GetSceneNodeFromPool(
        EffectPath(effectType), march->GetFormationCtrl()->GetNode(), true, false);
    if (!effect) return;
    if (const Ref<GalaxyEffectController> controller = effect->GetComponent<GalaxyEffectController>()) {
        controller->Play();
    }
}

void HunterManager::RemoveChildEffect(const Ref<GalaxyMarchController>& march) {
    if (!march) return;
    // Recovers each effect controller found under the march, whoever attached it, not only the
    // hunting ones.
    for (const Ref<GalaxyEffectController>& effect :
         march->GetNode()->FindAllInChildren<GalaxyEffectController>(true)) {
        effect->OnRecovery();
    }
}

void HunterManager::AddTextUIOnMapObject(const std::string& text, const Ref<Node>& mapObject) {
    if (!mapObject || !GalaxyMain::instance || !ObjectPoolManager::Instance()) return;
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool(
        STR_NORMAL_DAMAGE_INFO_PATH, GalaxyMain::instance->BattleInfoPanelObj(), true, true);
    const Ref<GalaxyUITextInfo> info = node ? node->GetComponent<GalaxyUITextInfo>() : nullptr;
    if (!info) return;
    // The text hangs on the part that stands for the object on screen: a march's formation or a
    // unit's model. An object that has neither is the anchor itself.
    Ref<Node> anchor = mapObject;
    if (const Ref<GalaxyMarchController> march = mapObject->GetComponent<GalaxyMarchController>()) {
        if (march->GetFormationCtrl()) anchor = march->GetFormationCtrl()->GetNode();
    } else if (const Ref<GalaxyUnitBeh> unit = mapObject->GetComponent<GalaxyUnitBeh>()) {
        if (unit->GetModelUnitTransform()) anchor = unit->GetModelUnitTransform();
    }
    // Anchor and text are set before Show, so that a label out of the pool does not come up with
    // what its last user left.
    info->SetAnchor(anchor);
    info->SetText(text);
    info->Show(false);
}
