#pragma once

/// The ship model of the factory's pages.
class Factory_Ship_Material_Mgr {
public:
    /// Whether the model may be turned by hand; a developer command of the chat switches it.
    static inline bool MOVEABLE = false;
};
