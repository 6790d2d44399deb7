#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/galaxy/map/Geometry.h"

#include <functional>
#include <vector>

namespace offline {

struct Base;
struct March;

/// The part of the galaxy that the client is looking at. It hears of changes there, and of whatever concerns the
/// player anywhere.
class View : public Domain {
public:
    /// Moves the view, lists what is in it and tells the client so, all in the next pump.
    void Query(Cell centre, int level);
    void Close();

    bool IsOpen() const { return m_Open; }
    /// The map that cells without a map refer to: the one looked at last, at first the player's own.
    int Map() const;
    /// Has cells without a map refer to `map` while `read` runs.
    void Peek(int map, const std::function<void()>& read);
    const Box& Bounds() const { return m_Bounds; }
    bool Shows(Cell cell) const { return m_Open && cell.map == m_Map && m_Bounds.Contains(cell); }
    bool Knows(const March& march) const;

    /// The objects and bases that the last query found.
    const std::vector<Cell>& Objects() const { return m_Objects; }
    const std::vector<PlayerId>& Bases() const { return m_Bases; }
    std::vector<ObjectId> KnownMarches() const;

    /// Runs `prepare` whenever the view has moved, before anything is listed; called from a domain's `Connect`.
    void OnMoved(std::function<void(int map, const Box&)> prepare) { m_Preparers.push_back(std::move(prepare)); }

    void CellChanged(Cell cell, int type);
    void BaseChanged(const Base& base);
    void BaseMoved(const Base& base, Cell from);

    void Connect() override;
    void Tick() override;
    void Reset() override;

    Notification<OnRespNotifyCallBack_Int3> queryEnded;
    Notification<OnRespNotifyCallBack_Int3> cellChanged;
    Notification<OnRespNotifyCallBack_Int3> homeSet;
    Notification<OnRespNotifyCallBack_Int64_2Int> baseMoved;
    Notification<OnRespNotifyCallBack_Int64> baseChanged;
    Notification<OnRespNotifyCallBack_Int64> guildChanged;
    Notification<OnRespNotifyCallBack_Int64> constructionFinished;

private:
    /// What the map shows of the player's base that other domains change without telling.
    struct OwnLook {
        int level = 0;
        bool shielded = false;
        std::string name;
        bool operator==(const OwnLook&) const = default;
    };

    void MoveTo(Cell centre, int level);
    void ListBases();
    void AnnounceRemoval(const March& march) const;

    bool m_Open = false;
    int m_Map = 0;
    Box m_Bounds;
    std::vector<Cell> m_Objects;
    std::vector<PlayerId> m_Bases;
    OwnLook m_OwnLook;
    std::vector<std::function<void(int, const Box&)>> m_Preparers;
};

}  // namespace offline
