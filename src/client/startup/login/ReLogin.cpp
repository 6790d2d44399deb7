#include "client/startup/login/ReLogin.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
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
    static Event<> releasing;
    return releasing;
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
    // The factory remembers per login what each class chose and ordered last.
    Factory_Mgr::Instance().Release();
    Factory_Ship_New_Panel_Static::Relese();
    Releasing()();
    for (const Ref<Node>& root : engine::Scene::Persistent()->Roots()) {
        if (!SurvivesRestart(root)) root->Destroy();
    }
    co_await Wait::Frame();

    IsReLogin = false;
    engine::Scene::Load("Scenes/logo", engine::LoadMode::Alone);
}
