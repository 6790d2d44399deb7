/*
 * Adds, changes and removes the player's bookmarks in the saved list. Add and Edit pass page and
 * cell through Check before they touch the list, and IndexOf turns an id, which stays fixed, into
 * the current list position.
 */
#include "offline_core/galaxy/map/Bookmarks.h"

#include <algorithm>

#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/map/Charts.h"

namespace offline {

OFFLINE_DOMAIN(Bookmarks, Stage::World);

namespace {

constexpr int kPages = 4;
constexpr std::size_t kMaxBookmarks = 100;

Result Check(int page, Cell cell) {
    if (page < 0 || page >= kPages) return kInvalid;
    return The<Charts>().Contains(cell) ? kSuccess : kBadPosition;
}

BookMarkInfo MakeMark(int id, int page, Cell cell, std::string_view name) {
    const UserMapInfo place(cell.map, cell.x, cell.y);
    return {static_cast<std::uint16_t>(id),
            static_cast<std::uint16_t>(page),
            place.map_id,
            place.map_x,
            place.map_y,
            0,
            name};
}

}  // namespace

Result Bookmarks::Add(int page, Cell cell, std::string_view name) {
    if (const Result result = Check(page, cell); result != kSuccess) return result;
    if (All().size() >= kMaxBookmarks) return kTooManyBookmarks;
    // Takes the lowest free id: with 1, 2 and 4 in use it is 3. Fewer than 100 marks exist here,
    // so the id is at most 100 and fits MakeMark's 16 bits.
    int id = 1;
    while (IndexOf(id) >= 0) ++id;
    m_State.marks.push_back(MakeMark(id, page, cell, name));
    return kSuccess;
}

Result Bookmarks::Edit(int id, int page, Cell cell, std::string_view name, int& index) {
    if (const Result result = Check(page, cell); result != kSuccess) return result;
    // A refusal by Check leaves `index` untouched, while an unknown id sets it to -1.
    index = IndexOf(id);
    if (index < 0) return kTargetGone;
    m_State.marks[index] = MakeMark(id, page, cell, name);
    return kSuccess;
}

Result Bookmarks::Remove(int id, int& index) {
    index = IndexOf(id);
    if (index < 0) return kTargetGone;
    // Later marks move down by one; `index` keeps the place this mark had.
    m_State.marks.erase(m_State.marks.begin() + index);
    return kSuccess;
}

int Bookmarks::IndexOf(int id) const {
    const auto found = std::ranges::find(All(), id, &BookMarkInfo::id);
    return found == All().end() ? -1 : static_cast<int>(found - All().begin());
}

}  // namespace offline
