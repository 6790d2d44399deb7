/*
 * Checks how a unit on the galaxy map shows its status effects, shares its models between zoom
 * levels and places its tap area. The fixture takes a view from the pool without giving it a
 * record; the tests then set player or building data and refresh the part they look at. Clear
 * stands between two uses of one view, so that nothing from the earlier record decides the next
 * result. The offline core supplies the player's base and its burn time.
 */
#include "MapObjectRow.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableStore.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "platform/physics/Collider.h"
#include "platform/render/model/ModelView.h"
#include "support/OfflineCore.h"

namespace {

class GalaxyUnitView : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/galaxy/Plates.xml");
        view = ObjectPoolManager::Instance()
                   ->GetSceneNodeFromPool(GalaxyUnitBeh::PREFAB_PATH, Node::FindInWorld("PlateGallery"), true)
                   ->GetComponent<GalaxyUnitBeh>();
    }

    // Returns a copy, so a test can change the level of the base without touching the core's
    // record. The core must know the player's base, as the lookup is dereferenced at once.
    static MapPlayerData OwnBase() { return *SysPluginGalaxy::GetMapPlayerDataByID(PlayerData::id()); }

    Ref<GalaxyUnitBeh> view;
};

TEST_F(GalaxyUnitView, AViewWithoutARecordStaysAsItIs) {
    view->ForceUpdate();
    view->RefreshBattleStatusView();
    EXPECT_TRUE(view->IsActive());
    // Goes through the slots by number, so an effect added before COUNT is covered too.
    for (int slot = 0; slot < GalaxyUnitBeh::COUNT; ++slot) {
        EXPECT_FALSE(view->IsShowingEffect(static_cast<GalaxyUnitBeh::GalaxyUnitShowEffect>(slot)));
    }
}

TEST_F(GalaxyUnitView, ABurningBaseFlamesBySizeUntilItsBurnTimeRunsOut) {
    Offline("BurnBase");
    const MapPlayerData own = OwnBase();
    const int burning = SysPluginGalaxy::GetPlayerBurnLeftTime(own.player_id);
    ASSERT_GT(burning, 0);

    // Levels on both sides of a change of flame: 6 still has the first and 7 the second, 30 has
    // the fifth, and 31 falls back to the first.
    const std::pair<int, std::string_view> sizes[] = {
        {6, "bigmap/Prefabs/fx_home_flame_1"},
        {7, "bigmap/Prefabs/fx_home_flame_2"},
        {30, "bigmap/Prefabs/fx_home_flame_5"},
        {31, "bigmap/Prefabs/fx_home_flame_1"},
    };
    for (const auto& [level, path] : sizes) {
        MapPlayerData base = own;
        base.space_base_lv = static_cast<uint8_t>(level);
        view->Clear();
        view->SetPlayerData(base);
        view->RefreshBattleStatusView();
        EXPECT_EQ(view->ShowingEffectPath(GalaxyUnitBeh::FIRE), path) << "level " << level;
    }

    // Close to the end of the burn, a fresh look lasts just as long as the core says, with no refresh.
    driver.Wait(burning - 20);
    // Asked again after the wait, because the end of the burn is measured from now. More than 2 s
    // must remain so that the wait of left - 1 below is a real one.
    const int left = SysPluginGalaxy::GetPlayerBurnLeftTime(own.player_id);
    ASSERT_GT(left, 2);
    view->Clear();
    view->SetPlayerData(own);
    view->RefreshBattleStatusView();
    ASSERT_TRUE(view->IsShowingEffect(GalaxyUnitBeh::FIRE));
    // With 20 s left, the fire is looked at after 19 s and again after 20.5 s, once on each side
    // of the end.
    driver.Wait(left - 1);
    EXPECT_TRUE(view->IsShowingEffect(GalaxyUnitBeh::FIRE));
    driver.Wait(1.5);
    EXPECT_FALSE(view->IsShowingEffect(GalaxyUnitBeh::FIRE));
}

TEST_F(GalaxyUnitView, LevelsThatNameOneModelShareItAndGiveItBackOnce) {
    ::MapObjectData field;
    field.id = 1201;  // iron asteroids: one model for the three near levels, an icon at the farthest
    field.type = core_api::object_type::ObjectType::RESOURCE_POINT;
    view->SetBuildingData(field);
    view->MapID = 1;
    view->ObjDataID = 1201;
    view->Load();

    view->RefreshModel(1);
    const Ref<Node> model = view->ModelAt(1);
    ASSERT_TRUE(model);
    view->RefreshModel(2);
    EXPECT_EQ(view->ModelAt(2), model);
    // The farthest level has no model of its own. The shared one is only switched off here and
    // stays with the view until Clear.
    view->RefreshModel(4);
    EXPECT_FALSE(view->ModelAt(4));
    EXPECT_FALSE(model->IsActive());
    EXPECT_FALSE(view->Child<Node>("UnitShowEffectParent")->IsActive()) << "no status effects over an icon";

    view->Clear();
    const std::string path = "bigmap/Prefabs/Resource_map/map_field_iron";
    // Had the shared model been given back once for each level, the pool could hand out the same
    // node twice. The first fetch must return it and the second must not.
    const Ref<Node> first = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path);
    const Ref<Node> second = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path);
    EXPECT_EQ(first, model);
    EXPECT_NE(second, model);
}

// Planets, stars, gates and stations stand well above their ground point: a tap on what is drawn must reach them.
TEST_F(GalaxyUnitView, EveryMapModelIsTappedWhereItIsDrawn) {
    // Counted so that the test cannot pass by skipping every row for want of a model.
    int models = 0;
    for (const auto& [id, row] : Tables()._ObjectDatas) {
        LoadObjectRow(*view, id);
        for (int level = 1; level <= 3; ++level) {
            view->RefreshModel(level);
            const Ref<Node> model = view->ModelAt(level);
            if (!model) continue;
            const Ref<engine::ModelView> drawn = model->FindInChildren<engine::ModelView>();
            ASSERT_TRUE(drawn) << id;
            // The model's box is brought into world space, where the collider's bounds are given
            // too.
            const engine::Bounds box = drawn->LocalBounds().Transformed(drawn->GetNode()->LocalToWorld());
            const engine::Bounds tap =
                view->GetClickCollider()->GetNode()->GetComponent<engine::SphereCollider>()->WorldBounds();
            const std::string where = fmt::format("object {} at zoom level {}", id, level);
            // Half the width of a sphere's bounds is its radius, so the drawn middle must lie
            // inside the tap sphere. That alone would let a huge sphere pass: with radius 100 and
            // its centre 80 away from a small model it still holds the middle. The next check
            // therefore wants the sphere's centre inside the drawn box.
            EXPECT_LE((box.center - tap.center).Length(), tap.extents.x) << where << ": its middle is not tapped";
            EXPECT_TRUE(box.Contains(tap.center)) << where << ": it is tapped off what it draws";
            ++models;
        }
    }
    EXPECT_GT(models, 100);
}

}  // namespace
