#include <algorithm>
#include <array>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/FrameTally.h"
#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

struct Listed {
    uint64_t serial = 0;
    Ref<Component> component;
};

std::vector<Ref<Component>>& Unstarted() {
    static std::vector<Ref<Component>> unstarted;
    return unstarted;
}

/// The hooks that a class leaves to Component's own, which only mark themselves unused. Every component of a class
/// runs the same methods, so once one has marked a hook, the next of its class is not listed for it: a window's
/// thousand new widgets would otherwise be listed, sorted in, called once and dropped, for each hook.
class UnusedByClass {
public:
    static uint8_t Of(const Component& component) { return Entry(typeid(component)); }
    static void Learn(const Component& component, uint8_t unused) { Entry(typeid(component)) |= unused; }

private:
    static uint8_t& Entry(const std::type_info& type) {
        // The last few classes met go first: a clone makes many of a few classes.
        static std::array<std::pair<const std::type_info*, uint8_t*>, 4> recent{};
        for (auto& [known, unused] : recent) {
            if (known == &type) return *unused;
        }
        // Entries are never erased, so their addresses hold; one class seen under two type infos (from two
        // libraries) learns in each.
        static auto& byType = *new std::unordered_map<const std::type_info*, uint8_t>;
        uint8_t& unused = byType[&type];
        std::ranges::rotate(recent, recent.end() - 1);
        recent.front() = {&type, &unused};
        return unused;
    }
};

}  // namespace

struct Hooks::List {
    /// In creation order. Newcomers wait for the next pass, so a pass never sees its list grow.
    std::vector<Listed> members;
    std::vector<Listed> newcomers;

    void Admit() {
        if (newcomers.empty()) return;
        // Mostly in order already: components are enlisted as they are made.
        if (!std::ranges::is_sorted(newcomers, {}, &Listed::serial)) std::ranges::sort(newcomers, {}, &Listed::serial);
        const auto middle = members.insert(members.end(), newcomers.begin(), newcomers.end());
        std::ranges::inplace_merge(members, middle, {}, &Listed::serial);
        newcomers.clear();
    }
};

Hooks::List& Hooks::ListOf(Component::Hook hook) {
    static List lists[3];
    return lists[hook >> 1];
}

void Hooks::Enlist(Component& component) {
    if (!component.m_Started) Unstarted().push_back(&component);
    component.m_UnusedHooks |= UnusedByClass::Of(component);
    for (const Component::Hook hook : {Component::kFixedStep, Component::kFrame, Component::kLateFrame}) {
        if ((component.m_ListedHooks | component.m_UnusedHooks) & hook) continue;
        component.m_ListedHooks |= hook;
        ListOf(hook).newcomers.push_back({component.m_Serial, &component});
    }
}

void Hooks::RunStarts() {
    auto& unstarted = Unstarted();
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->m_Running || component->m_Started) continue;
        component->m_Started = true;
        component->RunHook("OnStarted", &Component::OnStarted);
    }
    unstarted.clear();
}

void Hooks::Run(Component::Hook hook, const char* name, void (Component::*method)()) {
    RunStarts();
    List& list = ListOf(hook);
    list.Admit();
    auto kept = list.members.begin();
    for (const Listed& member : list.members) {
        Component* component = member.component.Get();
        if (!component) continue;
        if (!component->m_Running || component->m_UnusedHooks & hook) {
            if (component->m_UnusedHooks & hook) UnusedByClass::Learn(*component, hook);
            component->m_ListedHooks &= ~hook;
            continue;
        }
        *kept++ = member;
        if (!component->m_Started) continue;
        if (FrameTally::ByClass()) {
            const FrameTally::Scope timed(typeid(*component).name());
            component->RunHook(name, method);
        } else {
            component->RunHook(name, method);
        }
    }
    list.members.erase(kept, list.members.end());
}

void Hooks::RunFixedSteps() {
    Run(Component::kFixedStep, "OnFixedStep", &Component::OnFixedStep);
}

void Hooks::RunFrames() {
    Run(Component::kFrame, "OnFrame", &Component::OnFrame);
}

void Hooks::RunLateFrames() {
    Run(Component::kLateFrame, "OnLateFrame", &Component::OnLateFrame);
}

}  // namespace engine
