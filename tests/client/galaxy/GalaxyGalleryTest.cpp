/*
 * Lays out one map object of each listed kind on a grid, with its model and its plate, and takes
 * pictures of them near by and far out. SetUp takes views and plates from the object pool, fills
 * both from the same record and ties each plate to its view. ShowLevel then switches the pairs
 * together to one zoom level. The test compares the models and icons with what that level should
 * show before each picture.
 */
#include <set>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace {

using core_api::object_type::ObjectType;

/// One of each kind that stands on the map, by its designer row.
constexpr int kRows[] = {1, 25, 1001, 1201, 1310, 1401, 1501, 19111, 19601, 101, 401, 501, 20201, 20301, 20101};

class GalaxyGallery : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/galaxy/Gallery.xml");
        // Only the gallery, which joins the home scene: the base and the overlay stay out of the picture.
        const std::set<std::string, std::less<>> gallery{"CameraObj", "Sky", "Sun", "Fill", "Views", "PlateGallery"};
        // Roots are switched off by name, so a new root in the gallery scene has to be added to
        // the set above or it vanishes from the pictures.
        for (const Ref<Node>& root : engine::Scene::Active()->Roots()) {
            if (!gallery.contains(root->Name())) root->SetActive(false);
        }
        if (const Ref<Node> hud = Node::FindInWorld("MainUI Root")) hud->SetActive(false);
        const Ref<Node> views = Node::FindInWorld("Views");
        const Ref<Node> plates = Node::FindInWorld("PlateGallery/Plates");
        const MapPlayerData own = *SysPluginGalaxy::GetMapPlayerDataByID(PlayerData::id());
        int index = 0;
        for (const int row : kRows) {
            const Ref<GalaxyUnitBeh> view = ObjectPoolManager::Instance()
                                                ->GetSceneNodeFromPool(GalaxyUnitBeh::PREFAB_PATH, views, true)
                                                ->GetComponent<GalaxyUnitBeh>();
            const float x = static_cast<float>(index % 5) * 16 - 32;
            const float z = static_cast<float>(index / 5) * 16 - 8;
            view->GetNode()->SetLocalPosition({x, 0, z});
            const Ref<GalaxyUIObjectInfo> plate =
                ObjectPoolManager::Instance()
                    ->GetSceneNodeFromPool(GalaxyUIObjectInfo::PREFAB_PATH, plates, true, true)
                    ->GetComponent<GalaxyUIObjectInfo>();
            plate->MapId = 1;
            // Row numbers up to 30 are taken as levels of a player's base, which needs player data
            // instead of an object record. Level 1 stays the user's own, and level 25 gets another
            // id and name so that a foreign base is in the picture too.
            if (row <= 30) {
                MapPlayerData base = own;
                base.space_base_lv = static_cast<uint8_t>(row);
                if (row != 1) base.player_id = own.player_id + 1, base.player_name = "Orion Reach";
                view->SetPlayerData(base);
                plate->SetData(base);
            } else {
                ::MapObjectData object;
                object.id = row;
                // The type is looked up from the designer's row, so a number added to kRows needs
                // such a row, as the result is dereferenced unchecked.
                object.type = static_cast<uint8_t>(SysPluginGalaxy::GetObjectData(row)->m_Type);
                view->SetBuildingData(object);
                plate->SetData(object);
            }
            view->MapID = 1;
            view->ObjDataID = row;
            view->Load();
            plate->m_GalaxyUnitBeh = view;
            plate->SetAnchor(view->GetNode());
            placed.emplace_back(view, plate);
            ++index;
        }
    }

    // Changes the model and the plate to the same level, the plate without a fade. The wait gives
    // the scene time to settle before it is checked or photographed.
    void ShowLevel(int level) {
        for (const auto& [view, plate] : placed) {
            view->RefreshModel(level);
            plate->Refresh(level, false);
        }
        driver.Wait(0.5);
    }

    // Keeps each view next to its plate, in the order of kRows, so that both can be refreshed and
    // checked as a pair.
    std::vector<std::pair<Ref<GalaxyUnitBeh>, Ref<GalaxyUIObjectInfo>>> placed;
};

TEST_F(GalaxyGallery, EachKindHasItsOwnModelNearByAndItsOwnIconFarOut) {
    ShowLevel(1);
    for (const auto& [view, plate] : placed) {
        EXPECT_TRUE(view->ModelAt(1)) << view->ObjDataID;
        EXPECT_FALSE(plate->Child<Node>("Icon")->IsActive());
    }
    EXPECT_THAT(driver.Shot("galaxy-objects-near"), testing::IsEmpty());
    ShowLevel(4);
    for (const auto& [view, plate] : placed) {
        EXPECT_FALSE(view->ModelAt(4)) << view->ObjDataID;
    }
    EXPECT_THAT(driver.Shot("galaxy-objects-far"), testing::IsEmpty());
    // The near view is set again after the change of size, because the objects were last shown at
    // the far level.
    driver.Size(2400, 1080);
    ShowLevel(1);
    EXPECT_THAT(driver.Shot("galaxy-objects-near-wide"), testing::IsEmpty());
}

}  // namespace
