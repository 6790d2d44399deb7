#pragma once

#include "client/ui/foundation/TweenWindow.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

class Tech_Module;

/// The page of a technology at its highest level: its name, what it gives, and the way to its level table.
class UI_TechMaxLV_Page : public TweenWindow {
public:
    void Init();
    void SetAllInfoByModule(const Ref<Tech_Module>& cell);
    void Close() { SetActive(false); }

    Ref<Node> Buff_Prefab;

private:
    void OnClickInfo();
    void RePosBuffGrid();

    Ref<ui::Label> Title;
    Ref<ui::Label> Tech_name;
    Ref<ui::Sprite> Tech_img;
    Ref<Node> Close_btn;
    Ref<Node> Info_btn;
    Ref<Node> Buff_Grid;
    int id = 0;
    int group = 0;
    FIELDS(Buff_Prefab);
};
