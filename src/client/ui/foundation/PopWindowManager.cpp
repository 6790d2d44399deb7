/*
 * Hosts the pop-ups that many screens share and passes requests for the features' windows on to
 * hooks. While the library loads, hostings are gathered in a list ordered by place; SetUp later
 * walks it, fills the manager's window fields and collects the close actions that CloseAllPop
 * runs. Most openers only hand the manager and their arguments to a hook, so the code here needs
 * no more than declarations of those windows. The hooks must therefore be filled before an opener
 * is called.
 */
#include "client/ui/foundation/PopWindowManager.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "client/ui/foundation/dialogs/TimerWindow.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"

namespace {

// Finds the picker entry for an index. The guild list counts from 0 and the system list from 1, so
// system index 3 reads text 2 while guild index 3 reads text 3. An index below the first is raised
// to it, so system index 0 gives entry 1 with text 0. An index past the end is kept, but its text
// stays empty.
LangInfo LanguageAt(int index, LanguageWindowType type) {
    const bool guild = type == LanguageWindowType::GUILD;
    const int first = guild ? 0 : 1;
    SysPlugin& hub = *SysPlugin::instance;
    const std::vector<std::string>& texts = guild ? hub.GetGuildLanguageTexts() : hub.GetSystemSettingLanguageTexts();
    LangInfo language;
    language.langIndex = std::max(index, first);
    if (language.langIndex - first < engine::Count(texts)) language.langText = texts[language.langIndex - first];
    return language;
}

}  // namespace

REGISTER_COMPONENT(PopWindowManager);

namespace {

// The windows of this folder, at their places among those that the features add (docs/architecture.md, "Hooks").
using M = PopWindowManager;
// The constant exists for its initialiser, which registers the windows as the library loads. The
// chain relies on HostAt returning true, since a false would cut off the windows after it. The
// gaps between the places are left for the features' windows. A null close method, as for the
// timeout window, keeps a window out of CloseAllPop.
[[maybe_unused]] const bool kHosted =
    M::HostAt<&M::doubleCheckWindow, &DoubleCheckWindow::OnClose, &DoubleCheckWindow::SetUp>(0, "DoubleCheckWindow") &&
    M::HostAt<&M::echoWindow, &DoubleCheckWindow::OnClose, &DoubleCheckWindow::SetUp>(1, "EchoWindow") &&
    M::HostAt<&M::ui_GetReward, &UI_GetReward::OnClose, &UI_GetReward::SetUp>(2, "GetReward") &&
    M::HostAt<&M::timeoutWindow, nullptr, &TimeoutWindow::SetUp>(8, "Timeout") &&
    M::HostAt<&M::infoWindow, &PopInfoWindw::OnClose, &PopInfoWindw::SetUp>(9, "Info_Window") &&
    M::HostAt<&M::timerWindow, &TimerWindow::Close, &TimerWindow::SetUp>(15, "TimerWindow") &&
    M::HostAt<&M::detailInfoWindow, &PopDetailInfoWindow::Close, &PopDetailInfoWindow::SetUp>(19,
                                                                                              "PopDetailInfoWindow") &&
    M::HostAt<&M::hintWindow, &HintWindow::Close, &HintWindow::SetUp>(21, "HintWindow");

}  // namespace

// The list lives inside the function so that it is built on first use. Initialisers in other
// source files may add to it before this file's own have run, and a list at namespace scope might
// not exist by then.
std::vector<PopWindowManager::Hosting>& PopWindowManager::Hostings() {
    static std::vector<Hosting> hostings;
    return hostings;
}

bool PopWindowManager::AddHosting(Hosting hosting) {
    std::vector<Hosting>& hostings = Hostings();
    // Inserting behind all entries of the same or a lower place keeps the list sorted whatever the
    // load order: adding 8 to 0, 2, 9 puts it before 9. Equal places keep the order in which they
    // were added.
    const auto after = std::ranges::upper_bound(hostings, hosting.place, {}, &Hosting::place);
    hostings.insert(after, hosting);
    // The constant result lets a registration initialise a constant and be chained with others.
    return true;
}

// Built on first use for the same reason as the list of hostings, since features fill the hooks
// while the library loads.
PopWindowManager::FeatureHooks& PopWindowManager::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

void PopWindowManager::ReportMissing(std::string_view window) {
    engine::Log::Error("[PopWindowManager] The pop-up scene holds no {}", window);
}

void PopWindowManager::ShowOnTop(Ref<engine::Component> window) {
    FlowMgr::RefreshDepth(window->GetNode());
    window->SetActive(true);
}

// Finds the shown windows by way of their panels, sorts them by depth and raises them one after
// the other, lowest first, so that the one that was on top is raised last and ends on top again.
void PopWindowManager::KeepShownWindowsOnTop() {
    if (!FlowMgr::instance) return;
    const Ref<Node> root = GetNode();
    // Each shown window with the lowest depth of its panels, so that they keep their order over the page.
    std::vector<std::pair<int, Ref<Node>>> shown;
    for (const Ref<ui::Panel>& panel : ui::Panel::All()) {
        // Climbs from the panel to the direct child of the manager's node that contains it. A
        // panel outside that node, or on the node itself, climbs until there is no parent left and
        // is skipped.
        Ref<Node> window = panel->GetNode();
        while (window && window->Parent() != root) window = window->Parent();
        if (!window || !window->IsActive()) continue;
        const auto known = std::ranges::find(shown, window, &std::pair<int, Ref<Node>>::second);
        // A window with several panels is entered once, with its lowest depth. With panels at 40
        // and 50 in one window and at 45 in another, the first counts as 40 and is raised before
        // the second.
        if (known != shown.end()) known->first = std::min(known->first, panel->Depth());
        if (known == shown.end()) shown.emplace_back(panel->Depth(), window);
    }
    // The sort is stable, so windows of equal depth keep the order in which their panels were
    // found.
    std::ranges::stable_sort(shown, {}, &std::pair<int, Ref<Node>>::first);
    for (const auto& [depth, window] : shown) FlowMgr::RefreshDepth(window);
}

void PopWindowManager::SetUp() {
    // The confirm dialog's field serves as the mark of an earlier run. Running the hostings again
    // would add every close action a second time.
    if (doubleCheckWindow) return;
    // Windows are hosted in order of place, and their close actions are collected, and later run,
    // in that same order.
    for (const Hosting& hosting : Hostings()) hosting.host(*this, hosting.child);
}

void PopWindowManager::CloseAllPop() {
    for (const Action<>& close : m_Closers) close();
    // The reward description is not among the hostings, as it is made only on first use, so it has
    // no entry in m_Closers and is closed through its own hook. It may still be empty here.
    Hooks().closeRewardDescription(m_RewardDescription);
}

void PopWindowManager::SetLanguageWindow(int _currLangIndex, LangInfo& _orignalLangInfo, Action<> _closeCallback,
                                         Action<const LangInfo&> _confirmCallback, LanguageWindowType _languageWinType,
                                         bool _bShowWindowAfterConfirm) {
    // Checked first, so that the caller's entry stays unchanged when the scene lacks the window.
    if (!languageWindow) return ReportMissing("UI_LanguageWindow");
    // Written into the caller's variable before the opener runs, so that the caller and the window
    // start from the same entry.
    _orignalLangInfo = LanguageAt(_currLangIndex, _languageWinType);
    Hooks().languageWindow(*this, _orignalLangInfo, std::move(_closeCallback), std::move(_confirmCallback),
                           _languageWinType, _bShowWindowAfterConfirm);
}

void PopWindowManager::ShowStellarListWindow() {
    Hooks().stellarListWindow(*this);
}

void PopWindowManager::SetSettingNameWindow(LordInfoChangeItem _item) {
    Hooks().settingNameWindow(*this, _item);
}

void PopWindowManager::SetActivityIntegralScoreWindow(int activityID) {
    Hooks().activityIntegralScoreWindow(*this, activityID);
}

void PopWindowManager::SetHeroMedalExchangeWindow(int heroID, Action<int> callback) {
    Hooks().heroMedalExchangeWindow(*this, heroID, std::move(callback));
}

void PopWindowManager::SetHeroPowUpItemSourceWindow(HeroPowUpSource aSourceType, int aCaptionID, int aTopIconItemID,
                                                    Action<> aSetBackCallback) {
    Hooks().heroPowUpItemSourceWindow(*this, aSourceType, aCaptionID, aTopIconItemID, std::move(aSetBackCallback));
}

void PopWindowManager::SetPrivacyWindow(const std::string& TitleStr, const std::string& ContentStr,
                                        const std::string& AgreeBtnStr, Action<> ConfirmAct, bool bDelayPlus) {
    Hooks().privacyWindow(*this, TitleStr, ContentStr, AgreeBtnStr, std::move(ConfirmAct), bDelayPlus);
}

// Asks the feature instead of looking at the privacyWindow field, because that class is only
// declared here and its state cannot be read.
bool PopWindowManager::IsPrivacyWindowShown() const {
    return Hooks().privacyWindowShown(*this);
}

void PopWindowManager::ClosePrivacyWindow() {
    Hooks().closePrivacyWindow(*this);
}

void PopWindowManager::CloseResearchWindow() {
    Hooks().closeResearchWindow(*this);
}

void PopWindowManager::SetAccountBindWindow() {
    Hooks().accountBindWindow(*this);
}

void PopWindowManager::SetAllianceInfoWindow(int aGuildID) {
    Hooks().allianceInfoWindow(*this, aGuildID);
}

void PopWindowManager::SetShopMonthCardWindow() {
    Hooks().shopMonthCardWindow(*this);
}

void PopWindowManager::SetTriggeredBoxWindow(Shared<TriggeredBoxInfo> triggeredBoxInfo) {
    Hooks().triggeredBoxWindow(*this, std::move(triggeredBoxInfo));
}

void PopWindowManager::SetShopInfoItemDetailsWindow(const MallCashPackData& mallCashPackData) {
    Hooks().shopInfoItemDetailsWindow(*this, mallCashPackData);
}

bool PopWindowManager::ShowSvActivityWindow(int activityIdx, bool showAll) {
    return Hooks().svActivityWindow(*this, activityIdx, showAll);
}

// Hands over the field itself, so that the hook can create the description on the first call and
// leave it there for later calls, for hiding and for CloseAllPop.
void PopWindowManager::ShowRewardDescription() {
    Hooks().showRewardDescription(*this, m_RewardDescription);
}

// The field is still empty if the description has never been shown, so the hook has to accept an
// empty reference.
void PopWindowManager::HideRewardDescription() {
    Hooks().hideRewardDescription(m_RewardDescription);
}
