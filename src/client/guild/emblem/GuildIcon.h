#pragma once

#include <span>

#include "client/ui/widgets/effects/SimpleSpriteMask.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

/// A guild's badge: a frame, a two-coloured pattern inside that, and a design on top.
class GuildIcon : public engine::Component {
public:
    void SetUp();
    /// The choices of design, frame, pattern and colours, each one of sixteen.
    void SetGuildIconInfo(std::span<const uint16_t> icon);

private:
    Ref<ui::Sprite> frameSprite_, iconSprite_;
    Ref<SimpleSpriteMask> maskSprite_;
};
