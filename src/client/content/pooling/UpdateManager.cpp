#include "client/content/pooling/UpdateManager.h"

#include <algorithm>

#include "client/content/PersistentInstance.h"
#include "client/content/pooling/OverridableSceneBehaviour.h"

void OverridableSceneBehaviour::OnCreated() {
    static uint64_t created = 0;
    m_CreationOrder = ++created;
    UpdateManager::AddItem(this);
    OnAwakeMe();
}

void OverridableSceneBehaviour::OnDestroyed() {
    UpdateManager::RemoveSpecificItem(this);
    OnDestroyMe();
}

void OverridableSceneBehaviour::ResumeLateUpdate() {
    m_PausesLate = false;
    UpdateManager::ResumeLateItem(this);
}

Ref<UpdateManager> UpdateManager::Instance() {
    return PersistentInstance(_Instance, "UpdateManager");
}

void UpdateManager::AddItem(Item behaviour) {
    Instance()->AddItemToArray(behaviour);
}

void UpdateManager::RemoveSpecificItem(Item behaviour) {
    if (_Instance) _Instance->RemoveSpecificItemFromArray(behaviour);
}

void UpdateManager::RemoveSpecificItemAndDestroyIt(Item behaviour) {
    RemoveSpecificItem(behaviour);
    behaviour->GetNode()->Destroy();
}

void UpdateManager::ResumeLateItem(Item behaviour) {
    if (!behaviour) return;
    Ref<UpdateManager> manager = Instance();
    Items& items = manager->lateArray;
    if (CheckIfArrayContainsItem(items, behaviour)) return;
    // The list keeps the order of creation, as each joins it when created.
    const auto place = std::ranges::find_if(
        items, [&](const Item& item) { return item && item->m_CreationOrder > behaviour->m_CreationOrder; });
    const auto index = static_cast<size_t>(place - items.begin());
    items.insert(place, behaviour);
    if (manager->m_Dispatching == &items && index <= manager->m_DispatchAt) ++manager->m_DispatchAt;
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
    for (Items* items : {&regularArray, &fixedArray, &lateArray})
        *items = ExtendAndAddItemToArray(std::move(*items), behaviour);
}

void UpdateManager::RemoveSpecificItemFromArray(Item behaviour) {
    for (Items* items : {&regularArray, &fixedArray, &lateArray})
        *items = ShrinkAndRemoveItemToArray(std::move(*items), behaviour);
}

void UpdateManager::Dispatch(Items& items, const char* hookName, void (OverridableSceneBehaviour::*hook)()) {
    const bool late = &items == &lateArray;
    m_Dispatching = &items;
    size_t& i = m_DispatchAt;
    for (i = 0; i < items.size(); ++i) {
        OverridableSceneBehaviour* behaviour = items[i].Get();
        if (!behaviour || !behaviour->IsRunning()) continue;
        engine::Guard(hookName, behaviour, [&] { (behaviour->*hook)(); });
        const bool leftToDefault = std::exchange(behaviour->m_LeftToDefault, false);
        const bool paused = late && std::exchange(behaviour->m_PausesLate, false);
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
