/*
 * Copies the player's buffs out of the core and runs their countdowns in the shared SequenceTimer,
 * keyed by kBuffCountdown and the buff's id. InitGamePlayer hooks the core's two notices: an
 * addition starts a countdown and then tells the listeners, while a removal cancels the timer and
 * raises BuffRemoved. BuffSequenceDataInit starts countdowns for the buffs already held, without
 * raising BuffAdded. Descriptions and bonuses are worked out on each call and not kept.
 */
#include "client/core_bridge/facades/home/SysPluginBuff.h"

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/base/Format.h"

REGISTER_FACADE(SysPluginBuff, Buff);

namespace {

constexpr int kBuffCountdown = 32;

Maybe<BuffInfo> WithId(const BuffInfo_Base* buff, int id) {
    return buff ? Maybe(BuffInfo{*buff, id}) : std::nullopt;
}

// Joins each active buff to its designer row, which holds the type and group to match. A buff
// without a row is passed over, and a vaild_time of 0 marks one without an end. With matches 101
// and 103, the latter endless, the result is 103 if includeEndless is set and 101 otherwise.
Maybe<BuffInfo> HighestBuffWith(int BuffData::* field, int value, bool includeEndless) {
    Maybe<BuffInfo> best;
    for (int index = 0; index < SysPluginBuff::GetAllBuffCount(); ++index) {
        const Maybe<BuffInfo> buff = SysPluginBuff::GetBuffByIndex(index);
        const Maybe<BuffData> row = buff ? SysPluginBuff::FuncGameData_GetBuffData(buff->ID) : std::nullopt;
        if (!row || (*row).*field != value || (buff->vaild_time == 0 && !includeEndless)) continue;
        if (!best || buff->ID > best->ID) best = buff;
    }
    return best;
}

}  // namespace

Ref<SysPluginBuff> SysPluginBuff::Instance() {
    return FacadeOrDetached(&Facades::Buff);
}

void SysPluginBuff::InitGamePlayer() {
    core_api::GamePlayer_RegistAddBuffNotify(CoreCallback<&RegistBuffAddNotifyResp>);
    core_api::GamePlayer_RegistRemoveBuffNotify(CoreCallback<&RegistBuffRemoveNotifyResp>);
}

Maybe<BuffInfo> SysPluginBuff::GetBuffByIndex(int idx) {
    int id = 0;
    const BuffInfo_Base* buff = core_api::GamePlayer_GetBuffByIndex(idx, &id);
    return WithId(buff, id);
}

Maybe<BuffInfo> SysPluginBuff::GetBuff(int id) {
    return WithId(core_api::GamePlayer_GetBuff(id), id);
}

Maybe<BuffInfo> SysPluginBuff::GetBuffInfoByBuffType(int TargetBuffType, bool includeVipBuff) {
    return HighestBuffWith(&BuffData::m_ResultTypeID1, TargetBuffType, includeVipBuff);
}

Maybe<BuffInfo> SysPluginBuff::GetBuffInfoByBuffGroup(int TargetBuffGroup, bool includeVipBuff) {
    return HighestBuffWith(&BuffData::m_GroupID, TargetBuffGroup, includeVipBuff);
}

std::string SysPluginBuff::GetBuffDescriptionMergeValue(int buffID) {
    // An id of 0, or one without a row, gives an empty string.
    const Maybe<BuffData> row = buffID != 0 ? FuncGameData_GetBuffData(buffID) : std::nullopt;
    if (!row) return {};
    return Format::Fill(SysPlugin::Sys_GetTextData(row->m_DescriptionID), row->m_ResultTypeValue1,
                        row->m_ResultTypeValue2);
}

int SysPluginBuff::GetMoveSpeedPro(int freeGoState) {
    if (freeGoState == FreeGoState::GO_TRANSPORT) return core_api::GamePlayer_GetTransportMoveSpeedPro();
    if (freeGoState == FreeGoState::GO_SCOUT) return core_api::GamePlayer_GetDetectMoveSpeedPro();
    // Every other state gets the speed of troops.
    return core_api::GamePlayer_GetTroopMoveSpeedPro();
}

int SysPluginBuff::GetTroopShipLimit(std::span<const int> heroIDArr) {
    // The core takes 16-bit ids, so each hero id must fit in int16_t.
    const std::vector<int16_t> captains(heroIDArr.begin(), heroIDArr.end());
    return core_api::GamePlayer_GetTroopShipLimit(CountOf(captains), captains.data());
}

void SysPluginBuff::GetSummaryPlayerBuffValue(int buffType, int& size, std::span<int> styles, std::span<float> values) {
    core_api::GamePlayer_GetSummaryPlayerBuffValue(buffType, CountOfPairs(styles, values), &size, styles.data(),
                                                   values.data());
}

void SysPluginBuff::RegistBuffAddNotifyResp(int buffID) {
    if (!GetBuff(buffID)) return;
    const Ref<SysPluginBuff> self = Instance();
    self->AddBuffSequenceData(buffID);
    // Indexing creates an empty event for an id that nobody has registered. The group's listeners
    // come last and hear the buff's id, not the group.
    self->UpdateCall[buffID](buffID);
    if (const Maybe<BuffData> row = FuncGameData_GetBuffData(buffID))
        self->UpdateCallByGroup[row->m_GroupID](row->m_ID);
}

void SysPluginBuff::RegistBuffRemoveNotifyResp(int buffID) {
    Instance()->SubBuffSequenceData(std::array{buffID});
}

void SysPluginBuff::BuffSequenceDataInit() {
    for (int index = 0; index < GetAllBuffCount(); ++index) {
        if (const Maybe<BuffInfo> buff = GetBuffByIndex(index)) StartCountdown(*buff, index);
    }
}

void SysPluginBuff::AddBuffSequenceData(int id) {
    const Maybe<BuffInfo> buff = GetBuff(id);
    if (!buff) return;
    // With four buffs held this passes 4, while BuffSequenceDataInit numbers them 0 to 3.
    StartCountdown(*buff, GetAllBuffCount());
    BuffAdded(*buff);
}

void SysPluginBuff::SubBuffSequenceData(std::span<const int> ids) {
    for (const int id : ids) {
        BuffSequenceTimeoOut(kBuffCountdown, id);
        SequenceTimer::instance->RemoveTimer(kBuffCountdown, id);
        BuffRemoved(id);
    }
}

void SysPluginBuff::StartCountdown(const BuffInfo& buff, int index) {
    // The difference becomes a float, not the two times: a float holds every whole second only up
    // to 16,777,216.
    const auto seconds = static_cast<float>(static_cast<int64_t>(buff.vaild_time) - SysPlugin::CurrentTime());
    SequenceTimer::instance->Add(seconds, &SequenceTimer::empty_per_cb, &BuffSequenceTimeoOut, kBuffCountdown, buff.ID,
                                 index);
}

// A countdown that runs out is only logged. BuffRemoved waits for SubBuffSequenceData, which also
// calls this directly.
void SysPluginBuff::BuffSequenceTimeoOut(int64_t type, int64_t id) {
    Debuger::Log(fmt::format("Sub buff {0},{1} is timeout!!!", type, id));
}
