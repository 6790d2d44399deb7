#pragma once

#include "client/ui/foundation/TweenWindow.h"

/// The pop-up that lists the troops and ships of one side of a battle report.
class UI_MailTroopDetailsWindow : public TweenWindow {
public:
    void Show();
};
