#pragma once

#include <gtest/gtest.h>

#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"

/// The whole game, signed in, on the galaxy map.
class GalaxyScene : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\n wait 2");
        Enter();
    }

    void Enter() {
        MainUIMgr::instance->BtnClick_Galaxy(nullptr);
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
        driver.Wait(1.5);
        galaxy = GalaxyMain::instance;
    }

    void Leave() {
        MainUIMgr::instance->BtnClick_Home(nullptr);
        driver.WaitFor("the home base", [] { return MyHome::instance && !GalaxyMain::instance; });
        driver.Wait(1);
    }

    void ZoomTo(int level) {
        galaxy->SetCamToZoomLevel(level);
        driver.Wait(1);
    }

    Driver driver;
    Ref<GalaxyMain> galaxy;
};
