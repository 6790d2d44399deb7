#pragma once

#include "platform/scene/Component.h"

/// Marks the attack animation of a player's base; its tweeners and effects play by themselves.
class GalaxyPlayerAttackAnim : public engine::Component {};
