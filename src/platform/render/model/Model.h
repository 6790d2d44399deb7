#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Xml.h"
#include "platform/render/Mesh.h"
#include "platform/render/model/FacingSets.h"

namespace engine {

/// A model's source turned into triangles, in one set of colours.
struct ModelShape {
    /// A halo that faces the camera.
    struct Flare {
        Vec3 position;
        float size = 1;
        Color color;
        /// Seconds from one flash to the next; 0 for a steady light.
        float blink = 0;
    };
    /// What moves as one. The first piece stands still.
    struct Piece {
        /// From the piece's space to the model's.
        Mat4 placement = Mat4::Identity();
        /// Degrees a second, in its own space.
        Vec3 spin;
        Shared<Mesh> solid;
        Shared<Mesh> light;
        std::vector<Flare> flares;
        /// The solid triangles that each eye may see.
        Shared<FacingSets> facing;
        /// The solid's vertices' distinct positions, each once however many triangles meet there: what bounds the
        /// solid wherever it is seen from.
        std::vector<Vec3> corners;
    };

    int TriangleCount() const;

    std::vector<Piece> pieces;
    /// Round everything that is drawn, and round the solid parts only.
    Bounds bounds;
    Bounds solidBounds;
};

/// A `.model` file: primitives composed as docs/models.md describes.
class Model : public Asset {
public:
    /// Throws ParseError, with file and line, at any mistake.
    Model(std::string_view xml, std::string fileName);

    /// Built once for each set of colours, such as "accent=#c33 trim=red". Throws ParseError at a bad set.
    const ModelShape& Shape(const std::string& colors = {}) const;

private:
    std::string m_FileName;
    XmlElement m_Source;
    mutable std::map<std::string, ModelShape> m_Shapes;
};

}  // namespace engine
