/*
 * Registers the captain picture's marker component, which holds data only.
 */
#include "client/fleet/formation/FormatInfoTextureHeroCtrl.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(FormatInfoTextureHeroCtrl);
