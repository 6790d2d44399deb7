/*
 * Opens the reveal scene for a draw and queues draws that arrive while it is in use; separately,
 * it collects the state of the blueprints by group. The draw being shown is kept in the
 * singleton's fields until the scene has loaded, when the load callback passes it to
 * LotteryAnimMgr_Crest. The blueprint query is a chain of two core calls that fill one shared map.
 */
#include "client/captains/recruit/LotteryAnimManager.h"

#include "client/captains/recruit/LotteryAnimMgr_Crest.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/Scene.h"

LotteryAnimManager& LotteryAnimManager::Instance() {
    static LotteryAnimManager instance;
    return instance;
}

void LotteryAnimManager::ShowLotteryAnim(std::vector<int> itemIDs, std::vector<int> itemNums, int depth,
                                         RevealedDraw draw) {
    if (!FlowMgr::instance) return;
    // A draw whose answer comes while another's reveal shows (two draws on their way at once) is revealed after it:
    // the open reveal keeps the rewards it shows, and its load would not come again for these.
    if (FlowMgr::instance->IsLoadingOrLoaded(Scene::LotteryAnim)) {
        m_Waiting.push_back({std::move(itemIDs), std::move(itemNums), depth, std::move(draw)});
        engine::Scene::Unloaded() += &LotteryAnimManager::ShowWaiting;
        return;
    }
    // Kept in fields because the load ends after this call returns, and the callback below
    // captures nothing.
    m_ItemIDs = std::move(itemIDs);
    m_ItemNums = std::move(itemNums);
    m_Depth = depth;
    m_Draw = std::move(draw);
    FlowMgr::instance->LoadScene(
        Scene::LotteryAnim, nullptr, Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
            LotteryAnimManager& self = Instance();
            for (const Ref<Node>& root : scene->Roots()) {
                if (root->Name() != "UI Root") continue;
                // Sorting has to precede SetUp, which sets the title bar's depth from the depth of
                // the captain's stage.
                Format::SortPanelsByDepth(root, self.m_Depth);
                const Ref<LotteryAnimMgr_Crest> reveal = root->GetComponent<LotteryAnimMgr_Crest>();
                if (!reveal) continue;
                // SetData passes over parts that have not been found, so SetUp must come before
                // it.
                reveal->SetUp();
                reveal->SetData(self.m_ItemIDs, self.m_ItemNums, self.m_Draw);
            }
        }));
}

void LotteryAnimManager::ShowWaiting() {
    // If the reveal is still loading or loaded, the handler stays registered and waits for a later
    // unload.
    if (FlowMgr::instance && FlowMgr::instance->IsLoadingOrLoaded(Scene::LotteryAnim)) return;
    engine::Scene::Unloaded() -= &LotteryAnimManager::ShowWaiting;
    LotteryAnimManager& self = Instance();
    if (self.m_Waiting.empty() || !FlowMgr::instance) return;
    // Taken off the queue before it is shown, since ShowLotteryAnim may itself append to the
    // queue.
    Draw next = std::move(self.m_Waiting.front());
    self.m_Waiting.pop_front();
    self.ShowLotteryAnim(std::move(next.itemIDs), std::move(next.itemNums), next.depth, std::move(next.draw));
}

namespace {

constexpr int kShipDrawings = 1;
constexpr int kModuleDrawings = 2;

/// A blueprint in states 1 and 3 is being raised: its quality is the one of the drawing before it.
int QualityDrawing(int id, int state) {
    // Drawing 205 in state 3 gives 204; in state 2 it gives 205.
    return state == 1 || state == 3 ? id - 1 : id;
}

/// Adds the (drawing, state) pairs of one answer; false when the answer is empty.
template <int (*Quality)(int)>
bool AddDrawings(LotteryAnimManager::DrawingInfoMap& map, int size, const int* pairs) {
    if (size <= 0 || !pairs) return false;
    // Stops before an unpaired last value: a size of 5 reads the pairs at 0 and 2.
    for (int at = 0; at + 1 < size; at += 2) {
        const int id = pairs[at], state = pairs[at + 1];
        const Maybe<DrawingData> row = SysPluginData::GetDrawingData(id);
        if (!row) continue;
        // The first drawing of a group wins, and later ones of that group are dropped. As ships
        // are added first, a module drawing cannot replace a ship's entry under the same group.
        map.try_emplace(row->m_Group, LotteryAnimManager::DrawingInfo{*row, Quality(QualityDrawing(id, state)), state});
    }
    return true;
}

int ShipQuality(int id) {
    return SysPluginShip::GetShipQualityByDataID(id);
}

int ModuleQuality(int id) {
    return SysPluginShip::GetModuleQualityByProduceID(id);
}

}  // namespace

void LotteryAnimManager::QueryDrawingGroupStateMap() {
    // Without this, try_emplace would keep the entries of an earlier query over the new states.
    drawingInfoMapByGroup_ = {};
    SysPluginDrawingTech::GetDrawingTechList(kShipDrawings,
                                             CoreCallback<&LotteryAnimManager::GetShipDrawingTechListCallback>);
}

void LotteryAnimManager::GetShipDrawingTechListCallback(int size, const int* pairs) {
    // The modules are asked for only once the ships are in the map.
    if (!AddDrawings<&ShipQuality>(Instance().drawingInfoMapByGroup_, size, pairs)) return;
    SysPluginDrawingTech::GetDrawingTechList(kModuleDrawings,
                                             CoreCallback<&LotteryAnimManager::GetModuleDrawingTechListCallback>);
}

void LotteryAnimManager::GetModuleDrawingTechListCallback(int size, const int* pairs) {
    LotteryAnimManager& self = Instance();
    if (!AddDrawings<&ModuleQuality>(self.drawingInfoMapByGroup_, size, pairs)) return;
    // With no handler set, the finished map can still be read through DrawingInfoByGroup.
    if (self.OnGetDrawingInfoMapMapComplete) self.OnGetDrawingInfoMapMapComplete(self.drawingInfoMapByGroup_);
}
