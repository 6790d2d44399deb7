#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Widget;
}

/// The frame of the design steps' pop-ups: a window with a close button round one page (ship, module or commander
/// info, or the speed-up pop-up). Each ShowPopPage makes a new frame; its close button removes frame and page.
class CommonPopUpBG : public engine::Component {
public:
    enum ShowPopPageType { SpeenUp = 0, ShipInfo = 1, ModuleInfo = 2, CommanderInfo = 3 };

    /// The frame's "Window", stretched round the page.
    Ref<ui::Widget> windowWidget;

    /// Opens a framed page under `parent` and gives the page's widget for kinds 1 to 3, and none for another kind,
    /// which opens the frame alone. For kind 0 it gives the game's speed-up pop-up when that is open already; the page
    /// opens it otherwise, through the scene flow, and its SpeedUpPage holds it once shown.
    static Ref<engine::Component> ShowPopPage(int kind, Ref<Node> parent);

    /// Ties the window's edges 32 units beyond the page's left and right and 20 beyond its bottom and top.
    void SetAnchorTarget(const Ref<Node>& page);
    Ref<Node> AnchorTarget() const { return m_AnchorTarget; }
    void OnClose(Ref<Node> button);

private:
    void OnCreated() override;

    Ref<Node> m_AnchorTarget;
};
