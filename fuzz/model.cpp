// Models from the content, which bundles bring too. Other models are read from the checkout, and "Fuzz" is the input
// itself, so that a model can use itself. Whatever is read gives finite triangles with indices in range.
#include <cmath>
#include <filesystem>

#include "fuzz/Reader.h"
#include "platform/base/Files.h"
#include "platform/render/model/ModelBuilder.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckFinite(const Vec3& point) {
    Check(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
}

void CheckMesh(const Shared<engine::Mesh>& mesh) {
    const auto vertices = mesh->Vertices();
    for (const engine::Vertex& vertex : vertices) CheckFinite(vertex.position);
    for (const std::uint32_t index : mesh->Indices()) Check(index < vertices.size());
}

}  // namespace

FUZZ_READER(text) {
    const auto read = [&](std::string_view fileName) -> std::optional<std::string> {
        if (fileName == "Fuzz.model") return std::string(text);
        // The name comes from the input: one that climbs out of the folder or is absolute reads nothing, and one
        // that the file system refuses (too long, say) is a model that is not there, as a bundle without it answers.
        const std::filesystem::path name(fileName);
        if (fileName.find("..") != fileName.npos || name.is_absolute()) return std::nullopt;
        const std::filesystem::path path = std::filesystem::path(FARHOLD_SOURCE_DIR "/assets/models") / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
        return engine::ReadTextFile(path);
    };
    try {
        const engine::XmlElement root = engine::ParseXml(text, "Fuzz.model");
        const engine::ModelShape shape = engine::BuildModel(root, "Fuzz.model", "", read);
        Check(!shape.pieces.empty());
        for (const engine::ModelShape::Piece& piece : shape.pieces) {
            CheckMesh(piece.solid);
            CheckMesh(piece.light);
            for (const engine::ModelShape::Flare& flare : piece.flares) CheckFinite(flare.position);
        }
        CheckFinite(shape.bounds.center);
        CheckFinite(shape.bounds.extents);
    } catch (const engine::ParseError&) {
    }
}
