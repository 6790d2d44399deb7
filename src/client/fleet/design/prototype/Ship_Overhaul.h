#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/scene/Component.h"

/// A prototype of an overhaul list with two pages, ships and weapons: opening a page fills it with placeholder items,
/// one a frame, and shows them together once the last exists.
class Ship_Overhaul : public engine::Component {
public:
    enum Overhaul_page { PAGE_SHIP = 0, PAGE_WAPON = 1, PAGE_MAX = 2 };

    /// The item template and the table of each page; a table's first child is no item.
    std::array<Ref<Node>, PAGE_MAX> UnitSample;
    std::array<Ref<Node>, PAGE_MAX> Table;
    int UpdateIndex = 0;
    static inline int ViewPage = PAGE_SHIP;
    /// A page has no entries until it is opened.
    static inline std::array<std::optional<std::map<int, int>>, PAGE_MAX> ViewList;

    void ClearList(int page);
    void SwitchPage1() { SwitchPage(PAGE_SHIP); }
    void SwitchPage2() { SwitchPage(PAGE_WAPON); }
    void OnClickUnit() {}

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void SwitchPage(int page);
    void SetList(int index);
    static void Bind(const Ref<Node>& item);

    FIELDS(UnitSample, Table);
};

/// A prototype slot-layout editor: a grid of 70 cells that taps mark, and a view that puts a marker on each marked
/// cell. A cell is named by its row and column from 1, "3:5".
class EditSlot : public engine::Component {
public:
    static constexpr int kCells = 70;

    Ref<Node> _Table;
    Ref<Node> _UnitEdit;
    /// Markers go under its parent, whose first child stays when they are cleared.
    Ref<Node> _UnitEquip;
    std::map<int, Ref<Node>> _SlotList;

    /// "row:column" of a cell for a grid of so many columns.
    static std::string CellName(int index, int columns);
    void _ModifyList(int index);
    void _OnClick_Switch(Ref<Node> button = nullptr);
    void Switch() { _OnClick_Switch(); }

protected:
    void OnStarted() override;

private:
    int Columns() const;

    FIELDS(_Table, _UnitEdit, _UnitEquip);
};

/// Binds the buttons under it to a handler that does nothing yet.
class SetMapLeap : public engine::Component {
public:
    void MapLeapButtonCallback(Ref<Node>) {}

protected:
    void OnCreated() override;
};
