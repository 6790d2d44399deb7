#include <regex>

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/portraits/Lord_Head.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"

using namespace checks;

namespace {

/// The officers' group; the lower groups are the ones a chief heads.
constexpr int kOfficerGroup = 4;

/// The portrait that the HUD wears, or none while the HUD is not on the screen.
Ref<Lord_Head> HudPortrait() {
    if (!MainUIMgr::instance) return nullptr;
    // The HUD makes its portrait as it starts.
    const Ref<Node> holder =
        engine::FindOptional(MainUIMgr::instance->GetNode(), "Main/Player/All/Avatar/Btn/LordHead");
    if (!holder || !IsShown(holder)) return nullptr;
    for (const Ref<Node>& part : holder->Children()) {
        if (const Ref<Lord_Head> head = part->GetComponent<Lord_Head>()) return head;
    }
    return nullptr;
}

}  // namespace

std::optional<Driver::Deed> Driver::ChangeSaid(const std::string& message) {
    constexpr TextId kNowChief{900925}, kLordChanged{900325}, kUploadFailed{996000211};
    static const std::regex chief = PatternOf(Format::GetTextData(kNowChief));
    std::smatch found;
    if (std::regex_match(message, found, chief)) {
        // A chief heads one of the lower groups, and the guild's lists show them there.
        const std::string name = found[1].str();
        return Deed{message, fmt::format("{} as the chief of a group below the officers", name), [name] {
                        for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i) {
                            const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberDataByIndex(i);
                            if (member && member->name.view() == name)
                                return GuildManager::IsJobChief(member->job) && member->army_group >= 1 &&
                                       member->army_group < kOfficerGroup;
                        }
                        return false;
                    }};
    }
    if (message == Format::GetTextData(kLordChanged)) {
        // The HUD wears the lord's face as soon as it is back on the screen.
        return Deed{message,
                    "chosen lord's face on the HUD",
                    [] {
                        const Ref<Lord_Head> head = HudPortrait();
                        return head && head->GetGameHeadID() == SysPluginLord::GetLordID();
                    },
                    false,
                    0,
                    [] { return HudPortrait() != nullptr; }};
    }
    if (message == Format::GetTextData(kUploadFailed) && m_PortraitWorn) {
        // A failed upload leaves the portrait that was worn before it.
        const int before = *m_PortraitWorn;
        return Deed{message, fmt::format("portrait {} still worn", before),
                    [before] { return SysPluginLord::GetLordID() == before; }};
    }
    return std::nullopt;
}
