#pragma once

#include "platform/scene/Component.h"

/// Spins its node about its own axes, by so many degrees some thirty times a second.
class rotate : public engine::Component {
public:
    float xSpeed = 0.5f;
    float ySpeed = 0.5f;
    float zSpeed = 0.5f;

private:
    void OnFrame() override;

    float m_Waited = 0;

    FIELDS(xSpeed, ySpeed, zSpeed);
};
