/*
 * Declares the saved bookmark list and its edits, which report a Result and leave the list as it
 * was unless they succeed.
 */
#pragma once

#include "core_api/records/MapRecords.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Result.h"
#include "offline_core/galaxy/map/Geometry.h"

namespace offline {

struct BookmarksState {
    std::vector<BookMarkInfo> marks;
    FIELDS(marks);
};

/// The player's own bookmarks.
class Bookmarks : public SavedDomain<BookmarksState> {
public:
    const std::vector<BookMarkInfo>& All() const { return m_State.marks; }
    Result Add(int page, Cell cell, std::string_view name);
    /// These two also give the bookmark's index.
    Result Edit(int id, int page, Cell cell, std::string_view name, int& index);
    Result Remove(int id, int& index);

private:
    // A position in `marks`, or -1 for an unknown id; it goes stale once an earlier mark is
    // removed.
    int IndexOf(int id) const;
};

}  // namespace offline
