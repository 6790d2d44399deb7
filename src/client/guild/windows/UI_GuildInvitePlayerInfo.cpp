/*
 * Shows one player as a row, either a search result that can be invited or an applicant who can be
 * accepted or declined. SetUp comes first, then SetUserInfo or SetGuildApplicantInfo fills the
 * row, and SetupBtnKind picks the buttons to match. The row decides nothing about invitations
 * itself: its click handlers pass the row to the registered callbacks. Rows can be filled again,
 * so each fill also resets what the other kind would have left in the status, introduction and VIP
 * parts.
 */
#include "client/guild/windows/UI_GuildInvitePlayerInfo.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/guild/views/GuildTexts.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_GuildInvitePlayerInfo);

namespace {

constexpr TextId kHomeLevel{782};
constexpr std::string_view kButtonTemplate = "prefabs/Common/ButtonController/UniversalButton";

struct ButtonLook {
    TextId text;
    ButtonEnum::eStatus look;
};

// Indexed by the numeric value of ACBtnS, so the order has to follow that enum: Accept is 0 and
// yellow, Cancel is 1 and red, None is 2 and green. A new state needs its row at the same
// position.
constexpr ButtonLook kLooks[] = {
    {208112002, ButtonEnum::YELLOW},
    {208112003, ButtonEnum::RED},
    {208112004, ButtonEnum::GREEN},
};

std::string TappableName(std::string_view name) {
    // The markup is put around the name after GuildTexts::Plain has processed it, so the tags
    // added here are not part of what Plain handles.
    return "[u]" + GuildTexts::Plain(name) + "[-]";
}

}  // namespace

void UI_GuildInvitePlayerInfo::SetUp(int depth, Ref<ui::ScrollView>) {
    depth_ = depth + 1;
    const Ref<Node> avatar = Child("PlayerAvatar");
    // The portrait doubles as the mark that the row has been built. Later calls skip this block,
    // so parts are not created twice and handlers are not registered again.
    if (!lordHead_) {
        DiscardChildren(avatar);
        lordHead_ = AddPart<Lord_Head>(avatar, "UI/IconLord/IconLord", 0.5f);
        lordHead_->SetUp();
        vipLabel_ = Child<ui::Label>("VIP/Value");
        nameLabel_ = Child<ui::Label>("NameLabel");
        homeLabel_ = Child<ui::Label>("Home/Label");
        powerLabel_ = Child<ui::Label>("Power/Label");
        killLabel_ = Child<ui::Label>("Kill/Label");
        languageLabel_ = Child<ui::Label>("Language/Label");
        statusLabel_ = Child<ui::Label>("StatusLabel");
        introLabel_ = Child<ui::Label>("IntroLabel");
        m_WidInviteObj = Child("Button");
        m_InviteBtn = AddPart(m_WidInviteObj, kButtonTemplate)->Child<UniversalButton>("UniversalButton");
        m_InviteBtn->SetUp(ButtonEnum::YELLOW, {this, &UI_GuildInvitePlayerInfo::OnClickInvite_});
        acceptBtn_ = Child("AcceptBtn");
        declineBtn_ = Child("DeclineBtn");
        Child("Bg")->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_GuildInvitePlayerInfo::OnBgClick});
        acceptBtn_->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn(
            {this, &UI_GuildInvitePlayerInfo::OnClickAccept_});
        declineBtn_->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn(
            {this, &UI_GuildInvitePlayerInfo::OnClickDecline_});
    }
    m_InviteBtn->ShowText(Format::GetTextData(kLooks[0].text));
}

void UI_GuildInvitePlayerInfo::SetUserInfo(const SearchUserInfo& info) {
    userInfo_ = info;
    // Remembers which of the two records is current; OnBgClick uses it to choose the player id.
    showsApplicant_ = false;
    lordHead_->SetImgHead(info.UserId, static_cast<int>(info.LordID), false);
    nameLabel_->SetText(TappableName(info.Name.str()));
    powerLabel_->SetText(GuildTexts::Power(info.CombatPoint));
    killLabel_->SetText(GuildTexts::Power(info.KillCounter));
    statusLabel_->SetText("");
    introLabel_->SetText("");
    // A search brings no VIP level.
    vipLabel_->GetNode()->Parent()->SetActive(false);
}

void UI_GuildInvitePlayerInfo::SetGuildApplicantInfo(const GuildApplicantInfo& info) {
    guildApplicantInfo = info;
    showsApplicant_ = true;
    lordHead_->SetImgHead(info.player_id, info.lordID, false);
    // SetUserInfo hides this node, so a row that showed a search result before needs it switched
    // on again.
    vipLabel_->GetNode()->Parent()->SetActive(true);
    vipLabel_->SetText(std::to_string(info.vipLV));
    nameLabel_->SetText(TappableName(info.player_name.str()));
    homeLabel_->SetText(Format::Text(kHomeLevel, static_cast<int>(info.HomeLV)));
    powerLabel_->SetText(GuildTexts::Power(info.CombatPoint));
    killLabel_->SetText(GuildTexts::Power(info.KillCounter));
    const std::vector<std::string>& languages = SysPlugin::instance->GetGuildLanguageTexts();
    // An index beyond the list falls back to the first entry. With 10 languages, 3 gives entry 3
    // and 12 gives entry 0. An empty list is skipped, because then even entry 0 would make at()
    // throw.
    if (!languages.empty()) languageLabel_->SetText(languages.at(info.Lang < languages.size() ? info.Lang : 0));
    statusLabel_->SetText("");
    introLabel_->SetText(GuildTexts::Plain(info.desc.str()));
}

void UI_GuildInvitePlayerInfo::SetupBtnKind(UIKind kind) {
    const bool applicant = kind == UIKind::Application;
    m_WidInviteObj->SetActive(!applicant);
    acceptBtn_->SetActive(applicant);
    declineBtn_->SetActive(applicant);
    if (applicant) return;
    // Reads userInfo_, so SetUserInfo has to come before this for an invite row. Belonging to a
    // guild outweighs a pending invitation: a player with guild id 7 who is also invited gets
    // None, while Cancel needs a guild id of 0 and bInvited set.
    SetAcceptBtnStatus(userInfo_.GuildId != 0 ? ACBtnS::None : userInfo_.bInvited ? ACBtnS::Cancel : ACBtnS::Accept);
}

void UI_GuildInvitePlayerInfo::SetAcceptBtnStatus(ACBtnS status) {
    m_ACBtnStatus = status;
    const ButtonLook& look = kLooks[static_cast<int>(status)];
    m_InviteBtn->ShowText(Format::GetTextData(look.text));
    m_InviteBtn->SetStatus(look.look);
}

void UI_GuildInvitePlayerInfo::OnBgClick() {
    LordInfoMgr::Instance();
    // The id is handed over through a static field, so it must be set before the scene that shows
    // the player is loaded.
    LordInfoNewMgr::PlayerID = showsApplicant_ ? guildApplicantInfo.player_id : userInfo_.UserId;
    FlowMgr::instance->LoadScene(Scene::LordInfo);
}

void UI_GuildInvitePlayerInfo::OnClickInvite_() {
    // The callback receives the row itself and can read GetUserInfo and ButtonState from it. The
    // button's state does not change here; that takes a call to SetAcceptBtnStatus.
    if (OnClickInviteBtn_) OnClickInviteBtn_(this);
}

void UI_GuildInvitePlayerInfo::OnClickAccept_() {
    Taps::PlayConfirm();
    // The sound plays even if no callback is registered; the check only guards the call.
    if (Act_OnClickAcceptBtn) Act_OnClickAcceptBtn(this);
}

void UI_GuildInvitePlayerInfo::OnClickDecline_() {
    Taps::PlayConfirm();
    if (Act_OnClickDeclineBtn) Act_OnClickDeclineBtn(this);
}
