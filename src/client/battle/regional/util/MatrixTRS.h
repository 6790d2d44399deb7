#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Material;
}

/// Hands a material a matrix of a translation, a rotation (Euler degrees) and a scale, under the property it names.
class MatrixTRS : public engine::Component {
public:
    void SetMaterial(const Ref<engine::Material>& material) const;
    engine::Mat4 Matrix() const;

    std::string matrixName;
    Vec3 translation;
    Vec3 eulerAngles;
    Vec3 scale{1, 1, 1};

private:
    FIELDS(matrixName, translation, eulerAngles, scale);
};
