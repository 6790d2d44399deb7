/*
 * Turns a guild's figures and the texts that players wrote into strings ready for a label, looking
 * wording up by text id and escaping the players' own words.
 */
#include "client/guild/views/GuildTexts.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Format.h"
#include "platform/ui/text/Markup.h"

namespace {
constexpr TextId kCountOfLimit{100002003}, kGiftLevel{100006009}, kNoDeclaration{208000032};
}

namespace GuildTexts {

std::string Power(int64_t value) {
    return Format::LongValueFormat(value);
}

std::string Tag(std::string_view shortName) {
    // The brackets join the tag before the escaping, so the label gets the whole "[TAG]" in
    // escaped form.
    return ui::EscapeMarkup("[" + std::string(shortName) + "]");
}

std::string Language(int index) {
    if (!SysPlugin::instance) return {};
    const std::vector<std::string>& texts = SysPlugin::instance->GetGuildLanguageTexts();
    // With 3 texts, index 2 gives the last one, while 3 and -1 both give an empty string.
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(index)] : std::string();
}

std::string Members(const GuildInfo& guild) {
    return Format::Text(kCountOfLimit, static_cast<int>(guild.memebers), static_cast<int>(guild.maxMemberLimit));
}

std::string GiftLevel(const GuildInfo& guild) {
    return Format::Text(kGiftLevel, GuildManager::GetReactorLevel(guild.reactorEXP));
}

std::string Plain(std::string_view text) {
    return ui::EscapeMarkup(text);
}

std::string Declaration(std::string_view text) {
    return text.empty() ? Format::GetTextData(kNoDeclaration) : ui::EscapeMarkup(text);
}

}  // namespace GuildTexts
