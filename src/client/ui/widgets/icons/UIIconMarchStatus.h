#pragma once

#include <string>

#include "core_api/enums/FreeGoState.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

/// The small sign of what a troop is doing.
class UIIconMarchStatus : public engine::Component {
public:
    /// Leaves it hidden.
    void SetUp();
    void Show(FreeGoState state, bool isDead = false);
    void Hide() { m_StatusIcon->SetEnabled(false); }
    void SetDepth(int depth);
    static std::string GetStatusIconName(FreeGoState state, bool isDead);

private:
    Ref<ui::Sprite> m_StatusIcon;
};
