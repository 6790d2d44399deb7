/*
 * Leads the player from a condition row to a place where it can be met: the speed-up pop-up, a
 * building's info or the item store. The speed-up routes all meet in HandOverToPopUp, which swaps
 * this window for the pop-up and wires the way back. The resource routes read the shortage lists
 * in PopSpeedup that the cost rows fill, so those rows must have been built first.
 */
#include <algorithm>
#include <vector>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/upgrade/UIBuildingUpgrade.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"

namespace {

constexpr TextId kNeedsBuilding{199000020};
constexpr int kStoreItemsTab = 3;

}  // namespace

// The window hides itself only inside the callback, when there is a pop-up to take its place. Both
// exits are wired before showPage fills the page. Back ends in a full refresh, because time or
// goods spent in the pop-up can change which conditions pass.
void UIBuildingUpgrade::HandOverToPopUp(Action<Ref<PopSpeedup>> showPage) {
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, showPage](Ref<PopSpeedup> popUp) {
                                popUp->SetBackCallback({this, &UIBuildingUpgrade::RefreshBuildingUpgrade});
                                popUp->SetCloseCallback({this, &UIBuildingUpgrade::CloseUI});
                                showPage(popUp);
                                SetActive(false);
                            }});
}

void UIBuildingUpgrade::OnClickGotoSequenceBuildingBtn() {
    OnCloseHint();
    const int queue =
        SysPluginSequence::GetSequenceData(SequenceType::BUILD) ? SequenceType::BUILD : SequenceType::BUILD2;
    // The job is read at the tap, so if the queue emptied while the row was on show, only the hint
    // closes.
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queue);
    if (!job) return;
    HandOverToPopUp(
        {this, [queue, id = job->id](Ref<PopSpeedup> popUp) { popUp->ShowNormalSpeedUpPage(queue, id, true); }});
}

void UIBuildingUpgrade::OnClickGotoFrontBuildingBtn(int buildID, int) {
    OnCloseHint();
    const HomePlace place = HomePlace::OfPosition(SysPluginHome::GetBuildData(buildID)->m_BuildPosition);
    int queue = 0;
    const Maybe<SequenceData> job = SysPluginSequence::GetBuildSequenceData(place.area, place.slot, queue);
    // Without a job in that slot there is nothing to speed up, so the building's info opens
    // instead.
    if (!job) return FlowMgr::instance->GotoBuildingInfo(buildID, FlowMgr::EnterInfo);

    const auto showPage = [this, queue, id = job->id](Ref<PopSpeedup> popUp) {
        popUp->SetGemUsedSpeedUpCallback({this, &UIBuildingUpgrade::RefreshBuildingUpgrade});
        popUp->SetItemUsedCallback({this, &UIBuildingUpgrade::RefreshBuildingUpgrade});
        popUp->ShowNormalSpeedUpPage(queue, id, true);
    };
    HandOverToPopUp({this, showPage});
}

void UIBuildingUpgrade::GotoResource(int resType) {
    const std::vector<int>& types = PopSpeedup::NeedTypeArray;
    // The position found serves both lists, since they are filled in pairs: with IRON and then
    // GOLD short, GOLD gives 1, which is also the place of its need.
    OnClickAddResource(types, PopSpeedup::NeedValueArray,
                       static_cast<int>(std::ranges::find(types, resType) - types.begin()));
}

void UIBuildingUpgrade::OnClickAddResource(std::vector<int> resType, std::vector<int> needValue, int idx) {
    OnCloseHint();
    // Captures the lists by value, because the pop-up may arrive later and a rebuild of the cost
    // rows clears PopSpeedup's shared arrays.
    const auto showPage = [=](Ref<PopSpeedup> popUp) { popUp->ShowResourceUsePage(resType, needValue, idx, true); };
    HandOverToPopUp({this, showPage});
}

void UIBuildingUpgrade::OnClickGotoStoreBtn(int, int itemID) {
    OnCloseHint();
    const Maybe<BuildData> tradeCenter = SysPluginHome::GetBuildDataByType(BuildType::TRADE_CENTER);
    if (!tradeCenter) return Debuger::LogError("[OnClickGotoStoreBtn] buildData is null.");
    if (!HomePlace::OfPosition(tradeCenter->m_BuildPosition).IsBuilt()) {
        return Msg::Show(Format::Text(kNeedsBuilding, Format::GetTextData(tradeCenter->m_NameID)));
    }
    if (!FlowMgr::instance->CheckScene(Scene::ItemStore)) return;

    // Kept in a member because showItem reads it from there when the store arrives.
    m_SelectItemID = itemID;
    const auto showItem = [this](Ref<SV_Crest_Store> store) {
        store->CurStoreKind(SV_Crest_Store::KIND_SHOP);
        store->ClickType(kStoreItemsTab, m_SelectItemID);
        SetActive(false);
    };
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowScene<SV_Crest_Store>(Scene::ItemStore, {this, showItem});
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
}
