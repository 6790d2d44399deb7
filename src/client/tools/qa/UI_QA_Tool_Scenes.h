#pragma once

#include <array>
#include <string_view>

#include "client/tools/qa/UI_QA_Tool_Pages.h"

/// The scenes that nothing in the game opens, listed for testers: a row opens its scene alone, as the game's
/// `--scene` does, over the running game, whose core and HUD stay.
class UI_QA_Tool_Scenes : public UI_QA_Tool_Page {
public:
    struct TestScene {
        std::string_view title;
        std::string_view path;
    };
    /// Add a line for a scene of your own.
    static constexpr std::array<TestScene, 8> kScenes{{
        {"Ship design", "Scenes/DiyShipStage"},
        {"Ship design, earlier flow", "UI/Scenes/DiyShip"},
        {"Ship design, first flow", "UI/Scenes/Diy01"},
        {"Ship design, speed-up", "UI/Scenes/DiySpeedUp"},
        {"Ship design prototype", "Scenes/ShipDesignPrototype_Hull"},
        {"Ship gallery", "Scenes/TestGalaxyMain"},
        {"Troop test", "Scenes/TestGalaxyTroop"},
        {"Map editor", "Scenes/MapEditor"},
    }};

    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    /// Closes the tool window and loads the scene.
    static void Open(std::string_view path);

private:
    QA_List m_List;
};
