#pragma once

#include "client/startup/flow/FlowMgr.h"

/// Opens a window that the HUD's buttons lead to, over a frozen picture of the scene when asked, and hands its main
/// component to `page` once it has loaded; a window that lacks that component is unloaded again. A window whose
/// content is missing tells the player so and changes nothing.
template <class T, class Page>
void OpenWindow(int scene, bool freeze, Page page) {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow || !flow->CheckScene(scene)) return;
    if (freeze) flow->SaveScreen();
    flow->ShowScene<T>(scene, Action<Ref<T>>::Ownerless(page));
}
