#pragma once

#include "platform/scene/Component.h"

/// Lights the HUD's red dots from the core's counts.
class RedPointMgr : public engine::Component {
public:
    static inline Ref<RedPointMgr> instance;
    void Sync();
    void OnSceneChange(int sceneIndex, int parameter);
    void CheckAllTech();
    void Clear(int type, int64_t id, int subID);
};
