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

/// The whole game, signed in, on the galaxy map at a zoom level, in a window of the given size, over a crowd of 400
/// fields and 60 travelling fleets that the offline core packs round the base.
inline Ref<GalaxyMain> ShowCrowdedMap(Driver& driver, int width, int height, int zoom) {
    driver.Size(width, height);
    driver.Play("until HeliumPlant\n wait 2\n core NeighbourLife 0\n core Crowd 400 60 11 4 11");
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    driver.Wait(8);
    galaxy->SetCamToZoomLevel(zoom);
    driver.Wait(3);
    return galaxy;
}
