/*
 * Fills one row of a level table from a level's record. Init finds the labels and the marker node
 * by name and has to run first, because SetByTechdata and SetCurrent use them unchecked.
 */
#include "client/research/tree/Tech_Info_Row.h"

#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Tech_Info_Row);

void Tech_Info_Row::Init() {
    level = Child<ui::Label>("level_num");
    // Emptied first so that a second Init still leaves three labels, one for each buff slot.
    rate_list.clear();
    for (const char* rate : {"fun01_rate", "fun02_rate", "fun03_rate"}) rate_list.push_back(Child<ui::Label>(rate));
    current_lv = Child("CurrentLv");
}

void Tech_Info_Row::SetByTechdata(const TechData& _data) {
    level->SetText(std::to_string(_data.m_LV));
    for (int slot = 0; slot < engine::Count(rate_list); ++slot) {
        const int buff = _data.m_TechBuff.at(slot);
        // The description holds the buff's values as placeholders, which the table shows filled in.
        const Maybe<BuffData> data = buff == 0 ? std::nullopt : SysPluginBuff::FuncGameData_GetBuffData(buff);
        // Buff 0 is an empty slot and shows "-". A buff without a record is formatted with the
        // description ID of a default BuffData.
        rate_list.at(slot)->SetText(
            buff == 0 ? "-" : TableValueFormat::_TableValueFormat_BuffData(buff, data.Or({}).m_DescriptionID));
    }
}

void Tech_Info_Row::SetCurrent() {
    current_lv->SetActive(true);
}
