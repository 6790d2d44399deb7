#include "client/tools/qa/UI_QA_Tool_Scenes.h"

#include "client/tools/UI_QA_Tool.h"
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
                                             [](int index) { Open(kScenes.at(static_cast<size_t>(index)).path); }));
    }
    m_List.Refresh();
}

void UI_QA_Tool_Scenes::Open(std::string_view path) {
    UI_QA_Tool::Instance().Close();
    engine::Scene::Load(std::string(path), engine::LoadMode::Alone);
}
