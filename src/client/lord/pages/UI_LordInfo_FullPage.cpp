/*
 * Fills the profile of the player's own lord from LordInfoMgr and keeps it up to date while the
 * page lives. InitObj looks up the widgets and wires the buttons; SetUp then puts in the values,
 * starts the name's turn and shows the figure. After that a resource change runs RefreshLordInfo_,
 * and a repeating call runs UpdatingNameLabel. Both write nameLabel_, so the last to run decides
 * its text. While the manager has no lord details, the values and the figure are left as they are.
 */
#include "client/lord/pages/UI_LordInfo_FullPage.h"

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/pages/LordCastMgr.h"
#include "client/lord/pages/LordPageParts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_LordInfo_FullPage);

namespace {

constexpr TextId kTitle{200010001}, kCast{900324}, kGuild{19}, kStatistics{200010019};
constexpr TextId kPowerCaption{101000026}, kKillsCaption{100006005}, kAdventureCaption{74}, kActionCaption{504000006};
constexpr TextId kExp{282}, kOfMax{100002003};
constexpr float kFirstNameStep = 1;
constexpr Color kNameColour{175 / 255.f, 198 / 255.f, 221 / 255.f, 1};
// Counter values, not seconds: the counter runs from 0 to kNameSteps, and the name is due from
// kNameFrom to kNameTo, both ends included. At 0.15 s a step the name gets 30 steps or 4.5 s, the
// nickname 31 steps or 4.65 s.
constexpr int kNameSteps = 60, kNameFrom = 29, kNameTo = 58;
// Opens a colour tag inside a label's text; the uses below close it with "[-]", or the colour
// would run on into what follows.
constexpr const char* kHighlight = "[FFAE00]";

}  // namespace

// Has to run before SetUp, which works on the nodes found here. A label or bar that is not found
// stays null, and RefreshLordInfo_ then passes over it.
void UI_LordInfo_FullPage::InitObj() {
    if ((titleCtrl_ = Find<UI_TitleController>("Top03"))) {
        titleCtrl_->SetActive(true);
        titleCtrl_->RegisterOnBack(nullptr);
        titleCtrl_->RegisterOnPromit(nullptr);
        titleCtrl_->RegisterOnClose({this, &UI_LordInfo_FullPage::OnClose_});
        titleCtrl_->SetUp(false);
        titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    }
    vipLabel_ = Find<ui::Label>("LordInfo/Info1/Normal/VIP/VIPLabel");
    nameLabel_ = Find<ui::Label>("LordInfo/Info1/Normal/Name/NameLabel");
    renameBtnObj_ = GetNode()->Find("LordInfo/Info1/Normal/RenameBtn");
    levelLabel_ = Find<ui::Label>("LordInfo/Info1/EXP/Level/LevelLabel");
    expLabel_ = Find<ui::Label>("LordInfo/Info1/EXP/EXPLabel");
    expProgressBar_ = Find<ui::ProgressBar>("LordInfo/Info1/EXP/ProgressBar");
    combatPowerLabel_ = Find<ui::Label>("LordInfo/Info1/CombatPower/CombatPowerLabel");
    killCountLabel_ = Find<ui::Label>("LordInfo/Info1/KillCount/KillCountLabel");
    activePowerLabel_ = Find<ui::Label>("LordInfo/Info2/ActivePower/ActivePowerLabel");
    apProgressBar_ = Find<ui::ProgressBar>("LordInfo/Info2/ActivePower/ProgressBar");
    killPointLabel_ = Find<ui::Label>("LordInfo/Info2/KillPoint/KillPointLabel");
    kpProgressBar_ = Find<ui::ProgressBar>("LordInfo/Info2/KillPoint/ProgressBar");
    bStartToggle_ = false;
    lord_pages::OnTap(renameBtnObj_, {this, &UI_LordInfo_FullPage::OnClickRename_});
    castButtonObj_ = GetNode()->Find("LordInfo/Buttons/Left/CastButton");
    guildButtonObj_ = GetNode()->Find("LordInfo/Buttons/Right/GuildButton");
    informationButtonObj_ = GetNode()->Find("LordInfo/Buttons/Right/InformationButton");
    castButtonSLB_ = lord_pages::SetUpTextButton(castButtonObj_, ButtonEnum::BLACK, kCast,
                                                 {this, &UI_LordInfo_FullPage::OnClickCast_});
    guildButtonSLB_ = lord_pages::SetUpTextButton(guildButtonObj_, ButtonEnum::BLACK, kGuild,
                                                  {this, &UI_LordInfo_FullPage::OnClickGuild_});
    informationButtonSLB_ = lord_pages::SetUpTextButton(informationButtonObj_, ButtonEnum::BLACK, kStatistics,
                                                        {this, &UI_LordInfo_FullPage::OnClickInformation_});
}

void UI_LordInfo_FullPage::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &UI_LordInfo_FullPage::RefreshLordInfo_});
}

void UI_LordInfo_FullPage::OnDestroyed() {
    // Names the same object and method as OnStarted did, so that the entry is taken out and no
    // notice reaches a page that is gone.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &UI_LordInfo_FullPage::RefreshLordInfo_});
}

void UI_LordInfo_FullPage::SetUp() {
    RefreshLordInfo_();
    // SetUp can run again on the same page. The flag keeps it from starting a second repeating
    // call, which would move the counter twice per step and halve the time of each name.
    if (!bStartToggle_) {
        bStartToggle_ = true;
        CallRepeating(kFirstNameStep, kNameStep, &UI_LordInfo_FullPage::UpdatingNameLabel);
    }
    SetTextAt(GetNode(), "LordInfo/Info1/CombatPower/CombatPowerHint", Format::GetTextData(kPowerCaption));
    SetTextAt(GetNode(), "LordInfo/Info1/KillCount/KillCountHint", Format::GetTextData(kKillsCaption));
    SetTextAt(GetNode(), "LordInfo/Info2/ActivePower/ActivePowerHint", Format::GetTextData(kAdventureCaption));
    SetTextAt(GetNode(), "LordInfo/Info2/KillPoint/KillPointHint", Format::GetTextData(kActionCaption));
    // Needs the figure from InitLordSpineRender by now; without it this step does nothing and the
    // rest of the page still shows.
    ShowLordSpineTimeLine_();
    ShowIfPresent(castButtonObj_, true);
    ShowIfPresent(guildButtonObj_, true);
    ShowIfPresent(informationButtonObj_, true);
    LordInfoMgr::Instance().InitStatisticsItemsContent();
}

void UI_LordInfo_FullPage::RefreshLordInfo_() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    // Comes before MyLord() is read, so that the labels take the details this call leaves in the
    // manager.
    lords.GetMyLordInfoData();
    if (!lords.MyLord()) return;
    const MyLordDetailInfo& me = *lords.MyLord();
    SetTextIfPresent(vipLabel_, std::to_string(me.VipLv));
    // Replaces the nickname even in the middle of its turn; the next step of UpdatingNameLabel
    // then puts back whichever of the two is due.
    SetTextIfPresent(nameLabel_, me.GuildPlayerName);
    SetTextIfPresent(levelLabel_, std::to_string(me.Lv));
    SetTextIfPresent(expLabel_, Format::Text(kExp, kHighlight + Format::ValueFormat(me.CurrExp) + "[-]",
                                             Format::ValueFormat(me.LvMaxExp)));
    if (expProgressBar_) expProgressBar_->SetValue(lord_pages::Fraction(me.CurrExp, me.LvMaxExp));
    SetTextIfPresent(combatPowerLabel_, Format::ValueFormat(static_cast<float>(me.CombatPower), 0));
    SetTextIfPresent(killCountLabel_, Format::ValueFormat(me.KillCount));
    // With 80 of 100 points the arguments are "[FFAE00]80[-]" and 100, so the highlight covers the
    // current value and the maximum keeps the label's own colour.
    SetTextIfPresent(activePowerLabel_,
                     Format::Text(kOfMax, kHighlight + std::to_string(me.ActivePower) + "[-]", me.MaxActivePower));
    if (apProgressBar_) apProgressBar_->SetValue(lord_pages::Fraction(me.ActivePower, me.MaxActivePower));
    SetTextIfPresent(killPointLabel_,
                     Format::Text(kOfMax, kHighlight + std::to_string(me.KillPoint) + "[-]", me.MaxKillPoint));
    if (kpProgressBar_) kpProgressBar_->SetValue(lord_pages::Fraction(me.KillPoint, me.MaxKillPoint));
}

// Draws first and counts after, so a step shows the choice made by the step before it; the very
// first one shows the nickname.
void UI_LordInfo_FullPage::UpdatingNameLabel() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    if (!lords.MyLord()) return;
    const std::string guildName = SysPluginPlayer::GetUserName();
    const std::string nickName = SysPluginPlayer::GetUserNickName();
    // Leaves before Tick_, so the counter stands still while there is no nickname and goes on from
    // the same value once there is one.
    if (nickName.empty()) return;
    if (nameLabel_) {
        // Here guildName holds what GetUserName() returns, whereas RefreshLordInfo_ writes
        // GuildPlayerName to the same label.
        nameLabel_->SetText(bSwitchAB ? guildName : nickName);
        nameLabel_->SetColor(kNameColour);
    }
    Tick_();
}

// At 28 the flag stays false; at 29 it turns true and tick_ becomes 30; at 58 it is still true, at
// 59 false again. At 60 tick_ would become 61, which is over kNameSteps, so it wraps to 0.
void UI_LordInfo_FullPage::Tick_() {
    const int t = tick_;
    tick_ = t + 1;
    bSwitchAB = t >= kNameFrom && t <= kNameTo;
    if (tick_ > kNameSteps) tick_ = 0;
}

// Leaves the counter alone; if the nickname is due, the next step shows it again.
void UI_LordInfo_FullPage::RefreshPlayerName() {
    if (!nameLabel_ || !LordInfoMgr::Instance().MyLord()) return;
    nameLabel_->SetText(SysPluginPlayer::GetUserName());
}

void UI_LordInfo_FullPage::ShowLordSpineTimeLine_() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    if (!lordSpineRender_ || !lords.MyLord()) return;
    LordCastMgr& cast = LordCastMgr::Instance();
    // GetLordSpineName takes no id and answers for the lord set here, so the two calls must keep
    // this order.
    cast.InitLordData(lords.MyLord()->LordID);
    spineName_ = cast.GetLordSpineName();
    if (spineName_.empty()) return;
    lord_pages::ShowLordFigure(lordSpineRender_, lords.MyLord()->LordID, false);
}

void UI_LordInfo_FullPage::OnClickRename_() {
    if (OnSetUpRenameWindow_) OnSetUpRenameWindow_();
}

void UI_LordInfo_FullPage::OnClickCast_() {
    if (OnRefreshCastPage_) OnRefreshCastPage_();
}

void UI_LordInfo_FullPage::OnClickInformation_() {
    const Maybe<MyLordDetailInfo>& me = LordInfoMgr::Instance().MyLord();
    // The optional is tested before UserId is read, and an id of -1 sends no request.
    if (me && me->UserId != -1) LordInfoMgr::Instance().LoadLordStatistics(me->UserId);
}

void UI_LordInfo_FullPage::OnClickGuild_() {
    // The open UI is closed before the guild page is asked for, so that the new page is not closed
    // along with it.
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI();
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Guild();
}

void UI_LordInfo_FullPage::OnClose_() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(LordInfoMgr::FULL_LORDINFO_SCENE);
}
