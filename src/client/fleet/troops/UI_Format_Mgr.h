#pragma once

#include "platform/scene/Component.h"

/// The troop scene: its list and edit pages and the 3D stage beside them.
class UI_Format_Mgr : public engine::Component {
public:
    /// The open scene; empty while it is closed.
    static inline Ref<UI_Format_Mgr> Instance;
    /// Sets up the scene once it has loaded, and loads its 3D stage.
    void Init();
    /// Rebuilds the troop list page when it is shown.
    void RefreshListPage();
    void ShipUpdateCB(int result);
};
