#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A row of one ship and its captain. The troop pages do not use it.
class Format_List_Troop_Module : public engine::Component {
public:
    void Init();
    void SetEmpty();
    /// A ship of 0 is `SetEmpty`; a captain of 0 hides the captain part.
    void SetUIByInstanceID(int ship_ins_id, int cap_ins_id);

private:
    Ref<Node> NotEmpty, Empty, Captain;
    Ref<ui::Sprite> Ship_Img, Captain_Img;
    Ref<ui::Label> Ship_name, Weight, level;
};

/// The heading of a list of troops, with its count and add button. The troop pages do not use it.
class Format_List_Title : public engine::Component {
public:
    void Init();
    /// 0 attack, 1 defence.
    void SetTroopType(int _trooptype);
    void SetTitle(std::string_view _text);
    void SetCount(int num);
    void PlusClick(Ref<Node> go);

private:
    Ref<ui::Label> title, count;
    Ref<Node> Btn_Plus;
    Ref<ui::Sprite> Icon;
    int troop_type = 0;
};
