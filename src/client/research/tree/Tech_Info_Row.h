#pragma once

#include <vector>

#include "core_api/records/TechRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// One line of a technology's level table: the level and what each of its three buffs gives.
class Tech_Info_Row : public engine::Component {
public:
    void Init();
    void SetByTechdata(const TechData& _data);
    void SetCurrent();

private:
    Ref<ui::Label> level;
    std::vector<Ref<ui::Label>> rate_list;
    Ref<Node> current_lv;
};
