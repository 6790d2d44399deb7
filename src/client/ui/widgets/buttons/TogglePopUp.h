#pragma once

#include "platform/ui/Control.h"

/// Shows or hides another node on each click.
class TogglePopUp : public ui::Control {
public:
    Ref<Node> popUpWindow;

    void OnClick() override;

    FIELDS(popUpWindow);
};
