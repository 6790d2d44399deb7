#pragma once

#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"

/// Calls the hooks of every running OverridableSceneBehaviour. One added during a pass is called in that pass; when
/// one at or before the current place is removed, the next misses that pass.
///
/// Each list is kept in the order of creation, with that order beside each entry, so that finding one is a search in a
/// contiguous array. Whether each runs (enabled, on a visible node) and whether its frame hook sleeps is kept there
/// too, so that a hidden or sleeping one is passed over without touching its component: on a map of thousands of views,
/// plates and pooled outlines, that touch is most of what calling them costs.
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
    /// Skips the frame hook of one while `asleep(token)` says so, asked at its turn in each pass, or until woken.
    static void SleepItem(const OverridableSceneBehaviour& behaviour, OverridableSceneBehaviour::StillAsleep asleep,
                          uint64_t token, OverridableSceneBehaviour::FetchAhead fetch = nullptr);
    static void WakeItem(const OverridableSceneBehaviour& behaviour);
    /// Follows whether one runs, as it is enabled and disabled.
    static void FollowRunning(const OverridableSceneBehaviour& behaviour, bool running);

    static Items ExtendAndAddItemToArray(Items original, Item itemToAdd);
    static Items ShrinkAndRemoveItemToArray(Items original, Item itemToRemove);
    static bool CheckIfArrayContainsItem(const Items& arrayToCheck, Item objectToCheckFor);

private:
    struct Entry {
        Item item;
        uint64_t order = 0;
        /// Set while its frame hook sleeps.
        OverridableSceneBehaviour::StillAsleep asleep = nullptr;
        uint64_t token = 0;
        /// Called some turns before `asleep` is asked, while it sleeps.
        OverridableSceneBehaviour::FetchAhead fetch = nullptr;
        /// As its IsRunning, which it follows.
        bool running = false;
    };
    using Entries = std::vector<Entry>;

    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void AddItemToArray(Item behaviour);
    void RemoveSpecificItemFromArray(const OverridableSceneBehaviour& behaviour);
    void Dispatch(Entries& items, const char* hookName, void (OverridableSceneBehaviour::*hook)());
    /// The entry of one in a list, or the end.
    static Entries::iterator Find(Entries& items, uint64_t order);

    static inline Ref<UpdateManager> _Instance;

    Entries regularArray, fixedArray, lateArray;
    // The list being called and the place reached in it, so that one put back before that place waits a pass.
    const Entries* m_Dispatching = nullptr;
    size_t m_DispatchAt = 0;
};
