/*
 * Puts a guild's badge together from four choices, looking up a badge record for each and handing
 * its names to the sprites and the mask. SetUp finds those three parts, so it has to run before
 * SetGuildIconInfo.
 */
#include "client/guild/emblem/GuildIcon.h"

#include <algorithm>
#include <string_view>

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/GuildRecords.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GuildIcon);

void GuildIcon::SetUp() {
    frameSprite_ = Child<ui::Sprite>("Icon01");
    maskSprite_ = Child<SimpleSpriteMask>("Icon02");
    iconSprite_ = Child<ui::Sprite>("Icon03");
    maskSprite_->SetUp();
}

void GuildIcon::SetGuildIconInfo(std::span<const uint16_t> icon) {
    // A part missing from the span falls back to record 0, and a choice above 15 is held at 15, so
    // 200 reads as 15.
    const auto choice = [icon](size_t part) {
        constexpr int kLastChoice = 15;
        return SysPluginGuild::GetBadgeDataByIndex(part < icon.size() ? std::min<int>(icon[part], kLastChoice) : 0);
    };
    // A colour text that does not parse turns white.
    const auto colorOf = [](std::string_view digits) { return Color::Parse(digits).value_or(Color::White()); };
    const Maybe<BadgeData> design = choice(0), frame = choice(1), pattern = choice(2), colors = choice(3);
    iconSprite_->SetSprite(design->m_DesignName);
    frameSprite_->SetSprite(frame->m_BorderName1);
    const auto& masks = GuildManager::GetIconMaskMap();
    const auto mask = masks.find(frame->m_BorderName2.str());
    // A border without an entry in the mask map leaves the mask with a null texture.
    maskSprite_->SetMaskTexture(mask == masks.end() ? nullptr : mask->second);
    maskSprite_->SetMaskSpriteName(pattern->m_PatternName);
    maskSprite_->SetMaskColor1(colorOf(colors->m_ColorName1));
    maskSprite_->SetMaskColor2(colorOf(colors->m_ColorName2));
}
