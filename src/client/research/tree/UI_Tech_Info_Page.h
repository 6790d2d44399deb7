#pragma once

#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

class Tech_Info_Row;

/// The tech window's level table of a group: a row for each level with what its buffs give, the player's level marked.
class UI_Tech_Info_Page : public TweenWindow {
public:
    void Init();
    void InitTableByGroup(int group);
    void InitTableByID(int ID);
    void Close();

    Ref<Node> row_prefab;

private:
    Ref<Node> close_btn;
    Ref<ui::Label> title;
    Ref<ui::Label> table_title;
    std::vector<Ref<ui::Label>> rate_title_list;
    Ref<ui::Table> row_table;
    std::vector<Ref<Tech_Info_Row>> row_list;
    FIELDS(row_prefab);
};
