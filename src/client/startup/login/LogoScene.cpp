#include "client/content/tables/DataTableLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Locale.h"
#include "platform/assets/BackgroundDecoding.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/AtlasDecoding.h"
#include "platform/ui/text/FontFamily.h"

namespace {

// The logo, the login screen and the loading screen draw from an atlas of their own, and the login's backdrop is a
// picture of its own, so that the atlas of the HUD and the windows can be decoded meanwhile.
constexpr std::string_view kInterfaceAtlas = "Atlases/Common";
const std::string kLoginBackdrop[] = {"Backdrops/Login"};

/// The first scene of every run and of every full re-login: it reads the texts, then gives way to the login scene.
class LogoScene : public engine::Component {
    void OnStarted() override {
        // Before any text shows; a new language restarts the game.
        ui::FontFamily::UseLanguage(PlayersLocale());
        ui::DecodeAtlasPagesAhead(kInterfaceAtlas);
        engine::PreloadAssetsInBackground(kLoginBackdrop);
        Start(GoOn());
    }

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
