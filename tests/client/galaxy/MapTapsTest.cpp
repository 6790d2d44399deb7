#include <gmock/gmock.h>

#include <set>

#include "GalaxySceneFixture.h"
#include "MapObjectRow.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableStore.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelView.h"

namespace {

/// The side, in pixels, of the squares of the screen that a tap is tried in.
constexpr int kStep = 3;

/// Where on the screen, as parts of its width and height, a model is looked at: the middle, and towards each edge.
constexpr Vec2 kPlaces[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}};

/// How much of what a model draws may lie outside its tap sphere: the tips that stand out of its bulk, which a sphere
/// round the bulk leaves out so as not to take the taps of its neighbours.
constexpr float kMostMissed = 0.1f;

/// The models that draw more than that outside their sphere, and how much.
struct Wide {
    std::string_view model;
    float missed;
};
/// A station's docks at the ends of its four arms reach 5 from its tower, on a station that takes up one cell beside
/// others: a sphere round them would reach out 6, over the cells round it.
constexpr Wide kWide[] = {{"map_space_base(Clone)", 0.26f}, {"map_hunter_142(Clone)", 0.26f}};

float MostMissed(std::string_view model) {
    for (const Wide& wide : kWide) {
        if (wide.model == model) return wide.missed;
    }
    return kMostMissed;
}

/// The squares of the screen whose middles a model draws, and those of them in which a tap misses it.
struct Taps {
    int drawn = 0;
    int missed = 0;
    float Missed() const { return drawn ? static_cast<float>(missed) / static_cast<float>(drawn) : 0.f; }
};

float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// Marks the squares whose middles lie in each triangle of the mesh, as the camera sees it.
void MarkDrawn(const engine::Mesh& mesh, const engine::Mat4& toWorld, const engine::Camera& camera,
               std::vector<bool>& marks, int columns, int rows) {
    const std::span<const engine::Vertex> vertices = mesh.Vertices();
    const std::span<const uint32_t> indices = mesh.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec3 corners[3];
        bool behind = false;
        for (size_t k = 0; k < 3; ++k) {
            corners[k] = camera.WorldToScreen(toWorld.TransformPoint(vertices[indices[i + k]].position));
            behind = behind || corners[k].z <= 0;
        }
        if (behind) continue;
        const Vec2 a = corners[0].XY(), b = corners[1].XY(), c = corners[2].XY();
        const Vec2 low = Vec2::Min(a, Vec2::Min(b, c)), high = Vec2::Max(a, Vec2::Max(b, c));
        const int x0 = std::max(0, static_cast<int>(low.x / kStep)),
                  x1 = std::min(columns - 1, static_cast<int>(high.x / kStep));
        const int y0 = std::max(0, static_cast<int>(low.y / kStep)),
                  y1 = std::min(rows - 1, static_cast<int>(high.y / kStep));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) * kStep, (static_cast<float>(y) + 0.5f) * kStep};
                const float ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
                if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))
                    marks[static_cast<size_t>(y * columns + x)] = true;
            }
        }
    }
}

/// Tries a tap in every square of the screen in which the view's model draws.
Taps TapWhereDrawn(const GalaxyUnitBeh& view, const Ref<Node>& model, const engine::Camera& camera) {
    const Vec2 screen = engine::Screen::Size();
    const int columns = static_cast<int>(screen.x) / kStep, rows = static_cast<int>(screen.y) / kStep;
    std::vector<bool> marks(static_cast<size_t>(columns * rows));
    for (const Ref<engine::ModelView>& drawn : model->FindAllInChildren<engine::ModelView>()) {
        for (const engine::ModelShape::Piece& piece : drawn->Source()->Shape().pieces) {
            const engine::Mat4 toWorld = drawn->GetNode()->LocalToWorld() * piece.placement;
            if (piece.solid) MarkDrawn(*piece.solid, toWorld, camera, marks, columns, rows);
            if (piece.light) MarkDrawn(*piece.light, toWorld, camera, marks, columns, rows);
        }
    }
    const Ref<engine::SphereCollider> sphere =
        view.GetClickCollider()->GetNode()->GetComponent<engine::SphereCollider>();
    Taps taps;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!marks[static_cast<size_t>(y * columns + x)]) continue;
            ++taps.drawn;
            const Vec2 p{(static_cast<float>(x) + 0.5f) * kStep, (static_cast<float>(y) + 0.5f) * kStep};
            if (!sphere->Cross(camera.ScreenRay(p))) ++taps.missed;
        }
    }
    return taps;
}

/// Where the ray through a point of the screen meets the map's ground.
Vec3 GroundUnder(const engine::Camera& camera, Vec2 place) {
    const engine::Ray ray = camera.ScreenRay(place * engine::Screen::Size());
    return ray.PointAt(-ray.origin.y / ray.direction.y);
}

// Every model of every kind that the map places, at each zoom level that draws one and from the middle of the screen
// to its edges: a tap on what it draws reaches it.
TEST_F(GalaxyScene, EveryKindOfMapObjectIsTappedWhereItIsDrawn) {
    const Ref<GalaxyUnitBeh> view = ObjectPoolManager::Instance()
                                        ->GetSceneNodeFromPool(GalaxyUnitBeh::PREFAB_PATH, galaxy->GetNode(), true)
                                        ->GetComponent<GalaxyUnitBeh>();
    std::vector<std::string> missed;
    std::set<std::string> kinds;
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
        driver.Size(width, height);
        for (int level = 1; level <= 3; ++level) {
            ZoomTo(level);
            const engine::Camera& camera = *galaxy->GetGalaxyCamera();
            std::set<std::string> seen;
            for (const auto& [id, row] : Tables()._ObjectDatas) {
                LoadObjectRow(*view, id);
                view->RefreshModel(level);
                const Ref<Node> model = view->ModelAt(level);
                if (!model || !seen.insert(model->Name()).second) continue;
                kinds.insert(model->Name());
                EXPECT_TRUE(view->GetClickCollider()->IsEnable()) << model->Name();
                for (const Vec2 place : kPlaces) {
                    view->GetNode()->SetPosition(GroundUnder(camera, place));
                    const Taps taps = TapWhereDrawn(*view, model, camera);
                    EXPECT_GT(taps.drawn, 0) << model->Name() << " at zoom level " << level;
                    if (taps.Missed() > MostMissed(model->Name()))
                        missed.push_back(fmt::format(
                            "{} (row {}) at zoom level {}, {:.2f},{:.2f} of a {}x{} screen: {} of {}", model->Name(),
                            id, level, place.x, place.y, width, height, taps.missed, taps.drawn));
                }
            }
        }
    }
    EXPECT_GT(kinds.size(), 35U);
    EXPECT_THAT(missed, testing::IsEmpty()) << "taps on what these draw miss them";
}

}  // namespace
