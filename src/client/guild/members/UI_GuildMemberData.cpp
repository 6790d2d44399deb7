/*
 * Shows guild members by name with the time since they left, and offers a card for a group without
 * a chief. The name row and the choosable member both turn a stored logout time into text through
 * Since and GuildTimeSince, with 0 meaning that there is no time to show. Clicks are only passed
 * on to a registered callback, and do nothing without one. SetUp must come before the other calls
 * that touch labels, buttons or the check mark.
 */
#include "client/guild/members/UI_GuildMemberData.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_GuildMemberData);
REGISTER_COMPONENT(UI_EmptyMemberInfo);
REGISTER_COMPONENT(UI_AssignChief_Members);

namespace {

constexpr TextId kDays{955000093}, kHours{955000094}, kMinutes{955000095}, kUnderAMinute{955000096};

constexpr TextId kNoChief{198000003};
constexpr uint32_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// A time at or after the current one counts as 0 seconds, because the unsigned result would
// otherwise wrap: a time 10 seconds ahead would read as 4294967286 seconds, nearly 50000 days.
uint32_t Since(int64_t time) {
    const int64_t now = SysPlugin::CurrentTime();
    return now > time ? static_cast<uint32_t>(now - time) : 0;
}

}  // namespace

// The largest unit is tested first and the division drops the rest. So 90000 seconds give 1 day,
// 7200 give 2 hours, 3599 give 59 minutes, and 59 fall through to the last text.
std::string GuildTimeSince(uint32_t seconds) {
    if (seconds >= kDay) return Format::Text(kDays, seconds / kDay);
    if (seconds >= kHour) return Format::Text(kHours, seconds / kHour);
    if (seconds >= kMinute) return Format::Text(kMinutes, seconds / kMinute);
    return Format::GetTextData(kUnderAMinute);
}

// The name row

void UI_GuildMemberData::SetUp() {
    name_ = Child<ui::Label>("Label_Name");
    statusLabel_ = Child<ui::Label>("Status/Label");
    manageBtnObj_ = Child("Manage/Btn");
    manageBtnObj_->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_GuildMemberData::OnClickManage_});
}

void UI_GuildMemberData::OnClickManage_() {
    if (OnClickManageBtn_) OnClickManageBtn_();
}

void UI_GuildMemberData::ActiveManageBtn(bool active) {
    manageBtnObj_->SetActive(active);
}

void UI_GuildMemberData::SetName(const std::string& name) {
    name_->SetText(GuildTexts::Plain(name));
}

void UI_GuildMemberData::SetLogoutTime(int32_t time) {
    statusLabel_->GetNode()->SetActive(time != 0);
    statusLabel_->SetText(GuildTimeSince(Since(time)));
}

// The empty chief's card

void UI_EmptyMemberInfo::SetUp() {
    noticeTable_ = Child<ui::Table>("NoticeTable");
    Child<ui::Label>("NoticeTable/NoticeLabel")->SetText(GuildManager::GetTabelText(kNoChief));
    Child("AssignButton")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &UI_EmptyMemberInfo::OnClickAssign_});
    // The table is laid out after the notice text is set, so that it arranges the final text.
    noticeTable_->Reposition();
}

void UI_EmptyMemberInfo::OnClickAssign_() {
    if (OnClickAssignBtn_) OnClickAssignBtn_(this);
}

// A member of the chief's window

void UI_AssignChief_Members::SetUp() {
    name_ = Child<ui::Label>("Label_Name");
    statusLabel_ = Child<ui::Label>("Status/Label");
    checkMark_ = Child("Check");
    checkOn_ = Child<ui::Tweener>("Check/On");
    // Reverse followed by Finish puts the tick at its unchosen end at once, without a visible
    // animation, and makes Selected() false from the start.
    checkOn_->PlayReverse();
    checkOn_->Finish();
    checkMark_->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_AssignChief_Members::OnClick_});
}

void UI_AssignChief_Members::SetGuildMemberInfo(const GuildMemberInfo& info) {
    guildMemberInfo_ = info;
    name_->SetText(GuildTexts::Plain(info.name));
    statusLabel_->GetNode()->SetActive(info.logout_time != 0);
    statusLabel_->SetText(SecToDateTime_(Since(info.logout_time)));
}

void UI_AssignChief_Members::Select() {
    checkOn_->PlayForward();
}

void UI_AssignChief_Members::Deselect() {
    checkOn_->PlayReverse();
}

bool UI_AssignChief_Members::Selected() const {
    // The choice has no flag of its own: it is the tweener's direction, so it changes as soon as
    // Select or Deselect is called, while the animation still runs.
    return checkOn_->IsForward();
}

void UI_AssignChief_Members::OnClick_() {
    // The click leaves the tick alone; the listener has to call Select or Deselect.
    if (OnClickBtn_) OnClickBtn_(this);
}
