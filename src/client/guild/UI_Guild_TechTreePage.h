#pragma once

#include "platform/scene/Component.h"

class Tech_Module;

/// The guild's technology tree.
class UI_Guild_TechTreePage : public engine::Component {
public:
    /// The open page.
    static inline Ref<UI_Guild_TechTreePage> instance;
    /// None when the page has no cell of the group.
    Ref<Tech_Module> GetModuleByGroup(int group);
};
