/*
 * Moves a component between its states and calls its hooks to match. FollowActivity turns the
 * enabled flag and the node's visibility into OnCreated, OnEnabled and OnDisabled; destruction
 * goes through it too, by way of RunLastHooks, before the component leaves its node's list.
 */
#include "platform/scene/Component.h"

#include "platform/scene/BranchChanges.h"
#include "platform/scene/Scheduling.h"

namespace engine {

std::string Component::Describe() const {
    return Object::Describe() + (m_Node ? " on " + m_Node->Path() : "");
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (m_Node) BranchChanges::Changed(*m_Node);
    if (m_Created) FollowActivity();
}

void Component::DestroyComponent() {
    Destruction::Request(this, Time::Now());
}

void Component::DestroyComponentNow() {
    if (m_Dying) return;
    const Ref<Component> self = this;
    RunLastHooks();
    if (!self) return;  // A hook destroyed the whole node.
    std::erase(m_Node->m_Components, this);
    BranchChanges::Changed(*m_Node);
    Retire(std::unique_ptr<Object>(this));
}

TaskHandle Component::Start(Task task) {
    return Tasks::Start(*this, std::move(task));
}

void Component::RunHook(const char* name, void (Component::*hook)()) {
    Guard(name, this, [&] { (this->*hook)(); });
}

// Compares the state it should be in with the one it is in, so that hooks may hide, show and destroy freely.
void Component::FollowActivity() {
    if (!m_Created && !m_Dying && IsActiveInHierarchy()) {
        m_Created = true;
        RunHook("OnCreated", &Component::OnCreated);
    }
    const bool shouldRun = m_Enabled && !m_Dying && IsActiveInHierarchy();
    if (shouldRun == m_Running) return;
    // Set before the hook runs, so that a hook which changes the state again enters here and
    // compares with the new one.
    m_Running = shouldRun;
    if (shouldRun) {
        Hooks::Enlist(*this);
        RunHook("OnEnabled", &Component::OnEnabled);
    } else {
        RunHook("OnDisabled", &Component::OnDisabled);
    }
}

void Component::RunLastHooks() {
    // Makes FollowActivity see a component that should not run: a running one gets OnDisabled, and
    // one never created is not created now.
    m_Dying = true;
    StopAllTasks();
    FollowActivity();
    if (m_Created) RunHook("OnDestroyed", &Component::OnDestroyed);
}

}  // namespace engine
