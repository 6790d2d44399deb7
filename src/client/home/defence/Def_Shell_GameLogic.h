#pragma once

#include "platform/scene/Component.h"

/// The requests and answers of the defence centre's shell window: repair, quick repair and putting out fires.
class Def_Shell_GameLogic : public engine::Component {
public:
    /// The defence centre's most hit points; 100 until the window has read the core's figure.
    static inline int _MaxHP = 100;
    static inline Ref<Def_Shell_GameLogic> _Instance;

    void Fix_ByRuby();
    void OutFire();
};
