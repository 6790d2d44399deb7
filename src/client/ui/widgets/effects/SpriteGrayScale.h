#pragma once

#include "platform/scene/Component.h"

/// The grey look of the widget on its node. Set the switch, then refresh.
class SpriteGrayScale : public engine::Component {
public:
    bool m_IsActive = false;

    void SetUp() { RefreshGrayScale(); }
    void RefreshGrayScale();

    FIELDS(m_IsActive);
};

/// The same for a picture.
class TextureGrayScale : public SpriteGrayScale {};
