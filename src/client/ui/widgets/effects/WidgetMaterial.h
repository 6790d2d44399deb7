#pragma once

#include <string_view>

#include "platform/render/Material.h"
#include "platform/ui/ArtWidget.h"

/// A material for the interface, drawn by one of the shaders that the widgets name, and alive as long as this is.
/// The widget's own art comes to it as "_MainTex".
class WidgetMaterial {
public:
    explicit WidgetMaterial(std::string_view shaderName) : m_ShaderName(shaderName) {}
    WidgetMaterial(const WidgetMaterial&) = delete;
    WidgetMaterial& operator=(const WidgetMaterial&) = delete;
    ~WidgetMaterial();

    /// Made on first use.
    Ref<engine::Material> Get();
    engine::Material* operator->() { return Get().Get(); }
    /// Tells the shader where in its texture the widget's art lies.
    void SetArtRect(const ui::ArtWidget& widget);

    /// The one material that takes the colour out of any widget, but not of those below it.
    static Ref<engine::Material> Gray();

private:
    std::string_view m_ShaderName;
    Ref<engine::Material> m_Material;
};
