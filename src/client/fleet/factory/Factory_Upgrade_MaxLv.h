#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A small pop-up of the blueprint scene that shows one blueprint at its top level.
///
/// Its class badge follows the blueprint chosen on the choice page, so a caller chooses that blueprint first.
class Factory_Upgrade_MaxLv : public TweenWindow {
public:
    static inline Ref<Factory_Upgrade_MaxLv> _instance;

    void SetUp() override;
    void _SetData_Show(int drawing_id);
    void ClosePage();
    void _Show_Info_Window(int type, int id);

private:
    void OnCreated() override;

    Ref<ui::Label> _Label_Header;
    Ref<ui::Label> _Label_Name;
    Ref<ui::Sprite> _Icon_Module;
    Ref<ui::Sprite> _Icon_Ship;
    Ref<Node> _Btn_Info;
    Ref<ui::Label> _Label_LV;
    Ref<ui::Label> _Label_MAXLV;
    Ref<Node> _Class;
};
