#pragma once

#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui
struct TroopInfoPlugin;

/// The troop column of the security centre's first page: one cell per troop with its number, name, policy and a
/// value that turns every three seconds between combat power and cargo. A press picks the troop up; while the base
/// is under attack the troops of the saved defence are locked.
class Def_Troop_List : public engine::Component {
public:
    static inline Ref<Def_Troop_List> _Instance;

    void Create();
    void _Init();
    /// Marks the cell of a list index with its area I, II or III; a negative area clears it.
    void _Set_Zone(int idx, int area);
    void OnPressShipObj(Ref<Node> go, bool bPress);
    void _LockByWorking();
    void ExchangingShow();

    bool ShowsCargo() const { return _MightType; }

private:
    void _Set_Troop();
    void _Set_Troop_Info(const Ref<Node>& obj, const TroopInfoPlugin& troop);
    Ref<Node> CellOf(const TroopInfoPlugin& troop) const;

    Ref<Node> _TroopObj;
    Ref<ui::Table> _Table;
    Ref<ui::ScrollView> _ScrollView;
    bool _MightType = false;
};
