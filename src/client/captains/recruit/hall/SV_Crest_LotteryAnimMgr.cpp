#include "client/captains/recruit/hall/SV_Crest_LotteryAnimMgr.h"

#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/captains/recruit/hall/SV_Crest_Panel_GetHero.h"
#include "client/captains/recruit/hall/SV_Crest_Panel_LotteryAnim.h"
#include "client/captains/recruit/hall/SV_Crest_Panel_LotteryList.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SV_Crest_LotteryAnimMgr);

namespace {

constexpr float kBeforeShowcase = 0.5f;
constexpr float kAfterShowcase = 0.2f;
constexpr float kDefaultShipDelay = 0.5f;

}  // namespace

bool SV_Crest_LotteryAnimMgr::IsCaptain(const LotteryItem& item) {
    return item.data_.m_ResourceType == ResourceType::HERO_DROP_TYPE;
}

bool SV_Crest_LotteryAnimMgr::IsSingleDraw() {
    // Without a recruitment window the draw counts as a multi draw.
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    return window && window->callTime == 1;
}

void SV_Crest_LotteryAnimMgr::SetUp() {
    instance_ = this;
    Panel_LotteryAnim = Child("Panel_LotteryAnim")->GetOrAddComponent<SV_Crest_Panel_LotteryAnim>();
    Panel_LotteryList = Child("Panel_LotteryList")->GetOrAddComponent<SV_Crest_Panel_LotteryList>();
    Panel_LotteryList->SetUp();
    Panel_GetHero = Child("Panel_GetHero")->GetOrAddComponent<SV_Crest_Panel_GetHero>();
    Panel_GetHero->SetUp();
}

void SV_Crest_LotteryAnimMgr::OnDestroyed() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void SV_Crest_LotteryAnimMgr::SetData(const std::vector<int>& itemIDs, const std::vector<int>& itemNums) {
    PlayIndex = 0;
    m_Built = 0;
    m_Holding = true;
    GetNode()->SetActive(true);
    itemDataList_.clear();
    newItemList_.clear();
    Panel_LotteryList->Clear();
    Panel_LotteryList->GetNode()->SetActive(true);
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    for (std::size_t at = 0; at < itemIDs.size() && at < itemNums.size(); ++at) {
        const Maybe<ItemData> row = SysPluginData::GetItemData(itemIDs[at]);
        if (!row) {
            // Left out, so that the list and the reveal count only what can be shown.
            engine::Log::Warning("LotteryItem is null {},{}", itemIDs[at], itemNums[at]);
            continue;
        }
        const LotteryItem item{*row, itemNums[at]};
        itemDataList_.push_back(item);
        const bool known =
            std::ranges::any_of(newItemList_, [&](const LotteryItem& seen) { return seen.num_ == item.num_; });
        if (IsCaptain(item) && window && window->GetGainHero(item.num_) && !known) newItemList_.push_back(item);
    }
    Start(BuildRows());
    // The recruitment window hides under the reveal and so leaves the window stack; the reveal takes its place there,
    // and over what opened meanwhile, as the shop opened from the window while a draw's answer was late.
    UIManager::Instance().AddUI(GetNode(), {this, &SV_Crest_LotteryAnimMgr::OnBack});
    FlowMgr::RefreshDepth(GetNode());
}

void SV_Crest_LotteryAnimMgr::OnBack() {
    if (UIManager::Instance().Releasing()) {
        // Every window closes before a sign-in again: the reveal gives the window back at once, which closes in its
        // turn, where a press that only waits for a return button would keep the reveal standing with nothing stacked.
        if (const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance()) window->ShowMainPage();
        Leave();
        return;
    }
    const bool showcase = Panel_GetHero->GetNode()->IsActive();
    if (!showcase && Panel_LotteryList->bEnd) {
        Panel_LotteryList->ClickReturn();
    } else if (showcase && Panel_GetHero->IsReturnArmed()) {
        Panel_GetHero->ClickReturn();
    }
    // The press took the reveal off the stack, but it stays there until the window is back (Leave). Until a return
    // button has come, the back key waits as the player does.
    UIManager::Instance().AddUI(GetNode(), {this, &SV_Crest_LotteryAnimMgr::OnBack});
}

Task SV_Crest_LotteryAnimMgr::BuildRows() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    while (m_Built < static_cast<int>(itemDataList_.size())) {
        const LotteryItem& item = itemDataList_.at(static_cast<size_t>(m_Built));
        Panel_LotteryList->SetData(item.data_, item.num_, m_Built);
        ++m_Built;
        co_await Wait::EndOfFrame();
    }
}

void SV_Crest_LotteryAnimMgr::PlayItemList() {
    Panel_LotteryAnim->ResetAnim();
    Start(Reveal());
    Start(ShipFlights());
}

Task SV_Crest_LotteryAnimMgr::Reveal() {
    const int count = static_cast<int>(itemDataList_.size());
    const bool single = IsSingleDraw();
    while (PlayIndex < count) {
        const LotteryItem item = itemDataList_.at(static_cast<size_t>(PlayIndex));
        SoundMgr::SoundPlay(IsCaptain(item) ? SoundMgr::LotteryHeroShow
                            : single        ? SoundMgr::LotteryItemShow
                                            : SoundMgr::LotteryItemShows);
        const float fade = Panel_LotteryList->ShowItem(PlayIndex, PlayIndex + 1 == count);
        co_await Wait::Seconds(fade + (single ? delay_one : delay_multi));
        if (IsCaptain(item)) {
            if (!newItemList_.empty() && newItemList_.front().num_ == item.num_) {
                newItemList_.erase(newItemList_.begin());
                co_await Wait::Seconds(kBeforeShowcase);
                Panel_LotteryList->GetNode()->SetActive(false);
                Panel_GetHero->Init(item.data_, item.num_);
                Panel_GetHero->GetNode()->SetActive(true);
                const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance();
                if (hall) hall->GetNode()->SetActive(false);
                while (!Panel_GetHero->bClose) co_await Wait::Frame();
                if (hall) hall->GetNode()->SetActive(true);
                Panel_GetHero->GetNode()->SetActive(false);
                Panel_LotteryList->GetNode()->SetActive(true);
                co_await Wait::Seconds(kAfterShowcase);
            } else {
                Panel_LotteryList->SetGained();
            }
        }
        ++PlayIndex;
    }
    while (!Panel_LotteryList->bClose) co_await Wait::Frame();
    // The list goes at once, but the reveal keeps the window's place on the stack until the hall has brought the
    // window back: a back press in between would otherwise find nothing stacked and ask whether to quit.
    Panel_LotteryList->GetNode()->SetActive(false);
    // Without a stage to turn back to rest, nothing else would bring the window back.
    const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance();
    if (!hall || !hall->Get3D()) {
        if (const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance()) window->ShowMainPage();
        Leave();
        co_return;
    }
    hall->PlayEnd();
}

void SV_Crest_LotteryAnimMgr::Leave() {
    m_Holding = false;
    UIManager::Instance().RemoveUI(GetNode(), false);
    GetNode()->SetActive(false);
}

Task SV_Crest_LotteryAnimMgr::ShipFlights() {
    const int count = static_cast<int>(itemDataList_.size());
    for (int index = 0; index < count; ++index) {
        Panel_LotteryAnim->PlayShipAnim(index, count);
        co_await Wait::Seconds(delay_ship > 0 ? delay_ship : kDefaultShipDelay);
        if (PlayIndex == count) break;
    }
}
