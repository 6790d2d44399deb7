#include <chrono>
#include <string>

#include "Figure.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/MapEditorTableMain.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using namespace SV_MapEditor;
using Clock = std::chrono::steady_clock;

constexpr int kMapID = 77;
constexpr int kPieces = 2000;
constexpr int kDragged = 40;
constexpr int kFrames = 300;

/// The editor open on its own, with a stored 1200 x 1200 map of 2,000 pieces of scenery in a grid round its centre,
/// besides the game's ground sets of group 1.
Ref<MapEditorMain> OpenEditor(Driver& driver) {
    driver.Show("Scenes/MapEditor");
    driver.WaitFor("the editor", [] { return MapEditorMain::Instance() && MapEditorMain::Instance()->IsLoaded(); });
    const Ref<MapEditorMain> editor = MapEditorMain::Instance();
    MapData map = *editor->GetTableMain()->CreateMapDataFromJson(1);
    map.DataID = kMapID;
    map.MapSetting.ID = kMapID;
    for (int i = 0; i < kPieces; ++i) {
        const Vec3 at = editor->CoordToPos(map.MapSetting, 560 + static_cast<float>(i % 50) * 2,
                                           560 + static_cast<float>(i / 50) * 2);
        (*map.CurrArtObjectDataTable)[static_cast<uint32_t>(i + 1)] = {
            i + 1, {"bigmap/Prefabs/Art/art_asteroids"}, at, {0, static_cast<float>(i % 360), 0}, {1, 1, 1}};
    }
    editor->GetMapDataCreater()->SaveMapData(map);
    return editor;
}

void LoadMap(Driver& driver, const Ref<MapEditorMain>& editor) {
    editor->OnLoadMap(kMapID);
    while (editor->GetMapCreater()->IsBuilding()) driver.Frames();
}

}  // namespace

// From the load command to the map-built event, for a stored map of 2,000 pieces of scenery and its ground sets,
// without GL; the mean over several loads, each of which first clears the one before.
FIGURE_ONCE(MapEditorLoad, "editor.load_ms", 5) {
    Driver driver(Driver::Bare());
    const Ref<MapEditorMain> editor = OpenEditor(driver);
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        LoadMap(driver, editor);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        driver.Frames(3);
    }
    state.counters["editor.load_ms"] = total / static_cast<double>(state.iterations());
    state.counters["editor.pieces"] = static_cast<double>(editor->GetMapCreater()->ArtObjects().size());
}

// Whole frames, logic and drawing, while 40 selected pieces of that map are dragged to and fro in the move mode.
FIGURE_ONCE(MapEditorDragFrame, "editor.frame_ms", kFrames) {
    Driver driver(Driver::Bare());
    const Ref<MapEditorMain> editor = OpenEditor(driver);
    LoadMap(driver, editor);
    editor->ChangeEditMode(MapEditorMode::MAP_ART_OBJECT_EDIT);
    editor->ChangeArtEditMode(ArtObjectSetMode::POSITION, false);
    for (int id = 1; id <= kDragged; ++id) editor->AddSelectArtObjectList(id);
    const Ref<Node> first = editor->GetMapCreater()->GetArtObject(1);
    const Vec3 start = first->Position();
    editor->OnEditArtObjectSetStart(start);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    int frame = 0;
    const auto step = [&] {
        const float offset = static_cast<float>(frame++ % 120 - 60) * 0.25f;
        editor->OnEditArtObjectSet(start, start + Vec3{offset, 0, offset * 0.5f});
        GameFrame(screen);
    };
    for (int i = 0; i < 5; ++i) step();
    for (auto _ : state) step();
    engine::Graphics::Finish();
    editor->OnEditArtObjectSetEnd(start);
    state.counters["editor.draw_calls"] = engine::Graphics::LastFrame().drawCalls;
    state.counters["editor.triangles"] = engine::Graphics::LastFrame().triangles;
}
