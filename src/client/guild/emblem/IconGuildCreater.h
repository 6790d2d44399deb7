#pragma once

#include <string_view>

#include "client/guild/emblem/GuildIcon.h"
#include "platform/ui/Sprite.h"

/// Makes the badges of guilds. A badge's id holds its design, border, pattern and colours, a byte each from the lowest.
class IconGuildCreater {
public:
    static constexpr std::string_view GUILD_ICON_PATH = "UI/Guild/GuildIcon";

    static Ref<GuildIcon> Create(int guildIconId, Ref<Node> parent);
    static void SetGuildInfo(int guildIconId, Ref<GuildIcon> guildIcon);
    static void SetFlagColor(int guildColor, Ref<ui::Sprite> flagSprite);
};
