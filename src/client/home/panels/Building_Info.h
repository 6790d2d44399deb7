#pragma once

#include "platform/scene/Component.h"

/// The window that tells what a building does at each level.
class Building_Info : public engine::Component {
public:
    static inline int BuildingInfo_ID = 0;
    /// 0 the level table, 1 the table of shield levels.
    static inline int PageType = 0;
    void SetUp();
    void SetPanelDepth(int depth);
};
