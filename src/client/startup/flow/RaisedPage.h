#pragma once

#include <utility>

#include "client/startup/flow/FlowMgr.h"

/// ShowScene for a page that may be asked for again while it shows or still loads: an open page comes over the pages
/// opened after it, and either way its window is set up as asked last, as the load of the ask before answers an ask
/// made while it still loads.
template <class Window>
void ShowOrRaisePage(FlowMgr& manager, int sceneIndex, Action<Ref<Window>> ready) {
    static Action<Ref<Window>> asked;
    asked = std::move(ready);
    manager.LoadOrRaiseScene(sceneIndex, {&manager, [&manager, sceneIndex](Ref<engine::Scene> scene) {
                                              const Ref<Window> window = scene->FindComponent<Window>();
                                              window ? asked.CallOnce(window) : manager.UnLoadScene(sceneIndex);
                                          }});
}
