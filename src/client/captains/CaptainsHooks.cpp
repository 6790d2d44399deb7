// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include <vector>
#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroMedalExchangeWindow.h"
#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/captains/legacy_window/UI_Hero_Mgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/RaisedPage.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/TableValueFormat.h"

namespace {

using M = PopWindowManager;
constexpr int kSkillSlots = 6;
// Slots count from 0, so this is the last of the six.
constexpr int kAwakeningSlot = 5;

// Answers for any captain type, selected or not, and gives none for an unknown id. The skill index
// must lie from 0 to 5, since `at` throws std::out_of_range for any other.
Maybe<HeroInfoHeroSkillHintData> SkillHintOf(int heroId, int skillIndex) {
    const Maybe<CaptainTypeData> captain = SysPluginData::GetCaptainTypeData(heroId);
    if (!captain) return {};
    std::vector<int> ids(kSkillSlots), levels(kSkillSlots);
    HeroInfoMgr::Instance().GetAllSkillDataBySelectHero(heroId, ids, levels);
    // A locked skill has level 0, so a level above 0 in the last slot means that the captain is
    // awakened.
    return HeroInfoMgr::Instance().DetectHeroSkillHintBySkillIndex(
        *captain, skillIndex, ids.at(skillIndex), levels.at(skillIndex), levels.at(kAwakeningSlot) > 0);
}

/// The captains' window over the black cover, its scene the active one (its stage draws there).
void BringForward(FlowMgr& flow, const Ref<UIHeroInfoMain>& window) {
    flow.ShowBlackTexture();
    FlowMgr::RefreshDepth(window->GetNode()->Root());
    engine::Scene::SetActive(window->GetNode()->GetScene());
}

void ShowHeroInfo(FlowMgr& flow) {
    // The two callbacks differ only in SetUp: the second brings the window forward and leaves its
    // contents as they were.
    ShowOrRaisePage<UIHeroInfoMain>(flow, Scene::HeroInfo,
                                    {&flow,
                                     [&flow](Ref<UIHeroInfoMain> window) {
                                         // Comes before SetUp, which therefore runs with the
                                         // window's scene already active.
                                         BringForward(flow, window);
                                         window->SetUp();
                                     }},
                                    {&flow, [&flow](Ref<UIHeroInfoMain> window) { BringForward(flow, window); }});
}

// Does nothing when the scene or its window is not there; `onClose` is then neither kept nor
// called.
void ShowOlderHeroWindow(FlowMgr& flow, int targetID, Action<> onClose) {
    const Ref<engine::Scene> scene = flow.GetScene(Scene::Hero);
    const Ref<UI_Hero_Mgr> window = scene ? scene->FindComponent<UI_Hero_Mgr>() : nullptr;
    if (!window) return;
    window->RegisterOnClose(onClose);
    // An id of 0 or less opens the page for managing all captains, while 7, say, shows only
    // captain 7.
    targetID < 1 ? window->ShowManagePage() : window->ShowInfoOnly(targetID);
}

// Initialising this constant is what runs the lambda; its value is never read, hence the
// attribute.
[[maybe_unused]] const bool kHooked = [] {
    FlowMgr::Hooks().heroInfo = &ShowHeroInfo;
    FlowMgr::Hooks().olderHeroWindow = &ShowOlderHeroWindow;
    // Only registered here: the catalogue is built when the captain facade runs its set-ups, not
    // while the library loads.
    SysPluginBase::SetUps<SysPluginCaptain>().Add(0, [] { HeroInfoMgr::Instance().SetUp(); });
    M::HostAt<&M::heroMedalExchangeWindow, &UIHeroMedalExchangeWindow::OnClose, &UIHeroMedalExchangeWindow::SetUp>(
        22, "HeroMedalExchangeWindow");
    M::HostAt<&M::heroPowUpItemSourceWindow, &UIHeroPowUpItemSourceWindow::Close, &UIHeroPowUpItemSourceWindow::SetUp>(
        23, "HeroPowUpItemSourceWindow");
    M::FeatureHooks& windows = M::Hooks();
    windows.heroMedalExchangeWindow = [](M& manager, int hero, Action<int> done) {
        const Ref<UIHeroMedalExchangeWindow> window = manager.heroMedalExchangeWindow;
        // When the window is not hosted the request is dropped, and `done` is not called.
        if (!M::IsHosted(window)) return;
        window->SetUp();
        window->SetUpHeroMedalExchangeWindow();
        window->DetectSelectHeroByID(hero);
        window->RegisterOnRefreshSkillUpgradeDetailsCallback(std::move(done));
        // Shown last, once the captain is selected and the callback is in place, so the window
        // does not appear with the previous captain.
        window->Show();
    };
    windows.heroPowUpItemSourceWindow = [](M& manager, HeroPowUpSource source, int caption, int topItem,
                                           Action<> back) {
        const Ref<UIHeroPowUpItemSourceWindow> window = manager.heroPowUpItemSourceWindow;
        if (!M::IsHosted(window)) return;
        window->SetUp();
        // The target objects and the way back are set before the window is raised, for the same
        // reason as above.
        window->SetupGoToObjs(source, caption, topItem, std::move(back));
        M::ShowOnTop(window);
    };
    windows.captainSkillHint = &SkillHintOf;
    // The accessor returns a reference, so this assignment installs the function that the
    // formatter will call.
    TableValueFormat::CaptainExpOfItem() = &HeroInfoMgr::GetExpNumsByItemID;
    return true;
}();

}  // namespace
