/*
 * Pairs a main texture with a mask on one picture, and applies both together after each change.
 */
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"

/// Shows a picture through the alpha of another.
class TextureMask : public engine::Component {
public:
    void SetUp();
    void SetMainTexture(Ref<engine::Texture> main);
    void SetMaskTexture(Ref<engine::Texture> mask);

private:
    void UpdateMaterial();

    Ref<engine::Texture> m_MainTexture, m_MaskTexture;
    // Empty until SetUp, and until then the setters only store.
    Ref<ui::Picture> m_UITexture;
    FIELDS(m_MainTexture, m_MaskTexture);
};
