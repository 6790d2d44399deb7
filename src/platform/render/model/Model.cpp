/*
 * Parses a model's XML once and builds its triangles for each colour string when first asked for.
 */
#include "platform/render/model/Model.h"

#include "platform/render/model/ModelBuilder.h"

namespace engine {
namespace {

Ref<Object> DecodeFile(const AssetFile& file) {
    return CreateAsset<Model>(file.bytes, std::string(file.fileName));
}

const AssetFormat kFormat{".model", &DecodeFile};

}  // namespace

int ModelShape::TriangleCount() const {
    int count = 0;
    for (const Piece& piece : pieces) count += piece.solid->TriangleCount() + piece.light->TriangleCount();
    return count;
}

Model::Model(std::string_view xml, std::string fileName)
    : m_FileName(std::move(fileName)), m_Source(ParseXml(xml, m_FileName)) {
    // Building the default colours now brings mistakes in the source out on loading.
    Shape();
}

// Map entries never move, so returned references survive later insertions; a build that throws
// stores nothing.
const ModelShape& Model::Shape(const std::string& colors) const {
    auto shape = m_Shapes.find(colors);
    if (shape == m_Shapes.end()) shape = m_Shapes.emplace(colors, BuildModel(m_Source, m_FileName, colors)).first;
    return shape->second;
}

}  // namespace engine
