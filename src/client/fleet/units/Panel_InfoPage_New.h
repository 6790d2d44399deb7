#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Task.h"

struct NewModuleData;
struct NewShipData;

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui

/// The pop-up that shows every value of one unit: a ship (a built stack or the bare design of a blueprint), a module,
/// or the home base seen as a defence unit; and, over the ship page, the modules fitted to a stack.
///
/// A screen carries one page node named "Panel_InfoPage_New", calls `_Init` once, hides it, and then calls a fill
/// operation for each showing. A fill lays the page out while it is nearly transparent behind the wait veil and
/// reveals it half a second later, when it also goes on top of the window stack.
class Panel_InfoPage_New : public TweenWindow {
public:
    enum class InfoType { TYPE_SHIP = 1, TYPE_MODULE = 2, TYPE_CAPTION = 3 };

    static constexpr int ShipQuailtyMax = 5;
    static constexpr int ModuleQuailtyMax = 5;

    /// The first live page; a second page made while it lives is only a page.
    static inline Ref<Panel_InfoPage_New> _Instance;

    void _Init();
    /// `tableID` is the design; `instanceID` the built stack or 0. `edit_array` replaces the fitted modules while
    /// `modifing`.
    void _SetInfoShip(int instanceID, int tableID, bool withModule, bool withBuff, bool modifing,
                      const std::vector<int>& edit_array);
    /// The home base's design as `tableID`; `instanceID` is not used.
    void _SetInfoHomeBase(int instanceID, int tableID, bool withModule, bool withBuff, bool modifing,
                          const std::vector<int>& edit_array);
    /// `instanceID` is not used.
    void _SetInfoModule(int instanceID, int tableID);
    void _Close();

    /// The client's combat value of a ship: of the stack `shipInstanceID`, or of the design `DataID` when that is 0.
    /// `_EditModule` replaces the fitted modules when `bEdit`.
    static int _ShipCombatValue(int shipInstanceID, int DataID, bool bEdit, std::span<const int> _EditModule);
    /// Hundredths to a whole number, halves up; below zero the remainder keeps its sign.
    static int RoundCombatHundredths(int scaled);

    void _ShowModuleList(int instanceID);
    void _HideModuleList();

    /// The fifteen entries that the core gives for a module row, by what they mean.
    using ModuleValues = std::array<int64_t, 15>;

private:
    void OnCreated() override;
    void Register();

    void InitShipPage();
    void InitModulePage();
    void BindCloseButton(const Ref<Node>& root);

    /// The start of every fill: the veil, the page nearly transparent, the root shown.
    void BeginFill(const Ref<Node>& root);
    void _Show();
    Task _Delay();
    /// The page at full strength and the veil of its fill ended.
    void EndReveal();
    /// A page closed or hidden before its reveal ends the veil of its fill, as its delayed reveal no longer will.
    void OnDisabled() override;
    void _Press_Hint(Ref<Node> go, bool bPress);

    void FillShipTitle(const NewShipData& ship);
    void FillShipInfoLabels(int instanceID, int tableID, bool withModule, bool withBuff, bool modifing,
                            std::span<const int> edits);
    void FillShipSkill(int baseModule);
    void FillShipQualities(const NewShipData& ship);
    void FillModuleTitle(const NewModuleData& module);
    void FillModuleQualities(const NewModuleData& module, int quality);
    void FillModuleSkill(const NewModuleData& module);
    void SetModuleClassBadge(int quality);
    void _SetBuffDetail_2(int tableID, const ModuleValues& value);
    void _Module_Set_ShipBuff(int tableID, const ModuleValues& value);
    void _SetUnit(const Ref<Node>& unitObject, int tableID);

    Ref<ui::ScrollView> _ScrollView;
    Ref<ui::Table> _Table;
    Ref<Node> _Table_Ship;
    Ref<ui::Table> _Table_Skill_Ship;
    Ref<Node> _Ship;
    Ref<Node> _Module;
    Ref<Node> _HomeBase;
    Ref<Node> _Module_List;
    Ref<Node> _SkillObj_Ship;
    Ref<Node> _BuffObj_Module;
    Ref<Node> _SkillObj_Module;
    Ref<Node> _ClassObj_Module;
    Ref<Node> _Ship_Skill;
    Ref<Node> shipBuff;
    Ref<Node> _ShipBuff;
    bool m_Ready = false;
    /// A fill's veil is up until the reveal.
    bool m_Revealing = false;
    TimeoutManager::Waits m_RevealWaits;
};
