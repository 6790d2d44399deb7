/*
 * Keeps a guild's grids in pieces of touching squares and draws the borders of each piece. Added
 * ids wait in a queue until ProcessNodesWaitingQueue starts a piece for them, extends one or
 * merges several; removing a grid may split its piece. A changed piece is marked dirty, and
 * RefreshAll retraces, draws and colours the dirty ones. Pieces hold ids only and look the grids
 * up on the plane, so a grid must be there before its id is processed. Colouring also writes the
 * flags of star circles and gates.
 */
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaObject.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace {

using PointSet = std::set<GridPoint>;

GalaxyGuildAreaGridPlane& Plane() {
    return GalaxyGuildAreaGridPlane::Instance();
}

// std::ranges::includes needs both ranges sorted alike, which the sets provide. It makes the
// comparison independent of the corner a trace began at.
bool IsSubset(const PointSet& part, const PointSet& whole) {
    return std::ranges::includes(whole, part);
}

Ref<GalaxyGuildAreaObject> OutlineOf(const GalaxyGuildAreaLogicGridList::LineGroup& group) {
    return group.m_LineRenderer ? group.m_LineRenderer->GetComponent<GalaxyGuildAreaObject>() : nullptr;
}

template <class Each>
void ForEachOutline(GalaxyGuildAreaLogicGridList::SingleList& list, Each each) {
    for (auto* lines : {&list.m_OutsideLine, &list.m_InsideLine}) {
        for (GalaxyGuildAreaLogicGridList::LineGroup& group : *lines) {
            // A group has no node when DrawArea stopped early or the pool gave none; such groups
            // are passed over.
            if (const Ref<GalaxyGuildAreaObject> outline = OutlineOf(group)) each(*outline);
        }
    }
}

}  // namespace

// One piece of territory

bool GalaxyGuildAreaLogicGridList::SingleList::ContainsGrid(int64_t id) const {
    return std::ranges::find(m_grids, id) != m_grids.end();
}

std::vector<GridPoint> GalaxyGuildAreaLogicGridList::SingleList::GetAllValidPointToScan(bool outside) const {
    const auto [outer, inner] = AllStartPoints();
    return outside ? outer : inner;
}

std::pair<std::vector<GridPoint>, std::vector<GridPoint>> GalaxyGuildAreaLogicGridList::SingleList::AllStartPoints()
    const {
    // Holds the whole piece, so an edge between two of its own squares is no border.
    const GalaxyGuildAreaGridPlane::GridIdSet held(m_grids.begin(), m_grids.end());
    std::pair<std::vector<GridPoint>, std::vector<GridPoint>> points;
    std::unordered_set<int64_t> seenOuter, seenInner;
    const auto add = [](std::vector<GridPoint>& list, std::unordered_set<int64_t>& seen, GridPoint point) {
        // Packs x into the upper and y into the lower 32 bits. The cast to unsigned keeps a
        // negative y from overwriting x: without it, y = -1 would give the key -1 for every x.
        if (seen.insert(int64_t{point.x} << 32 | static_cast<uint32_t>(point.y)).second) list.push_back(point);
    };
    std::vector<GridPoint> outer, inner;
    for (const int64_t id : m_grids) {
        const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id);
        if (!grid) continue;
        // Corners go in as candidates for both kinds of border. One that cannot start a walk
        // yields an empty trace, which RefreshDataOnChanged skips.
        for (const GridPoint corner : grid->OutPoints()) {
            add(points.first, seenOuter, corner);
            add(points.second, seenInner, corner);
        }
        // GenerateStartScanePoints appends, so the previous grid's points have to go first.
        outer.clear();
        inner.clear();
        Plane().GenerateStartScanePoints(id, held, outer, inner);
        for (const GridPoint start : outer) add(points.first, seenOuter, start);
        for (const GridPoint start : inner) add(points.second, seenInner, start);
    }
    return points;
}

void GalaxyGuildAreaLogicGridList::SingleList::RefreshDataOnChanged() {
    if (!m_IsDirty) return;
    // Hands back the old outlines before new ones are added; the ids in m_grids survive this and
    // feed the new trace.
    Release();
    const GalaxyGuildAreaGridPlane::GridIdSet held(m_grids.begin(), m_grids.end());

    const auto [outerStarts, innerStarts] = AllStartPoints();
    std::vector<PointSet> outlines;
    PointSet outerPoints;
    for (const GridPoint start : outerStarts) {
        std::vector<GridPoint> trace = Plane().GenerateOutlinePointListByPlane(start, held, true);
        if (trace.empty()) continue;
        PointSet points(trace.begin(), trace.end());
        // Several starts lie on the same border. A lone square is traced from each of its four
        // corners with the same four points, and only the first trace is kept.
        if (std::ranges::any_of(outlines, [&](const PointSet& kept) { return IsSubset(points, kept); })) continue;
        outerPoints.insert(points.begin(), points.end());
        outlines.push_back(std::move(points));
        m_OutsideLine.push_back({std::move(trace), nullptr, {}});
    }

    PointSet innerPoints;
    for (const GridPoint start : innerStarts) {
        std::vector<GridPoint> trace = Plane().GenerateOutlinePointListByPlane(start, held, false);
        if (trace.empty()) continue;
        const PointSet points(trace.begin(), trace.end());
        // Here the test is against the points of all kept borders together, not one border at a
        // time as in the outer pass. Walks that only retrace known corners are dropped.
        if (IsSubset(points, innerPoints) || IsSubset(points, outerPoints)) continue;
        innerPoints.insert(points.begin(), points.end());
        m_InsideLine.push_back({std::move(trace), nullptr, {}});
    }

    m_IsDirty = false;
    // Drawing comes before colouring because ResetLineColor reaches the lines through the nodes
    // that DrawArea stores. Until then they carry the piece's previous colour.
    DrawArea();
    // Debug mode derives the colour from the guild id itself. Only the middle branch checks the
    // connection and writes flags; guild 0 is simply white.
    if (m_DebugMode) {
        m_Color = GenterateColorByIconID(m_GuildID);
        ResetLineColor();
    } else if (m_GuildID != 0) {
        CheckValidAndSetColor(Plane().GetGuildIconValue(m_GuildID));
    } else {
        m_Color = Color::White();
        ResetLineColor();
    }
}

void GalaxyGuildAreaLogicGridList::SingleList::DrawArea() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const Ref<Node> parent = galaxy ? galaxy->GetNode() : nullptr;
    // The outlines belong to the map in view, which is the player's own only until the view moves to another.
    // A galaxy that knows no map yet, or none any more, has nowhere to put them.
    const Maybe<UserMapInfo> place = !galaxy ? Maybe<UserMapInfo>() : galaxy->currViewPos ?: galaxy->currPlayerPos;
    // Only a galaxy without a map stops the drawing. With no galaxy at all, it goes on with a null
    // parent and map 0.
    if (galaxy && !place) return;
    const int mapID = place ? place->map_id : 0;
    for (auto* lines : {&m_OutsideLine, &m_InsideLine}) {
        for (LineGroup& group : *lines) {
            const Ref<Node> node =
                ObjectPoolManager::Instance()->GetSceneNodeFromPool(GUILD_AREA_LINE_OBJ_PATH, parent, true);
            if (!node) continue;
            const Ref<GalaxyGuildAreaObject> outline = node->GetComponent<GalaxyGuildAreaObject>();
            if (outline) {
                outline->SetUp();
                outline->DrawAreaByPointList(mapID, group.m_Points, m_Color);
            }
            node->SetActive(true);
            // Colour, width and release all find the line through this node later.
            group.m_LineRenderer = node;
        }
    }
}

void GalaxyGuildAreaLogicGridList::SingleList::CheckValidAndSetColor(int colorIndex) {
    // A single grid that is not a guild base turns grey whatever the icon. A star circle or gate
    // also loses its connected flag, while other types keep theirs. A lone base goes on to the
    // normal colouring.
    if (m_grids.size() == 1) {
        GalaxyGuildAreaLogicGrid* lone = Plane().FindGrid(m_grids.front());
        if (lone && !lone->CheckIsGuildBase()) {
            if (lone->CheckIsStarCircleOrGate()) lone->SetValid(false);
            m_Color = Color::Gray();
            ResetLineColor();
            return;
        }
    }
    m_Color = colorIndex < 0 ? Color::White() : GenterateColorByIconID(static_cast<uint32_t>(colorIndex));
    ResetLineColor();

    // Star circles and gates do not vote; they receive the result. With a connected base, an
    // unconnected satellite and a gate, the piece turns grey and the gate's flag is cleared. Once
    // the satellite is connected, the gate gets the flag and the icon colour stays. The flags are
    // written after the loop because any later grid can still change the result.
    std::vector<GalaxyGuildAreaLogicGrid*> stellars;
    bool connected = true;
    for (const int64_t id : m_grids) {
        GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id);
        if (!grid) continue;
        if (grid->CheckIsStarCircleOrGate()) {
            stellars.push_back(grid);
        } else if (!grid->CheckIsValid()) {
            connected = false;
        }
    }
    if (!connected) {
        m_Color = Color::Gray();
        ResetLineColor();
    }
    for (GalaxyGuildAreaLogicGrid* stellar : stellars) stellar->SetValid(connected);
}

void GalaxyGuildAreaLogicGridList::SingleList::ResetLineColor() {
    ForEachOutline(*this, [this](GalaxyGuildAreaObject& outline) { outline.SetLineColor(m_Color); });
}

void GalaxyGuildAreaLogicGridList::SingleList::ResetLineWidthByZoomLevel() {
    ForEachOutline(*this, [](GalaxyGuildAreaObject& outline) { outline.SetLineWidthByZoomLevel(); });
}

// OnRecovery has to run before the groups are cleared, since the outlines are found through them.
// The grid ids stay, so the piece can be traced again.
void GalaxyGuildAreaLogicGridList::SingleList::Release() {
    ForEachOutline(*this, [](GalaxyGuildAreaObject& outline) { outline.OnRecovery(); });
    m_OutsideLine.clear();
    m_InsideLine.clear();
}

// A guild's territory

GalaxyGuildAreaLogicGridList::GalaxyGuildAreaLogicGridList(int64_t firstGrid, const GuildBuildingObjInfo& info,
                                                           bool debugMode)
    : m_GuildID(info.GuildId), m_DebugMode(debugMode) {
    // The first grid bypasses the queue, but nothing is drawn until a refresh.
    CreateNewList(firstGrid);
}

// Only queues the id. True does not say that the plane holds the grid or that a piece has taken
// it.
bool GalaxyGuildAreaLogicGridList::AddGrid(int64_t id) {
    m_GridsWaitingQueue.push_back(id);
    return true;
}

void GalaxyGuildAreaLogicGridList::CreateNewList(int64_t id) {
    SingleList& list = m_MainLists.emplace_back(m_GuildID, m_Color, m_DebugMode);
    list.m_grids.push_back(id);
    list.MarkListDirty();
}

// Gives one count per piece in the order of m_MainLists, so an index into the result is also an
// index into the pieces until that list changes.
std::vector<int> GalaxyGuildAreaLogicGridList::CheckConnectionBetweenGridAndList(int64_t id) {
    std::vector<int> counts;
    for (const SingleList& list : m_MainLists) {
        int count = 0;
        for (const int64_t other : list.m_grids) {
            if (Plane().ContainsGrid(other) && Plane().CheckConnectionBetweenTwoGrids(other, id)) ++count;
        }
        counts.push_back(count);
    }
    return counts;
}

void GalaxyGuildAreaLogicGridList::ProcessNodesWaitingQueue() {
    // The queue is emptied before the loop, so an id added meanwhile waits for the next run. Ids
    // the plane does not hold are dropped, not queued again.
    for (const int64_t id : std::exchange(m_GridsWaitingQueue, {})) {
        if (!Plane().ContainsGrid(id)) continue;
        // Counted afresh for each id because the previous one may have changed the pieces. If A
        // and C lie apart they form two pieces, and B between them then touches both and merges
        // them.
        const std::vector<int> counts = CheckConnectionBetweenGridAndList(id);
        const auto touched = std::ranges::count_if(counts, [](int count) { return count > 0; });
        if (touched == 0) {
            CreateNewList(id);
        } else if (touched == 1) {
            SingleList& list =
                m_MainLists[std::ranges::find_if(counts, [](int count) { return count > 0; }) - counts.begin()];
            list.m_grids.push_back(id);
            list.MarkListDirty();
        } else {
            MergeMultipleList(id, counts);
        }
    }
    RefreshAll();
}

// The counts must match the current pieces index by index. The merged piece goes to the end, so
// earlier indices no longer hold afterwards.
void GalaxyGuildAreaLogicGridList::MergeMultipleList(int64_t id, const std::vector<int>& counts) {
    try {
        SingleList merged(m_GuildID, m_Color, m_DebugMode);
        std::vector<SingleList> kept;
        for (size_t index = 0; index < m_MainLists.size(); ++index) {
            SingleList& list = m_MainLists[index];
            if (counts.at(index) > 0) {
                merged.m_grids.insert(merged.m_grids.end(), list.m_grids.begin(), list.m_grids.end());
                // The merged piece traces its own border, so the old lines must go; untouched
                // pieces move over with theirs and need no redraw.
                list.Release();
            } else {
                kept.push_back(std::move(list));
            }
        }
        merged.m_grids.push_back(id);
        merged.MarkListDirty();
        kept.push_back(std::move(merged));
        m_MainLists = std::move(kept);
    } catch (const std::exception& failure) {
        engine::Log::Error("MergeMultipleList: Error {}", failure.what());
    }
}

// Labels the grids of one piece by a breadth-first walk over their recorded connections. Groups
// count from 1, and 0 means not reached. With grids 1, 2 and 3, of which only 1 and 2 are linked,
// the labels are 1, 1 and 2 and groups is 2.
std::vector<std::pair<int64_t, int>> GalaxyGuildAreaLogicGridList::GenerateGridGroupMap(int& groups, size_t listIndex) {
    const SingleList& list = m_MainLists.at(listIndex);
    std::vector<std::pair<int64_t, int>> labels;
    for (const int64_t id : list.m_grids) labels.emplace_back(id, 0);
    groups = 0;
    if (labels.empty()) return labels;
    const auto labelOf = [&](int64_t id) -> int& {
        const auto found = std::ranges::find(labels, id, &std::pair<int64_t, int>::first);
        // Ends the walk through the catch below; the labels set so far are still returned.
        if (found == labels.end()) throw std::out_of_range("a connected grid is in no list");
        return found->second;
    };
    try {
        std::deque<int64_t> pending;
        int64_t current = labels.front().first;
        int group = 1;
        size_t labelled = 0;
        while (true) {
            labelOf(current) = group;
            ++labelled;
            const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(current);
            if (!grid) throw std::out_of_range("a grid is missing on the plane");
            for (const int64_t next : grid->GetConnectionGrid()) {
                const GalaxyGuildAreaLogicGrid* other = Plane().FindGrid(next);
                // Connections may lead to another guild's grid, which this piece does not list and
                // labelOf would reject.
                if (!other || other->GuildID() != m_GuildID) continue;
                // Testing both the label and the queue keeps an id from waiting twice, so labelled
                // reaches the list's size only when the walk is done.
                if (labelOf(next) == 0 && std::ranges::find(pending, next) == pending.end()) pending.push_back(next);
            }
            // Set only after the grid was found and its links read. If a new group's first grid
            // throws, its label is one above groups, which the extra part in RemoveGrid has room
            // for.
            groups = group;
            if (labelled == labels.size()) break;
            // An empty queue completes the group. As labelled is still below the size, a grid with
            // label 0 exists to start the next one.
            if (pending.empty()) {
                current = std::ranges::find(labels, 0, &std::pair<int64_t, int>::second)->first;
                ++group;
            } else {
                current = pending.front();
                pending.pop_front();
            }
        }
    } catch (const std::exception& failure) {
        engine::Log::Error("GenerateGridGroupMap(): Error {}", failure.what());
    }
    return labels;
}

bool GalaxyGuildAreaLogicGridList::RemoveGrid(int64_t id) {
    const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id);
    // Copied, not referenced, because the list is still needed while the plane removes the grid
    // that owns it.
    const std::vector<int64_t> connections = grid ? grid->GetConnectionGrid() : std::vector<int64_t>{};
    const auto holder =
        std::ranges::find_if(m_MainLists, [id](const SingleList& list) { return list.ContainsGrid(id); });
    const bool held = holder != m_MainLists.end();
    const size_t index = static_cast<size_t>(holder - m_MainLists.begin());
    if (held) {
        std::erase(holder->m_grids, id);
        for (const int64_t other : holder->m_grids) Plane().RemoveGridRelationInOtherGrid(other, id);
    }
    // Runs even when no piece holds the id, and before the regrouping, which must not walk through
    // the removed grid. An id still waiting in the queue ends with false below.
    Plane().RemoveGrid(id, connections);
    if (!held) return false;

    // The other pieces are unaffected by losing this one, so no refresh follows.
    if (m_MainLists[index].m_grids.empty()) {
        m_MainLists[index].Release();
        m_MainLists.erase(m_MainLists.begin() + static_cast<long>(index));
        return true;
    }
    int groups = 0;
    const std::vector<std::pair<int64_t, int>> labels = GenerateGridGroupMap(groups, index);
    if (groups <= 1) {
        m_MainLists[index].MarkListDirty();
    } else {
        // Grids that the grouping could not reach stay together as one more piece.
        std::vector<SingleList> parts(static_cast<size_t>(groups) + 1, SingleList(m_GuildID, m_Color, m_DebugMode));
        // With two groups there are three parts: labels 1 and 2 go to parts 0 and 1, and label 0
        // goes to part 2. Parts left empty are skipped below.
        for (const auto& [grid, group] : labels)
            parts[static_cast<size_t>(group == 0 ? groups : group - 1)].m_grids.push_back(grid);
        // The new parts have no lines yet, so the old piece must give up its own before it is
        // erased.
        m_MainLists[index].Release();
        m_MainLists.erase(m_MainLists.begin() + static_cast<long>(index));
        for (SingleList& part : parts) {
            if (part.m_grids.empty()) continue;
            part.MarkListDirty();
            m_MainLists.push_back(std::move(part));
        }
    }
    RefreshAll();
    return true;
}

void GalaxyGuildAreaLogicGridList::RefreshAll() {
    for (SingleList& list : m_MainLists) list.RefreshDataOnChanged();
}

void GalaxyGuildAreaLogicGridList::ReGenerateOutline(int64_t id) {
    for (SingleList& list : m_MainLists) {
        if (!list.ContainsGrid(id)) continue;
        // The ids have not changed, so without the mark the refresh would return at once and keep
        // the old border.
        list.MarkListDirty();
        list.RefreshDataOnChanged();
    }
}

// Looks only at the pieces; an id still in the waiting queue is not found.
bool GalaxyGuildAreaLogicGridList::ContainsGrid(int64_t id) const {
    return std::ranges::any_of(m_MainLists, [id](const SingleList& list) { return list.ContainsGrid(id); });
}

std::vector<int64_t> GalaxyGuildAreaLogicGridList::GetAllGrids() const {
    std::vector<int64_t> grids;
    for (const SingleList& list : m_MainLists) grids.insert(grids.end(), list.m_grids.begin(), list.m_grids.end());
    return grids;
}

std::vector<int64_t> GalaxyGuildAreaLogicGridList::GenerateValidGridList() const {
    std::vector<int64_t> grids;
    for (const int64_t id : GetAllGrids()) {
        const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id);
        // For star circles and gates this flag reflects the last colouring of their piece, so the
        // result can change after a recolour.
        if (grid && grid->CheckIsValid()) grids.push_back(id);
    }
    return grids;
}

void GalaxyGuildAreaLogicGridList::ResetOutlineColor(int colorIndex) {
    // This colour is what pieces created later start with. Existing pieces work out their own, so
    // a negative index is red here but white or grey on them.
    m_Color = colorIndex < 0 ? Color::Red() : GenterateColorByIconID(static_cast<uint32_t>(colorIndex));
    for (SingleList& list : m_MainLists) list.CheckValidAndSetColor(colorIndex);
}

void GalaxyGuildAreaLogicGridList::ResetLineWidthByZoomLevel() {
    for (SingleList& list : m_MainLists) list.ResetLineWidthByZoomLevel();
}

// Lines are released before the pieces that lead to them are dropped. The grids on the plane are
// left alone.
void GalaxyGuildAreaLogicGridList::Release() {
    for (SingleList& list : m_MainLists) list.Release();
    m_MainLists.clear();
    m_GridsWaitingQueue.clear();
}
