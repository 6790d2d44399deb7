/*
 * Runs the panel that changes one guild member's consultant post. SetUp has to come first, because
 * it fetches the button and the marks that the other methods use; SetTargetID then loads a member
 * and marks the post held now. Each tap goes through OnClickUnit, which turns it into
 * m_SelectedJob and decides in allowed whether there is anything to send. OnButtonClick reads
 * both, checks the cool-down and the present holder, and sends at once or after a confirmation.
 * The marks are state as well as display, since the next tap reads them.
 */
#include "client/guild/GuildConsultant.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Checked.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(GuildConsultant);

namespace {

// Title and buff constants lie in runs, one entry per post: the third post, index 2, reads 683 and
// 693.
constexpr int kFirstTitleConstant = 681, kFirstBuffConstant = 691, kCoolDownConstant = 630;
constexpr TextId kTitle{208100006}, kConfirm{100004001}, kNothingChanges{208109009};
constexpr TextId kNotice{100005001}, kCoolingDown{208100010}, kTakesPostFrom{208100011};

// Relies on the four consultant jobs being consecutive in eGuildJob; GetJobString subtracts the
// same base to get back to the index.
int JobOfPost(int post) {
    return eGuildJob::Consultant_0 + post;
}

std::string TwoDigits(int value) {
    return engine::PadLeft(std::to_string(value), 2, '0');
}

}  // namespace

std::string GuildConsultant::GetJobString(int job) {
    // Without this check another job would give an offset outside the run of titles and read an
    // unrelated constant.
    if (!GuildManager::IsConsultant(job)) return {};
    return Format::GetTextData(SysPluginData::GetModulusValue(kFirstTitleConstant + job - eGuildJob::Consultant_0, 0));
}

void GuildConsultant::SetUp() {
    Child<ui::Label>("Content/Label_Title")->SetText(Format::GetTextData(kTitle));
    Child<ButtonEvent>("Content/CloseBtn")->RegisterOnClickBtn({this, &GuildConsultant::onClickClose});
    universalButton = Child<UniversalButton>("Content/BtnCheck/UniversalButton");
    universalButton->SetUp(ButtonEnum::GRAY, {this, &GuildConsultant::OnButtonClick});
    universalButton->ShowText(Format::GetTextData(kConfirm));
    for (int post = 0; post < kPosts; ++post) {
        const auto at = static_cast<size_t>(post);
        // Node names count from 1, so post 0 is BtnConsultant01.
        const Ref<Node> button = Child("Content/Table/BtnConsultant0" + std::to_string(post + 1));
        BtnConsultant[at] = button;
        spriteSelected[at] = button->Child("ImgSelect");
        button->Child<ui::Label>("LabelTitle")->SetText(GetJobString(JobOfPost(post)));
        const int buffID = engine::ToInt(SysPluginData::GetModulusValue(kFirstBuffConstant + post));
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffID);
        button->Child<ui::Label>("LabelBuff")
            ->SetText(buff ? TableValueFormat::_TableValueFormat_BuffData(buffID, buff->m_DescriptionID)
                           : std::string());
        // The post is captured by value, so each button keeps its own index after the loop has
        // moved on.
        button->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, [this, post] { OnClickUnit(post); }});
    }
}

// Drops the choice made for the previous member, so that it can't be sent for this one. An unknown
// id leaves an empty record, and its default job is then the one compared.
void GuildConsultant::SetTargetID(int64_t id) {
    m_TargetID = id;
    allowed = false;
    m_SelectedJob = 0;
    m_TargetInfo = GuildManager::GetGuildMemberInfo(id).Or({});
    m_TargetJob = m_TargetInfo.job;
    universalButton->SetStatus(ButtonEnum::GRAY);
    for (int post = 0; post < kPosts; ++post) {
        spriteSelected[static_cast<size_t>(post)]->SetActive(JobOfPost(post) == m_TargetJob);
    }
}

bool GuildConsultant::PostMarked(int post) const {
    return spriteSelected.at(static_cast<size_t>(post))->IsActive();
}

void GuildConsultant::OnClickUnit(int post) {
    allowed = false;
    const auto at = static_cast<size_t>(post);
    // The mark has to be read before the loop below clears it. For a holder of post 1, a tap on
    // post 1 selects R4 and enables the button; a second tap finds no mark, selects post 1 again,
    // equals m_TargetJob and turns the button grey.
    m_SelectedJob = spriteSelected.at(at)->IsActive() ? static_cast<int>(eGuildJob::R4) : JobOfPost(post);
    for (const Ref<Node>& mark : spriteSelected) mark->SetActive(false);
    allowed = m_SelectedJob != m_TargetJob;
    universalButton->SetStatus(allowed ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    // R4 is no consultant job, so after taking a post away no mark is left.
    if (GuildManager::IsConsultant(m_SelectedJob)) spriteSelected[at]->SetActive(true);
}

void GuildConsultant::OnButtonClick() {
    if (!allowed) return Msg::Show(kNothingChanges);
    const auto coolDown = static_cast<int>(SysPluginGuild::GetConsultantCoolDown(static_cast<uint8_t>(m_SelectedJob)));
    // Going back to R4 from a post skips the wait; moving from one post to another doesn't.
    const bool takesAway = m_SelectedJob == eGuildJob::R4 && GuildManager::IsConsultant(m_TargetJob);
    if (coolDown != 0 && !takesAway) {
        int days = 0, hours = 0, minutes = 0, seconds = 0;
        Format::GetTimeSplit(coolDown, days, hours, minutes, seconds);
        const float constant = SysPluginData::GetModulusValue(kCoolDownConstant);
        // Days are folded into the hours: 93784 seconds split into 1 day, 2 hours, 3 minutes and 4
        // seconds, and show as 26, 03 and 04.
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kNotice),
                                                    {Format::Text(kCoolingDown, TwoDigits(days * 24 + hours),
                                                                  TwoDigits(minutes), TwoDigits(seconds), constant)},
                                                    nullptr, nullptr, Format::GetTextData(kConfirm));
        // The count-down takes the moment of its end in server seconds, not the seconds left.
        PopWindowManager::instance->ShowCountDownString(Format::Text(kCoolingDown, constant),
                                                        static_cast<int>(SysPlugin::GetServerTime()) + coolDown);
        return;
    }
    const Maybe<GuildMemberInfo> holder = GuildManager::GetGuildMemberInfoByConsultant(m_SelectedJob);
    if (!holder) return SendAndClose_();
    // The holder is looked up now, while m_TargetJob dates from SetTargetID, so the member may
    // have got this post in between; nothing is left to send.
    if (holder->player_id == m_TargetID) return onClickClose();
    // Somebody else holds the post, so the change waits for the answer. SendAndClose_ reads the
    // target and the selected job when it runs, not when the window opens.
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kNotice),
        {Format::Text(kTakesPostFrom, std::string(holder->name), std::string(m_TargetInfo.name))},
        {this, &GuildConsultant::SendAndClose_});
}

bool GuildConsultant::SendChange_() {
    return SentOrTold(SysPluginGuild::SetGuildMemberType(m_TargetID, static_cast<uint8_t>(m_SelectedJob)));
}

void GuildConsultant::SendAndClose_() {
    // A post that did not go leaves the choice open, to try again.
    if (SendChange_()) onClickClose();
}

// Clears the marks and leaves hiding the panel to the callback; with none set, the panel stays as
// it is.
void GuildConsultant::onClickClose() {
    for (const Ref<Node>& mark : spriteSelected) mark->SetActive(false);
    if (CloseCallback) CloseCallback();
}
