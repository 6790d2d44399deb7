/*
 * Splits the level's text of new buffs at each semicolon and looks a position up among the parts.
 */
#include "client/core_bridge/records/VIPData.h"

#include "platform/base/Strings.h"

std::vector<std::string> VIPData::ParserNewBuff() const {
    // An empty text gives no parts at all, so nothing matches it.
    return m_NewSign.empty() ? std::vector<std::string>() : engine::Split(m_NewSign, ';');
}

// Compares whole parts: with "1;12", "1" and "12" match but "2" does not.
bool VIPData::IsNewBuff(std::string_view buffIdx) const {
    return std::ranges::count(ParserNewBuff(), buffIdx) > 0;
}
