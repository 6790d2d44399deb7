#include "client/ui/foundation/UIManager.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/system/LinkSystem.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DialogText.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/Panel.h"

namespace {

/// Of one entry, while the stack is released.
constexpr int kMostCloses = 100;

/// The veil over an awaited answer and the map's search, which are never stacked and leave a hint under them.
bool IsNeverStacked(const Ref<Node>& node) {
    return node->Name() == "Timeout" || node->Name() == "Pop_Search";
}

/// The lowest and highest depth of the screen's panels that draw the node: its own, or else the one that it lies in
/// (a page's title bar).
Maybe<std::pair<int, int>> DepthsOf(const Ref<Node>& node) {
    std::vector<Ref<ui::Panel>> panels = node->FindAllInChildren<ui::Panel>();
    if (panels.empty()) {
        if (const Ref<ui::Panel> in = node->FindInParents<ui::Panel>()) panels.push_back(in);
    }
    Maybe<std::pair<int, int>> depths;
    for (const Ref<ui::Panel>& panel : panels) {
        if (!panel->GetRoot()) continue;
        const int depth = panel->Depth();
        depths = depths ? std::pair(std::min(depths->first, depth), std::max(depths->second, depth))
                        : std::pair(depth, depth);
    }
    return depths;
}

/// Whether the entry shows and is drawn wholly over the node.
bool IsDrawnOver(const Ref<Node>& entry, const Ref<Node>& node) {
    if (!entry || !entry->IsActiveInHierarchy()) return false;
    const Maybe<std::pair<int, int>> over = DepthsOf(entry), under = DepthsOf(node);
    return over && under && over->first > under->second;
}

bool IsWaitingForServer() {
    const Ref<PopWindowManager> host = PopWindowManager::instance;
    return host && host->timeoutWindow && host->timeoutWindow->BlocksBackKey();
}

}  // namespace

UIManager& UIManager::Instance() {
    static UIManager instance;
    return instance;
}

void UIManager::Initialize() {
    if (LinkSystem::instance) LinkSystem::instance->RegisterOnClickBackCallback(&OnBackButtonDown);
    engine::Scene::Loaded() += &OnSceneLoaded;
    engine::Scene::Unloaded() += &OnSceneUnLoaded;
    for (auto kept = m_KeptScenes.rbegin(); kept != m_KeptScenes.rend(); ++kept) {
        if (kept->root) AddScene(kept->root, kept->leave, true);
    }
    m_KeptScenes.clear();
}

void UIManager::Release() {
    // A page that only goes up a level stacks itself again, so the top is closed until it stays away. One that never
    // runs out of levels (its scene already going) is let go, and what lies under it is still closed.
    std::vector<std::pair<Ref<Node>, int>> closes;
    m_LetGo.clear();
    m_Released = Time::Real();
    m_Releasing = true;
    const auto letGo = [this](const Ref<Node>& node) {
        if (node && node->IsActiveInHierarchy() && std::ranges::find(m_Scenes, node) == m_Scenes.end() &&
            std::ranges::find(m_LetGo, node) == m_LetGo.end())
            m_LetGo.push_back(node);
    };
    // A close that stacks ever new entries must not hang it either.
    while (!m_UIObjList.empty() && closes.size() <= kMostCloses) {
        const Ref<Node> top = m_UIObjList.back();
        if (top && std::ranges::find(m_Scenes, top) != m_Scenes.end()) {
            m_KeptScenes.push_back({top, TakeAt(CallbackCount() - 1)});
            continue;
        }
        auto counted = std::ranges::find(closes, top, &std::pair<Ref<Node>, int>::first);
        if (counted == closes.end()) counted = closes.insert(closes.end(), {top, 0});
        if (++counted->second > kMostCloses) {
            TakeAt(CallbackCount() - 1);
            letGo(top);
        } else {
            RemoveTopUI();
        }
    }
    std::ranges::for_each(m_UIObjList, letGo);
    m_Releasing = false;
    m_UIObjList.clear();
    m_CloseCallbackList.clear();
    m_HeldBack = nullptr;
    if (LinkSystem::instance) LinkSystem::instance->UnRegisterOnClickBackCallback();
    engine::Scene::Loaded() -= &OnSceneLoaded;
    engine::Scene::Unloaded() -= &OnSceneUnLoaded;
    CheckTouchEnable();
}

int UIManager::AddUI(Ref<Node> uiGamoObj, Action<> CloseCallback, bool includeUnActive) {
    if (!uiGamoObj) return kNoObject;
    if (!includeUnActive && !uiGamoObj->IsActive()) return kHidden;
    if (IsNeverStacked(uiGamoObj)) return kNeverStacked;

    // A window already stacked that comes to the top again only refreshes, and goes back under a hint that shows over
    // it, which the back key then closes first; a new one changes what lies under a hint.
    if (const int index = IndexOf(uiGamoObj); index >= 0)
        TakeAt(index);
    else
        ClosePassing(uiGamoObj);
    Stack(uiGamoObj, std::move(CloseCallback));
    CheckTouchEnable();
    return CallbackCount();
}

void UIManager::Stack(Ref<Node> node, Action<> close) {
    // It goes under what is drawn over it, as a notice that an answer brought while it was away: the back key closes
    // first what the player reads on top. The flow's depths raise a page only once it has loaded, and then it comes
    // up on the stack too (Raised).
    int at = CallbackCount();
    while (at > 0 && (IsShownPassing(m_UIObjList[at - 1]) || IsDrawnOver(m_UIObjList[at - 1], node))) --at;
    m_UIObjList.insert(m_UIObjList.begin() + at, std::move(node));
    m_CloseCallbackList.insert(m_CloseCallbackList.begin() + at, std::move(close));
}

int UIManager::AddScene(Ref<Node> root, Action<> leave, bool includeUnActive) {
    const int count = AddUI(root, std::move(leave), includeUnActive);
    std::erase_if(m_Scenes, [](const Ref<Node>& scene) { return !scene; });
    if (count > 0 && std::ranges::find(m_Scenes, root) == m_Scenes.end()) m_Scenes.push_back(root);
    return count;
}

void UIManager::RemoveUI(Ref<Node> uiGamoObj, bool invokeCallback) {
    if (const int index = IndexOf(uiGamoObj); index >= 0) {
        const Action<> close = TakeAt(index);
        if (invokeCallback) close();
        // A finger on the window lifts on what lies there now; one beside it still lies on what it pressed.
        ui::Events::ForgetHovered(uiGamoObj);
    }
    CheckTouchEnable();
}

void UIManager::RemoveUI(int index) {
    if (index >= 0 && index < CallbackCount()) RemoveUI(m_UIObjList[index], true);
}

int UIManager::Count() {
    for (int index = CallbackCount() - 1; index >= 0; --index) {
        if (!m_UIObjList[index] || !m_UIObjList[index]->IsActiveInHierarchy()) TakeAt(index);
    }
    return CallbackCount();
}

Ref<Node> UIManager::GetUI(int index) {
    return index >= 0 && index < Count() ? m_UIObjList[index] : nullptr;
}

Action<> UIManager::GetCallback(int index) const {
    return index >= 0 && index < CallbackCount() ? m_CloseCallbackList[index] : nullptr;
}

Action<> UIManager::TakeAt(int index) {
    Action<> close = m_CloseCallbackList[index];
    m_UIObjList.erase(m_UIObjList.begin() + index);
    m_CloseCallbackList.erase(m_CloseCallbackList.begin() + index);
    return close;
}

int UIManager::IndexOf(Ref<Node> node) const {
    const auto found = std::ranges::find(m_UIObjList, node);
    return found == m_UIObjList.end() ? -1 : static_cast<int>(found - m_UIObjList.begin());
}

bool UIManager::RemoveTopUI() {
    // An entry hidden by its own buttons since it was stacked is gone already: the back key closes what shows.
    if (Count() == 0) return false;
    RemoveUI(m_UIObjList.back(), true);
    return true;
}

Upcall<void(bool)>& UIManager::WindowsOpen() {
    static Upcall<void(bool)> open;
    return open;
}

bool UIManager::CheckTouchEnable() {
    const bool anyOpen = Count() > 0;
    WindowsOpen()(anyOpen);
    return anyOpen;
}

void UIManager::OnBackButtonDown() {
    UIManager& self = Instance();
    if (!self.EnableEscape) return;
    if (IsWaitingForServer()) {
        // What the answer brings may change the window, so the key waits for it; no question to quit is held so.
        if (self.Count() > 0) self.m_HeldBack = self.m_UIObjList.back();
        return;
    }
    if (self.RemoveTopUI()) return;
    std::vector<LightPopUp>& light = self.m_LightPopUps;
    for (auto top = light.rbegin(); top != light.rend(); ++top) {
        if (!top->node || !top->node->IsActiveInHierarchy()) continue;
        const Action<> close = std::move(top->close);
        const Ref<Node> node = top->node;
        light.erase(std::next(top).base());
        close();
        ui::Events::ForgetHovered(node);
        return;
    }
    // The question comes over every finger, and takes its release.
    ShowExitGameWindow();
}

void UIManager::TakeHeldBack() {
    if (!m_HeldBack || IsWaitingForServer()) return;
    const Ref<Node> held = std::exchange(m_HeldBack, nullptr);
    // The entry's callback is what the back key does to it now: a reveal stacks itself again as it skips.
    // A tutorial that began meanwhile may rest the key, which then lets the press go.
    if (EnableEscape && LinkSystem::BackKeyGoesToWindows() && held->IsActiveInHierarchy()) RemoveUI(held, true);
}

void UIManager::AddLightPopUp(Ref<Node> node, Action<> close) {
    std::erase_if(m_LightPopUps, [&node](const LightPopUp& popUp) { return !popUp.node || popUp.node == node; });
    if (node) m_LightPopUps.push_back({std::move(node), std::move(close)});
}

void UIManager::AddPassing(Ref<Node> node) {
    std::erase_if(m_Passing, [&node](const Ref<Node>& passing) { return !passing || passing == node; });
    if (node) m_Passing.push_back(std::move(node));
}

bool UIManager::IsShownPassing(const Ref<Node>& node) const {
    return node && node->IsActiveInHierarchy() && std::ranges::find(m_Passing, node) != m_Passing.end();
}

void UIManager::Raised(const Ref<Node>& node) {
    if (!node || IsNeverStacked(node)) return;
    ClosePassing(node);
    // Drawn over all now, its stacked windows come over the others on the stack, in their order.
    for (auto& [entry, close] : TakeWithin(node)) Stack(entry, std::move(close));
}

std::vector<std::pair<Ref<Node>, Action<>>> UIManager::TakeWithin(const Ref<Node>& node) {
    std::vector<std::pair<Ref<Node>, Action<>>> taken;
    for (int index = 0; index < CallbackCount();) {
        const Ref<Node> entry = m_UIObjList[index];
        if (entry && entry->IsWithin(node))
            taken.emplace_back(entry, TakeAt(index));
        else
            ++index;
    }
    return taken;
}

void UIManager::RaiseStacked(const Ref<Node>& node) {
    if (!node) return;
    for (auto& [entry, close] : TakeWithin(node)) AddUI(entry, std::move(close), true);
}

void UIManager::ClosePassing(const Ref<Node>& coming) {
    for (const Ref<Node> node : std::vector(m_Passing)) {
        if (!node || !node->IsActiveInHierarchy() || node->IsWithin(coming) || coming->IsWithin(node)) continue;
        if (const int index = IndexOf(node); index >= 0) {
            TakeAt(index)();
            continue;
        }
        const auto light = std::ranges::find(m_LightPopUps, node, &LightPopUp::node);
        if (light == m_LightPopUps.end()) continue;
        const Action<> close = std::move(light->close);
        m_LightPopUps.erase(light);
        close();
    }
}

// The back key is live while the tables still load, so these two are start-up texts.
void UIManager::ShowExitGameWindow() {
    SystemDialog::AskToQuit(SysPlugin::GetLocalTextData(DialogText::kConfirmTitle));
}
