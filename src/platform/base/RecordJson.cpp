/*
 * Looks up members for the record reader and words its errors; nested RethrowWithin calls put the
 * outer step before the inner one.
 */
#include "platform/base/RecordJson.h"

#include <algorithm>

namespace engine::record {

size_t MemberCursor::Find(std::string_view name) {
    // Starts after the last find and wraps round once, so members read in their own order take one
    // comparison each.
    for (size_t tried = 0, at = m_Next; tried < m_Members.size(); ++tried, ++at) {
        if (at == m_Members.size()) at = 0;
        if (m_Members[at].first != name) continue;
        m_Next = at + 1;
        ++m_Found;
        return at;
    }
    return kNone;
}

void RethrowWithin(std::string_view step, const ParseError& error) {
    throw ParseError(step, 0, 0, error.what());
}

void RefuseUnknownMembers(const Json& object, const std::vector<std::string_view>& fieldNames) {
    for (const auto& [name, value] : object.Members()) {
        if (std::ranges::count(fieldNames, name) == 0) throw ParseError("unknown member \"" + name + "\"");
    }
}

}  // namespace engine::record
