#pragma once

#include "platform/scene/Component.h"

/// The controller of the galaxy scene.
class GalaxyMain : public engine::Component {
public:
    static inline Ref<GalaxyMain> instance;
    void SetGalaxyCameraShow(bool bShow);
    void SetGalaxyUIRootShow(bool bShow);
    void RefreshScene();
    void KeepViewAsStartPosition();
    void UpdatePlayerObjectFX(int64_t playerID);
    void FollowQuestJump();
    void ClearResourceSearch();
    void ShowFoundTarget(int x, int y, int64_t targetID);
};
