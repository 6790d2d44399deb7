#include "client/tools/qa/UI_QA_Tool_Scenes.h"

#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/flow/Scenes.h"
#include "client/tools/UI_QA_Tool.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/scene/Scene.h"

namespace {

constexpr std::string_view kListGrid = "Panel_Main/Main/Scrollview/Grid";
constexpr int kKeyDigits = 2;

}  // namespace

void UI_QA_Tool_Scenes::OnInit() {
    m_List = {m_Panel->Find(kListGrid), m_Panel->Find(std::string(kListGrid) + "/Function"), kKeyDigits};
    for (size_t key = 0; key < kScenes.size(); ++key) {
        const std::string_view path = kScenes[key].path;
        if (!engine::Scene::Exists(path)) continue;
        m_List.Add(static_cast<int>(key), std::string(kScenes[key].title),
                   Center().RegisterEventInt(static_cast<int>(key),
                                             [](int index) { Open(kScenes.at(static_cast<size_t>(index))); }));
    }
    m_List.Refresh();
}

void UI_QA_Tool_Scenes::Open(const TestScene& scene) {
    UI_QA_Tool::Instance().Close();
    if (scene.open) return scene.open();
    engine::Scene::Load(std::string(scene.path), engine::LoadMode::Alone,
                        Action<Ref<engine::Scene>>::Ownerless(&UI_QA_Tool_Scenes::AloneLoaded));
}

// The HUD, which lasts through scene loads, goes while a test scene is up alone: its buttons would act on a base that
// is not loaded, and it would stand over the scene's own aids.
void UI_QA_Tool_Scenes::AloneLoaded(Ref<engine::Scene> scene) {
    HudCalls::Hooks().show(false, false);
    StackLoaded(scene);
}

// The back key leaves a test scene for the base and the tools, which opened it; the scene has no way back of its own.
void UI_QA_Tool_Scenes::StackLoaded(Ref<engine::Scene> scene) {
    if (!scene || scene->Roots().empty()) return;
    UIManager::Instance().AddUI(scene->Roots().front(), Action<>::Ownerless(&UI_QA_Tool_Scenes::BackToTools), true);
}

void UI_QA_Tool_Scenes::BackToTools() {
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(Scene::Home)) return;
    // The practice map leaves the HUD's touch blocked, as its own Leave knows.
    if (MainUIMgr::instance) MainUIMgr::instance->BlockMainUITouch(false);
    FlowMgr::instance->LoadScene(Scene::Home, nullptr, SceneCallback::Ownerless([](Ref<engine::Scene>) {
                                     HudCalls::Hooks().setOutFor(Scene::Home);
                                     HudCalls::Hooks().show(true, true);
                                     UI_QA_Tool::Instance().Show();
                                 }));
}

// The practice map opens as the HUD's battle button opens it, over a still picture of the base and with the HUD
// hidden, and its back key leads to the tools as the other test scenes' does.
void UI_QA_Tool_Scenes::OpenPractice() {
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(Scene::Sandbox)) return;
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->LoadScene(Scene::Sandbox, nullptr, SceneCallback::Ownerless([](Ref<engine::Scene> scene) {
                                     if (MainUIMgr::instance) MainUIMgr::instance->HideMainUI(scene);
                                     StackLoaded(scene);
                                 }));
}
