/*
 * Maps game states to colours, colour tags and sprite names for the UI. Most of the colour methods
 * funnel a grade, status or tag through Pick, which reads a literal list by position, so the order
 * of each list must follow the numbering of its enum or grade. Resource colours come from one
 * table that serves both the Color and the "[RRGGBB]" tag form. Texts that contain player or guild
 * names are escaped here before they reach a label. Nothing is cached; the player and guild
 * facades are asked on each call.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/ui/text/Markup.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kAmber = 0xFFAE00;
constexpr uint32_t kIce = 0xE9FFFF;
constexpr uint32_t kShortage = 0xFF806F;

struct ResourceColor {
    int type = 0;
    uint32_t rgb = kWhite;
    bool hasCode = false;
};

// A type outside the table gets the defaults: white and no code. GUILD_CREDITS is listed although
// it is white, because its entry still yields the tag "[FFFFFF]", while DIAMOND has a colour but
// yields no tag.
ResourceColor ColorOfResource(int type) {
    using enum ResourceType::ResType;
    static constexpr ResourceColor kColors[] = {
        {IRON, 0xFFBF90, true},         {GOLD, 0xFFFCAF, true},
        {DARMATTER, 0xFF91EE, true},    {GUILD_CREDITS, kWhite, true},
        {CREDIT, 0x79FFDB, true},       {DIAMOND, 0xD0F2FF, false},
        {ACTION_POINT, 0xFFD270, true}, {PVE_ACTION_POINT, 0xC0FFF0, true},
        {STAR, 0x93B9FF, true},         {WAR_ACHIEVEMENT, 0xFF9E63, false},
    };
    const auto found = std::ranges::find(kColors, type, &ResourceColor::type);
    return found == std::end(kColors) ? ResourceColor() : *found;
}

// Pads to six digits, so that a colour with a low red part keeps its zeros: 0x00AEFF becomes
// "[00AEFF]".
std::string Markup(uint32_t rgb) {
    return fmt::format("[{:06X}]", rgb);
}

/// White outside the list.
Color Pick(int index, std::initializer_list<uint32_t> colors) {
    return Color::Rgb(index >= 0 && index < engine::Count(colors) ? colors.begin()[index] : kWhite);
}

// The status is the position in the list, so the names must stay in the order of the button enums.
// A status outside it gives an empty name.
std::string ButtonSprite(int status) {
    static constexpr std::array kSprites{"btn_green",  "btn_blue",  "btn_red",    "btn_gray",   "btn_red_s",
                                         "btn_yellow", "btn_black", "btn_blue_s", "btn_green_s"};
    return status >= 0 && status < engine::Count(kSprites) ? kSprites[status] : "";
}

// The player's own id is tested before guild membership, so their own name is green even when the
// guild lists them. Fellow members are blue and everybody else is red; without a hub, or with a
// negative id, the name is white.
uint32_t RelationColor(int64_t playerID) {
    if (playerID < 0 || !SysPlugin::instance) return kWhite;
    if (playerID == SysPluginPlayer::GetUserID()) return 0xA0FF7F;
    return SysPluginGuild::GetIsGuildMember(playerID) ? 0x3D78E4 : 0xFF5F40;
}

}  // namespace

Color Format::GetResTypeColor(int resType) {
    return Color::Rgb(ColorOfResource(resType).rgb);
}

std::string Format::GetResTypeColorCode(int resType) {
    const ResourceColor color = ColorOfResource(resType);
    return color.hasCode ? Markup(color.rgb) : "";
}

Color Format::GetResRedColor() {
    return Color::Rgb(kShortage);
}

std::string Format::GetResRedColorCode() {
    return Markup(kShortage);
}

Color Format::GetConditionUnPassColor() {
    return Color::Rgb(0xCB3E3E);
}

// The colour is text in the record; text that does not parse becomes white instead of raising an
// error.
Color Format::GetResTypeFontColor(const ResTypeData& resTypeData) {
    return Color::Parse(resTypeData.m_FontColor.str()).value_or(Color::White());
}

// The titles have consecutive text ids in the order of the resource types: HE3 reads 563, the type
// after it 564. Both number ranges must therefore keep the same order without gaps.
std::string Format::GetResourceAddTitle(int resType) {
    constexpr TextId kFirstTitle{563};
    if (resType < ResourceType::HE3 || resType > ResourceType::DARMATTER) return "";
    return GetTextData(kFirstTitle + resType - ResourceType::HE3);
}

// Grades count from 1, so grade 1 takes the first entry; grade 0 and grade 7 both fall outside the
// list and give white.
Color Format::GetResourceGradeBgColor(int grade) {
    return Pick(grade - 1, {0xC6C6C6, 0xC6C6C6, 0xC6C6C6, 0xB123EC, 0xBB661A, kAmber});
}

Color Format::GetResourceGradeBgColorNew(int grade) {
    return Pick(grade - 1, {0x3C4248, 0x374A47, 0x2F4255, 0x3D3A56, 0x453E34});
}

Color Format::GetResourceGradeFrameColor(int grade) {
    return Pick(grade - 1, {0xC6C6C6, 0x84CE35, 0x008AFF, 0xB346FF, 0xFF8933, kAmber});
}

// The grade list ends at 5, so quality 6 gets its amber here; without this case it would be white.
Color Format::GetItemQualityFrameColor(int quality) {
    return quality == 6 ? Color::Rgb(kAmber) : GetResourceGradeBgColorNew(quality);
}

// GREEN_S borrows the sprite of GREEN here, whereas GetBtnCtrlSpriteName looks up every status
// unchanged.
std::string Format::GetButtonStatusSprite(ButtonEnum::eStatus status) {
    return ButtonSprite(status == ButtonEnum::GREEN_S ? ButtonEnum::GREEN : status);
}

Color Format::GetButtonStatusColor(ButtonEnum::eStatus status) {
    if (status == ButtonEnum::GRAY) return Color::Rgb(0x8C8C8C);
    return Color::Rgb(status == ButtonEnum::BLACK ? kIce : kWhite);
}

std::string Format::GetBtnCtrlSpriteName(ButtonController::eStatus status) {
    return ButtonSprite(status);
}

Color Format::GetBtnCtrlSpriteLabelColor(ButtonController::eStatus status) {
    // The cast holds only while both enums give GRAY and BLACK the same numbers.
    return GetButtonStatusColor(static_cast<ButtonEnum::eStatus>(status));
}

Color Format::GetCurrentGuildTechColor(bool isLock) {
    return Color::Rgb(isLock ? 0x6C6C6C : kIce);
}

Color Format::GetNextGuildTechColor(bool isLock) {
    return Color::Rgb(isLock ? kIce : kAmber);
}

Color Format::GetGuildHelpStatusColor(bool isFull) {
    return Color::Rgb(isFull ? kAmber : kIce);
}

Color Format::GetGuildManagerBtnStatusColor(bool isLock) {
    return Color::Rgb(isLock ? 0xFE7859 : 0xC6F68E);
}

std::array<Color, 2> Format::GetHorizontalTabStatusColors(bool isSelected) {
    if (isSelected) return {Color::Rgb(kAmber), Color::Black()};
    return {Color::Rgb(0x3B4143), Color::Rgb(0xCFCFCF)};
}

std::array<Color, 2> Format::GetLanguageStatusColors(bool isSelected) {
    return GetHorizontalTabStatusColors(isSelected);
}

Color Format::GetPlayerBattleTroopColor(ePlayerBattleTroopStatus status) {
    // The entries are pairs of a bright and a dark shade, in blue, red and green; the bright ones
    // equal the colours of RelationColor.
    return Pick(static_cast<int>(status), {0x3D78E4, 0x253C61, 0xFF5F40, 0x5C281E, 0xA0FF7F, 0x314B28});
}

Color Format::GetMarchTeamTagColor(GalaxyMarchTeamTag tag) {
    return Pick(static_cast<int>(tag), {0x69E227, 0xFF4848, 0x00AEFF});
}

std::string Format::GuildTaggedName(std::string_view tag, std::string_view name) {
    // The whole text is escaped, brackets included, so that "[ABC]" is shown and not read as a
    // tag. Passing the result to GetColoredPlayerName would escape it a second time.
    return ui::EscapeMarkup(engine::Concat("[", tag, "]", name));
}

std::string Format::GetColoredPlayerName(std::string_view playerName, int64_t playerID) {
    // Only the name is escaped; the colour tag and the closing "[-]" must stay live markup.
    return fmt::format("{}{}[-]", Markup(RelationColor(playerID)), ui::EscapeMarkup(playerName));
}

std::array<Color, 3> Format::GetBattleInfoPhaseLevelColors(bool isWin, int phaseLevel) {
    static constexpr struct {
        bool isWin;
        int level;
        uint32_t number, outline, caption;
    } kBadges[] = {
        {true, 1, 0x294F00, 0xB7FF94, 0xB7FF94},  {true, 2, 0x023D6E, 0x90CAFB, 0x90CAFB},
        {true, 3, 0x540084, 0xDE97FF, 0xDE97FF},  {true, 4, 0x5C3000, 0xF0D038, 0xECB419},
        {false, 1, 0x181D24, 0xB2C6DB, 0xB2C6DB}, {false, 2, 0x262626, 0xD5D5D5, 0xD5D5D5},
    };
    for (const auto& badge : kBadges) {
        if (badge.isWin != isWin || badge.level != phaseLevel) continue;
        return {Color::Rgb(badge.number), Color::Rgb(badge.outline), Color::Rgb(badge.caption)};
    }
    // A pair without a row, such as a defeat at level 3, gives three default-constructed colours.
    return {};
}

Color Format::CovertStringToColor32(std::string_view input) {
    // Any length but six, empty included, quietly gives white; six characters that are not
    // hexadecimal throw ParseError. Six digits fill 24 bits, so the cast below loses nothing.
    if (input.size() != 6) return Color::White();
    if (const std::optional<uint64_t> rgb = engine::TryParseHex(input)) return Color::Rgb(static_cast<uint32_t>(*rgb));
    throw engine::ParseError(fmt::format("\"{}\" is not a colour", input));
}

std::string Format::GetFocusNumberSpriteName(int number) {
    // Zero stands for ten: 7 gives "number_ba007" and 0 gives "number_ba010".
    return engine::Compose("number_ba0{0:D2}", number == 0 ? 10 : number);
}
