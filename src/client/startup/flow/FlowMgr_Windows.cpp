#include <algorithm>

#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/legacy_window/UI_Hero_Mgr.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/events/UI_RankInfo_Main.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/rally/UIRallyInfoMain.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/UIReinforceInfoMain.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "client/galaxy/map_events/UIHunterInfoMain.h"
#include "client/guild/UIGuildGiftMain.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/UICommandCenterMain.h"
#include "client/home/services/UICommerceMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/GuildRecords.h"

namespace {

constexpr TextId kMerchantLocked{203090006};
constexpr TextId kMerchantAwayTitle{203090002};
constexpr TextId kMerchantAway{203090003};

/// The map objects that cost action points to attack.
constexpr int kActionPointTypes[] = {101, 102, 103, 111, 112};

/// Calls a method of a window that takes no arguments.
template <class Window>
Action<Ref<Window>> Calling(void (Window::*method)()) {
    return Action<Ref<Window>>::Ownerless([method](Ref<Window> window) { ((*window).*method)(); });
}

/// For the windows that cover the galaxy map.
void ClearTheMap() {
    TouchBase::SwitchZoomAndCamMove(false);
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->ShowTroopInfoMain(false);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(false, false);
}

}  // namespace

void FlowMgr::ShowCommandCenterScene() {
    ShowScene(Scene::CommandCenter, Calling(&UICommandCenterMain::SetUp));
}

void FlowMgr::ShowGuildGiftScene() {
    ShowScene(Scene::GuildGift, Calling(&UIGuildGiftMain::SetUp));
}

void FlowMgr::ShowHunterInfoScene() {
    ShowScene(Scene::HunterInfo, Calling(&UIHunterInfoMain::SetUp));
}

void FlowMgr::ShowRankInfoScene() {
    ShowScene(Scene::RankInfo, Calling(&UI_RankInfo_Main::InitObj));
}

void FlowMgr::ShowCommerceScene() {
    if (!CheckScene(Scene::Commerce)) return;
    if (!SysPluginStore::GamePlayerIsOpenMerchant()) return Msg::Show(kMerchantLocked);
    if (!CommerceMgr::Instance().mIsCommerceHere) {
        return PopWindowManager::instance->ShowCheckWindow(
            PopWindowType::OKCheck, Format::GetTextData(kMerchantAwayTitle), {Format::GetTextData(kMerchantAway)});
    }
    ShowScene<UICommerceMain>(Scene::Commerce, [](Ref<UICommerceMain> window) {
        window->SetUp();
        CommerceMgr::Instance().mUIMain = window;
    });
}

void FlowMgr::ShowFormation(Shared<FreeGoInfo> order, Action<Ref<UIFormatInfoMain>> then) {
    ShowScene<UIFormatInfoMain>(Scene::FormatInfo, {this, [=](Ref<UIFormatInfoMain> window) {
                                                        window->SetFreeGoInfo(order);
                                                        window->SetUp();
                                                        then(window);
                                                    }});
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order) {
    ShowFormation(order, nullptr);
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order, int64_t targetID, RallyTimeType rallyTimeType) {
    ShowFormation(order, {this, [=](Ref<UIFormatInfoMain> window) { window->SetRallyInfo(targetID, rallyTimeType); }});
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order, const RallyInfo& rally) {
    ShowFormation(order, {this, [=](Ref<UIFormatInfoMain> window) { window->SetRallyInfo(rally); }});
}

void FlowMgr::ShowFormatInfoScene(Shared<FreeGoInfo> order, Shared<ReinforceInfo> reinforcement) {
    ShowFormation(order, {this, [=](Ref<UIFormatInfoMain> window) { window->SetReinforceInfo(reinforcement); }});
}

void FlowMgr::ShowHeroInfoScene() {
    ShowScene<UIHeroInfoMain>(Scene::HeroInfo, {this, [this](Ref<UIHeroInfoMain> window) {
                                                    ShowBlackTexture();
                                                    RefreshDepth(window->GetNode()->Root());
                                                    engine::Scene::SetActive(window->GetNode()->GetScene());
                                                    window->SetUp();
                                                }});
}

void FlowMgr::ShowHeroInfoScene(int targetID, Action<> onClose) {
    const Ref<engine::Scene> scene = GetScene(Scene::Hero);
    const Ref<UI_Hero_Mgr> window = scene ? scene->FindComponent<UI_Hero_Mgr>() : nullptr;
    if (!window) return;
    window->RegisterOnClose(onClose);
    targetID < 1 ? window->ShowManagePage() : window->ShowInfoOnly(targetID);
}

void FlowMgr::ShowHunterUIScene() {
    ShowScene<HunterUIMgr>(Scene::HunterUI, [](Ref<HunterUIMgr> hud) {
        hud->SetUp();
        hud->ShowHunterUI(true);
        hud->ShowZoomLevel(1);
    });
}

void FlowMgr::ShowInformationBoard() {
    VYXGameSDK::instance->OpenPageLink(VYXGameSDK::instance->ServerConfig().pageLink.event);
}

void FlowMgr::ShowRallyInfoScene(Action<> onClose) {
    ShowScene<UIRallyInfoMain>(Scene::RallyInfo, {this, [=](Ref<UIRallyInfoMain> window) {
                                                      window->OnClickCloseBtn = onClose;
                                                      window->SetUp();
                                                      ClearTheMap();
                                                  }});
}

void FlowMgr::ShowReinforceInfoScene() {
    ShowScene<UIReinforceInfoMain>(Scene::ReinforceInfo, [](Ref<UIReinforceInfoMain> window) {
        window->SetUp();
        ReinforceInfoMgr::Instance().RegisterOnShowReinforcePage(
            {window, &UIReinforceInfoMain::SetManageReinforceInfo});
        ReinforceInfoMgr::Instance().DetectShowManageReinforceScene();
        ClearTheMap();
    });
}

void FlowMgr::ShowReinforceInfoScene(Shared<ReinforceInfo> reinforcement) {
    ShowScene<UIReinforceInfoMain>(Scene::ReinforceInfo, {this, [=](Ref<UIReinforceInfoMain> window) {
                                                              window->SetUp();
                                                              window->SetNormalReinforceInfo(reinforcement);
                                                              ClearTheMap();
                                                          }});
}

void FlowMgr::ShowResourceUseWindow(int index, Action<> onLoaded) {
    ShowScene<PopSpeedup>(Scene::UseSpeedUP, {this, [=](Ref<PopSpeedup> window) {
                                                  window->ShowAllResourceUsePage(index, false);
                                                  onLoaded();
                                              }});
}

void FlowMgr::ShowShopInfoScene() {
    ShowScene<UIShopInfoMain>(Scene::ShopInfo, [](Ref<UIShopInfoMain> window) { window->SetUp(); });
}

void FlowMgr::ShowShopInfoScene(int assignSellType, Action<> onLoaded) {
    ShowScene<UIShopInfoMain>(Scene::ShopInfo, {this, [=](Ref<UIShopInfoMain> window) {
                                                    onLoaded();
                                                    window->SetUp(assignSellType);
                                                }});
}

bool FlowMgr::CheckActionPointObject(const Maybe<ObjectData>& object, Ref<Node>) {
    if (!object || std::ranges::count(kActionPointTypes, object->m_Type) == 0) return false;
    const Maybe<LevelData> level = SysPluginData::GetLevelData(object->m_Variable[0]);
    if (!level || level->m_ActivePowerCost <= PlayerData::GetActionPoint()) return false;
    const int need = level->m_ActivePowerCost;
    ShowScene<PopSpeedup>(Scene::UseSpeedUP, {this, [need](Ref<PopSpeedup> popUp) {
                                                  popUp->ShowResourceUsePage(ResourceType::ACTION_POINT, need, true);
                                              }});
    return true;
}
