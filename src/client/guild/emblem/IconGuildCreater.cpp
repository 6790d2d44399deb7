/*
 * Unpacks a packed badge id into the four choices a badge takes, and tints flag sprites with a
 * colour derived from an icon id.
 */
#include "client/guild/emblem/IconGuildCreater.h"

#include <array>

#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/ui/widgets/Parts.h"

Ref<GuildIcon> IconGuildCreater::Create(int guildIconId, Ref<Node> parent) {
    const Ref<GuildIcon> icon = AddPart<GuildIcon>(parent, GUILD_ICON_PATH);
    // Must come before SetGuildInfo, which writes to the sprites found here.
    icon->SetUp();
    SetGuildInfo(guildIconId, icon);
    return icon;
}

void IconGuildCreater::SetGuildInfo(int guildIconId, Ref<GuildIcon> guildIcon) {
    std::array<uint16_t, 4> choices{};
    // Id 0x04030201 gives the choices 1, 2, 3 and 4.
    for (size_t i = 0; i < choices.size(); ++i) choices[i] = static_cast<uint32_t>(guildIconId) >> (8 * i) & 0xFF;
    guildIcon->SetGuildIconInfo(choices);
}

void IconGuildCreater::SetFlagColor(int guildColor, Ref<ui::Sprite> flagSprite) {
    flagSprite->SetColor(GalaxyGuildAreaLogicGridList::GenterateColorByIconID(guildColor));
}
