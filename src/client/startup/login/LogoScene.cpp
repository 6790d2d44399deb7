#include "client/content/tables/DataTableLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

namespace {

/// The first scene of every run and of every full re-login: it reads the texts, then gives way to the login scene.
class LogoScene : public engine::Component {
    void OnStarted() override { Start(GoOn()); }

    Task GoOn() {
        co_await Wait::EndOfFrame();  // So that the logo is up while the texts are read.
        const auto texts = static_cast<size_t>(EnumDataTables::TextData);
        if (DataTableManager::Instance().DataState[texts] != ReadDataState::HaveLoad) {
            DataTableLoader::Instance()->LoadSingleDataTable(EnumDataTables::TextData, true);
        }
        engine::Scene::Load("Scenes/login", engine::LoadMode::Alone);
    }
};

REGISTER_COMPONENT(LogoScene);

}  // namespace
