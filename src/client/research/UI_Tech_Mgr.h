#pragma once

#include "platform/scene/Component.h"

/// The window of the technology trees.
class UI_Tech_Mgr : public engine::Component {
public:
    static inline Ref<UI_Tech_Mgr> instance;
    void SetFrontBuildList(std::vector<int> buildings);
    void SetFrontTechList(std::vector<int> technologies);
    void ResearchWindowFree();
    /// Cancels a research and, when the request went out, closes its bars and countdowns.
    bool CancelResearch(int ID);
};
