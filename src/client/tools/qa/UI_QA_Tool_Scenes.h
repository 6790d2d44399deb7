#pragma once

#include <array>
#include <string_view>

#include "client/tools/qa/UI_QA_Tool_Pages.h"

namespace engine {
class Scene;
}

/// The scenes that nothing in the game opens, listed for testers: a row opens its scene alone, as the game's
/// `--scene` does, over the running game, whose core and HUD stay; a row with an opener of its own opens its scene
/// through the flow, as the game would.
class UI_QA_Tool_Scenes : public UI_QA_Tool_Page {
public:
    struct TestScene {
        std::string_view title;
        std::string_view path;
        void (*open)();
    };
    /// The practice map, scene 9 of the flow, with the overlay hidden as the HUD opens it.
    static void OpenPractice();
    /// Add a line for a scene of your own.
    static constexpr std::array<TestScene, 9> kScenes{{
        {"Battle practice", "Scenes/FakeGalaxyForBattle", &OpenPractice},
        {"Ship design", "Scenes/DiyShipStage", nullptr},
        {"Ship design, earlier flow", "UI/Scenes/DiyShip", nullptr},
        {"Ship design, first flow", "UI/Scenes/Diy01", nullptr},
        {"Ship design, speed-up", "UI/Scenes/DiySpeedUp", nullptr},
        {"Ship design prototype", "Scenes/ShipDesignPrototype_Hull", nullptr},
        {"Ship gallery", "Scenes/TestGalaxyMain", nullptr},
        {"Troop test", "Scenes/TestGalaxyTroop", nullptr},
        {"Map editor", "Scenes/MapEditor", nullptr},
    }};

    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    /// Closes the tool window and opens the row's scene.
    static void Open(const TestScene& scene);

private:
    static void AloneLoaded(Ref<engine::Scene> scene);
    static void StackLoaded(Ref<engine::Scene> scene);
    static void BackToTools();

    QA_List m_List;
};
