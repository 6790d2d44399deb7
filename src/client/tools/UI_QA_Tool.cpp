/*
 * Opens and closes the testers' window and the number keypad as scenes, and gathers the table of
 * home buildings. Loading ends in a callback that looks through the scene's root nodes for the
 * component to start, so nothing is set up until the scene has arrived. The table is filled once,
 * when the single tool object is made on the first Instance call.
 */
#include "client/tools/UI_QA_Tool.h"

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tools/qa/UI_QA_Tool_Center.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/counts/UI_Calculator.h"
#include "core_api/enums/BuildType.h"
#include "platform/scene/Scene.h"

UI_QA_Tool& UI_QA_Tool::Instance() {
    static UI_QA_Tool tool;
    return tool;
}

void UI_QA_Tool::SettiingBuildInfo() {
    for (const BuildType::EnumType type : BuildType::kAll) {
        const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(type);
        // A type without a building at that moment gets no row, and the table is not gathered
        // again later.
        if (!first) continue;
        int area = 0, slot = 0;
        MyHome::BuildPosToArea(first->m_BuildPosition, area, slot);
        // Only the first four fields are given, so both level fields stay 0 in this table.
        build_info_list.push_back({Format::GetTextData(first->m_NameID), type, area, slot});
    }
}

void UI_QA_Tool::Show() {
    if (FlowMgr::instance)
        FlowMgr::instance->LoadScene(Scene::QA_Tool_Main, nullptr, &UI_QA_Tool::LoadReactorSceneFinish_Main);
}

void UI_QA_Tool::Close() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::QA_Tool_Main);
}

void UI_QA_Tool::LoadReactorSceneFinish_Main(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() != "UI Root") continue;
        if (const Ref<UI_QA_Tool_Center> center = root->GetComponent<UI_QA_Tool_Center>()) center->Init();
        // Only the first root with this name is looked at, whether or not it holds the component.
        return;
    }
}

void UI_QA_Tool::ShowCalculor(int minimum, int maximum, Action<int> callback) {
    if (!FlowMgr::instance) return;
    // The bounds and the callback are captured by value, as the lambda may run after this method
    // has returned.
    FlowMgr::instance->LoadScene(Scene::Calculator, nullptr,
                                 SceneCallback::Ownerless([minimum, maximum, callback](Ref<engine::Scene> scene) {
                                     // A null scene becomes an empty list, so it takes the same
                                     // way out as a scene without a keypad.
                                     for (const Ref<Node>& root : scene ? scene->Roots() : std::vector<Ref<Node>>{}) {
                                         if (const Ref<UI_Calculator> keypad = root->GetComponent<UI_Calculator>()) {
                                             keypad->ShowPage(minimum, maximum, callback, 0);
                                             return;
                                         }
                                     }
                                     // Reached only when no root holds a keypad; unloading keeps a
                                     // useless scene from staying open.
                                     UI_QA_Tool::Instance().CloseCalculor();
                                 }));
}

void UI_QA_Tool::CloseCalculor() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Calculator);
}
