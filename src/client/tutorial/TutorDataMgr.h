#pragma once

#include "platform/scene/Component.h"

/// The pages of the guide that a player has seen, kept per account.
class TutorDataMgr : public engine::Component {
public:
    static inline Ref<TutorDataMgr> instance;
    /// The guide shows nothing while it is set.
    bool bMgrDisable = false;

    /// Forgets the three lists of pages seen.
    void ClearTutorPages();
    /// Deletes the stored pages of the player's account.
    static void DeleteTutorJSON();
    /// Opens the guide viewer on a guide's page.
    static void LoadTutorScene(int tutorId);
};
