#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The pane of a speed-up bar that shows a running queue with its time left and a cancel button.
class UI_UseStateDeveloping : public engine::Component {
public:
    /// Shows the queue under the title; closed, it only hides the running layout.
    void ShowDeveloping(bool open, const std::string& title, int type, int id);
    /// Reads the shown queue again and draws its time left.
    void Refresh();
};
