#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/Shared.h"
#include "platform/render/Mesh.h"

namespace engine {

namespace gpu {
class Buffer;
}

/// The triangles of a mesh that can face an eye, kept for the eyes in each of a set of directions from the mesh and
/// some way off, so that a draw leaves out those that face away. A software renderer works out the corners of every
/// triangle it is given on its one main thread, and only then drops those that face away: drawing only the rest
/// spares it that work for some 40 % of a closed mesh's triangles. The triangles that are left keep their order and
/// are the very ones the renderer would have drawn, so the picture is the same to the pixel; only a material drawn
/// from both sides needs them all.
///
/// The directions are the cells of a cube round the mesh, and a cell's set holds every triangle that some eye in it
/// could see, from at least 8 (or 32) times the mesh's radius away; a nearer eye is given the whole mesh. A cell's
/// set is made the first time an eye is there, so a mesh seen only from one side holds only the sets of that side;
/// they go with the mesh's shape. A mesh placed at many turns, as the map's fields are, or one that spins is seen from
/// ever more cells, so the sets of all meshes together hold at most `MostBytes()`: past that, an eye in a cell with no
/// set yet is given the whole mesh, which draws the same pixels. Each set names the mesh's own corners.
class FacingSets {
public:
    /// Some of the triangles of a buffer: its indices from `firstIndex` on.
    struct Part {
        const gpu::Buffer* buffer = nullptr;
        int firstIndex = 0;
        int indexCount = 0;
    };

    explicit FacingSets(Shared<Mesh> mesh);
    ~FacingSets();
    FacingSets(const FacingSets&) = delete;
    FacingSets& operator=(const FacingSets&) = delete;

    /// The triangles that may face an eye at that place in the mesh's own space, or the whole mesh when it is near.
    Part SeenFrom(Vec3 eye);
    /// The triangles that may face an eye infinitely far off in that direction, as an orthographic camera's is.
    Part SeenAlong(Vec3 towardsEye);
    /// The triangles drawn for a camera at `eye` (its backward direction where `orthographic`) in the world, with the
    /// mesh placed by `transform`.
    Part SeenBy(Vec3 eye, bool orthographic, const Mat4& transform);
    /// The same for an eye already in the mesh's own space (its backward direction where `orthographic`), as a
    /// placement that stands can keep its inverse.
    Part SeenByLocal(Vec3 eye, bool orthographic) { return orthographic ? SeenAlong(eye) : SeenFrom(eye); }

    /// Whether draws leave out the triangles that face away, which they do unless a test compares them with the whole.
    static bool& Enabled();

    /// What the sets of every mesh alive hold together, for finding whether they grow with time.
    struct Totals {
        int meshes = 0;
        int sets = 0;
        /// Kept indices and triangle planes, in bytes; the same indices are uploaded once more beside each mesh's
        /// vertices.
        size_t bytes = 0;
    };
    static Totals Alive();
    /// What the sets of all meshes may hold together, as `Totals::bytes` counts it.
    static size_t& MostBytes();
    /// Lets go of the sets that no draw has asked for in the last `kForgetSeconds` of real time, so that the sets of a
    /// screen that has gone (the map's, once the player is home) do not stay for good.
    static void LetGoOfUnused();
    static constexpr double kForgetSeconds = 10;

private:
    static constexpr int kCellsAcross = 16;

    struct Plane {
        /// Towards the triangle's front, of length 1; zero where the triangle has no area to speak of.
        Vec3 normal;
        /// How far the middle of the mesh lies in front of the triangle, in radii of the mesh.
        float offset = 0;
    };
    struct Set {
        int firstIndex = 0;
        int indexCount = 0;
        double usedAt = 0;
    };

    Part Whole() const;
    Part InCell(int cell, int reach);
    Set Make(int cell, int reach);
    const gpu::Buffer& Uploaded();
    /// Drops the sets last used before `before` and packs the indices of the rest.
    void Forget(double before);

    Shared<Mesh> m_Mesh;
    std::vector<Plane> m_Planes;
    Vec3 m_Middle;
    float m_Radius = 0;
    /// By cell and reach.
    std::unordered_map<int, Set> m_Sets;
    std::vector<uint32_t> m_Indices;
    std::unique_ptr<gpu::Buffer> m_Buffer;
    /// The indices from the first that the buffer holds as they are, and how many it has room for: a new set's are
    /// written after those, and only a set that does not fit makes new storage, half as large again.
    size_t m_IndicesOnCard = 0;
    size_t m_IndexRoom = 0;
};

}  // namespace engine
