#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Grid;
}

/// The security centre's third page: the home defence's troop policy, one of three. Choosing another sends it to the
/// core, whose answer returns the window to the first page.
class Panel_Page_Policy : public engine::Component {
public:
    enum Troop_Policy { TROOP_POLICY_0, TROOP_POLICY_1, TROOP_POLICY_2, TROOP_POLICY_3, TROOP_POLICY_MAX };

    static inline Ref<Panel_Page_Policy> _Instance;

    void Create() {
        if (!_Instance) _Instance = this;
    }
    void _Click_Policy(Troop_Policy choose);
    static void _Set_Policy(int result);

private:
    void OnStarted() override;
    void OnEnabled() override;
    void _Init();
    /// The policy in force is grey and takes no tap: choosing it again would change nothing.
    void ShowChosen();

    Ref<ui::Grid> _Grid;
    Ref<Node> _Clone_Matrix;
};
