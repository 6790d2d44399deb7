#include "client/captains/recruit/LotteryAnimManager.h"

#include "client/captains/recruit/LotteryAnimMgr_Crest.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/Scene.h"

LotteryAnimManager& LotteryAnimManager::Instance() {
    static LotteryAnimManager instance;
    return instance;
}

void LotteryAnimManager::ShowLotteryAnim(std::vector<int> itemIDs, std::vector<int> itemNums, int depth) {
    m_ItemIDs = std::move(itemIDs);
    m_ItemNums = std::move(itemNums);
    m_Depth = depth;
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(
        Scene::LotteryAnim, nullptr, Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
            LotteryAnimManager& self = Instance();
            for (const Ref<Node>& root : scene->Roots()) {
                if (root->Name() != "UI Root") continue;
                Format::SortPanelsByDepth(root, self.m_Depth);
                const Ref<LotteryAnimMgr_Crest> reveal = root->GetComponent<LotteryAnimMgr_Crest>();
                if (!reveal) continue;
                reveal->SetUp();
                reveal->SetData(self.m_ItemIDs, self.m_ItemNums);
            }
        }));
}
