/*
 * Keeps the widgets of a value pop-up in one struct per layout, each made of the same title block,
 * one or more kinds of value row and a pair of skill labels. The row arrays have fixed lengths, so
 * the number of values a layout can show is settled here at compile time.
 */
#pragma once

#include <array>
#include <string_view>

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
struct ModuleData;

/// A pop-up of the designer values of one ship or module, as a titled table in a scroll panel: one table layout for
/// ships and three for modules by their show type. Its host calls `_Init` once, then `Info_Ship` or `Info_Module`.
class Info_Window_New : public TweenWindow {
public:
    enum class InfoType { TYPE_SHIP = 1, TYPE_MODULE = 2, TYPE_CAPTION = 3 };

    struct Info_Title {
        Ref<ui::Sprite> _Sprite_Type;
        Ref<ui::Label> _Label_A, _Label_Lv, _Label_Name, _Label_Class;
    };
    // Two captions share one icon and each has its own value, so the ship layout's two rows of
    // this kind carry four values.
    struct Info_ObjectA {
        Ref<ui::Sprite> _Sprite_Icon;
        Ref<ui::Label> _Label_1, _Label_2, _Label_Value_1, _Label_Value_2;
    };
    struct Info_ObjectB {
        Ref<ui::Sprite> _Sprite_Icon;
        Ref<ui::Label> _Label_1, _Label_Value_1;
    };
    struct Info_ObjectC {
        Ref<ui::Label> _Label_1, _Label_Value_1;
    };
    // Unlike `Info_ObjectA`, two captions stand beside a single value.
    struct Info_ObjectD {
        Ref<ui::Sprite> _Sprite_Icon;
        Ref<ui::Label> _Label_1, _Label_2, _Label_Value_1;
    };
    // The value labels come to 2 x 2 + 4 + 4 = 12. Code that walks the rows must keep to these
    // lengths, as `[]` on a `std::array` is not checked.
    struct ShipInfo {
        Info_Title _Info_Title;
        std::array<Info_ObjectA, 2> _Info_ObjectA;
        std::array<Info_ObjectB, 4> _Info_ObjectB;
        std::array<Info_ObjectC, 4> _Info_ObjectC;
        Ref<ui::Label> _Label_Skill_Name, _Label_Skill_Text;
    };
    // One icon row and seven plain rows give eight values.
    struct ModuleInfo_1 {
        Info_Title _Info_Title;
        Info_ObjectB _Info_ObjectB;
        std::array<Info_ObjectC, 7> _Info_ObjectC;
        Ref<ui::Label> _Label_Skill_Name, _Label_Skill_Text;
    };
    struct ModuleInfo_2 {
        Info_Title _Info_Title;
        std::array<Info_ObjectD, 4> _Info_ObjectD;
        Ref<ui::Label> _Label_Skill_Name, _Label_Skill_Text;
    };
    struct ModuleInfo_3 {
        Info_Title _Info_Title;
        Info_ObjectC _Info_ObjectC;
        Ref<ui::Label> _Label_Skill_Name, _Label_Skill_Text;
    };

    // Being `inline`, this is one reference for the whole program, defined here without a line in
    // a source file.
    static inline Ref<Info_Window_New> _Instance;

    void _Init();
    /// A design's id when `tableData`, else a ship stack's.
    void Info_Ship(int id, bool tableData);
    void Info_Module(int id);
    void _Close();
    void _Show();
    void Init_UI_Ship();
    void Init_UI_Module();
    void _Init_Table1();
    void _Init_Table2();
    void _Init_Table3();

private:
    void OnCreated() override;
    void Register();
    Ref<ui::Table> TableAt(std::string_view name) const;
    void FillModuleTitle(const Info_Title& title, const ModuleData& module);
    void FillModuleSkill(const Ref<ui::Label>& name, const Ref<ui::Label>& text, const ModuleData& module);
    void _Set_Info_Table1(const ModuleData& module);
    void _Set_Info_Table2(const ModuleData& module);
    void _Set_Info_Table3(const ModuleData& module);
    void _Set_Type1_Value(const ModuleData& module);
    void _Set_Type2_Value(const ModuleData& module);

    Ref<ui::ScrollView> _ScrollView;
    Ref<ui::Table> _Table;
    ShipInfo _ShipInfo;
    ModuleInfo_1 _ModuleInfo_1;
    ModuleInfo_2 _ModuleInfo_2;
    ModuleInfo_3 _ModuleInfo_3;
};
