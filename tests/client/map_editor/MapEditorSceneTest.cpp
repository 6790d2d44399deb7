/*
 * Drives the whole map editor scene through its public commands, its forms and real key presses,
 * and checks the scenery, rows, messages and files that result. MapEditorMain stands at the
 * centre: it hands drags to the scenery, keeps the selection and the history, opens the row form,
 * and files maps in its MapDataCreater. The fixture waits for the scene and for map 1, since both
 * are built over several frames. Settings held in statics, such as the zoom table and the output
 * folder, outlast a scene and are given back.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "client/hud/touch/GalaxyTouch.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/ui/UIControlValueViewer.h"
#include "client/tools/map_editor/ui/UIMapCoordAnchorGroup.h"
#include "client/tools/map_editor/ui/UIMapEditorMsg.h"
#include "client/tools/map_editor/ui/UIMapGroundSetEditWindow.h"
#include "client/tools/map_editor/ui/UIMapSelectDataListWindow.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "driver/Driver.h"
#include "platform/base/Files.h"
#include "platform/base/RecordJson.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/TextInput.h"

using namespace SV_MapEditor;

namespace {

constexpr const char* kPlanet = "bigmap/Prefabs/Art/art_planet";

// Walks up through the parents, beginning with the node itself, so a branch counts as under
// itself. A null node gives false.
bool Under(Ref<Node> node, const Ref<Node>& branch) {
    for (; node; node = node->Parent())
        if (node == branch) return true;
    return false;
}

/// The editor scene on its own, as designers open it, with the game's map 1 open.
class EditorScene : public testing::Test {
protected:
    void SetUp() override {
        driver.Show("Scenes/MapEditor");
        // The instance appears before its data has been read, so both conditions are needed before
        // the editor can be used.
        driver.WaitFor("the editor", [] { return MapEditorMain::Instance() && MapEditorMain::Instance()->IsLoaded(); });
        editor = MapEditorMain::Instance();
        Load(1);
    }

    // Opens a map and returns only when it stands. The creater builds over several frames, and a
    // test that looked sooner would find it half made.
    void Load(int mapID) {
        editor->OnLoadMap(mapID);
        driver.WaitFor("the map", [this] { return !editor->GetMapCreater()->IsBuilding(); });
        driver.Frames(2);
    }

    /// A piece of scenery at a world point, placed as the create mode places it.
    int Place(Vec3 at) {
        const MapArtObjectData record = editor->CreateClassArtObjectData(at, 0, 1, kPlanet);
        editor->CreateArtObject(record);
        // The editor chooses the id, so it is returned for the test to find the piece by.
        return record.ID;
    }

    // Returns a copy, so a later message does not change what a test already holds.
    std::string Message() const {
        return std::string(editor->Find<UIMapEditorMsg>("MapEditorUI/UIRoot/Messages/UIMapEditorMsg")->Text());
    }

    // Declared before the editor handle, so that the handle is released first and the driver goes
    // last.
    Driver driver{Driver::Bare()};
    Ref<MapEditorMain> editor;
};

TEST_F(EditorScene, StartsOverTheGalaxyWithItsOwnZoomLevelAndGivesTheTableBack) {
    ASSERT_EQ(GalaxyTouch::ZoomDistance.size(), 5u);
    EXPECT_EQ(GalaxyTouch::ZoomDistance.back(), -1500);
    EXPECT_EQ(editor->GetMapCreater()->BlockCount(), 8);
    EXPECT_THAT(Message(), testing::HasSubstr("讀取地圖 Map ( 1 ) 完成"));
    EXPECT_FALSE(editor->GetMapCreater()->GroundSetObjects().empty());
    // Taken as a copy: a reference to the static table would change along with it and the
    // comparison below could never differ.
    const std::vector<int> before = GalaxyTouch::ZoomDistance;
    driver.Show("Scenes/empty");
    driver.Frames(3);
    EXPECT_NE(GalaxyTouch::ZoomDistance, before);
}

TEST_F(EditorScene, ItsOwnButtonsAndCaptionsSpeakTheLanguageOfItsMessages) {
    // The designers' words are those of the editor's messages, as written in every language of the game; ids, paths
    // and coordinates stay as those messages write them, "Map ID : 1".
    const Ref<Node> ui = editor->Child("MapEditorUI/UIRoot");
    const Ref<Node> form = ui->FindDescendant("UIMapGroundSetEditWindow");
    const Ref<Node> message = ui->FindDescendant("UIMapEditorMsg");
    int chineseLabels = 0;
    for (const Ref<ui::Label>& label : ui->FindAllInChildren<ui::Label>(true)) {
        // The row form and the message line are judged by other tests and would blur this one.
        if (Under(label->GetNode(), form) || Under(label->GetNode(), message)) continue;
        const std::string_view text = label->Text();
        // Chinese characters begin with the bytes E4 to E9 in UTF-8.
        const bool chinese = std::ranges::any_of(text, [](char c) {
            // Where char is signed, the byte E4 would compare as -28 and miss the range, so it is
            // read as unsigned first.
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0xE4 && byte <= 0xE9;
        });
        chineseLabels += chinese;
        const bool latin =
            std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        const bool asMessagesWrite =
            text.find("ID") != std::string_view::npos || text.find('/') != std::string_view::npos;
        // A text fails only when it has Latin letters, no Chinese, and neither "ID" nor a slash.
        // "Save" alone would fail, while "[3,4]" or an empty label passes.
        EXPECT_TRUE(chinese || !latin || asMessagesWrite) << label->GetNode()->Path() << " reads " << text;
    }
    // Guards against an empty pass: if the search found few labels, the loop above would have
    // nothing to object to.
    EXPECT_GT(chineseLabels, 35);
}

TEST_F(EditorScene, ARefusedSaveSaysWhyOverTheFormThatStaysOpen) {
    // Opens the form for a new map, replaces the text of its first field, the id, with 0 and tries
    // to save.
    driver.Play(
        "tap CreateMapDataButton\n tap \"EditFieldUnitClone#1 > Input1\"\n key ctrl+a\n type 0\n tap SaveButton");
    EXPECT_THAT(Message(), testing::HasSubstr("ID ( 0 )"));
    // Depth belongs to the nearest panel above a node, so the message can show over the form only
    // if its panel has the greater depth.
    const auto depth = [](const Ref<Node>& node) { return node->FindInParents<ui::Panel>()->Depth(); };
    EXPECT_GT(depth(editor->GetNode()->FindInChildren<UIMapEditorMsg>(true)->Child("MsgLabel")),
              depth(editor->GetNode()->FindInChildren<UIMapGroundSetEditWindow>()->GetNode()));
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
    // The readout has the opposite sign to the drag in world x: a move of +5 reads -5.0.
    EXPECT_EQ(editor->GetValueViewer()->Text(), "( -5.0 , +0.0 )");
    // The end is given the start point, yet the pieces stay where the last drag step put them. The
    // final position comes from OnEditArtObjectSet, not from the point passed here.
    editor->OnEditArtObjectSetEnd(start);
    EXPECT_EQ(editor->GetMapCreater()->GetArtObject(second)->Position(), (Vec3{-2015, 0, -2000}));
    EXPECT_EQ(editor->GetValueViewer()->Text(), "");
    EXPECT_THAT(editor->SelectedArtObjectIds(), testing::ElementsAre(first, second)) << "several stay selected";
}

TEST_F(EditorScene, MovesTurnsAndScalesSnapWithShift) {
    struct Case {
        ArtObjectSetMode mode;
        Vec3 drag;
        bool shift;
        Vec3 position, euler, scale;
    };
    const Vec3 stored{-1000, 0, -1000};
    // Free drags turn by 10 degrees a unit in x, so 5 gives 50, and grow by 0.1 a unit of falling
    // z, so -3 gives 1.3. With Shift, 33.75 units make 337.5 degrees, midway between 315 and 360,
    // and land on the lower; 22.5 likewise goes to 0. Positions -996.8 and -1001.7 become -996 and
    // -1000, and the scale 1.3 becomes 1.
    const Case cases[] = {
        {ArtObjectSetMode::POSITION, {3.2f, 0, -1.7f}, false, stored + Vec3{3.2f, 0, -1.7f}, {}, Vec3::One()},
        {ArtObjectSetMode::POSITION, {3.2f, 0, -1.7f}, true, {-996, 0, -1000}, {}, Vec3::One()},
        {ArtObjectSetMode::ROTATION, {5, 0, 0}, false, stored, {0, 50, 0}, Vec3::One()},
        {ArtObjectSetMode::ROTATION, {33.75f, 0, 0}, true, stored, {0, 315, 0}, Vec3::One()},
        {ArtObjectSetMode::ROTATION, {2.25f, 0, 0}, true, stored, {0, 0, 0}, Vec3::One()},
        {ArtObjectSetMode::SCALE, {0, 0, -3}, false, stored, {}, Vec3::One() * 1.3f},
        {ArtObjectSetMode::SCALE, {0, 0, -3}, true, stored, {}, Vec3::One()},
    };
    editor->ChangeEditMode(MapEditorMode::MAP_ART_OBJECT_EDIT);
    for (const Case& edit : cases) {
        // Each case gets a new piece at the same place and removes it afterwards, so no case
        // starts from the result of another.
        const int id = Place(stored);
        editor->ChangeArtEditMode(edit.mode, false);
        editor->AddSelectArtObjectList(id);
        // Shift at the press would select by rectangle; once the drag is under way it snaps.
        editor->OnEditArtObjectSetStart(stored);
        if (edit.shift) engine::InputFeed::KeyDown(engine::Key::LeftShift);
        driver.Frames(1);
        editor->OnEditArtObjectSet(stored, stored + edit.drag);
        editor->OnEditArtObjectSetEnd(stored);
        engine::InputFeed::KeyUp(engine::Key::LeftShift);
        driver.Frames(1);
        const Ref<Node> piece = editor->GetMapCreater()->GetArtObject(id);
        const std::string what = EnumText(edit.mode) + (edit.shift ? " with Shift" : "");
        EXPECT_TRUE(Vec3::Near(piece->Position(), edit.position, 1e-3f)) << what;
        EXPECT_TRUE(Vec3::Near(piece->LocalEuler(), edit.euler, 1e-2f)) << what;
        EXPECT_TRUE(Vec3::Near(piece->LocalScale(), edit.scale, 1e-4f)) << what;
        editor->RemoveArtObjectData(id);
    }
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
    // Only the drag was recorded. Place calls CreateArtObject directly, which adds no step.
    ASSERT_EQ(editor->History().Steps().size(), 1u);
    Load(2);
    EXPECT_TRUE(editor->GetMapCreater()->ArtObjects().empty());
    EXPECT_TRUE(editor->SelectedArtObjectIds().empty());
    // Still eight: opening a second map does not add to the blocks that are already there.
    EXPECT_EQ(editor->GetMapCreater()->BlockCount(), 8);
    driver.Key("z");
    EXPECT_TRUE(editor->GetMapCreater()->ArtObjects().empty()) << "map 1's step does not reach map 2";
    // The step is used up although it changed nothing, so a later press does not meet it again.
    EXPECT_EQ(editor->History().CurrentStep(), 0);
}

TEST_F(EditorScene, ARangeBatchFillsEveryRowAndReplacesTheBatchStillSelected) {
    editor->ChangeEditMode(MapEditorMode::MAP_ART_OBJECT_EDIT);
    editor->ChangeArtEditMode(ArtObjectSetMode::RANGE_CREATE, false);
    const Vec3 start{-2000, 0, -2000};
    editor->OnRangeCreateArtObjectStart(start);
    editor->OnRangeCreateArtObject(start, start + Vec3{-40, 0, -40});
    // Default data names no art, and the message asks for an art path to be chosen first. Nothing
    // is created.
    editor->CreateRangeArtObject({});
    EXPECT_EQ(Message(), "請先選擇美術資源路徑");
    RangeCreateData rows{.ArtObjectPath = kPlanet, .CreateCount = 9, .Column = 4};
    editor->CreateRangeArtObject(rows);
    EXPECT_EQ(editor->SelectedArtObjectIds().size(), 12u) << "every row is filled";
    // Without sorting the count is taken as it stands, 5 pieces, and no row is filled up.
    rows.IsSort = false;
    rows.CreateCount = 5;
    editor->CreateRangeArtObject(rows);
    // The first twelve were still selected, which marks them as a trial, so the second batch
    // replaces them instead of adding to them.
    EXPECT_EQ(editor->GetMapCreater()->ArtObjects().size(), 5u) << "the earlier batch went";
    // Three presses go back past the second batch and on to the deletion of the first, whose
    // undoing restores all twelve pieces.
    driver.Key("z");
    driver.Key("z");
    driver.Key("z");
    EXPECT_EQ(editor->GetMapCreater()->ArtObjects().size(), 12u) << "its deletion undone";
}

TEST_F(EditorScene, AnAreaFillPlacesEachCountedObjectOnceOutsideBarriers) {
    // A reference to the editor's current map, so the table is read afresh after each fill, while
    // the count below is fixed before the first.
    const Maybe<MapData>& map = editor->CurrMapData();
    const size_t before = map->CurrObjectArrayGroupTable->size();
    constexpr int kFirst = 900000;
    // The two lists pair up by index: object 101 twice, 102 not at all, 103 once and 104 not at
    // all, which makes three rows with ids 900000 to 900002.
    editor->CreateRangeAreaObjectArray({10, 10}, {40, 40}, kFirst, {101, 102, 103, 104}, {2, 0, 1, 0}, 2, 0);
    driver.Frames(8);
    ASSERT_EQ(map->CurrObjectArrayGroupTable->size(), before + 3);
    std::map<int, int> kinds;
    for (int id = kFirst; id < kFirst + 3; ++id) {
        const auto* row = map->CurrObjectArrayGroupTable->Find(static_cast<uint32_t>(id));
        ASSERT_TRUE(row);
        // Each new row gets a coordinate group of its own under the same id, and that group is
        // filed in the store as well.
        EXPECT_EQ(row->CoordinateGroup, id);
        ++kinds[row->ObjectID];
        EXPECT_TRUE(editor->GetMapDataCreater()->GetCoordinateGroupData(id));
    }
    EXPECT_EQ(kinds, (std::map<int, int>{{101, 2}, {103, 1}}));
    // The new ids start ten higher, so they cannot overwrite the old rows; if id 900000 is gone,
    // it was removed.
    editor->CreateRangeAreaObjectArray({10, 10}, {40, 40}, kFirst + 10, {101}, {1}, 1, 0);
    driver.Frames(8);
    EXPECT_FALSE(map->CurrObjectArrayGroupTable->Find(kFirst)) << "a second fill removes the first";
    EXPECT_EQ(map->CurrObjectArrayGroupTable->size(), before + 1);
}

TEST_F(EditorScene, OverlappingRowsAreOfferedInAListAndTheFirstPickedOpens) {
    editor->ChangeObjectEditMode(ObjectEditMode::EDIT, false);
    const Designer_MapSettingData& setting = editor->CurrMapData()->MapSetting;
    // Ground sets 1, 2 and 3 of map 1 are nested round its centre.
    const Vec3 centre = editor->CoordToPos(setting, 600.5f, 600.5f);
    // Makes sure the map data really has three ground sets at this point, since with fewer the
    // list would have less to offer.
    ASSERT_EQ(editor->GetMapCreater()->GetGroundSetDataIdList(editor->PosToCoord(setting, centre)).size(), 3u);
    editor->OnEditGroundSet(centre);
    const Ref<UIMapSelectDataListWindow> list = editor->GetDataListWindow();
    ASSERT_TRUE(list->IsActive());
    // Confirming with nothing picked only reports that no target was chosen; the list stays usable
    // for the clicks below.
    list->OnEditOK();
    EXPECT_EQ(Message(), "未選取任何目標物");
    // A click on a picked entry takes it back. So 3 goes in, 1 goes in, 3 comes out and 2 goes in,
    // which leaves 1 and 2 in the order they were picked.
    list->OnClickSelect("3");
    list->OnClickSelect("1");
    list->OnClickSelect("3");
    list->OnClickSelect("2");
    EXPECT_THAT(list->Picked(), testing::ElementsAre(1, 2));
    list->OnEditOK();
    // Two rows were picked, but the form holds one, and the first picked takes it.
    EXPECT_EQ(editor->GetRowEditWindow()->GetFieldUnitValue("ID"), "1");
    EXPECT_EQ(editor->GetRowEditWindow()->EditDataName(), "Designer_NewGroundSetData");
}

TEST_F(EditorScene, AnObstacleNameIsLookedUpOnlyAmongTheTemplates) {
    const Ref<Node> parent = Node::Create("Obstacles");
    const Designer_MapSettingData& setting = editor->CurrMapData()->MapSetting;
    Designer_NewGroundSetData row{.ID = 9, .PointX2 = 4, .PointY2 = 4};
    // The third name points towards a scene that does exist, the one this fixture opens, so
    // getting nothing back shows that a name is not followed as a path. The caller gets a null
    // node and has to expect it.
    for (const char* name : {"", "0", "../../Scenes/MapEditor", "/etc/passwd", "missing"}) {
        row.PrefabName = name;
        EXPECT_FALSE(editor->GetMapCreater()->LoadGroundSetArtPrefab(row, parent, setting)) << name;
    }
    row.PrefabName = "dust_edge";
    const Ref<Node> obstacle = editor->GetMapCreater()->LoadGroundSetArtPrefab(row, parent, setting);
    ASSERT_TRUE(obstacle);
    EXPECT_EQ(obstacle->LocalScale(), Vec3::One()) << "no scale given";
}

TEST_F(EditorScene, TheArtCommandWritesTheOpenMapsSceneryUnderItsGroundGroup) {
    // Redirected before anything is saved, so that the files land in the test's own data folder.
    MapEditorFolders::SetOutputFolder(engine::DataFolder() / "editor-out");
    Load(2);  // map 2 has ground group 1
    const int first = Place({-52100, 0, -2000});
    const int second = Place({-52120, 0, -2040});
    editor->OnSaveMap();
    // The save has to come first: it files the open map's scenery in the store, and the command
    // writes out what is filed there.
    editor->OnOutputAllMapArtObject();
    const engine::Path file = engine::DataFolder() / "editor-out/MapArtObjectGroup/MapArtObjectGroup_1.json";
    const auto group = engine::ParseJsonAs<MapArtObjectGroup>(engine::ReadFile(file));
    // The group carries the ground group's number, 1, and not the id of map 2, in its DataID as in
    // the file name.
    EXPECT_EQ(group.DataID, 1);
    ASSERT_EQ(group.values.size(), 2u);
    EXPECT_EQ(group.values.at(0).ID, first);
    EXPECT_EQ(group.values.at(1).ObjectPos, editor->GetMapCreater()->GetArtObject(second)->Position());
    EXPECT_EQ(group.values.at(1).PrefabPathLodArray, std::vector<std::string>{kPlanet});
    // The folder is a static setting, so it is put back for later tests.
    MapEditorFolders::SetOutputFolder({});
}

TEST_F(EditorScene, ACoordinateLabelIsReusedByItsKeyAndItsRecoveryCallbackGivesItBack) {
    const auto group = editor->Find<UIMapCoordAnchorGroup>("MapEditorUI/UIRoot/MapView/UIMapCoordAnchorGroup");
    group->ShowMapCoordAnchor("start", {1, 0, 1}, {3, 4});
    const Ref<UIMapCoordAnchor> label = group->AnchorOf("start");
    ASSERT_TRUE(label);
    // The same key again moves and rewrites the label it already has, now with the coordinate
    // [5,6].
    group->ShowMapCoordAnchor("start", {2, 0, 2}, {5, 6});
    EXPECT_EQ(group->AnchorOf("start"), label) << "one label a key";
    EXPECT_EQ(label->Text(), "[5,6]");
    ASSERT_TRUE(label->OnRecoveryCallback);
    // Calling it with the key releases the label, so the group no longer knows it. The test's own
    // handle stays valid, and the node is only switched off.
    label->OnRecoveryCallback("start");
    EXPECT_FALSE(group->AnchorOf("start"));
    EXPECT_FALSE(label->GetNode()->IsActive()) << "back in the pool";
}

TEST_F(EditorScene, AFormWithANumberThatDoesNotReadSavesNothing) {
    editor->OnCreateMap();
    const Ref<UIMapGroundSetEditWindow> form = editor->GetRowEditWindow();
    form->InputOf("ID")->SetValue("7");
    // A lone minus sign is the beginning of a number but not one itself. The save names the field
    // and its text, and stops before anything is filed.
    form->InputOf("MapSizeX")->SetValue("-");
    form->OnEditSave();
    EXPECT_EQ(Message(), "MapSizeX ( - ) 無效的數值");
    EXPECT_FALSE(editor->GetMapDataCreater()->CheckIsExistFromTable(MapDataCreater::MapDataType::MAP_DATA, 7));
    form->InputOf("MapSizeX")->SetValue("1200");
    // An empty id reads as 0, which is no valid id, so it meets the same refusal.
    form->InputOf("ID")->SetValue("");
    form->OnEditSave();
    EXPECT_EQ(Message(), "ID ( 0 ) 無效的數值");
    form->InputOf("ID")->SetValue("7");
    form->OnEditSave();
    // A successful save also opens the new map, and that takes frames.
    driver.WaitFor("map 7", [this] { return editor->CurrMapData() && editor->CurrMapData()->DataID == 7; });
    form->SetActive(true);
    editor->OnCreateMap();
    form->InputOf("ID")->SetValue("7");
    form->OnEditSave();
    // Id 7 is now filed, so creating it a second time is refused and the first map is not
    // overwritten.
    EXPECT_EQ(Message(), "ID ( 7 ) 資料已存在");
}

// What the forms refuse stays typed in the open form and files nothing: a size that makes no map, group 0, which is
// none and under which nothing drawn is filed, and an art name that leaves the art folder.
TEST_F(EditorScene, TheFormsRefuseRowsThatCannotBeFiledAndKeepWhatWasTyped) {
    // The editor has one row form and uses it for maps and ground sets alike, so this handle
    // serves every case below.
    const Ref<UIMapGroundSetEditWindow> form = editor->GetRowEditWindow();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Each case spoils one field and leaves the others at what the form offers, which is why the
    // size messages show 1200 for the other side.
    const Case mapCases[] = {{"MapSizeX", "0", "地圖尺寸(格) ( 0 x 1200 ) 無效的數值，至少須為 1 x 1"},
                             {"MapSizeY", "-5", "地圖尺寸(格) ( 1200 x -5 ) 無效的數值，至少須為 1 x 1"},
                             {"GroundGroup", "0", "地塊群組 GroupID ( 0 ) 無效的數值，須大於 0"},
                             {"ObjectGroup", "-1", "物件群組 GroupID ( -1 ) 無效的數值，須大於 0"}};
    for (const Case& refused : mapCases) {
        editor->OnCreateMap();
        EXPECT_EQ(form->GetFieldUnitValue("GroundGroup"), "2") << "the first group that no map has";
        EXPECT_EQ(form->GetFieldUnitValue("ObjectGroup"), "4");
        form->InputOf("ID")->SetValue("7");
        form->InputOf(refused.field)->SetValue(refused.text);
        form->OnEditSave();
        EXPECT_EQ(Message(), refused.message);
        EXPECT_EQ(form->GetFieldUnitValue(refused.field), refused.text);
        EXPECT_EQ(form->GetFieldUnitValue("ID"), "7");
        EXPECT_TRUE(form->IsActive());
        EXPECT_FALSE(editor->GetMapDataCreater()->CheckIsExistFromTable(MapDataCreater::MapDataType::MAP_DATA, 7));
        form->OnEditClose();
        // The form does not close at once, and the next case must not open it while it is still
        // going.
        driver.WaitFor("the form to close", [&form] { return !form->IsActive(); });
    }
    // Either kind of slash, or a bare "..", makes the name a path and has it refused.
    for (const char* name : {"../../../etc/evil", "rocks/rock_a", "rock\\a", ".."}) {
        editor->ShowEditNewGroundSetWindow({.Group = 1, .PointX1 = 1, .PointY1 = 1, .PointX2 = 4, .PointY2 = 6},
                                           "新增地塊", true);
        // The form proposes the id, so it is read before saving and used to check that no row was
        // filed under it.
        const std::string id = form->GetFieldUnitValue("ID");
        form->InputOf("PrefabName")->SetValue(name);
        form->OnEditSave();
        EXPECT_EQ(Message(), fmt::format("美術物件名稱 ( {} ) 無效的名稱，不可含路徑", name));
        EXPECT_EQ(form->GetFieldUnitValue("PrefabName"), name);
        EXPECT_FALSE(editor->CheckGroundSetDataExist(std::stoi(id))) << name;
        form->OnEditClose();
        driver.WaitFor("the form to close", [&form] { return !form->IsActive(); });
    }
    // A name of the folder's own, dots and all, is taken.
    editor->ShowEditNewGroundSetWindow({.Group = 1, .PointX1 = 1, .PointY1 = 1, .PointX2 = 4, .PointY2 = 6}, "新增地塊",
                                       true);
    const std::string id = form->GetFieldUnitValue("ID");
    form->InputOf("PrefabName")->SetValue("rock_a.v2");
    form->OnEditSave();
    EXPECT_TRUE(editor->CheckGroundSetDataExist(std::stoi(id)));
}

// A map saved with group 0 before the form refused it draws nothing in that group's mode, which it would file
// nowhere, and says why.
TEST_F(EditorScene, AMapWithGroupZeroDrawsNothingThatItWouldLose) {
    // Put together by hand and filed directly in the store, because the form would refuse group 0.
    MapData map;
    map.DataID = 8;
    map.MapSetting = {.ID = 8, .MapSizeX = 100, .MapSizeY = 100, .GroundGroup = 0, .ObjectGroup = 5};
    map.ObjectArrayGroupID = 5;
    // The three tables are empty but present, so the map opens as one with no rows.
    map.CurrGroundSetGroupTable = MakeShared<MapGroundSetGroup::Table>();
    map.CurrObjectArrayGroupTable = MakeShared<MapObjectArrayGroup::Table>();
    map.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
    editor->GetMapDataCreater()->SaveMapData(map);
    Load(8);
    editor->ChangeObjectEditMode(ObjectEditMode::CREATE, false);
    const Ref<UIMapGroundSetEditWindow> form = editor->GetRowEditWindow();
    // A whole drag, from press to release. With group 0 it ends in a message that new data cannot
    // be saved, where otherwise the form would open.
    editor->OnDrawGroundSetStart({1, 0, 1});
    editor->OnDrawGroundSet({1, 0, 1}, {5, 0, 5});
    editor->OnDrawGroundSetEnd({5, 0, 5});
    EXPECT_EQ(Message(), "地圖 Map ( 8 ) 的群組 GroupID 為 0，無法儲存新增的資料");
    EXPECT_FALSE(form->IsActive());
    // The same map has a usable object group, so the same gesture opens the form in this mode. The
    // refusal goes by the group of the current mode and not by the map as a whole.
    editor->ChangeEditMode(MapEditorMode::OBJECT_ARRAY_EDIT);
    editor->ChangeObjectEditMode(ObjectEditMode::CREATE, false);
    editor->OnDrawGroundSetStart({1, 0, 1});
    editor->OnDrawGroundSetEnd({5, 0, 5});
    EXPECT_TRUE(form->IsActive()) << "its object group is 5";
}

TEST_F(EditorScene, CopyingAGroundSetKeepsTheFormsIdGroupAndCornersAndTakesTheRestFromTheSource) {
    // Its id, group and corners all differ from those the form will hold, so a field taken from
    // the wrong side shows up in the comparison.
    Designer_NewGroundSetData source{.ID = 7,
                                     .Group = 5,
                                     .PointX1 = 9,
                                     .PointY1 = 9,
                                     .PointX2 = 12,
                                     .PointY2 = 12,
                                     .PrefabName = "rock_a",
                                     .ScaleX = 1.25f,
                                     .ScaleY = 0.5f,
                                     .ScaleZ = 2,
                                     .PrefabRotation = 33.5f,
                                     .AreaType = 3,
                                     .Area = 4,
                                     .Resourcedensity = 6,
                                     .Barrier = 1,
                                     .AllowType1 = 1,
                                     .AllowType5 = 1};
    auto rows = MakeShared<MapGroundSetGroup::Table>();
    (*rows)[7] = source;
    // The source has to be filed before the copy, which finds it by its id alone; its group, 5, is
    // not the one the form is open for.
    editor->GetMapDataCreater()->SaveGroundSetGroup(MapDataCreater::CreateGroundSetGroup(source.Group, rows));
    const Ref<UIMapGroundSetEditWindow> form = editor->GetRowEditWindow();
    editor->ShowEditNewGroundSetWindow({.ID = 30, .Group = 2, .PointX1 = 1, .PointY1 = 1, .PointX2 = 4, .PointY2 = 6},
                                       "新增地塊", true);
    form->Child<ui::TextInput>("Copy/CopyDataIdInput")->SetValue("7");
    form->OnEditCopy();
    // The first six values are the form's own and the rest come from row 7. Numbers are written
    // without trailing zeros, 2 and not 2.00, and AllowType2, which the source never sets, reads
    // 0.
    const std::map<std::string, std::string> expected{
        {"ID", "30"},        {"Group", "2"},           {"PointX1", "1"},           {"PointY1", "1"},
        {"PointX2", "4"},    {"PointY2", "6"},         {"PrefabName", "rock_a"},   {"ScaleX", "1.25"},
        {"ScaleY", "0.5"},   {"ScaleZ", "2"},          {"PrefabRotation", "33.5"}, {"AreaType", "3"},
        {"Area", "4"},       {"Resourcedensity", "6"}, {"Barrier", "1"},           {"AllowType1", "1"},
        {"AllowType2", "0"}, {"AllowType5", "1"}};
    for (const auto& [field, text] : expected) EXPECT_EQ(form->GetFieldUnitValue(field), text) << field;
}

}  // namespace
