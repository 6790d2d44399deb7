#include "client/startup/flow/TimeoutManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/content/PersistentInstance.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "platform/ui/PanelOrder.h"

namespace {

Action<bool, std::string_view> g_WaitsHook;

/// The parts' waits that have begun some under the veil that stands, to be told if it runs out. Never freed, so that
/// a part's waits kept for the program's life may leave it as the program ends.
std::vector<TimeoutManager::Waits*>& Standing() {
    static auto* standing = new std::vector<TimeoutManager::Waits*>;
    return *standing;
}

void Forget(TimeoutManager::Waits* waits) {
    std::vector<TimeoutManager::Waits*>& standing = Standing();
    standing.erase(std::remove(standing.begin(), standing.end(), waits), standing.end());
}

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
    ++m_Connection;
    EndAll(by);
}

void TimeoutManager::EndAll(std::source_location by) {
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
    Standing().clear();
    if (Veil()) Veil()->Close();
    if (stood) g_WaitsHook(false, by.function_name());
}

Action<bool, std::string_view>& TimeoutManager::WaitsHook() {
    return g_WaitsHook;
}

TimeoutManager::Waits::Waits(Waits&& other) noexcept {
    TakeOver(other);
}

TimeoutManager::Waits& TimeoutManager::Waits::operator=(Waits&& other) noexcept {
    if (&other == this) return *this;
    if (Stands()) End();
    TakeOver(other);
    return *this;
}

TimeoutManager::Waits::~Waits() {
    // Only a wait of the veil that stands is counted still, and the keeper lives while it stands: the keeper taken
    // apart ends every wait first.
    if (Stands()) End();
    Forget(this);
}

void TimeoutManager::Waits::TakeOver(Waits& other) {
    m_Begun = std::exchange(other.m_Begun, {});
    m_OnRunOut = std::move(other.m_OnRunOut);
    m_BegunBy = other.m_BegunBy;
    other.Settle();
    Settle();
}

bool TimeoutManager::Waits::Stands() const {
    return std::ranges::find(m_Begun, TimeoutManager::m_Veil, &Begun::veil) != m_Begun.end();
}

std::size_t TimeoutManager::Waits::Awaited() const {
    return static_cast<std::size_t>(std::ranges::count(m_Begun, TimeoutManager::m_Connection, &Begun::connection));
}

void TimeoutManager::Waits::ForgetLost() {
    // They were begun in order, and the connection only counts up: the lost ones are the oldest.
    while (!m_Begun.empty() && m_Begun.front().connection != TimeoutManager::m_Connection) m_Begun.pop_front();
}

void TimeoutManager::Waits::Settle() {
    if (!Stands()) return Forget(this);
    std::vector<Waits*>& standing = Standing();
    if (std::find(standing.begin(), standing.end(), this) == standing.end()) standing.push_back(this);
}

void TimeoutManager::Waits::Start(float timeoutInterval, bool bBlockTouch, std::source_location by) {
    TimeoutManager& manager = Instance();
    m_BegunBy = by.function_name();
    // Those begun under a veil that closed since stay listed for their late answers, which end nothing; a few
    // hundred of them are requests whose answers never came.
    ForgetLost();
    if (m_Begun.size() >= kListed) m_Begun.pop_front();
    m_Begun.push_back({manager.m_Veil, manager.m_Connection});
    manager.StartTimeout(timeoutInterval, bBlockTouch);
    ++manager.m_Owned;
    Settle();
}

void TimeoutManager::Waits::End(std::source_location by) {
    for (const Begun& begun : std::exchange(m_Begun, {})) EndBegunUnder(begun.veil, by);
}

void TimeoutManager::Waits::EndOne(std::source_location by) {
    ForgetLost();
    if (m_Begun.empty()) return;
    const int veil = m_Begun.front().veil;
    m_Begun.pop_front();
    EndBegunUnder(veil, by);
}

void TimeoutManager::Waits::EndLast(std::source_location by) {
    ForgetLost();
    if (m_Begun.empty()) return;
    const int veil = m_Begun.back().veil;
    m_Begun.pop_back();
    EndBegunUnder(veil, by);
}

void TimeoutManager::Waits::EndBegunUnder(int veil, std::source_location by) {
    TimeoutManager& manager = Instance();
    // One begun under a veil that has closed since was ended with it.
    if (veil == manager.m_Veil) manager.EndOwned(by);
    Settle();
}

bool TimeoutManager::IsTimeoutActing() const {
    return Veil() && Veil()->IsActiveInHierarchy();
}

std::vector<std::string_view> TimeoutManager::StandingParts() {
    std::vector<std::string_view> parts;
    for (const Waits* waits : Standing())
        if (waits->Stands()) parts.push_back(waits->m_BegunBy);
    return parts;
}

void TimeoutManager::KeepOver(const Ref<Node>& stacked) {
    const Ref<TimeoutWindow> veil = Veil();
    if (!veil || !veil->Stands() || veil->GetNode()->IsWithin(stacked)) return;
    FlowMgr::RefreshDepth(veil->GetNode());
}

void TimeoutManager::SetDepth(int depth) {
    if (Veil()) ui::RestackPanels(Veil()->GetNode(), depth);
}

void TimeoutManager::OnFrame() {
    if (!isCountdown) return;
    m_TimeLeft -= Time::Delta();
    if (m_TimeLeft > 0) return;
    // Each part whose wait still stood is told once, after the veil has gone, so that what it does may raise a new
    // one; what they are told is taken first, as one of them may close a window whose waits go with it.
    std::vector<Action<>> told;
    for (const Waits* waits : Standing())
        if (waits->Stands() && waits->m_OnRunOut) told.push_back(waits->m_OnRunOut);
    EndAll({});
    for (const Action<>& tell : told) tell();
}

void TimeoutManager::OnDestroyed() {
    // The game is taken apart to start again: what waited is gone, and the veil, which outlives it, must not stay.
    EndEveryWait();
}
