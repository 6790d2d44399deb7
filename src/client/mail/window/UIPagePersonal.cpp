/*
 * Fills one mail page from one of three kinds of report and answers the taps on it. Each SetReport
 * finds the parts, writes the labels, sets the tap handlers and holds the report in m_TempReport,
 * which deleting, keeping and link following then act on. System and guild mails share SetUpNotice
 * and add their items after it. The same page serves one mail after another, so each path also
 * clears what the other kind may have left. OnFrame keeps the favourite box in step with the
 * command wait.
 */
#include "client/mail/window/UIPagePersonal.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/window/SendMailCtrl.h"
#include "client/mail/window/UIMailContentItemList.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(UIPagePersonal);

namespace {

using MailType = core_api::MailType;

// Upper limit on the items taken from one notice; the loops below also stop at the first index for
// which GetItem returns false.
constexpr int kMostItems = 10;
// Mail data ids whose text leads to a place on the map. A tap on a notice with another id, such as
// 42, is only logged.
constexpr uint32_t kMapLinkRows[] = {40, 41, 43, 44};

void PlayConfirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

// Wraps a button's action with the confirm sound. The handler is assigned, not added, so showing
// mail after mail does not pile up handlers on one button. A missing node is passed over.
void OnTap(const Ref<Node>& node, Ref<engine::Component> owner, Action<> action) {
    if (!node) return;
    ui::Listen(node).click = {owner, [action](Ref<Node>) {
                                  PlayConfirm();
                                  action();
                              }};
}

}  // namespace

void UIPagePersonal::OnCreated() {
    FindParts();
    ShowIfPresent(m_trans, false);
}

void UIPagePersonal::FindParts() {
    // The name label marks the search as done. SetReport can therefore call this before or after
    // OnCreated, and the favourite handler below is not added a second time.
    if (m_LabelName) return;
    m_BtnDel = Child("BtnDel");
    m_BtnReply = Find("BtnReply");
    m_trans = Find("BtnTrans");
    m_LabelName = Child<ui::Label>("Name");
    m_LabelTitle = Child<ui::Label>("Title");
    m_LabelDescription = Child<ui::Label>("Scroll/Table/Text");
    m_LabelDate = Child<ui::Label>("Date");
    m_LabelExpire = Child<ui::Label>("Expire");
    m_Favorite = Find<ui::Toggle>("Favorite");
    m_ItemList = Find<UIMailContentItemList>("Scroll/Table/Items");
    if (m_Favorite) m_Favorite->onChange += {this, &UIPagePersonal::OnFavoriteChanged};
}

void UIPagePersonal::SetReport(Shared<PersionalMailInfo> PersonalMail, MailType MType) {
    FindParts();
    // Without a letter the page keeps the mail it showed before.
    if (!PersonalMail) return;
    m_TempReport = PersonalMail;
    m_TempMType = MType;
    m_ShowsLetter = true;
    // Name, id and title are kept apart from the report, as ClickReply hands just these to the
    // send page.
    m_ReplyTargetName = PersonalMail->SenderPlayerName();
    m_ReplyTargetID = PersonalMail->SenderID();
    m_ReplyTitle = SendMailCtrl::ReplyTitle(PersonalMail->GetListTitle());

    // A letter's words are the writer's own, and show as they were typed.
    m_LabelName->SetText(ui::EscapeMarkup(PersonalMail->SenderPlayerName()));
    m_LabelTitle->SetText(ui::EscapeMarkup(PersonalMail->Title()));
    m_LabelDescription->SetText(ui::EscapeMarkup(PersonalMail->Message()));
    m_LabelDate->SetText(PersonalMail->GetDate2());
    // A letter in the favourites shows no deadline.
    m_LabelExpire->SetText(MType == MailType::FAVORITE_MAIL ? "" : PersonalMail->GetDeadline());

    const int64_t sender = PersonalMail->SenderID();
    // The lambda holds the sender's id by value and does not touch the page. PlayerID is set
    // before the scene is loaded, so that the profile scene finds it.
    OnTap(m_LabelName->GetNode(), this, Action<>::Ownerless([sender] {
              if (!FlowMgr::instance) return;
              LordInfoNewMgr::PlayerID = sender;
              FlowMgr::instance->LoadScene(Scene::LordInfo);
          }));
    // A notice shown earlier on this page may have left its link handler on the text.
    ui::Listen(m_LabelDescription->GetNode()).click.Clear();
    OnTap(m_BtnDel, this, {this, &UIPagePersonal::OnDelete});
    OnTap(m_BtnReply, this, {this, &UIPagePersonal::ClickReply});
    OnTap(m_trans, this, {this, &UIPagePersonal::Translate});
    if (m_Favorite) {
        m_Favorite->GetNode()->SetActive(SysPluginMail::IsShowFavorite(MType));
        // Set quietly, so that showing a favourite is not taken for the player's own tick, which
        // would order another keep.
        m_Favorite->SetOnQuietly(MType == MailType::FAVORITE_MAIL);
    }
    if (m_ItemList) {
        m_ItemList->Reset();
        m_ItemList->GetNode()->SetActive(false);
    }
}

void UIPagePersonal::SetReport(Shared<SystemMailInfo> SystemMail, MailType MType) {
    if (!SystemMail) return;
    // Must come before the items are added, since it empties the list that they go into.
    SetUpNotice(*SystemMail, SystemMail->MailDataID(), SystemMail->GetParam(), MType);
    m_TempReport = SystemMail;
    int item = 0;
    int count = 0;
    // With three items, indexes 0 to 2 are added and GetItem(3) ends the loop; a notice without
    // items leaves the list hidden.
    for (int i = 0; i < kMostItems && SystemMail->GetItem(i, item, count); ++i) m_ItemList->AddItem(item, count);
    m_ItemList->GetNode()->SetActive(m_ItemList->ItemCount() > 0);
}

// Takes the same steps as for a system mail, through the guild mail's own GetItem and GetParam.
void UIPagePersonal::SetReport(Shared<GuildMailInfo> guildMail, MailType MType) {
    if (!guildMail) return;
    SetUpNotice(*guildMail, guildMail->MailDataID(), guildMail->GetParam(), MType);
    m_TempReport = guildMail;
    int item = 0;
    int count = 0;
    for (int i = 0; i < kMostItems && guildMail->GetItem(i, item, count); ++i) m_ItemList->AddItem(item, count);
    m_ItemList->GetNode()->SetActive(m_ItemList->ItemCount() > 0);
}

// The part common to system and guild mails. The caller passes the id and body, then sets
// m_TempReport and adds the items itself.
void UIPagePersonal::SetUpNotice(const ReportBase& mail, uint32_t mailDataId, const std::string& body, MailType MType) {
    FindParts();
    m_TempMType = MType;
    m_ShowsLetter = false;
    // Sender and title come from the table row of this mail id. Without a row both stay blank,
    // while the body and dates still show.
    const Maybe<SystemMailData> row = SysPluginData::GetSystemMailData(static_cast<int>(mailDataId));
    m_LabelName->SetText(row ? Format::GetTextData(row->m_SenderID) : "");
    m_LabelTitle->SetText(row ? Format::GetTextData(row->m_MailTitleID) : "");
    // The whole body becomes one link. The id in the tag is what OnClick logs; FollowLink goes by
    // the held report's id instead.
    m_LabelDescription->SetText("[url=" + std::to_string(mailDataId) + "]" + body + "[/url]");
    m_LabelDate->SetText(mail.GetDate());
    m_LabelExpire->SetText(mail.GetDeadline());
    // Drops the profile tap that a letter shown before may have set, as a notice has no player to
    // open.
    ui::Listen(m_LabelName->GetNode()).click.Clear();
    OnTap(m_BtnDel, this, {this, &UIPagePersonal::OnDelete});
    OnTap(m_trans, this, {this, &UIPagePersonal::Translate});
    ui::Listen(m_LabelDescription->GetNode()).click = {this, [this](Ref<Node>) { FollowLink(); }};
    ShowIfPresent(m_BtnReply, false);
    if (m_Favorite) {
        m_Favorite->GetNode()->SetActive(SysPluginMail::IsShowFavorite(MType));
        m_Favorite->SetOnQuietly(MType == MailType::FAVORITE_MAIL);
    }
    m_ItemList->Reset();
}

void UIPagePersonal::FollowLink() {
    OnClick();
    if (!m_TempReport || std::ranges::find(kMapLinkRows, m_TempReport->MailDataID()) == std::end(kMapLinkRows)) return;
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    const auto* notice = dynamic_cast<const SystemMailInfo*>(m_TempReport.Get());
    const auto* guildNotice = dynamic_cast<const GuildMailInfo*>(m_TempReport.Get());
    // Only the two notice types carry a place. If neither cast succeeds, or GetMap returns false,
    // the tap ends here with the windows still open.
    const bool placed = notice ? notice->GetMap(map, x, y) : guildNotice && guildNotice->GetMap(map, x, y);
    if (!placed || !FlowMgr::instance) return;
    FlowMgr::instance->CloseAllUI(true);
    // From the home scene the galaxy is entered at the place; in the galaxy only the view moves.
    // In another scene the windows close and nothing more happens.
    if (FlowMgr::GetCurrSceneIdx() == Scene::Home && MainUIMgr::instance) {
        MainUIMgr::instance->EnterGalaxy(map, x, y, true);
    } else if (FlowMgr::GetCurrSceneIdx() == Scene::Galaxy && GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(UserMapInfo(map, x, y), true);
    }
}

void UIPagePersonal::OnDelete() {
    if (m_TempReport) UIMailMainMgr2::DeleteMail(m_TempReport->ID(), static_cast<int>(m_TempMType));
}

void UIPagePersonal::OnFrame() {
    if (!m_Favorite) return;
    // The box is ticked while the letter's keep is on its way, and grey while any order waits under the command wait,
    // which takes no other. Once the wait has ended the box is ticked only in the favourites: a refused keep leaves
    // the letter where it was, and the box says so.
    const bool waiting = SysPluginNet::CommandUnderWay();
    if (const Ref<ui::Widget> look = m_Favorite->GetNode()->GetComponent<ui::Widget>()) look->SetGrey(waiting);
    if (!waiting && m_Favorite->IsOn() && m_TempMType != MailType::FAVORITE_MAIL) m_Favorite->SetOnQuietly(false);
}

void UIPagePersonal::OnFavoriteChanged(bool on) {
    if (!m_TempReport) return;
    // A tap on the grey box changes nothing.
    if (SysPluginNet::CommandUnderWay()) return m_Favorite->SetOnQuietly(!on);
    // Only ticking sends an order; unticking sends none.
    if (!on) return;
    PlayConfirm();
    // If the keep is not accepted the tick goes at once, without waiting for OnFrame.
    if (!UIMailMainMgr2::FavoriteMail(m_TempReport->ID(), static_cast<int>(m_TempMType))) m_Favorite->SetOn(false);
}

void UIPagePersonal::ClickReply() {
    PlayConfirm();
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (!window) return;
    const Ref<SendMailCtrl> page = window->GetPageSend();
    // The send page gets its addressee, title and empty text before the window switches to it, and
    // the title button then leads back through BackToPersonalMail.
    page->IsReply = true;
    page->SetName(m_ReplyTargetName, m_ReplyTargetID);
    page->SetTitle(m_ReplyTitle);
    page->SetDescription("");
    page->IsSendEndClose = false;
    page->SetGuildMode(false);
    window->SwitchPage(UIMailMainMgr2::SEND);
    window->SetTitleBtnCallback({this, &UIPagePersonal::BackToPersonalMail});
}

void UIPagePersonal::BackToPersonalMail() {
    SoundMgr::SoundPlay(SoundMgr::BackBtnClick);
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (!window) return;
    // The letter may have left the list as the reply was written, kept in the favourites.
    if (!ReportWarpper::Currnet) return window->ShowNextMail();
    window->SwitchPage(UIMailMainMgr2::PERSONAL);
}

void UIPagePersonal::OnClickTrans_() {
    PlayConfirm();
    Translate();
}

void UIPagePersonal::Translate() {
    if (VYXGameSDK::instance) VYXGameSDK::instance->Translator({m_LabelTitle, m_LabelDescription});
}

// Logs the target of the first link in the text, and does nothing when there is no complete
// "[url=...]" tag, as in a letter without links.
void UIPagePersonal::OnClick() {
    const std::string& text = m_LabelDescription ? m_LabelDescription->Text() : std::string();
    const std::size_t start = text.find("[url=");
    const std::size_t end = text.find(']', start);
    if (start == std::string::npos || end == std::string::npos) return;
    // The 5 is the length of "[url=". For "[url=40]text[/url]" start is 0 and end is 7, so two
    // characters from position 5 give "40".
    engine::Log::Info("OnClick url = {}", text.substr(start + 5, end - start - 5));
}
