// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPluginSequence.h"
#include "client/hud/FeatureCalls.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/scene/Scene.h"

namespace {

using M = PopWindowManager;

// The lambda runs while this constant is initialised, and its result exists only so that there is
// something to initialise. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls& hud = FeatureCalls::Hooks();
    // The manager is looked up when the hook runs, so it need not exist during loading.
    hud.refreshMyTech = [] { TechnologyManager::Instance().RefreshMyTech(); };
    hud.researchLoaded = [](Ref<engine::Scene> scene) {
        // A null scene, or one without the technology tree, is passed over quietly.
        if (const Ref<UI_Tech_Mgr> tech = scene ? scene->FindComponent<UI_Tech_Mgr>() : nullptr) tech->Init();
    };
    SysPluginSequence::Hooks().researchFinished = [] { TechnologyManager::Instance().RefreshMyTech(); };
    M::HostAt<&M::researchWindow, &ResearchWindow::OnClose, &ResearchWindow::SetUp>(3, "ResearchWindow");
    M::HostAt<&M::buffDetailInfoWindow, &BuffDetailInfoWindow::OnClose, &BuffDetailInfoWindow::SetUp>(
        16, "BuffDetailInfoWindow");
    M::Hooks().closeResearchWindow = [](M& windows) {
        // Closing is skipped while the host holds no research window.
        if (windows.researchWindow) windows.researchWindow->OnClose();
    };
    return true;
}();

}  // namespace
