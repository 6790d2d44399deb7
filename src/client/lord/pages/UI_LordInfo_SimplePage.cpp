/*
 * Shows the lord that LordInfoMgr holds as QueriedLord, so that record has to be filled before
 * SetUp runs. InitObj finds the widgets; SetUp fills them and shows only the buttons that suit
 * this player. The handlers read QueriedLord again at the tap instead of keeping a copy. Closing
 * hides the node and unloads the scene.
 */
#include "client/lord/pages/UI_LordInfo_SimplePage.h"

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/pages/LordPageParts.h"
#include "client/mail/MailManager.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_LordInfo_SimplePage);

namespace {

constexpr TextId kMail{2041000016}, kStatistics{200010019}, kGuild{19};
constexpr int kWidth = 600, kHeight = 600;
constexpr int kMailDepth = 700;

// Unloads the scene without sound and without hiding the node; OnCloseClick_ adds both. With no
// FlowMgr it does nothing.
void CloseSimplePage() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(LordInfoMgr::SIMPLE_LORDINFO_SCENE);
}

}  // namespace

void UI_LordInfo_SimplePage::InitObj() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_LordInfo_SimplePage::OnCloseClick_});
    if (!frame_ && (frame_ = Find<WindowFrame>("Content/WindowFrame"))) {
        frame_->SetUp();
        frame_->RegisterOnClickCloseBtn({this, &UI_LordInfo_SimplePage::OnCloseClick_});
        frame_->SetSize(kWidth, kHeight);
        frame_->SetTitle("");
    }
    vipLabel_ = Find<ui::Label>("Content/WindowFrame/VIP/VIPLabel");
    nameLevelTable_ = Find<ui::Table>("Content/WindowFrame/TableCtrl");
    nameGroupObj_ = GetNode()->Find("Content/WindowFrame/TableCtrl/Name");
    levelGroupObj_ = GetNode()->Find("Content/WindowFrame/TableCtrl/Level");
    nameLabel_ = Find<ui::Label>("Content/WindowFrame/TableCtrl/Name/NameLabel");
    levelLabel_ = Find<ui::Label>("Content/WindowFrame/TableCtrl/Level/LevelLabel");
    killCombatTable_ = Find<ui::Table>("Content/LordInfo/Info/TableCtrl");
    killCountLabel_ = Find<ui::Label>("Content/LordInfo/Info/TableCtrl/KillCount/KillCountLabel");
    combatPowerLabel_ = Find<ui::Label>("Content/LordInfo/Info/TableCtrl/CombatPower/CombatPowerLabel");
    buttonsTable_ = Find<ui::Table>("Content/LordInfo/Buttons");
    mailButtonObj_ = GetNode()->Find("Content/LordInfo/Buttons/MailButton");
    informationButtonObj_ = GetNode()->Find("Content/LordInfo/Buttons/InformationButton");
    guildButtonObj_ = GetNode()->Find("Content/LordInfo/Buttons/GuildButton");
    mailButtonSLB_ = lord_pages::SetUpTextButton(mailButtonObj_, ButtonEnum::BLACK, kMail,
                                                 {this, &UI_LordInfo_SimplePage::OnClickMail_});
    informationButtonSLB_ = lord_pages::SetUpTextButton(informationButtonObj_, ButtonEnum::BLACK, kStatistics,
                                                        {this, &UI_LordInfo_SimplePage::OnClickInformation_});
    guildButtonSLB_ = lord_pages::SetUpTextButton(guildButtonObj_, ButtonEnum::BLACK, kGuild,
                                                  {this, &UI_LordInfo_SimplePage::OnClickGuild_});
    lordSpineRender_ = Find<UI_SpineRender>("Content/SpineRender");
}

void UI_LordInfo_SimplePage::SetUp() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    // The labels and buttons filled below sit under these two nodes, so both are switched on
    // first.
    if (frame_) frame_->GetNode()->SetActive(true);
    ShowAt(GetNode(), "Content/LordInfo", true);
    const QueryLordDetailInfo& shown = lords.QueriedLord();
    SetTextIfPresent(vipLabel_, std::to_string(shown.VipLv));
    SetTextIfPresent(nameLabel_, shown.PlayerName.str());
    SetTextIfPresent(levelLabel_, std::to_string(shown.Lv));
    // Runs after both texts are set, so that the layout goes by the new name and level and not by
    // the previous ones.
    if (nameLevelTable_) nameLevelTable_->Reposition();
    SetTextIfPresent(killCountLabel_, Format::ValueFormat(static_cast<int>(shown.KillCount)));
    SetTextIfPresent(combatPowerLabel_, Format::ValueFormat(static_cast<int>(shown.CombatPower)));
    if (killCombatTable_) killCombatTable_->Reposition();
    // A player without a chosen lord shows the first.
    const int lordId = shown.LoadId == 0 ? 1 : shown.LoadId;
    lord_pages::ShowLordFigure(lordSpineRender_, lordId, false);
    // No mail to oneself, and no guild button for a player without a guild: on one's own profile
    // with GuildId 0 only the statistics button is left.
    ShowIfPresent(mailButtonObj_, shown.UserId != SysPluginPlayer::GetUserID());
    ShowIfPresent(guildButtonObj_, shown.GuildId > 0);
    ShowIfPresent(informationButtonObj_, true);
    // Has to follow the three visibility calls, so that the row is laid out for the buttons now on
    // show.
    if (buttonsTable_) buttonsTable_->Reposition();
    lords.InitStatisticsItemsContent();
    PlayTweenWindow();
}

void UI_LordInfo_SimplePage::OnClose() {
    TweenWindow::OnClose();
    OnCloseClick_();
}

void UI_LordInfo_SimplePage::OnCloseClick_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // Hidden before the unload is asked for, so the page is out of sight even if there is no
    // FlowMgr to unload it.
    GetNode()->SetActive(false);
    CloseSimplePage();
}

void UI_LordInfo_SimplePage::OnClickMail_() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    const std::string name = lords.GetOtherName();
    const int64_t id = lords.QueriedLord().UserId;
    // An id of -1 stands for no player to write to, so the tap ends here with the page still open.
    if (id == -1) return;
    // If the mail window is already on screen, this page gives way to it and its send page opens
    // there, instead of a second mail scene being loaded. IsActiveInHierarchy also takes the
    // parents into account, so a mail window under a hidden parent does not count.
    if (UIMailMainMgr2::instance && UIMailMainMgr2::instance->GetNode()->IsActiveInHierarchy()) {
        CloseSimplePage();
        UIMailMainMgr2::instance->OpenSendPage();
        return;
    }
    // The callback captures nothing and asks for the page when it runs, because the page may be
    // gone by then; in that case SimplePage() gives null and nothing is closed. Otherwise it
    // closes through OnCloseClick_, with sound.
    MailManager::Instance().OpenSendMailScene(
        name, id, kMailDepth, Action<>::Ownerless([] {
            if (const Ref<UI_LordInfo_SimplePage> page = LordInfoMgr::SimplePage()) page->OnCloseClick_();
        }));
}

void UI_LordInfo_SimplePage::OnClickInformation_() {
    const QueryLordDetailInfo& shown = LordInfoMgr::Instance().QueriedLord();
    // Only sends the request; the statistics window is opened elsewhere once the answer has come.
    if (shown.UserId != -1) LordInfoMgr::Instance().LoadLordStatistics(shown.UserId);
}

void UI_LordInfo_SimplePage::OnClickGuild_() {
    const Maybe<GuildInfo> own = SysPluginGuild::GetSelfGuildData();
    // 0 stands for no guild of one's own. It cannot match below, because searchGuildID is above 0
    // by the time the two are compared.
    const uint32_t ownGuild = own ? own->guild_id : 0;
    searchGuildID = static_cast<int>(LordInfoMgr::Instance().QueriedLord().GuildId);
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI();
    // Tested after CloseAllUI, so a lord without a guild still leaves the UI closed and opens
    // nothing.
    if (searchGuildID <= 0) return;
    // With an own guild of 12, a shown 12 opens the player's own guild page, while a shown 15 goes
    // on to the page for other guilds.
    if (static_cast<uint32_t>(searchGuildID) == ownGuild) {
        if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Guild();
        return;
    }
    GuildManager::OpenGuildOtherMainScene(static_cast<uint32_t>(searchGuildID));
}
