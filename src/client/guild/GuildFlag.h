#pragma once

#include <span>

#include "platform/scene/Component.h"

/// A pooled guild flag beside a name.
class GuildFlag : public engine::Component {
public:
    /// Under the parent, set up and shown.
    static Ref<GuildFlag> Create(Ref<Node> parent);
    /// Without `destroy` it goes back to its pool.
    static void Clear(Ref<GuildFlag> flag, bool destroy);
    void SetGuildIconInfo(std::span<const uint16_t> icon);
};
