/*
 * Calls the frame, fixed-step and late hooks of components from three lists, one for each hook. A
 * component joins all three when created, and after a call Dispatch drops it from a list whose
 * hook it left to the default. Enabling, sleeping and waking only write to the entries, which are
 * looked up by creation number, so the lists must stay sorted by it. Dispatch shares its current
 * place with ResumeLateItem, which can insert into the list while a hook runs.
 */
#include "client/content/pooling/UpdateManager.h"

#include <algorithm>
#include <typeinfo>

#include "client/content/PersistentInstance.h"
#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/base/FrameTally.h"

void OverridableSceneBehaviour::OnCreated() {
    static uint64_t created = 0;
    // The number must be set before AddItem, which copies it into the entries. Registration in
    // turn precedes OnAwakeMe, so that a SleepUpdate made there finds its entry.
    m_CreationOrder = ++created;
    UpdateManager::AddItem(this);
    OnAwakeMe();
}

void OverridableSceneBehaviour::OnDestroyed() {
    UpdateManager::RemoveSpecificItem(this);
    OnDestroyMe();
}

void OverridableSceneBehaviour::OnEnabled() {
    UpdateManager::FollowRunning(*this, true);
    OnEnableMe();
}

void OverridableSceneBehaviour::OnDisabled() {
    UpdateManager::FollowRunning(*this, false);
    OnDisableMe();
}

void OverridableSceneBehaviour::ResumeLateUpdate() {
    // Cancels a pause that Dispatch has not acted on yet: pausing and then resuming within one
    // late hook leaves the entry where it is.
    m_PausesLate = false;
    UpdateManager::ResumeLateItem(this);
}

void OverridableSceneBehaviour::SleepUpdate(StillAsleep asleep, uint64_t token, FetchAhead fetch) {
    m_Asleep = true;
    UpdateManager::SleepItem(*this, asleep, token, fetch);
}

void OverridableSceneBehaviour::SleepUntilWoken() {
    SleepUpdate([](uint64_t /*token*/) { return true; }, 0);
}

void OverridableSceneBehaviour::WakeUpdate() {
    // The component keeps its own copy of the sleeping state, so that waking one that is awake
    // costs no search.
    if (!std::exchange(m_Asleep, false)) return;
    UpdateManager::WakeItem(*this);
}

Ref<UpdateManager> UpdateManager::Instance() {
    return PersistentInstance(_Instance, "UpdateManager");
}

void UpdateManager::AddItem(Item behaviour) {
    Instance()->AddItemToArray(behaviour);
}

void UpdateManager::RemoveSpecificItem(Item behaviour) {
    // Uses _Instance as it stands instead of asking Instance(), so that with no manager there is
    // simply nothing to remove.
    if (_Instance && behaviour) _Instance->RemoveSpecificItemFromArray(*behaviour);
}

void UpdateManager::RemoveSpecificItemAndDestroyIt(Item behaviour) {
    RemoveSpecificItem(behaviour);
    behaviour->GetNode()->Destroy();
}

UpdateManager::Entries::iterator UpdateManager::Find(Entries& items, uint64_t order) {
    // lower_bound yields the first entry whose order is not smaller, hence the second test: among
    // orders 2, 5 and 9, a search for 6 lands on 9 and gives the end.
    const auto found = std::ranges::lower_bound(items, order, {}, &Entry::order);
    return found != items.end() && found->order == order ? found : items.end();
}

void UpdateManager::ResumeLateItem(Item behaviour) {
    if (!behaviour) return;
    Ref<UpdateManager> manager = Instance();
    Entries& items = manager->lateArray;
    const uint64_t order = behaviour->m_CreationOrder;
    // The list keeps the order of creation, as each joins it when created.
    const auto place = std::ranges::lower_bound(items, order, {}, &Entry::order);
    if (place != items.end() && place->order == order) return;
    const auto index = static_cast<size_t>(place - items.begin());
    items.insert(place, {.item = behaviour, .order = order, .running = behaviour->IsRunning()});
    // An insertion at or before the current place shifts the entry being called. With the pass at
    // 3 and an insertion at 1, that entry moves to 4, and so must the place, or the loop would
    // call it again. An insertion at 4 needs no shift and is reached in this pass.
    if (manager->m_Dispatching == &items && index <= manager->m_DispatchAt) ++manager->m_DispatchAt;
}

void UpdateManager::SleepItem(const OverridableSceneBehaviour& behaviour, OverridableSceneBehaviour::StillAsleep asleep,
                              uint64_t token, OverridableSceneBehaviour::FetchAhead fetch) {
    if (!_Instance) return;
    Entries& items = _Instance->regularArray;
    if (const auto found = Find(items, behaviour.m_CreationOrder); found != items.end()) {
        found->asleep = asleep;
        found->token = token;
        found->fetch = fetch;
    }
}

void UpdateManager::WakeItem(const OverridableSceneBehaviour& behaviour) {
    if (!_Instance) return;
    Entries& items = _Instance->regularArray;
    if (const auto found = Find(items, behaviour.m_CreationOrder); found != items.end()) found->asleep = nullptr;
}

void UpdateManager::FollowRunning(const OverridableSceneBehaviour& behaviour, bool running) {
    if (!_Instance) return;
    for (Entries* items : {&_Instance->regularArray, &_Instance->fixedArray, &_Instance->lateArray}) {
        // A component may have left some of the lists already, so a miss is normal here.
        if (const auto found = Find(*items, behaviour.m_CreationOrder); found != items->end()) found->running = running;
    }
}

UpdateManager::Items UpdateManager::ExtendAndAddItemToArray(Items original, Item itemToAdd) {
    original.push_back(itemToAdd);
    return original;
}

UpdateManager::Items UpdateManager::ShrinkAndRemoveItemToArray(Items original, Item itemToRemove) {
    std::erase(original, itemToRemove);
    return original;
}

bool UpdateManager::CheckIfArrayContainsItem(const Items& arrayToCheck, Item objectToCheckFor) {
    return std::ranges::find(arrayToCheck, objectToCheckFor) != arrayToCheck.end();
}

void UpdateManager::AddItemToArray(Item behaviour) {
    // Created last, so it goes at the end of each list.
    for (Entries* items : {&regularArray, &fixedArray, &lateArray})
        items->push_back({.item = behaviour, .order = behaviour->m_CreationOrder, .running = behaviour->IsRunning()});
}

void UpdateManager::RemoveSpecificItemFromArray(const OverridableSceneBehaviour& behaviour) {
    for (Entries* items : {&regularArray, &fixedArray, &lateArray}) {
        if (const auto found = Find(*items, behaviour.m_CreationOrder); found != items->end()) items->erase(found);
    }
}

void UpdateManager::Dispatch(Entries& items, const char* hookName, void (OverridableSceneBehaviour::*hook)()) {
    const bool late = &items == &lateArray;
    m_Dispatching = &items;
    // A reference to the member, so that ResumeLateItem moves this loop's own place. The loop
    // works by index and reads the size anew each turn because a hook may grow or shrink the list.
    size_t& i = m_DispatchAt;
    // How many turns ahead a sleeping entry's record is fetched: enough for the fetch to land, as a sleeping turn is
    // short, and few enough that it is still in the cache at its turn.
    constexpr size_t kFetchedAhead = 8;
    for (i = 0; i < items.size(); ++i) {
        if (i + kFetchedAhead < items.size()) {
            if (const Entry& ahead = items[i + kFetchedAhead]; ahead.asleep && ahead.fetch) ahead.fetch(ahead.token);
        }
        Entry& entry = items[i];
        if (!entry.running) continue;
        if (entry.asleep) {
            if (entry.asleep(entry.token)) continue;
            entry.asleep = nullptr;
            // Keeps the component's copy in step with the entry when the sleep ends here and not
            // through WakeUpdate.
            if (OverridableSceneBehaviour* woken = entry.item.Get()) woken->m_Asleep = false;
        }
        OverridableSceneBehaviour* behaviour = items[i].item.Get();
        // The entry's flag only saves touching the component; before the call, the component
        // itself is asked.
        if (!behaviour || !behaviour->IsRunning()) continue;
        if (engine::FrameTally::ByClass()) {
            const engine::FrameTally::Scope timed(typeid(*behaviour).name());
            engine::Guard(hookName, behaviour, [&] { (behaviour->*hook)(); });
        } else {
            engine::Guard(hookName, behaviour, [&] { (behaviour->*hook)(); });
        }
        // One flag serves all three hooks, so it is cleared after each call; left set, it would
        // drop the component from the next list too, even where it overrides that hook.
        const bool leftToDefault = std::exchange(behaviour->m_LeftToDefault, false);
        // Outside the late pass the pause flag is neither read nor cleared, so a pause asked for
        // in OnUpdate waits for the late pass.
        const bool paused = late && std::exchange(behaviour->m_PausesLate, false);
        // Stepping back lets the entry that slides into this place have its turn. At place 0 the
        // unsigned index wraps round, and the loop's increment brings it back to 0.
        if (leftToDefault || paused) items.erase(items.begin() + static_cast<ptrdiff_t>(i--));
    }
    m_Dispatching = nullptr;
}

void UpdateManager::OnFrame() {
    Dispatch(regularArray, "OnUpdate", &OverridableSceneBehaviour::OnUpdate);
}

void UpdateManager::OnFixedStep() {
    Dispatch(fixedArray, "OnFixedUpdate", &OverridableSceneBehaviour::OnFixedUpdate);
}

void UpdateManager::OnLateFrame() {
    Dispatch(lateArray, "OnLateUpdate", &OverridableSceneBehaviour::OnLateUpdate);
}
