#include <ranges>
#include <regex>
#include <sstream>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveSlotItem.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/window/SendMailCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Entry.h"
#include "core_api/Mail.h"
#include "core_api/enums/GuildEnums.h"
#include "core_api/enums/MailEnums.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Markup.h"

using namespace checks;

namespace {

/// The ids of the mails in one of the player's boxes, as the core holds them.
std::vector<uint32_t> MailsIn(core_api::MailType box) {
    static std::vector<uint32_t> listed;
    listed.clear();
    const int count = core_api::GamePlayer_GetMailCount(static_cast<int>(box));
    // The core answers a list before it returns: pairs of an id and whether it was read.
    core_api::GamePlayer_GetMailList(static_cast<int>(box), 0, count, CoreCallback<+[](int size, const int* pairs) {
                                         for (int i = 0; i + 1 < size; i += 2)
                                             listed.push_back(static_cast<uint32_t>(pairs[i]));
                                     }>);
    return listed;
}

/// Whether two formations have the same captains and the same ships.
bool SameFormation(const FormatInfoSaveSlotInfo& a, const FormatInfoSaveSlotInfo& b) {
    const auto ships = [](const Maybe<std::vector<int>>& list) { return list ? *list : std::vector<int>(); };
    return a.m_FirstHeroID == b.m_FirstHeroID && a.m_SecondHeroID == b.m_SecondHeroID &&
           ships(a.m_ShipIDArr) == ships(b.m_ShipIDArr) && ships(a.m_ShipCountArr) == ships(b.m_ShipCountArr);
}

/// The letters that the player wrote and that wait for their answers, each as "addressee title".
std::vector<std::string> LettersOnTheirWay() {
    std::vector<std::string> letters;
    core_api::Entry<const char*()> read("OfflineMail_Letters");
    const char* lines = read();
    std::istringstream text(lines ? lines : "");
    for (std::string line; std::getline(text, line);) letters.push_back(line);
    return letters;
}

/// What the open windows are about to make so, each under the message that will say it was done.
std::vector<Driver::Deed> DeedsOnScreen() {
    constexpr TextId kSent{204001005}, kBookmarkSaved{202020020}, kFormationSaved{201010051};
    std::vector<Driver::Deed> deeds;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (const Ref<SendMailCtrl> composer = node->GetComponent<SendMailCtrl>()) {
            // A letter to one player goes to its addressee alone, who answers it a little later.
            if (!composer->IsGuildMode() && CoreLibrary::HasEntry("OfflineMail_Letters")) {
                const Ref<ui::TextInput> title = engine::FindOptional<ui::TextInput>(node, "Title");
                const std::string letter = fmt::format("{} {}", composer->SenderID(), title ? title->Value() : "");
                const long before = std::ranges::count(LettersOnTheirWay(), letter);
                deeds.push_back(
                    {Format::GetTextData(kSent), fmt::format("letter to {} on its way to be answered", letter),
                     [letter, before] { return std::ranges::count(LettersOnTheirWay(), letter) > before; }, true});
                continue;
            }
            if (!composer->IsGuildMode()) continue;
            // A guild mail to every member reaches the writer too.
            const Ref<ui::TextInput> title = engine::FindOptional<ui::TextInput>(node, "Title");
            const std::string typed = title ? title->Value() : "";
            const std::vector<uint32_t> before = MailsIn(core_api::MailType::GUILD_MAIL);
            deeds.push_back({Format::GetTextData(kSent),
                             fmt::format("a guild mail titled \"{}\" in the guild's mailbox", typed),
                             [typed, before] {
                                 return std::ranges::any_of(MailsIn(core_api::MailType::GUILD_MAIL), [&](uint32_t id) {
                                     if (std::ranges::find(before, id) != before.end()) return false;
                                     const GuildMailInfo mail(core_api::GamePlayer_GetGuildReport(id));
                                     return engine::Contains(mail.GetMailDataTitle({}), ui::EscapeMarkup(typed));
                                 });
                             },
                             true});
        }
        if (const Ref<UIFormatInfoSaveSlotItem> slot = node->GetComponent<UIFormatInfoSaveSlotItem>();
            slot && slot->Saves()) {
            // A formation saved into a slot is there, with its captains and ships, when the slot is read back. Two
            // touches of one move may set the formation and save it with no look between: what the window shows now
            // may be what was saved.
            const FormatInfoSaveSlotInfo choice = slot->Choice();
            deeds.push_back(
                {Format::Fill(Format::GetTextData(kFormationSaved), choice.m_Index),
                 fmt::format("formation {} of captains {} and {} with {} kinds of ships in its slot", choice.m_Index,
                             choice.m_FirstHeroID, choice.m_SecondHeroID, choice.m_ShipClassCount),
                 [choice, slot] {
                     const Maybe<FormatInfoSaveSlotInfo> kept =
                         FormatInfoMgr::GetRecordFormatTroopSaveSlot(choice.m_Index);
                     return kept && (SameFormation(*kept, choice) || (slot && SameFormation(*kept, slot->Choice())));
                 }});
        }
        if (const Ref<GalaxyUIPlayerEditBookmark> editor = node->GetComponent<GalaxyUIPlayerEditBookmark>();
            editor && editor->inputDesc) {
            const UserMapInfo at = editor->currPos;
            const std::string typed = editor->inputDesc->Value();
            const auto says = [typed](const Maybe<BookMarkInfo>& mark) {
                const std::string kept(mark ? mark->desc.view() : "");
                return mark && (typed.empty() || (!kept.empty() && typed.starts_with(kept)));
            };
            deeds.push_back(
                {Format::GetTextData(kBookmarkSaved),
                 fmt::format("a bookmark \"{}\" at {}:{},{}", typed, at.map_id, at.map_x, at.map_y), [at, says] {
                     int index = 0;
                     return says(SysPluginGalaxy::GetBookMark(at.map_id, at.map_x, at.map_y)) ||
                            says(SysPluginGuild::GetGuildBookMarkInfo(at.map_id, at.map_x, at.map_y, index));
                 }});
        }
    }
    return deeds;
}

}  // namespace

void Driver::ExpectSaidDone(const std::vector<std::string>& texts) {
    // The message and the state come with the same answer, but a look may fall between the two.
    constexpr int kLooksToShow = 2;
    constexpr TextId kNewLeader{208109006};
    static const std::regex leads = PatternOf(Format::GetTextData(kNewLeader));
    // A message tells of one deed however long it stands: it is new only at a look after one that did not show it,
    // though the windows that might have done what it says were closed at the looks between.
    std::set<std::string> messages;
    for (const std::string& text : texts) {
        const std::string message(engine::Trim(text));
        messages.insert(message);
        std::smatch found;
        if (std::regex_match(message, found, leads)) {
            // A hand-over of the lead: the Members page lists the one named as the leader.
            const std::string name = found[1].str();
            if (!m_Messages.contains(message))
                m_Said.push_back({message, fmt::format("{} leading the guild's members", name), [name] {
                                      for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i) {
                                          const Maybe<GuildMemberInfo> member =
                                              SysPluginGuild::GetGuildMemberDataByIndex(i);
                                          if (member && member->name.view() == name)
                                              return member->job == eGuildJob::R5;
                                      }
                                      return false;
                                  }});
            continue;
        }
        if (!m_Messages.contains(message)) {
            if (std::optional<Deed> change = ChangeSaid(message)) {
                m_Said.push_back(std::move(*change));
                continue;
            }
        }
        const auto intended = m_Intended.find(message);
        if (intended == m_Intended.end() || intended->second.empty() || m_Messages.contains(message)) continue;
        // A composer may be typed on after the tap that sent while the answer is awaited: what it was about to send
        // at any of the looks since it last said so is what may have been sent.
        std::vector<std::function<bool()>> any;
        for (const auto& [at, deed] : intended->second) any.push_back(deed.done);
        const std::string what = intended->second.back().second.what;
        intended->second.clear();
        m_Said.push_back({message, what, [any] {
                              return std::ranges::any_of(any, [](const std::function<bool()>& done) { return done(); });
                          }});
    }
    m_Messages = std::move(messages);
    m_PortraitWorn = SysPluginLord::GetLordID();
    std::erase_if(m_Said, [&](Deed& said) {
        if (said.done()) return true;
        if (said.counts && !said.counts()) return false;
        if (++said.looks > kLooksToShow)
            Fail(fmt::format("\"{}\" was shown, and there is no {}", said.message, said.what));
        return false;
    });
    // What a window was about to do stands for the message that comes as, or after, it closes.
    // Random play delays an answer by up to 8 s, in which fast moves make many looks.
    constexpr double kSecondsKept = 10;
    const double now = Time::Real();
    for (auto& [message, kept] : m_Intended)
        std::erase_if(kept, [now](const auto& look) { return now - look.first > kSecondsKept; });
    for (Driver::Deed& deed : DeedsOnScreen()) {
        std::deque<std::pair<double, Deed>>& kept = m_Intended[deed.message];
        if (!deed.typedOn) kept.clear();
        kept.emplace_back(now, std::move(deed));
    }
}
