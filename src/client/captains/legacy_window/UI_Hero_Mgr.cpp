/*
 * Runs the older captain window: it reads the captain instances from the core, hands them to the
 * grid, and switches between the grid and one captain's page. Init must run first, since it finds
 * the child pages, wires the callbacks and sets the static instance through which the core's
 * static replies reach the window. Popups and notices that change a captain raise
 * _IsUpdateCaptainList, and the list is read again when RefreshCaptainList next runs, usually on
 * the way back to the grid. A running rank-up is followed in two places at once, on the tip and on
 * the captain's own cell in the grid.
 */
#include "client/captains/legacy_window/UI_Hero_Mgr.h"

#include <fmt/format.h>

#include "client/captains/legacy_window/Hero_Module.h"
#include "client/captains/legacy_window/UI_Hero_Manage_Page.h"
#include "client/captains/legacy_window/UI_Hero_Page.h"
#include "client/captains/legacy_window/UI_UseExp_Page.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/research/UI_Developing_Tip.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/SequenceType.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Hero_Mgr);

namespace {

// Used both to read the red points and to clear them in Leave, so the two calls must keep the same
// type.
constexpr int kNewCaptainPoint = 23;
constexpr TextId kInProgress{900350};
constexpr TextId kRankUpCancelled{901404};
constexpr TextId kNotUnlocked{955000078};
constexpr Vec3 kTipAtGrid{-345, -275, 0};
constexpr Vec3 kTipAtPage{307, -264, 0};
constexpr int kHomeScene = 1;

// Captain 12 gives "Cap12". UI_Hero_Page::RankUpClick builds the same key by itself, so a change
// here has to be made there too, or new captains are no longer recognised.
std::string MarkKey(int captainId) {
    return fmt::format("Cap{}", captainId);
}

void PlaceTip(const Ref<UI_Developing_Tip>& tip, Vec3 position) {
    if (!tip) return;
    tip->GetNode()->SetLocalPosition(position);
    if (!tip->IsActive()) tip->SetActive(true);
}

}  // namespace

// The order matters. The type is set first because the pages ask for it when they decide on their
// controls, and the captain list is read before Inject, which passes it on. SetHeroList therefore
// reaches the grid before the grid's ObjInit. The callback for opening a captain is registered
// before the grid is shown.
void UI_Hero_Mgr::Init(HeroShowType type) {
    Hero_Show_Type = type;
    instance = this;
    top = Child<UI_TitleController>("Panel/Top03");
    hero_manage_page = Child<UI_Hero_Manage_Page>("Hero_Manage_Page");
    hero_page = Child<UI_Hero_Page>("Hero_Page");
    Exp_page = Child<UI_UseExp_Page>("UseExp_Page");
    tip = Child<UI_Developing_Tip>("Developing_Tip");
    tip->SetOnSpeed({this, &UI_Hero_Mgr::ClickSpeedRankUp});
    tip->SetOnCancel({this, &UI_Hero_Mgr::ClickCancelRankUp});
    top->RegisterOnClose({this, &UI_Hero_Mgr::Leave});
    CaptainListInit();
    Inject();
    OtherPageObjInit();
    RegisterRankUpCallBack();
    hero_manage_page->RegisterOpenHeroPage({this, &UI_Hero_Mgr::Open_Hero_PageByInsID});
    Open_Hero_Manage_Page();
    CheckRankUpAndInit();
}

// Init still builds the grid although it is hidden again at once: the captain page takes its list
// and the captain's status from it.
void UI_Hero_Mgr::ShowInfoOnly(int captainID) {
    Init(HERO_INFO_ONLY);
    InitOpenHeroPage(captainID);
}

void UI_Hero_Mgr::CaptainListInit() {
    Captain_list.clear();
    for (int index = 0; index < SysPluginCaptain::GetCaptainInstanceCount(); ++index) {
        // An index without an instance is skipped, so Captain_list can be shorter than the count
        // and its positions need not match the core's indexes.
        if (const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstanceByIndex(index)) {
            Captain_list.push_back(*captain);
        }
    }
}

void UI_Hero_Mgr::Inject() {
    TopInject();
    DataInject();
}

void UI_Hero_Mgr::TopInject() {
    hero_manage_page->TopInject(top);
    hero_manage_page->TipInject(tip);
    hero_page->TopInject(top);
    hero_page->TipInject(tip);
    Exp_page->TopInject(top);
}

void UI_Hero_Mgr::DataInject() {
    hero_manage_page->SetHeroList(Captain_list);
}

void UI_Hero_Mgr::OtherPageObjInit() {
    hero_page->ObjInit();
    hero_manage_page->ObjInit();
    Exp_page->ObjInit();
}

void UI_Hero_Mgr::RegisterRankUpCallBack() {
    if (SysPlugin::instance) {
        SysPlugin::instance->Captain->RegistRankUpCompleteNotify(&UI_Hero_Mgr::RankUpCompleteNotifyResp);
    }
}

void UI_Hero_Mgr::Open_Hero_Manage_Page() {
    hero_page->SetActive(false);
    Exp_page->SetActive(false);
    PlaceTip(tip, kTipAtGrid);
    RefreshCaptainList();
    RefreshNewCaptainList();
    hero_manage_page->Init();
    hero_manage_page->SetActive(true);
    // The grid's Init has just built new cells, so the rank-up must be looked up again; otherwise
    // rankup_hero_module would still point to a cell of the former grid.
    CheckRankUpAndInit();
}

void UI_Hero_Mgr::RefreshCaptainList() {
    // The exchange reads the flag and lowers it in one step, so one request leads to one reread
    // and opening the grid without a request costs none.
    if (!std::exchange(_IsUpdateCaptainList, false)) return;
    CaptainListInit();
    hero_manage_page->SetHeroList(Captain_list);
}

// Collects the captains whose points Leave will clear. With ids {7, 101, 7, 102} the list becomes
// 101 and 102; with no points it stays empty, because it is cleared before the count is tested.
void UI_Hero_Mgr::RefreshNewCaptainList() {
    _NewHeroInsList.clear();
    int count = 0;
    std::vector<int> ids, types;
    SysPluginRedPoint::GetRedpointByType(kNewCaptainPoint, count, ids, types);
    if (count < 1) return;
    // Pairs, of which the second number is the captain.
    for (size_t i = 1; i < ids.size(); i += 2) _NewHeroInsList.push_back(ids[i]);
}

// Only a stored 0 means new. A captain without a mark reads as the default 1 and so counts as
// already seen.
bool UI_Hero_Mgr::IsNewHero(const CaptainInstance& captain) {
    return engine::Preferences::GetInt(MarkKey(captain.m_DataID), 1) == 0;
}

void UI_Hero_Mgr::Open_Hero_PageByInsID(int captainId) {
    hero_manage_page->SetActive(false);
    Exp_page->SetActive(false);
    PlaceTip(tip, kTipAtPage);
    // The status picks the group that the page's arrows walk through: from a locked captain they
    // reach only locked ones, from an owned captain only owned ones.
    const Hero_status status = hero_manage_page->CheckHeroStatusByCaptainInsID(captainId);
    if (const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(captainId);
        captain && IsNewHero(*captain)) {
        // Opening the page counts as looking at the captain, so from now on IsNewHero answers
        // false for it.
        engine::Preferences::SetInt(MarkKey(captainId), 1);
    }
    hero_page->SetHeroList(hero_manage_page->GetListByHeroStatus(status));
    hero_page->RegisterOnExp({this, &UI_Hero_Mgr::OpenExpPageByInsID});
    hero_page->RegisterOnClose(_OnClose);
    // From the grid, back returns to the grid; in the info-only form there is no grid to return
    // to, so back closes the window.
    hero_page->RegisterOnBack(Hero_Show_Type == HERO_MANAGE_PAGE ? Action<>{this, &UI_Hero_Mgr::Open_Hero_Manage_Page}
                                                                 : Action<>{this, &UI_Hero_Mgr::CloseInfoOnly});
    // Init hands the stored back action to the title bar, so RegisterOnBack has to come before it.
    hero_page->Init();
    hero_page->InitPageByCaptainInsID(captainId);
    hero_page->SetActive(true);
    // Comes after the page is active, since HeroTimeLineStopNotify ignores a page that is not
    // active in the hierarchy and the figure would not go on from its start to its loop.
    ShowPortraitAndBackground();
}

void UI_Hero_Mgr::ShowPortraitAndBackground() {
    hero_page->ShowCurrentTimeLine();
    hero_page->ShowCurrentBackground();
}

void UI_Hero_Mgr::CloseInfoOnly() {
    SetActive(false);
    if (_OnClose) _OnClose();
    FlowMgr::instance->UnLoadScene(Scene::Hero);
}

void UI_Hero_Mgr::Leave() {
    if (RedPointMgr::instance) {
        // The ids are those gathered when the grid was last opened; points that arrived since then
        // stay.
        for (const int id : _NewHeroInsList) RedPointMgr::instance->Clear(kNewCaptainPoint, id, -1);
    }
    FlowMgr::instance->CloseAllUI(true);
    if (_OnClose) _OnClose();
}

// Both refusals come before CloseForExpPage, so a click that opens no popup leaves the figure and
// the arrows in place. Once the popup is asked for, its back callback is what brings them back.
void UI_Hero_Mgr::OpenExpPageByInsID(int captainId) {
    if (hero_manage_page->CheckHeroStatusByCaptainInsID(captainId) == Hero_status::Locked) {
        return Msg::Show(kNotUnlocked);
    }
    if (!FlowMgr::instance->CheckScene(Scene::UseSpeedUP)) return;
    hero_page->CloseForExpPage();
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, captainId](Ref<PopSpeedup> popup) {
                                popup->ShowHeroExpUsePage(captainId, true);
                                // Shared by gems and items: the page is refreshed at once, while
                                // the grid, hidden at this time, only gets its flag and rereads
                                // the list when it opens.
                                const Action<> refresh{this, [this] {
                                                           _IsUpdateCaptainList = true;
                                                           hero_page->RefreshDataAndUI();
                                                       }};
                                popup->SetGemUsedSpeedUpCallback(refresh);
                                popup->SetItemUsedCallback(refresh);
                                popup->SetBackCallback({hero_page.Get(), &UI_Hero_Page::OpenForBackFromExpPage});
                            }});
}

void UI_Hero_Mgr::OpenHeroPageFromExpPage() {
    Exp_page->SetActive(false);
    hero_page->Init();
    hero_page->RefreshDataAndUI();
    hero_page->SetActive(true);
    ShowPortraitAndBackground();
}

void UI_Hero_Mgr::CheckRankUpAndInit() {
    // An empty result also matters: it stops the tick handler and ClickSpeedRankUp, which both
    // test rankup_seqdata.
    rankup_seqdata = SysPluginSequence::GetSequenceData(SequenceType::CAPTAIN_RANKUP);
    if (rankup_seqdata) SetTimer(0, rankup_seqdata->id);
}

// Call it only while rankup_seqdata holds a value, as CheckRankUpAndInit does, because it is read
// here without a test. The id of the sequence is taken as the captain's id.
void UI_Hero_Mgr::SetTimer(int, int64_t id) {
    const int captainId = static_cast<int>(id);
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(captainId);
    // Without an instance the id itself serves as the data id, so the tip can still name the
    // captain.
    const Maybe<CaptainData> data = SysPluginData::GetCaptainData(captain ? captain->m_DataID : captainId);
    const Maybe<CaptainTypeData> type =
        data ? SysPluginData::GetCaptainTypeData(data->m_CaptainType) : Maybe<CaptainTypeData>{};
    tip->RegisterBySequenceType(SequenceType::CAPTAIN_RANKUP, rankup_seqdata->id,
                                static_cast<int>(rankup_seqdata->time), static_cast<float>(rankup_seqdata->total_time));
    tip->RegisterPerMillSec({this, &UI_Hero_Mgr::HeroRankupSequencePerMiliSec});
    tip->RegisterSeqComplete({this, &UI_Hero_Mgr::HeroRankupSequenceComplete});
    const std::string name = type ? SysPlugin::Sys_GetTextData(TextId{type->m_NameID}) : "";
    tip->SetMarqueeText(Format::Fill("{0} {1}", name, Format::GetTextData(kInProgress)));
    tip->MarqueeStart();
    rankup_hero_module = hero_manage_page->GetHeroModule(captainId, Hero_status::RankUp);
    // With no cell for the captain the tip still counts down; only the progress bar in the grid is
    // left out.
    if (!rankup_hero_module) return;
    rankup_hero_module->SetHeroStatus(Hero_status::RankUp);
    rankup_hero_module->SetLayoutByStatus();
}

void UI_Hero_Mgr::HeroRankupSequencePerMiliSec(int64_t, int64_t, float time) {
    if (!hero_manage_page || !hero_manage_page->IsActive() || !rankup_hero_module || !rankup_seqdata) return;
    rankup_hero_module->SetProgressBar(time, static_cast<float>(rankup_seqdata->total_time));
}

void UI_Hero_Mgr::HeroRankupSequenceComplete() {
    // While the captain page covers the grid the cell is left alone; it is replaced when the grid
    // is next built.
    if (!hero_manage_page->IsActive() || !rankup_hero_module) return;
    rankup_hero_module->CloseProgressBar();
    const int id = rankup_hero_module->GetCaptainInsID();
    // The RankUp status was forced on the cell by SetTimer, so the captain's real standing is
    // asked for again before the cell is bound.
    rankup_hero_module->SetHeroStatus(hero_manage_page->CheckHeroStatusByCaptainInsID(id));
    for (const CaptainInstance& captain : Captain_list) {
        if (captain.m_DataID != id) continue;
        rankup_hero_module->SetByCaptainInstance(captain);
        break;
    }
    // Letting go of the cell makes later ticks do nothing, so the closed bar is not drawn again.
    rankup_hero_module = nullptr;
}

void UI_Hero_Mgr::ClickSpeedRankUp() {
    // Only a followed rank-up has a queue to speed up.
    if (!rankup_seqdata || !FlowMgr::instance->CheckScene(Scene::UseSpeedUP)) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this](Ref<PopSpeedup> popup) {
                                hero_page->CloseForExpPage();
                                // The popup arrives later than the click, so the queue is read
                                // again; if it has ended meanwhile, no speed-up page is requested.
                                const Maybe<SequenceData> queue = SysPluginSequence::GetSequenceDataByID(
                                    SequenceType::CAPTAIN_RANKUP, rankup_seqdata->id);
                                if (queue) popup->ShowNormalSpeedUpPage(SequenceType::CAPTAIN_RANKUP, queue->id, true);
                                // The popup can be opened from either page. Over the captain page
                                // each way out restores the figure and refreshes the page; over
                                // the grid, using something rereads the captains, and going back
                                // only restarts the tip's text.
                                if (hero_page->IsActive()) {
                                    const Action<> back{hero_page.Get(), &UI_Hero_Page::OpenForBackFromExpPage};
                                    popup->SetFreeCallback(back);
                                    popup->SetCloseCallback(back);
                                    popup->SetBackCallback(back);
                                } else {
                                    const Action<> done{this, &UI_Hero_Mgr::HeroSpeedRankUpComplete};
                                    popup->SetItemUsedCallback(done);
                                    popup->SetGemUsedSpeedUpCallback(done);
                                    popup->SetFreeCallback(done);
                                    popup->SetBackCallback({this, &UI_Hero_Mgr::HeroSpeedBackCallback});
                                }
                            }});
}

void UI_Hero_Mgr::HeroSpeedRankUpComplete() {
    // Without raising the flag first, RefreshCaptainList would return at once and the cells would
    // be bound to the old records.
    _IsUpdateCaptainList = true;
    RefreshCaptainList();
    hero_manage_page->RefreshCaptainModule();
    tip->MarqueeStart();
}

void UI_Hero_Mgr::HeroSpeedBackCallback() {
    tip->MarqueeStart();
}

void UI_Hero_Mgr::ClickCancelRankUp() {
    const Maybe<SequenceData> queue = SysPluginSequence::GetSequenceData(SequenceType::CAPTAIN_RANKUP);
    // The reply comes to the static RankUpCancelResp, which finds the window through instance
    // because it may be gone by then.
    if (queue) SysPluginCaptain::CancelRankUp(queue->id, CoreCallback<&UI_Hero_Mgr::RankUpCancelResp>);
}

void UI_Hero_Mgr::RankUpCancelResp(int captainID, int) {
    Msg::Show(kRankUpCancelled);
    if (!instance) return;
    const Ref<UI_Hero_Page> page = instance->hero_page;
    if (page && page->IsActive() && page->GetCurrentCaptainInstanceID() == captainID) page->RefreshDataAndUI();
    instance->tip->SetUnDeveloping();
    if (instance->rankup_hero_module) instance->rankup_hero_module->CloseProgressBar();
}

void UI_Hero_Mgr::RankUpCompleteNotifyResp(std::span<const int> triples) {
    const Ref<SysPluginHome> home = SysPlugin::instance ? SysPlugin::instance->Home : nullptr;
    // The home scene is refreshed before the window is looked for, so a rank-up that ends with no
    // captain window open still shows there.
    if (home && home->OnRefreshCallBack && PlayerData::GetCurrSceneIdx() == kHomeScene) home->OnRefreshCallBack();
    if (!instance) return;
    const std::vector<int> copy(triples.begin(), triples.end());
    const Ref<UI_Hero_Page> page = instance->hero_page;
    // The second number is the captain: with {1, 205, 3} the page is refreshed only if it shows
    // 205. The size test keeps a shorter notice from being read past its end.
    if (page && page->IsActive() && copy.size() > 1 && page->GetCurrentCaptainInstanceID() == copy[1]) {
        page->RefreshDataAndUI();
        instance->_IsUpdateCaptainList = true;
    }
    instance->tip->SetUnDeveloping();
    if (instance->rankup_hero_module) instance->rankup_hero_module->CloseProgressBar();
}
