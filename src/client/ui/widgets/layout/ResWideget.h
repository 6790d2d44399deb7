#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Atlas.h"

/// A line of an optional icon, a label and another optional icon, laid out from its node to the right and upwards.
class ResWideget : public engine::Component {
public:
    Ref<ui::Atlas> m_LeftAtlas, m_RightAtlas;
    std::string m_LeftSpriteName, m_RightSpriteName;
    int m_LeftWidth = 0, m_LeftHeight = 0, m_LeftPosY = 0;
    int m_RightWidth = 0, m_RightHeight = 0;
    /// Whether each icon is shown.
    bool m_bExitLeft = true, m_bExitRight = true;
    int m_LabelWidth = 0, m_LabelHeight = 0, m_FontSize = 0;
    Color m_FontColor = Color::White();
    /// The gap after each part.
    int m_distance = 0;

    /// Call it again after changing the settings.
    void InitObjects();

private:
    void OnCreated() override { InitObjects(); }

    FIELDS(m_LeftAtlas, m_LeftSpriteName, m_LeftWidth, m_LeftHeight, m_LeftPosY, m_RightAtlas, m_RightSpriteName,
           m_RightWidth, m_RightHeight, m_bExitLeft, m_bExitRight, m_LabelWidth, m_LabelHeight, m_FontSize, m_FontColor,
           m_distance);
};
