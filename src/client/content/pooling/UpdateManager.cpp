#include "client/content/pooling/UpdateManager.h"

#include <algorithm>

#include "client/content/PersistentInstance.h"
#include "client/content/pooling/OverridableSceneBehaviour.h"

void OverridableSceneBehaviour::OnCreated() {
    UpdateManager::AddItem(this);
    OnAwakeMe();
}

void OverridableSceneBehaviour::OnDestroyed() {
    UpdateManager::RemoveSpecificItem(this);
    OnDestroyMe();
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
    for (size_t i = 0; i < items.size(); ++i) {
        OverridableSceneBehaviour* behaviour = items[i].Get();
        if (!behaviour || !behaviour->IsRunning()) continue;
        engine::Guard(hookName, behaviour, [&] { (behaviour->*hook)(); });
        if (std::exchange(behaviour->m_LeftToDefault, false)) items.erase(items.begin() + static_cast<ptrdiff_t>(i--));
    }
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
