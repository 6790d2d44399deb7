#include "offline_core/chat/DeveloperCommands.h"

#include <charconv>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core_api/Quest.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/home/Layout.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Lord.h"
#include "offline_core/player/Player.h"
#include "offline_core/research/Research.h"
#include "platform/base/Strings.h"

namespace offline {

namespace {

bool developerOn = false;

constexpr std::string_view kDebugMarker = "debug.txt";
#ifdef NDEBUG
constexpr bool kDataFolderMarkerCounts = false;
#else
constexpr bool kDataFolderMarkerCounts = true;
#endif

/// A command's words after its name, read as whole numbers when it takes numbers.
struct Words {
    std::vector<std::string> words;

    std::size_t Count() const { return words.size(); }
    std::optional<int> Int(std::size_t index) const {
        if (index >= words.size()) return std::nullopt;
        const std::string& word = words[index];
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
        return value;
    }
    /// None unless every word is a number and there are `least` to `most` of them.
    std::optional<std::vector<int>> Ints(std::size_t least, std::size_t most) const {
        if (words.size() < least || words.size() > most) return std::nullopt;
        std::vector<int> values;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::optional<int> value = Int(i);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    }
};

constexpr std::size_t kMostPairs = 64;

/// "!res,id,amount[,id,amount...]": the player then holds that amount of each.
Result SetAmounts(const Words& words) {
    const auto values = words.Ints(0, 2 * kMostPairs);
    if (!values || values->size() % 2 != 0) return kInvalid;
    for (std::size_t i = 0; i < values->size(); i += 2) {
        if (!itemTable.Find(values->at(i)) || values->at(i + 1) < 0) return kInvalid;
    }
    for (std::size_t i = 0; i < values->size(); i += 2)
        The<Wallet>().Set(values->at(i), values->at(i + 1), Cause::kTester);
    return kSuccess;
}

/// "!addlordexp,amount": the lord gains that much experience, as far as the command centre's level allows.
Result AddLordExperience(const Words& words) {
    const auto values = words.Ints(1, 1);
    return values ? The<Lord>().Gain(values->front()) : kInvalid;
}

Result AddBuff(const Words& words) {
    const auto values = words.Ints(1, 1);
    return values ? The<Buffs>().Add(values->front()) : kInvalid;
}

Result RemoveBuff(const Words& words) {
    const auto values = words.Ints(1, 1);
    return values ? The<Buffs>().Remove(values->front()) : kInvalid;
}

/// The build position of an area and a slot counted from 0; 0 for none.
int PositionOfSlot(int area, int slotFromZero) {
    return slotFromZero < 0 || slotFromZero == std::numeric_limits<int>::max() ? 0 : PositionOf(area, slotFromZero + 1);
}

void PlaceAt(int position, const BuildData& row) {
    Buildings& buildings = The<Buildings>();
    const Player::SettingScene settingScene;
    buildings.Cancel(position);
    buildings.Place(position, &row);
    Announce({DeedKind::BuildingUpgraded, row.m_BuildType, row.m_BuildLV});
}

/// "!build,area,slot,row": a new building of a level-1 row on an empty slot where that type belongs.
Result Build(const Words& words) {
    const auto values = words.Ints(3, 3);
    if (!values) return kInvalid;
    const int position = PositionOfSlot(values->at(0), values->at(1));
    const BuildData* row = buildTable.Find(values->at(2));
    const BuildData* first = position != 0 ? FirstRowAt(position) : nullptr;
    if (!row || !first || row->m_BuildLV != 1 || row->m_BuildType != first->m_BuildType) return kInvalid;
    if (The<Buildings>().At(position)) return kFail;
    PlaceAt(position, *row);
    return kSuccess;
}

/// "!upbuild,area,slot,level": the building on the slot at a higher level of its type.
Result Upgrade(const Words& words) {
    const auto values = words.Ints(3, 3);
    if (!values) return kInvalid;
    const int position = PositionOfSlot(values->at(0), values->at(1));
    const BuildData* standing = position != 0 ? The<Buildings>().At(position) : nullptr;
    if (!standing) return kFail;
    const BuildData* row = BuildRow(standing->m_BuildType, values->at(2));
    if (!row) return kInvalid;
    if (row->m_BuildLV <= standing->m_BuildLV) return kFail;
    PlaceAt(position, *row);
    return kSuccess;
}

/// "!uptech,row": the technology of the row at its level.
Result LearnTech(const Words& words) {
    const auto values = words.Ints(1, 1);
    const TechData* row = values ? techTable.Find(values->front()) : nullptr;
    if (!row) return kInvalid;
    The<Research>().Learn(*row);
    return kSuccess;
}

/// "!addsysmail,row[,value...]" and "!addguildmail,row[,value...]": a mail of that row, its values as they were
/// typed.
Result DeliverMail(const Words& words, core_api::MailType box, core_api::ReportType kind) {
    const std::optional<int> row = words.Int(0);
    if (!row || *row <= 0) return kInvalid;
    Mail mail;
    mail.dataId = static_cast<uint32_t>(*row);
    for (std::size_t i = 1; i < words.Count(); ++i) {
        if (i > 1) mail.params += '|';
        mail.params += words.words[i];
    }
    The<Mailbox>().Deliver(box, kind, std::move(mail));
    return kSuccess;
}

struct Command {
    std::string_view name;
    std::function<Result(const Words&)> run;
};

const Command kCommands[] = {
    {"!res", &SetAmounts},
    {"!addbuff", &AddBuff},
    {"!delbuff", &RemoveBuff},
    {"!addlordexp", &AddLordExperience},
    {"!build", &Build},
    {"!upbuild", &Upgrade},
    {"!uptech", &LearnTech},
    {"!addsysmail",
     [](const Words& words) {
         return DeliverMail(words, core_api::MailType::SYSTEM_MAIL, core_api::ReportType::SYSTEM);
     }},
    {"!addguildmail",
     [](const Words& words) {
         return DeliverMail(words, core_api::MailType::GUILD_MAIL, core_api::ReportType::GUILD);
     }},
};

}  // namespace

bool DeveloperCommands::IsOn() {
    return developerOn;
}

void DeveloperCommands::SetOn(bool on) {
    developerOn = on;
}

void DeveloperCommands::SetOnForBuild(const engine::Path& dataFolder) {
    developerOn = engine::FileExists(engine::StreamingFolder() / kDebugMarker) ||
                  (kDataFolderMarkerCounts && !dataFolder.empty() && engine::FileExists(dataFolder / kDebugMarker));
}

std::optional<Result> DeveloperCommands::Run(std::string_view message) {
    if (!message.starts_with('!')) return std::nullopt;
    const std::size_t comma = message.find(',');
    const std::string_view name = message.substr(0, comma);
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        Words words;
        if (comma != std::string_view::npos) words.words = engine::Split(message.substr(comma + 1), ',');
        return command.run(words);
    }
    return std::nullopt;
}

/// Developer on|off: whether the core carries out the developers' chat commands.
OFFLINE_TEST_ENTRY(Developer) {
    const std::string_view value = arguments.Text(0);
    Require(value == "on" || value == "off", "say on or off");
    DeveloperCommands::SetOn(value == "on");
}

}  // namespace offline

/// The developers' way of moving a quest on: the count of a condition and its subject grows as a deed would have
/// grown it. Refused while the developer setting is off.
core_api::Bool core_api::GamePlayer_AddCounter(int condition, int subType, int count) {
    using namespace offline;
    const int kind = condition - 1;
    if (!DeveloperCommands::IsOn() || kind < 0 || kind > static_cast<int>(DeedKind::BaseAttacked) || count < 1)
        return false;
    Announce({static_cast<DeedKind>(kind), subType, count});
    Core::Instance().MarkChanged();
    return true;
}
