/*
 * Keeps the value and writes it to the named material property; without a picture or a material,
 * only value_ changes.
 */
#include "client/ui/widgets/motion/TweenTextureMaterial.h"

#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(TweenTextureMaterial);

void TweenTextureMaterial::SetValue(float value) {
    value_ = value;
    const Ref<ui::Picture> picture = GetComponent<ui::Picture>();
    if (picture && picture->GetMaterial()) picture->GetMaterial()->SetFloat(propertyName, value);
}
