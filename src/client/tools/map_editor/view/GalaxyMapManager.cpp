/*
 * Shows a galaxy map's cells as marker nodes and lines, with a panel of pointer coordinates.
 * CreateMap takes the map's setting and empties the grid, while CreateGrids starts a task that
 * clones the markers over many frames. OnFrame refills one shared line object each time: DrawTest
 * creates and resets it, then DrawGridLine appends to it or its points are dropped.
 */
#include "client/tools/map_editor/view/GalaxyMapManager.h"

#include <fmt/format.h>

#include <cmath>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/VectorLine.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/DebugPanel.h"

REGISTER_COMPONENT(MapGrid);
REGISTER_COMPONENT(GalaxyMapManager);

void GalaxyMapManager::OnCreated() {
    _instance = this;
}

void GalaxyMapManager::OnStarted() {
    m_GridContainer = Node::FindInWorld("GridContainer");
    if (!m_GridContainer) m_GridContainer = Node::Create("GridContainer");
    ui::DebugPanel::Add({this, &GalaxyMapManager::DrawPanel});
}

void GalaxyMapManager::OnDestroyed() {
    ui::DebugPanel::Remove({this, &GalaxyMapManager::DrawPanel});
    // Only the current holder clears the static reference, so a viewer created later keeps its own
    // registration.
    if (_instance.Get() == this) _instance = nullptr;
}

void GalaxyMapManager::CreateMap(int MapID) {
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        mapSettingData = SysPlugin::instance->Galaxy->GetMapSettingData(MapID);
    }
    // Old markers go even when no core supplied a setting; mapSettingData then keeps its earlier
    // value.
    CleanGrids();
}

void GalaxyMapManager::CleanGrids() {
    if (m_GridContainer && m_GridContainer->ChildCount() > 0) m_GridContainer->DestroyChildren();
    m_mapGridDict.clear();
}

void GalaxyMapManager::CreateGrids(int width, int height) {
    Start(IAddGrid(width, height));
}

// Adds one marker a frame, so a 10 by 10 grid takes about a hundred frames. IDs count up along y
// first, as x * height + y: with height 3, cell (1, 0) gets ID 3.
Task GalaxyMapManager::IAddGrid(int width, int height) {
    int id = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            AddGrid(id++, x, y);
            co_await Wait::Frame();
        }
    }
    co_await Wait::Frame();
}

void GalaxyMapManager::AddGrid(int id, int x, int y) {
    if (!GridPrefab || !m_GridContainer) return;
    const Ref<Node> marker = GridPrefab->Clone(m_GridContainer);
    marker->SetName(fmt::format("{},{}", x, y));
    marker->SetActive(true);
    // The map's second axis runs along world Z, not Y.
    marker->SetLocalPosition({static_cast<float>(x) * GRID_WIDTH, 0, static_cast<float>(y) * GRID_HEIGHT});
    const Ref<MapGrid> grid = marker->GetOrAddComponent<MapGrid>();
    grid->ID = id;
    grid->Coord_X = x;
    grid->Coord_Y = y;
    m_mapGridDict[x][y] = grid;
}

// Gives the zero vector when there is no main camera, which the panel then shows like a real
// position.
Vec3 GalaxyMapManager::GetMapCoordFormMousePos(Vec3 mousePos) const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(mousePos) : Vec3{};
}

void GalaxyMapManager::OnFrame() {
    if (engine::Input::Pressed(engine::Key::G)) ToggleGridLine();
    if (engine::Input::Pressed(engine::MouseButton::Left)) {
        m_bTouched = true;
        m_startMousePos = engine::Input::Pointer();
    }
    if (engine::Input::Released(engine::MouseButton::Left)) m_bTouched = false;
    // Has to run before DrawGridLine: it creates the line object and empties last frame's points,
    // without which the list would grow every frame.
    DrawTest();
    if (m_bShowGridLine) {
        DrawGridLine();
    } else if (m_GridLines) {
        // Also drops the segments DrawTest has just added, so nothing is drawn while the grid is
        // off.
        m_GridLines->points.clear();
    }
}

void GalaxyMapManager::DrawTest() {
    // Three short segments just right of the middle of the screen, in the screen's own units.
    const float w = static_cast<float>(engine::Screen::Width() / 2);
    if (!m_GridLines) {
        m_GridLines = Node::Create("GridLines", GetNode())->AddComponent<engine::VectorLine>();
        // The material is assigned only when the line object is made; a later change of
        // GridLineMat does not reach it.
        if (GridLineMat) m_GridLines->SetMaterial(GridLineMat);
    }
    m_GridLines->points.clear();
    // Points go in pairs, the start and end of a segment, here 100 units long.
    for (const float z : {0.f, 200.f, 400.f}) {
        m_GridLines->points.push_back({w, 0, z});
        m_GridLines->points.push_back({w + 100, 0, z});
    }
}

void GalaxyMapManager::DrawGridLine() {
    if (!GridLineMat) {
        engine::Log::Error("Please Assign a material on the inspector");
        return;
    }
    if (!mapSettingData || !m_GridLines) return;
    const float length = static_cast<float>(mapSettingData->m_MapSizeY) * std::trunc(GRID_HEIGHT);
    // One line for each column, at its lower x edge: a map 3 cells wide gets lines at x = 0, 1 and
    // 2, each running from 0 to length on the second axis.
    for (int i = 0; i < mapSettingData->m_MapSizeX; ++i) {
        const float x = static_cast<float>(i) * GRID_WIDTH;
        m_GridLines->points.push_back({x, 0, 0});
        m_GridLines->points.push_back({x, length, 0});
    }
}

void GalaxyMapManager::DrawPanel() {
    const Vec2 pointer = engine::Input::Pointer();
    const Vec3 mouse{pointer.x, pointer.y, 0};
    const Vec3 world = GetMapCoordFormMousePos(mouse);
    ui::DebugPanel::Label(fmt::format("Mouse : ({}, {}, {})", mouse.x, mouse.y, mouse.z));
    ui::DebugPanel::NewRow();
    ui::DebugPanel::Label(fmt::format("World X: {}", world.x));
    ui::DebugPanel::NewRow();
    // World Z is shown as Y, matching the way AddGrid lays out the cells.
    ui::DebugPanel::Label(fmt::format("World Y: {}", world.z));
    ui::DebugPanel::NewRow();
    // Rounds down rather than towards zero, so -0.5 belongs to cell -1 and not to cell 0.
    ui::DebugPanel::Label(fmt::format("Map X: {}", engine::ToInt(std::floor(world.x))));
    ui::DebugPanel::NewRow();
    ui::DebugPanel::Label(fmt::format("Map Y: {}", engine::ToInt(std::floor(world.z))));
}
