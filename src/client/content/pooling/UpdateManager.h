#pragma once

#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"

/// Calls the hooks of every running OverridableSceneBehaviour. One added during a pass is called in that pass; when
/// one at or before the current place is removed, the next misses that pass.
class UpdateManager : public engine::Component {
public:
    using Item = Ref<OverridableSceneBehaviour>;
    using Items = std::vector<Item>;

    static Ref<UpdateManager> Instance();
    static void AddItem(Item behaviour);
    static void RemoveSpecificItem(Item behaviour);
    /// Destroys its whole node, at the end of the frame.
    static void RemoveSpecificItemAndDestroyIt(Item behaviour);
    /// Puts one that paused its late hook back on that list, at its place in the order of creation.
    static void ResumeLateItem(Item behaviour);

    static Items ExtendAndAddItemToArray(Items original, Item itemToAdd);
    static Items ShrinkAndRemoveItemToArray(Items original, Item itemToRemove);
    static bool CheckIfArrayContainsItem(const Items& arrayToCheck, Item objectToCheckFor);

private:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void AddItemToArray(Item behaviour);
    void RemoveSpecificItemFromArray(Item behaviour);
    void Dispatch(Items& items, const char* hookName, void (OverridableSceneBehaviour::*hook)());

    static inline Ref<UpdateManager> _Instance;

    Items regularArray, fixedArray, lateArray;
    // The list being called and the place reached in it, so that one put back before that place waits a pass.
    const Items* m_Dispatching = nullptr;
    size_t m_DispatchAt = 0;
};
