#pragma once

#include "platform/scene/Component.h"

/// On the moving node of a vertical list: bends the rows along an arc.
class CurvedRotate : public engine::Component {
public:
    static constexpr float AngleZ_Max = 15;

    /// The visible area.
    Vec2 Size;
    /// Also tilts the rows.
    bool bRotateZ = false;
    float radius = 500;

private:
    void OnStarted() override { Start(Bend()); }
    void OnFixedStep() override;
    Task Bend();

    float ViewPositionY = 0;
    FIELDS(Size, bRotateZ, radius);
};
