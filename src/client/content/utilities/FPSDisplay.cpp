/*
 * Keeps two lines of text at the top of the screen, a smoothed frame time and an address.
 * OnStarted clones the overlay and finds its labels, and OnFrame writes both again through
 * ShowLine. A line that is switched off gets an empty text, while its label stays active.
 */
#include "client/content/utilities/FPSDisplay.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT(FPSDisplay);

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kLinesPerScreen = 25;
constexpr float kServerLeftPixels = 350;

/// At the top edge, sized in the window's pixels.
void ShowLine(ui::Label& label, float leftPixels, const std::string& text) {
    const float pixelsPerUnit = ui::Root::PixelsPerUnit();
    const Vec2 half = ui::Root::ScreenSize() / 2;
    label.SetText(text);
    // The height is divided as whole numbers first: 1080 / 25 gives 43 pixels, which are then
    // turned into interface units.
    label.SetFontSize(static_cast<float>(engine::Screen::Height() / kLinesPerScreen) / pixelsPerUnit);
    // Positions count from the screen's centre, so half the width is taken off to start at the
    // left edge.
    label.GetNode()->SetLocalPosition({leftPixels / pixelsPerUnit - half.x, half.y, 0});
}

}  // namespace

void FPSDisplay::OnStarted() {
    instance = this;
    const Ref<Node> overlay =
        ResourcesLoader::Instance()->GetAssetObject<Node>("Prefabs/System/FPSOverlay")->Clone(GetNode());
    m_FrameLabel = overlay->Child<ui::Label>("Frame");
    m_ServerLabel = overlay->Child<ui::Label>("Server");
}

void FPSDisplay::OnFrame() {
    // Each frame closes a tenth of the gap: from 0.020, a frame of 0.030 seconds gives 0.021.
    deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
    ShowLine(*m_FrameLabel, 0,
             bShowFPS ? engine::Compose("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime) : "");
    ShowLine(*m_ServerLabel, kServerLeftPixels, bShowServerIP ? SysPlugin::Sys_GameConfig_GetLoginSrvIP() : "");
}
