#pragma once

#include "platform/scene/Component.h"

/// The troop list's empty slot: a pick mark only.
class UITroopInfoIconEmpty : public engine::Component {
public:
    /// Finds the mark and hides it.
    void SetUp();
    /// Finds the mark first if SetUp has not, as the troop list never calls it.
    void ShowPickObj(bool isShow);

private:
    Ref<Node> m_PickObj;
};
