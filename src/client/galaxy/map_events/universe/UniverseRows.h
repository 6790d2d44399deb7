#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Tweener;
}  // namespace ui

/// What the two kinds of rows of the universe list share: a tap area, a number, a name and the marks of being the
/// own place and the chosen one.
class UniverseRowBase : public engine::Component {
public:
    void SetLocated();

protected:
    void FindParts();
    void ShowSelected(bool shown);

    Ref<ui::Label> Server_Num, Server_Name;
    Ref<ui::Sprite> Located_Sprite, Selected_Sprite;
    Ref<ui::Tweener> Selected_Tween;
};

class Map_Row;

/// A world of the list; its map rows follow it and fold away with it.
class Server_Row : public UniverseRowBase {
public:
    void Init();
    void InitUIByMapSettingData(int worldID, std::string_view number, std::string_view name);
    /// The action is handed `index`, the row's place in the list.
    void SetServerClick(Action<int> action, int index) {
        _Serverclick = std::move(action);
        m_Index = index;
    }
    /// Chosen rows are unfolded, the others folded.
    void Select(bool enable);
    void ToggleMapRow() { Select(!m_bShowMapRow); }
    /// Unfolds or folds the world's map rows, the arrow pointing the way they go.
    void ShowMapRow() { FoldMapRows(true); }
    void HideMapRow() { FoldMapRows(false); }
    void AddMapRow(Ref<Map_Row> row) { m_MapRowList.push_back(row); }
    int GetMapRowListCount() const { return static_cast<int>(m_MapRowList.size()); }
    Ref<Map_Row> GetMapRow(int index) const { return m_MapRowList.at(static_cast<size_t>(index)); }
    int WorldID() const { return _mapid; }
    bool IsShowMapRow() const { return m_bShowMapRow; }

private:
    void FoldMapRows(bool show);
    void OnClick();

    Ref<ui::Sprite> Icon_Sprite, Selected_State_Sprite;
    int _mapid = -1;
    Action<int> _Serverclick;
    int m_Index = -1;
    std::vector<Ref<Map_Row>> m_MapRowList;
    bool m_bShowMapRow = false;
};

/// A map of a world.
class Map_Row : public UniverseRowBase {
public:
    /// The map row chosen last, of any world.
    static inline Ref<Map_Row> SelectMapRow;

    void Init();
    void InitUIByMapSettingData(int dataID, int mapID, int worldID, std::string_view name);
    void SetClickCallback(Action<Ref<Map_Row>> action) { m_ClickCB = std::move(action); }
    void Select(bool enable);
    int MapID() const { return _mapid; }
    int WorldID() const { return m_WorldID; }
    int MapDataID() const { return m_MapDataID; }

private:
    void OnClick();

    int _mapid = -1;
    Action<Ref<Map_Row>> m_ClickCB;
    int m_WorldID = 0;
    int m_MapDataID = 0;
};
