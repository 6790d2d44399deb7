#include <gmock/gmock.h>

#include "client/startup/system/LinkSystem.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Journey.h"
#include "platform/device/Preferences.h"

using namespace SV_MapEditor;

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using KeptSettings = WindowTest;

/// What a start does with the settings: it reads them back from the preferences.
void StartAgain() {
    engine::Preferences::Reload();
    LinkSystem::instance->LoadSettings();
}

// A start reads the settings back from the preferences, so reading them again stands in for the restart.
TEST_F(KeptSettings, TheSoundSwitchesOfTheBasicPageLastAndAVolumeLeftUnsavedFails) {
    driver.Play(
        "tap \"Right > System\"\nreveal \"Btn_Basic > Icon_Basic\"\ntap \"Btn_Basic > Icon_Basic\"\n"
        "tap \"MusicButton > SingleLineButton\"\ntap \"SoundEffectButton > SingleLineButton\"");
    std::string kept = driver.KeptFacts();
    EXPECT_THAT(kept, HasSubstr("Music volume: 0.00"));
    StartAgain();
    EXPECT_NO_THROW(driver.ExpectKept(kept, 1));

    // A switch that changes the volume without keeping it is back on after the restart.
    LinkSystem::SetVolume(AudioType::SOUND, 1);
    kept = driver.KeptFacts();
    StartAgain();
    EXPECT_THAT([&] { driver.ExpectKept(kept, 1); },
                ThrowsMessage<JourneyFailure>(HasSubstr("Sound volume: 0.00, where it was 1.00")));
}

/// The designers' editor on its own, with the game's map 1 open.
class KeptMaps : public testing::Test {
protected:
    void SetUp() override {
        driver.Show("Scenes/MapEditor");
        driver.WaitFor("the editor", [] { return MapEditorMain::Instance() && MapEditorMain::Instance()->IsLoaded(); });
        editor = MapEditorMain::Instance();
        editor->OnLoadMap(1);
        driver.WaitFor("the map", [this] { return !editor->GetMapCreater()->IsBuilding(); });
        driver.Frames(2);
        driver.NoteEditorMaps();
    }

    Driver driver{Driver::Bare()};
    Ref<MapEditorMain> editor;
};

// What a load shows after a restart is what the editor saved, read back from its files.
TEST_F(KeptMaps, ANewMapUnderATakenIdIsRefusedAndOneSavedOverAMapFails) {
    const std::string kept = driver.KeptFacts();
    EXPECT_THAT(kept, HasSubstr("Map 1: 21 ground sets"));
    driver.Play(
        "tap CreateMapDataButton\ntap \"EditFieldUnitClone#1 > Input1\"\nkey ctrl+a\ntype 1\ntap SaveButton\n"
        "tap-if CloseButton");
    driver.NoteEditorMaps();
    EXPECT_NO_THROW(driver.ExpectKept(kept, 1));

    // A blank map saved under the id of the map shown empties it for good.
    MapData blank;
    blank.DataID = 1;
    blank.MapSetting = editor->CurrMapData()->MapSetting;
    blank.GroundSetGroupID = blank.MapSetting.GroundGroup;
    blank.CurrGroundSetGroupTable = MakeShared<MapGroundSetGroup::Table>();
    blank.CurrObjectArrayGroupTable = MakeShared<MapObjectArrayGroup::Table>();
    blank.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
    editor->GetMapDataCreater()->SaveMapData(blank);
    driver.NoteEditorMaps();
    EXPECT_THAT([&] { driver.ExpectKept(kept, 1); }, ThrowsMessage<JourneyFailure>(HasSubstr("Map 1: 0 ground sets")));
}

}  // namespace
