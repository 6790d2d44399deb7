// Draws models side by side, each from the front and from behind.

#include <fmt/format.h>

#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "platform/render/model/ModelPortrait.h"

using namespace engine;

namespace {

constexpr int kTileWidth = 400;
constexpr int kTileHeight = 300;
constexpr int kModelsInRow = 2;

/// The models at the paths, or in the folders of those names.
std::vector<Ref<Model>> LoadModels(std::span<char*> paths) {
    std::vector<Ref<Model>> models;
    for (const char* path : paths) {
        const std::vector<Ref<Object>> found = LoadAllBuiltIn(path, AssetType::Of<Model>());
        // One path without models stops the whole run. This also means that DrawSheet gets at
        // least one model, since main demands at least one path.
        if (found.empty()) throw std::runtime_error(fmt::format("No model can be loaded from {}.", path));
        for (const Ref<Object>& model : found) models.push_back(model.As<Model>());
    }
    return models;
}

Image DrawSheet(const std::vector<Ref<Model>>& models) {
    const int count = static_cast<int>(models.size());
    const int zoom = count == 1 ? 2 : 1, width = kTileWidth * zoom, height = kTileHeight * zoom;
    // Each model takes two tiles side by side, and the row count rounds up: three models give 2 *
    // 2 * 400 = 1600 by (3 + 1) / 2 * 300 = 600. A single model has its tiles doubled and fills
    // the same 1600 by 600.
    Image sheet(std::min(count, kModelsInRow) * 2 * width, (count + kModelsInRow - 1) / kModelsInRow * height);
    for (int i = 0; i < count; ++i) {
        const ModelShape& shape = models[i]->Shape();
        const Vec3 size = shape.solidBounds.Size();
        fmt::print("{}: {} triangles, {:.1f} x {:.1f} x {:.1f}\n", models[i]->SourcePath(), shape.TriangleCount(),
                   size.x, size.y, size.z);
        for (const int side : {0, 1}) {
            const PortraitSettings settings{width, height, side == 0 ? -40.0f : 130.0f, side == 0 ? 24.0f : 42.0f,
                                            {},    true};
            // For the fourth model, i = 3, the second view lands at x = (1 * 2 + 1) * 400 = 1200
            // and y = 1 * 300 = 300.
            sheet.Paste(DrawPortrait(models[i], settings), (i % kModelsInRow * 2 + side) * width,
                        i / kModelsInRow * height);
        }
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("Name models or folders of them, such as Models/Ships.");
    // The picture goes one folder above the program's own, under a fixed name, so each run
    // replaces the last.
    const Path file = ExecutableFolder().parent_path() / "preview.png";
    DrawSheet(LoadModels({argv + 1, argv + argc})).SavePng(file);
    fmt::print("{}\n", file.string());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
