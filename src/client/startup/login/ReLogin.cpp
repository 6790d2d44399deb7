/*
 * Takes the running game apart over several frames, then loads the logo scene. Windows and scenes
 * go while the hub still runs; then the hub shuts down, the listeners are told, and the persistent
 * nodes are destroyed.
 */
#include "client/startup/login/ReLogin.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ReLogin);

namespace {

bool SurvivesRestart(Ref<Node> root) {
    return root->GetComponent<VYXSDK>() || root->GetComponent<VYXGameSDK>() ||
           root->FindInChildren<PopWindowManager>(true);
}

}  // namespace

Event<>& ReLogin::Releasing() {
    // Made on first use, so a listener may register before this source's own statics are set up.
    static Event<> releasing;
    return releasing;
}

ReLogin::FeatureHooks& ReLogin::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

void ReLogin::OnStarted() {
    if (IsReLogin) Start(Restart());
}

Task ReLogin::Restart() {
    if (PopWindowManager::instance) PopWindowManager::instance->CloseAllPop();
    UIManager::Instance().Release();
    FlowMgr::instance->UnloadLastingScenes();
    co_await Wait::Frame();

    SysPlugin::instance->Shutdown();
    Hooks().signedOut();
    Releasing()();
    // This component's node is in the empty scene, not among these roots, so the task lives on to
    // load the logo.
    for (const Ref<Node>& root : engine::Scene::Persistent()->Roots()) {
        if (!SurvivesRestart(root)) root->Destroy();
    }
    co_await Wait::Frame();

    // The flag is static and outlives this component, so it must be cleared here or the next
    // ReLogin to start would restart again.
    IsReLogin = false;
    engine::Scene::Load("Scenes/logo", engine::LoadMode::Alone);
}
