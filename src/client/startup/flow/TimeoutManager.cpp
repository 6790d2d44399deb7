#include "client/startup/flow/TimeoutManager.h"

#include <algorithm>
#include <utility>

#include "client/content/PersistentInstance.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "platform/ui/PanelOrder.h"

namespace {

Action<> g_OnTimeoutComplete;
Action<bool, std::string_view> g_WaitsHook;

Ref<TimeoutWindow> Veil() {
    return PopWindowManager::instance ? PopWindowManager::instance->timeoutWindow : nullptr;
}

constexpr std::size_t kListed = 256;

}  // namespace

TimeoutManager& TimeoutManager::Instance() {
    static Ref<TimeoutManager> instance;
    return *PersistentInstance(instance, "TimeoutManager");
}

void TimeoutManager::StartTimeout(float timeoutInterval, bool bBlockTouch) {
    ++m_Waiters;
    // A wait begun while the veil stands keeps it to the later end: a shorter one never cuts short the time promised
    // to another part's slower answer.
    m_TimeLeft = isCountdown ? std::max(m_TimeLeft, timeoutInterval) : timeoutInterval;
    isCountdown = true;
    g_WaitsHook(true, {});
    if (Veil()) Veil()->Pop(bBlockTouch);
}

void TimeoutManager::CancelTimeout(bool forceCancel, std::source_location by) {
    // Only the waits that no part keeps count of: a part's own end with its answers, which another's never are.
    m_Waiters = forceCancel ? m_Owned : std::max(m_Owned, m_Waiters - 1);
    CloseWhenNoneWaits(by);
}

void TimeoutManager::EndEveryWait(std::source_location by) {
    m_Waiters = 0;
    m_Owned = 0;
    CloseWhenNoneWaits(by);
}

void TimeoutManager::EndOwned(std::source_location by) {
    if (m_Owned == 0) return;
    --m_Owned;
    --m_Waiters;
    CloseWhenNoneWaits(by);
}

void TimeoutManager::CloseWhenNoneWaits(std::source_location by) {
    if (m_Waiters > 0) return;
    const bool stood = std::exchange(isCountdown, false);
    if (stood) ++m_Veil;
    if (Veil()) Veil()->Close();
    if (stood) g_WaitsHook(false, by.function_name());
}

Action<bool, std::string_view>& TimeoutManager::WaitsHook() {
    return g_WaitsHook;
}

void TimeoutManager::Waits::Start(float timeoutInterval, bool bBlockTouch) {
    TimeoutManager& manager = Instance();
    // Those begun under a veil that closed since stay listed for their late answers, which end nothing; a few
    // hundred of them are requests whose answers never came.
    if (m_Begun.size() >= kListed) m_Begun.pop_front();
    m_Begun.push_back(manager.m_Veil);
    manager.StartTimeout(timeoutInterval, bBlockTouch);
    ++manager.m_Owned;
}

void TimeoutManager::Waits::End(std::source_location by) {
    for (const int veil : std::exchange(m_Begun, {})) EndBegunUnder(veil, by);
}

void TimeoutManager::Waits::EndOne(std::source_location by) {
    if (m_Begun.empty()) return;
    const int veil = m_Begun.front();
    m_Begun.pop_front();
    EndBegunUnder(veil, by);
}

void TimeoutManager::Waits::EndLast(std::source_location by) {
    if (m_Begun.empty()) return;
    const int veil = m_Begun.back();
    m_Begun.pop_back();
    EndBegunUnder(veil, by);
}

void TimeoutManager::Waits::EndBegunUnder(int veil, std::source_location by) {
    TimeoutManager& manager = Instance();
    // One begun under a veil that has closed since was ended with it.
    if (veil == manager.m_Veil) manager.EndOwned(by);
}

void TimeoutManager::RegisterOnTimeoutComplete(Action<> action) {
    g_OnTimeoutComplete = std::move(action);
}

bool TimeoutManager::IsTimeoutActing() const {
    return Veil() && Veil()->IsActiveInHierarchy();
}

void TimeoutManager::SetDepth(int depth) {
    if (Veil()) ui::RestackPanels(Veil()->GetNode(), depth);
}

void TimeoutManager::OnFrame() {
    if (!isCountdown) return;
    m_TimeLeft -= Time::Delta();
    if (m_TimeLeft > 0) return;
    EndEveryWait({});
    g_OnTimeoutComplete();
}

void TimeoutManager::OnDestroyed() {
    // The game is taken apart to start again: what waited is gone, and the veil, which outlives it, must not stay.
    EndEveryWait();
}
