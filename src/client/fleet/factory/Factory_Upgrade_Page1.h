#pragma once

#include <map>

#include "platform/scene/Component.h"

/// The blueprint list page of the factories' upgrade window.
class Factory_Upgrade_Page1 : public engine::Component {
public:
    static inline Ref<Factory_Upgrade_Page1> _instance;
    /// By drawing research queue id, the kind of the research; 2 is a class research.
    std::map<int, int> _DrawingTechList;

    void RefreshList();
};
