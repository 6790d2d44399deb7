/*
 * Checks toasts that name an item and an amount against the player's holdings. A toast new since
 * the last look is queued with the holdings from before it, and leaves the queue once an item of
 * that name has grown by enough.
 */
#include <ranges>
#include <regex>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

using namespace checks;

void Driver::ExpectToldDone(const std::vector<std::string>& texts) {
    // The toast and the count come with the same answer, but a look may fall between the two.
    constexpr int kLooksToCount = 2;
    constexpr TextId kBought{203070006};
    static const std::string boughtText = Format::GetTextData(kBought);
    static const std::regex bought = PatternOf(boughtText);
    static const std::string opening = boughtText.substr(0, boughtText.find('{'));
    // With no earlier holdings there is nothing to measure growth from, so toasts are only
    // remembered.
    const bool firstLook = m_Held.empty();
    std::map<int, std::int64_t> held = Holdings();
    std::set<std::string> toasts;
    // A toast counts from when it is made, also while a window that it came from still lies over it.
    for (const std::string& text : texts) {
        std::smatch found;
        if (!text.starts_with(opening) || !std::regex_match(text, found, bought)) continue;
        toasts.insert(text);
        std::string count = found[2].str();
        // "1,200" must become "1200" to parse.
        std::erase(count, ',');
        const std::optional<int> amount = engine::TryParse<int>(count);
        if (!firstLook && amount && !m_Toasts.contains(text)) m_Told.push_back({text, found[1].str(), *amount, m_Held});
    }
    std::erase_if(m_Told, [&](Told& told) {
        const auto grew = [&](const auto& entry) {
            const auto before = told.before.find(entry.first);
            // An item not held before counts from 0: with 3 before and 5 told, 8 or more settles
            // it.
            const std::int64_t had = before == told.before.end() ? 0 : before->second;
            return entry.second - had >= told.amount &&
                   TableValueFormat::_TableValueFormat_ItemData_Name(entry.first) == told.what;
        };
        if (std::ranges::any_of(held, grew)) return true;
        // The look that queued the toast counts too.
        if (++told.looks > kLooksToCount)
            Fail(fmt::format("\"{}\" was shown, and the bag holds no {} more of \"{}\" than before", told.text,
                             told.amount, told.what));
        return false;
    });
    // Replaced last, as the steps above compare with the previous look.
    m_Toasts = std::move(toasts);
    m_Held = std::move(held);
}
