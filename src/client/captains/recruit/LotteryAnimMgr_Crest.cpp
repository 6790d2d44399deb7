#include "client/captains/recruit/LotteryAnimMgr_Crest.h"

#include "client/captains/recruit/DrawnCaptains.h"
#include "client/captains/recruit/EndLotteryAnim_Crest.h"
#include "client/captains/recruit/SpecialRewardAnim_Crest.h"
#include "client/captains/recruit/StartLotteryAnim_Crest.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(LotteryAnimMgr_Crest);

namespace {

constexpr TextId kTitle{100006032};

/// The part `name` of the open reveal's "UI Root", or nothing.
template <typename Part>
Ref<Part> OpenPart(std::string_view name) {
    const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
    if (!scene) return nullptr;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() != "UI Root") continue;
        return root->Find<Part>(name);
    }
    return nullptr;
}

}  // namespace

bool LotteryAnimMgr_Crest::isPlayingList() {
    const Ref<StartLotteryAnim_Crest> start = OpenPart<StartLotteryAnim_Crest>("StartLotteryAnim_Crest");
    return start && start->isPlayingList();
}

bool LotteryAnimMgr_Crest::isPlayingSpecial() {
    const Ref<SpecialRewardAnim_Crest> stage = OpenPart<SpecialRewardAnim_Crest>("SpecialRewardAnim_Crest");
    return stage && stage->isPlayingSpecial();
}

void LotteryAnimMgr_Crest::SetUp() {
    startLotteryAnim_ = Child("StartLotteryAnim_Crest")->GetOrAddComponent<StartLotteryAnim_Crest>();
    startLotteryAnim_->SetUp();
    specialRewardAnim_ = Child("SpecialRewardAnim_Crest")->GetOrAddComponent<SpecialRewardAnim_Crest>();
    specialRewardAnim_->SetUp();
    endLotteryAnim_ = Child("EndLotteryAnim_Crest")->GetOrAddComponent<EndLotteryAnim_Crest>();
    endLotteryAnim_->SetUp();
    startLotteryAnim_->SetComplete({endLotteryAnim_, &EndLotteryAnim_Crest::EnableEndLotteryAnim});
    startLotteryAnim_->SetPlayHero({specialRewardAnim_, &SpecialRewardAnim_Crest::PlayHero});
    specialRewardAnim_->SetEndPlay({startLotteryAnim_, &StartLotteryAnim_Crest::ReturnToList});
    // The title bar stays over the captain's stage.
    const Ref<ui::Panel> top = Find<ui::Panel>("StaticTop");
    const Ref<ui::Panel> stage = specialRewardAnim_->GetComponent<ui::Panel>();
    if (top && stage) top->SetDepth(stage->Depth() + 1);
    SetTextAt(GetNode(), "StaticTop/Title/Label", Format::Fill("[b]{0}[/b]", Format::GetTextData(kTitle)));
    // The recruitment window hides under the reveal and so leaves the stack; the reveal takes its place there.
    UIManager::Instance().AddUI(GetNode(), {this, &LotteryAnimMgr_Crest::OnBack});
}

void LotteryAnimMgr_Crest::OnBack() {
    if (specialRewardAnim_ && specialRewardAnim_->GetNode()->IsActive()) {
        specialRewardAnim_->PlayEnd();
    } else if (startLotteryAnim_ && !m_Skipped &&
               (startLotteryAnim_->isPlayingList() || (endLotteryAnim_ && !endLotteryAnim_->IsActive()))) {
        // The last row still pops in, and the prompt comes after it: until the prompt shows, the key skips to it.
        startLotteryAnim_->ClickSkip();
        m_Skipped = true;
    } else {
        // Once it has skipped, the key does what the prompt does, though the prompt is still on its way: the skip
        // played again would change nothing, and the closes before a sign-in again, which close the top of the stack
        // until it stays away, would let the reveal go off the stack and leave it open.
        if (endLotteryAnim_) endLotteryAnim_->GetClick();
        return;
    }
    UIManager::Instance().AddUI(GetNode(), {this, &LotteryAnimMgr_Crest::OnBack});
}

void LotteryAnimMgr_Crest::SetData(const std::vector<int>& itemIDs, const std::vector<int>& itemNums,
                                   const RevealedDraw& draw) {
    if (specialRewardAnim_) specialRewardAnim_->SetNewCaptains(draw.newCaptains);
    if (startLotteryAnim_) startLotteryAnim_->SetData(itemIDs, itemNums, draw.single);
}
