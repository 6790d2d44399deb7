#pragma once

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui_foundation/WindowTest.h"

/// The HUD's action menu, with a stand-in for the map scene whose view is on the player's own map.
class ActionMenuFixture : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        home = *SysPluginGalaxy::GetUserMapInfo();
        galaxy = Node::Create("Galaxy")->AddComponent<GalaxyMain>();
        GalaxyMain::instance = galaxy;
        galaxy->currViewPos = home;
        galaxy->currPlayerPos = home;
        // The galaxy layout of the HUD shows the menu's group.
        MainUIMgr::instance->Child("Galaxy")->SetActive(true);
        menu = MainUIMgr::instance->Galaxy_SetSpacePopUp(true);
        ASSERT_TRUE(menu);
    }

    void TearDown() override { GalaxyMain::instance = nullptr; }

    /// The cell that many blocks away from the player's base.
    UserMapInfo Near(int dx, int dy) const {
        return UserMapInfo(home.map_id, static_cast<int16_t>(home.map_x + dx * SysPluginMap::GetMapScaleX()),
                           static_cast<int16_t>(home.map_y + dy * SysPluginMap::GetMapScaleY()));
    }

    UserMapInfo home;
    Ref<GalaxyMain> galaxy;
    Ref<GalaxyUISpacePopUp> menu;
};
