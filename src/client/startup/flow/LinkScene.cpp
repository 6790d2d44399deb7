/*
 * Loads the scene named in the component's fields, in its Mode.
 */
#include "client/startup/flow/LinkScene.h"

#include "client/core_bridge/Debuger.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(LinkScene, {"LoadScene", &LinkScene::LoadScene});

void LinkScene::LoadScene() {
    // This loop only logs the scenes that are not persistent; it unloads nothing itself.
    if (Mode == engine::LoadMode::Alone) {
        for (const Ref<engine::Scene>& scene : engine::Scene::All()) {
            if (!scene->IsPersistent()) Debuger::Log("UnloadScene " + scene->Name());
        }
    }
    engine::Scene::Load(_LoadScene.empty() ? _LoadSceneStr : _LoadScene, Mode);
}
