/*
 * Fills one row with a buff's name, description and direction icon, then updates its time on every
 * frame. SetLayoutByBuffInfo stores the buff, which switches OnFrame on; OnFrame reads the
 * countdown and hands it to SetBuffTime, which either shows it or takes the row out of its lists.
 * The labels are looked up in OnCreated, so that must have run before a layout is set.
 */
#include "client/home/buffs/Buffer_NewRow.h"
#include "client/core_bridge/TextId.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/ExpandGroup.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Buffer_NewRow);

namespace {

/// The countdowns that the buff facade keeps for buffs.
constexpr int64_t kBuffCountdown = 32;
/// Styles of buffs that hinder and never run out.
constexpr int kEndlessStyles[] = {113, 114};
/// Shown in place of a time for those.
constexpr TextId kPermanent{955000100};

}  // namespace

void Buffer_NewRow::OnCreated() {
    buff_name = Child<ui::Label>("Outline/Table/Labels/Buff_name");
    desc = Child<ui::Label>("Outline/Table/Labels/desc");
    time = Child<ui::Label>("Time");
    stateSprite = Child<ui::Sprite>("Outline/Table/Labels/StateSprite");
    BuffID = 0;
}

void Buffer_NewRow::SetLayoutByBuffInfo(const BuffInfo& info, Ref<ExpandGroup> eg, Ref<SimpleScrollView> ss) {
    BuffID = info.ID;
    buff_info = info;
    buff_data = SysPluginBuff::FuncGameData_GetBuffData(info.ID);
    expandGroup = eg;
    simpleScrollView = ss;
    if (buff_data) {
        SetBuffName(TableValueFormat::_TableValueFormat_BuffData(info.ID, buff_data->m_NameID));
        SetBuffDesc(TableValueFormat::_TableValueFormat_BuffData(info.ID, buff_data->m_DescriptionID));
    }
    // Endless styles hinder, so they get the down icon; a buff without a table row does not count
    // as endless and gets the up icon.
    SetStateSprite(IsEndless() ? -1 : 1);
}

bool Buffer_NewRow::IsEndless() const {
    return buff_data && std::ranges::count(kEndlessStyles, buff_data->m_BuffStyle) > 0;
}

void Buffer_NewRow::SetStateSprite(int isAddBuffer) {
    stateSprite->SetSprite(isAddBuffer >= 1 ? "icon_homebuff_up" : "icon_homebuff_down");
}

void Buffer_NewRow::SetBuffName(std::string_view _text) {
    buff_name->SetText(_text);
}

void Buffer_NewRow::SetBuffDesc(std::string_view _text) {
    desc->SetText(_text);
}

void Buffer_NewRow::OnFrame() {
    if (!buff_info) return;
    const Ref<SequenceTimer> timers = SequenceTimer::instance;
    // Without a timer object the count is -1, which SetBuffTime treats as run out.
    SetBuffTime(timers ? static_cast<int>(timers->GetTimerCount(kBuffCountdown, BuffID)) : -1);
}

void Buffer_NewRow::SetBuffTime(int timeNum) {
    // Checked before the sign of timeNum, so that an endless buff, which may have no countdown,
    // keeps its row even at -1.
    if (IsEndless()) return time->SetText(Format::GetTextData(kPermanent));
    if (timeNum >= 0) return time->SetText(Format::SecondsFormat_WithString(timeNum));
    // Stops OnFrame from coming back here for a row that is already being discarded.
    buff_info = {};
    const Ref<ExpandGroup> group = expandGroup;
    if (group) {
        // The row leaves the group's list before the count below, so that the last row out finds
        // the list empty and the group goes too.
        group->RemoveData(GetNode());
        Discard(GetNode());
        group->Reposition();
        if (group->getItemListCount() == 0) Discard(group->GetNode());
    } else {
        Discard(GetNode());
    }
    if (simpleScrollView) simpleScrollView->TableReposition();
}
