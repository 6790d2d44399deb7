/*
 * Reports each call through NotBuilt and does nothing more; Create returns an empty reference.
 */
#include "client/guild/GuildFlag.h"
#include "platform/base/NotBuilt.h"

Ref<GuildFlag> GuildFlag::Create(Ref<Node>) {
    NotBuilt("GuildFlag::Create");
    return {};
}

void GuildFlag::Clear(Ref<GuildFlag>, bool) {
    NotBuilt("GuildFlag::Clear");
}

void GuildFlag::SetGuildIconInfo(std::span<const uint16_t>) {
    NotBuilt("GuildFlag::SetGuildIconInfo");
}
