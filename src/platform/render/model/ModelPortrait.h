#pragma once

#include "platform/render/Image.h"
#include "platform/render/model/Model.h"

namespace engine {

struct PortraitSettings {
    int width = 256;
    int height = 256;
    /// Where the camera stands, in degrees: yaw 0 looks at the nose, and pitch 90 from straight above.
    float yaw = -35;
    float pitch = 28;
    std::string colors;
    /// Otherwise what is round the model is transparent.
    bool backdrop = false;
};

/// A picture of a model alone, as large as fits. Starts Graphics, so it throws std::runtime_error without GL.
Image DrawPortrait(Ref<Model> model, const PortraitSettings& settings = {});

}  // namespace engine
