/*
 * Derives damage and defence figures from the current CreateShipStepData record and the module and
 * hull tables, and formats them as text. Nothing is cached, so each call reflects the choices at
 * that moment.
 */
#include "client/fleet/design/state/ValueCal.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"

namespace {

float DamageOfKind(int kind) {
    float sum = 0;
    // The count is not used: a module with m_DPS 10 adds 10 whether the design has one copy or
    // three. An id without a row adds nothing.
    for (const auto& [id, count] : *CreateShipStepData::Instance().Step3_Data) {
        const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
        if (module && module->m_Attributes == kind) sum += module->m_DPS;
    }
    return sum;
}

}  // namespace

float ValueCal::ValueCal_DPS() {
    return DamageOfKind(1);
}

float ValueCal::ValueCal_DPS2() {
    return DamageOfKind(2);
}

float ValueCal::ValueCal_DPS_DEF() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(CreateShipStepData::Instance().Step1_Data);
    return hull ? hull->m_DefPhysical : 0;
}

float ValueCal::ValueCal_DPS2_DEF() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(CreateShipStepData::Instance().Step1_Data);
    return hull ? hull->m_DefOptics : 0;
}

std::string ValueCal::DamageText(float value) {
    // Zero and negative values take the plain "0", without decimals.
    return value > 0 ? engine::ToText(value, ".00") : "0";
}

std::string ValueCal::DefenceText(float value) {
    return value > 0 ? Format::Percent(value, ".00") : Format::Percent(0);
}
