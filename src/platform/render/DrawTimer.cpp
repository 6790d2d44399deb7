/*
 * Adds up the cost of draw calls by group in one process-wide state. A Call finds its group and
 * reads the clock as it is constructed, and its destructor adds the time that has passed. Start
 * empties the groups and so must not run while a Call lives, which points into them; Stop only
 * bars new calls, so Groups can still read the results.
 */
#include "platform/render/DrawTimer.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "platform/base/Object.h"
#include "platform/base/ThreadClock.h"
#include "platform/render/DrawPhases.h"
#include "platform/render/Material.h"
#include "platform/render/gpu/Context.h"

namespace engine {
namespace {

struct State {
    bool running = false;
    DrawTimer::Clock clock = DrawTimer::Clock::Finished;
    std::thread::id thread;
    std::map<std::string, DrawTimer::Group, std::less<>> groups;
};

State& Timer() {
    // Never deleted, so the state stays valid for calls made while the program exits.
    static auto& state = *new State;
    return state;
}

/// The time now by the timer's clock; on the clock of finished work, once the renderer has finished what it was given.
double NowMs(const State& timer) {
    if (timer.clock == DrawTimer::Clock::MainThread) return ThreadCpuMs();
    gpu::Context::Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Views of one kind differ only by the numbers in their names ("Cell 263,301"), so those go.
std::string WithoutNumbers(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // A run of digits becomes one '#': "Cell 263,301" gives "Cell #,#".
        if (!digit)
            kept += c;
        else if (kept.empty() || kept.back() != '#')
            kept += '#';
    }
    return kept;
}

std::string NameOf(const Material& material) {
    if (!material.SourcePath().empty()) return material.SourcePath();
    if (!material.Name().empty()) return material.Name();
    const Ref<Texture> texture = material.GetTexture();
    return texture && !texture->Name().empty() ? "texture " + texture->Name() : "a material made in code";
}

}  // namespace

DrawTimer::Call::Call(const Object* source, const Material* material, int triangles) {
    State& timer = Timer();
    if (!timer.running) return;
    // Other threads leave here, before they touch the groups.
    if (timer.clock == Clock::MainThread && timer.thread != std::this_thread::get_id()) return;
    std::string what = source ? WithoutNumbers(source->Describe()) : std::string("unnamed");
    const std::string phase = DrawPhases::CurrentPhase();
    if (!phase.empty()) what = fmt::format("{} {}", phase, what);
    what += " | ";
    what += material ? NameOf(*material) : std::string("no material");
    // Nodes of a std::map stay where they are, so this pointer holds while other groups are added.
    m_Group = &timer.groups[what];
    if (m_Group->what.empty()) m_Group->what = std::move(what);
    ++m_Group->calls;
    m_Group->triangles += triangles;
    // Read last, so that building the name is not counted; on the clock of finished work, earlier
    // drawing is completed first and not charged to this call.
    m_Start = NowMs(timer);
}

DrawTimer::Call::~Call() {
    if (!m_Group) return;
    m_Group->ms += NowMs(Timer()) - m_Start;
}

void DrawTimer::Start(Clock clock) {
    Timer().groups.clear();
    Timer().clock = clock;
    Timer().thread = std::this_thread::get_id();
    Timer().running = true;
}

void DrawTimer::Stop() {
    Timer().running = false;
}

bool DrawTimer::IsRunning() {
    return Timer().running;
}

bool DrawTimer::KeepsToOneContext() {
    return Timer().running && Timer().clock == Clock::Finished;
}

std::vector<DrawTimer::Group> DrawTimer::Groups() {
    std::vector<Group> groups;
    for (const auto& [what, group] : Timer().groups) groups.push_back(group);
    // Groups of equal time keep the map's order, by name.
    std::ranges::stable_sort(groups, std::greater{}, &Group::ms);
    return groups;
}

}  // namespace engine
