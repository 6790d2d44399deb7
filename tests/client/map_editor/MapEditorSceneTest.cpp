#include <gmock/gmock.h>

#include "client/hud/touch/GalaxyTouch.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/ui/UIControlValueViewer.h"
#include "client/tools/map_editor/ui/UIMapEditorMsg.h"
#include "client/tools/map_editor/ui/UIMapGroundSetEditWindow.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "driver/Driver.h"
#include "platform/ui/controls/TextInput.h"

using namespace SV_MapEditor;

namespace {

constexpr const char* kPlanet = "bigmap/Prefabs/Art/art_planet";

/// The editor scene on its own, as designers open it, with the game's map 1 open.
class EditorScene : public testing::Test {
protected:
    void SetUp() override {
        driver.Show("Scenes/MapEditor");
        driver.WaitFor("the editor", [] { return MapEditorMain::Instance() && MapEditorMain::Instance()->IsLoaded(); });
        editor = MapEditorMain::Instance();
        Load(1);
    }

    void Load(int mapID) {
        editor->OnLoadMap(mapID);
        driver.WaitFor("the map", [this] { return !editor->GetMapCreater()->IsBuilding(); });
        driver.Frames(2);
    }

    /// A piece of scenery at a world point, placed as the create mode places it.
    int Place(Vec3 at) {
        const MapArtObjectData record = editor->CreateClassArtObjectData(at, 0, 1, kPlanet);
        editor->CreateArtObject(record);
        return record.ID;
    }

    std::string Message() const {
        return std::string(editor->Find<UIMapEditorMsg>("MapEditorUI/UIRoot/Base/UIMapEditorMsg")->Text());
    }

    Driver driver{Driver::Bare()};
    Ref<MapEditorMain> editor;
};

TEST_F(EditorScene, StartsOverTheGalaxyWithItsOwnZoomLevelAndGivesTheTableBack) {
    ASSERT_EQ(GalaxyTouch::ZoomDistance.size(), 5u);
    EXPECT_EQ(GalaxyTouch::ZoomDistance.back(), -1500);
    EXPECT_EQ(editor->GetMapCreater()->BlockCount(), 8);
    EXPECT_THAT(Message(), testing::HasSubstr("讀取地圖 Map ( 1 ) 完成"));
    EXPECT_FALSE(editor->GetMapCreater()->GroundSetObjects().empty());
    const std::vector<int> before = GalaxyTouch::ZoomDistance;
    driver.Show("Scenes/empty");
    driver.Frames(3);
    EXPECT_NE(GalaxyTouch::ZoomDistance, before);
}

TEST_F(EditorScene, APositionDragOfSeveralPiecesReadsTheOffsetOfTheFirst) {
    const int first = Place({-2000, 0, -2000});
    const int second = Place({-2020, 0, -2000});
    editor->ChangeEditMode(MapEditorMode::MAP_ART_OBJECT_EDIT);
    editor->ChangeArtEditMode(ArtObjectSetMode::POSITION, true);
    editor->AddSelectArtObjectList(first);
    editor->AddSelectArtObjectList(second);
    const Vec3 start{-2000, 0, -2000};
    editor->OnEditArtObjectSetStart(start);
    editor->OnEditArtObjectSet(start, start + Vec3{5, 0, 0});
    EXPECT_EQ(editor->GetValueViewer()->Text(), "( -5.0 , +0.0 )");
    editor->OnEditArtObjectSetEnd(start);
    EXPECT_EQ(editor->GetMapCreater()->GetArtObject(second)->Position(), (Vec3{-2015, 0, -2000}));
    EXPECT_EQ(editor->GetValueViewer()->Text(), "");
    EXPECT_THAT(editor->SelectedArtObjectIds(), testing::ElementsAre(first, second)) << "several stay selected";
}

TEST_F(EditorScene, ANewPieceNeverTakesAnIdThatTheMapHolds) {
    const int first = Place({-100, 0, -100});
    const int second = Place({-120, 0, -100});
    EXPECT_NE(first, second);
    editor->RemoveArtObjectData(second);
    const int third = Place({-140, 0, -100});
    EXPECT_NE(third, second) << "not the id of a piece that an undo step may bring back";
    EXPECT_TRUE(editor->GetMapCreater()->GetArtObject(first));
}

TEST_F(EditorScene, OpeningAnotherMapClearsTheSceneryAndTheSelectionAndOldUndoStepsPassOver) {
    const int piece = Place({-100, 0, -100});
    editor->ChangeEditMode(MapEditorMode::MAP_ART_OBJECT_EDIT);
    editor->ChangeArtEditMode(ArtObjectSetMode::POSITION, false);
    editor->AddSelectArtObjectList(piece);
    const Vec3 start{-100, 0, -100};
    editor->OnEditArtObjectSetStart(start);
    editor->OnEditArtObjectSet(start, start + Vec3{8, 0, 0});
    editor->OnEditArtObjectSetEnd(start);
    ASSERT_EQ(editor->History().Steps().size(), 1u);
    Load(2);
    EXPECT_TRUE(editor->GetMapCreater()->ArtObjects().empty());
    EXPECT_TRUE(editor->SelectedArtObjectIds().empty());
    EXPECT_EQ(editor->GetMapCreater()->BlockCount(), 8);
    driver.Key("z");
    EXPECT_TRUE(editor->GetMapCreater()->ArtObjects().empty()) << "map 1's step does not reach map 2";
    EXPECT_EQ(editor->History().CurrentStep(), 0);
}

TEST_F(EditorScene, AFormWithANumberThatDoesNotReadSavesNothing) {
    editor->OnCreateMap();
    const Ref<UIMapGroundSetEditWindow> form = editor->GetRowEditWindow();
    form->InputOf("ID")->SetValue("7");
    form->InputOf("MapSizeX")->SetValue("-");
    form->OnEditSave();
    EXPECT_EQ(Message(), "MapSizeX ( - ) 無效的數值");
    EXPECT_FALSE(editor->GetMapDataCreater()->CheckIsExistFromTable(MapDataCreater::MapDataType::MAP_DATA, 7));
    form->InputOf("MapSizeX")->SetValue("");
    form->InputOf("ID")->SetValue("");
    form->OnEditSave();
    EXPECT_EQ(Message(), "ID ( 0 ) 無效的數值");
    form->InputOf("ID")->SetValue("7");
    form->OnEditSave();
    driver.WaitFor("map 7", [this] { return editor->CurrMapData() && editor->CurrMapData()->DataID == 7; });
    form->SetActive(true);
    editor->OnCreateMap();
    form->InputOf("ID")->SetValue("7");
    form->OnEditSave();
    EXPECT_EQ(Message(), "ID ( 7 ) 資料已存在");
}

}  // namespace
