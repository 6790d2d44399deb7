/*
 * Turns the two comma-separated menu texts into a map from action name to buttons, and picks the
 * action name for a building's state. Read parses the styles first, because each line of the lists
 * refers to them by name. Faulty input ends in Reject, which throws, so a caller gets either a
 * complete map or none. ChooseAction builds names in the spelling that the lists must use as keys.
 */
#include "client/home/menu/MenuFiles.h"

#include <algorithm>
#include <optional>
#include <span>

#include "client/home/HomePlace.h"
#include "client/home/menu/MenuFiles.h"
#include "core_api/enums/SequenceType.h"
#include "platform/base/ParseError.h"
#include "platform/base/Strings.h"

namespace {

using Record = std::vector<std::string>;

constexpr size_t kStyleFields = 5;
constexpr size_t kMostButtons = 4;

[[noreturn]] void Reject(const Record& record, std::string_view reason) {
    throw engine::ParseError(fmt::format("building menu: \"{}\" {}", fmt::join(record, ","), reason));
}

std::vector<Record> ReadRecords(std::string_view text) {
    std::vector<Record> records;
    // Splitting at either character and dropping empty parts accepts both kinds of line ending and
    // skips blank lines, so no carriage return sticks to a last field.
    for (const std::string& line : engine::SplitAny(text, "\r\n", engine::EmptyParts::Drop))
        records.push_back(engine::Split(line, ','));
    return records;
}

std::map<std::string, MenuBtnData> ReadStyles(std::string_view text, const MenuFiles::OperationFinder& findOperation) {
    std::map<std::string, MenuBtnData> styles;
    for (const Record& record : ReadRecords(text)) {
        // Checked before any field is indexed. Fields after the fifth are ignored.
        if (record.size() < kStyleFields) Reject(record, "has too few fields");
        const std::optional<Color> color = Color::Parse(record[3]);
        const Action<> operation = findOperation(record[4]);
        if (!color) Reject(record, "has no colour");
        if (!operation) Reject(record, "names no operation");
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is noticed.
        if (!styles.emplace(record[0], MenuBtnData{record[1], record[2], *color, operation, {}}).second)
            Reject(record, "repeats a name");
    }
    return styles;
}

bool IsOneOf(int position, std::initializer_list<int> positions) {
    return std::ranges::count(positions, position) > 0;
}

}  // namespace

MenuFiles::ActionMap MenuFiles::Read(std::string_view styles, std::string_view lists,
                                     const OperationFinder& findOperation) {
    const std::map<std::string, MenuBtnData> styleMap = ReadStyles(styles, findOperation);
    ActionMap actions;
    for (const Record& record : ReadRecords(lists)) {
        // The count includes the action's name, so two to five fields mean one to four buttons.
        if (record.size() < 2 || record.size() > 1 + kMostButtons) Reject(record, "needs one to four buttons");
        std::vector<MenuBtnData> buttons;
        for (const std::string& name : std::span(record).subspan(1)) {
            if (!styleMap.contains(name)) Reject(record, "uses a style that is not defined");
            // Each action gets its own copy of the style, so one style can serve many actions.
            buttons.push_back(styleMap.at(name));
        }
        if (!actions.emplace(record[0], std::move(buttons)).second) Reject(record, "repeats a name");
    }
    return actions;
}

int MenuFiles::OwnQueue(int position) {
    switch (position) {
        case 4: return SequenceType::TECH;
        case 22: return SequenceType::SHIP_BODY_BUILD_FRIGATE;
        case 23: return SequenceType::SHIP_BODY_BUILD_CRUISER;
        case 24: return SequenceType::SHIP_BODY_BUILD_BATTLESHIP;
        case 25: return SequenceType::SHIP_BODY_BUILD_ANNIHILATOR;
        // The result 0 stands for no queue, and ChooseAction relies on that.
        default: return IsOneOf(position, {26, 27, 28, 29}) ? SequenceType::SHIP_FIX : 0;
    }
}

MenuFiles::HomeMenuAction MenuFiles::ChooseAction(int position, bool hasJob, bool isProducing) {
    // A position without a place shares one fixed name, whatever the two flags say.
    if (HomePlace::OfPosition(position) == HomePlace{}) return "ACTION_1_NORMAL";
    const auto action = [position](std::string_view state) { return fmt::format("ACTION_{}_{}", position, state); };
    const int queue = OwnQueue(position);
    // The listed positions keep NORMAL even while a build queue works on them: position 7 with a
    // job gives ACTION_7_NORMAL.
    if (queue == 0) return action(hasJob && !IsOneOf(position, {7, 8, 9, 10, 14, 15, 21}) ? "UPGRADE" : "NORMAL");
    if (!isProducing) return action(hasJob ? "UPGRADE_BUILD" : "NORMAL");
    if (queue == SequenceType::TECH) return action(hasJob ? "UPGRADE_BUILD_AND_TECH" : "UPGRADE_TECH");
    // For positions that have a place, 23 producing without a job gives ACTION_23_MAKING_SHIP, and
    // 26 busy with a job gives ACTION_26_UPGRADE_BUILD_AND_REPAIR_SHIP.
    const std::string work = queue == SequenceType::SHIP_FIX ? "REPAIR_SHIP" : "MAKING_SHIP";
    return action(hasJob ? "UPGRADE_BUILD_AND_" + work : work);
}
