#pragma once

#include "platform/scene/Component.h"

/// A stand-in that a scene may carry where a report's component is expected; it holds and does nothing.
class FakeBattleReport : public engine::Component {};
