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

/// ShowOrRaisePage for a page set up once, as it loads: asked for again while it shows, it comes over the pages opened
/// after it as it stands, and `raised` gives it what the new ask changes. Asked while it still loads, it is set up as
/// the load of the ask before answers.
template <class Window>
void ShowOrRaisePage(FlowMgr& manager, int sceneIndex, Action<Ref<Window>> setUp, Action<Ref<Window>> raised) {
    const FlowMgr::SceneNameHolder* entry = manager.GetSceneData(sceneIndex);
    const bool open = entry && entry->status == FlowMgr::Status::Complete && entry->scene;
    ShowOrRaisePage<Window>(manager, sceneIndex, open ? std::move(raised) : std::move(setUp));
}
