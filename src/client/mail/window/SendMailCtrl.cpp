/*
 * Fills the mail composer and sends what was written. The setters write into the inputs; a change
 * of either text recounts its characters and decides the look and the action of the send button. A
 * tap hands both texts to `MailManager`, and the page stays as it is until one of the two
 * callbacks registered in `SetUp` reports the mail as sent, which then moves the window on.
 * `IsReply` has to be set before `SetTitle`, which reads it, and `OnFrame` keeps the button grey
 * while a mail is under way.
 */
#include "client/mail/window/SendMailCtrl.h"

#include "client/core_bridge/Msg.h"
#include "client/mail/MailManager.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/text/UIInputExtension.h"
#include "platform/base/Format.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(SendMailCtrl);

namespace {

constexpr TextId kSendCaption = 204001006;
constexpr TextId kTitleHint = 204001003;
constexpr TextId kMessageHint = 204001004;
constexpr TextId kGuildTitlePrefix = 204000010;
constexpr TextId kSomethingMissing = 900330;
constexpr TextId kReplyPrefix = 204001002;
constexpr TextId kGuildMailNotSent = 938000101, kMailNotSent = 938000102;
constexpr std::string_view kButtonTemplate = "prefabs/Common/ButtonController/UniversalButton";

// Counts characters through the UTF-8 helper, not bytes, so the counters agree with limits given
// in characters. An input that is not there counts as empty, which keeps the mail incomplete.
int Length(const Ref<ui::TextInput>& input) {
    return input ? engine::utf8::Length(input->Value()) : 0;
}

}  // namespace

// Erases the prefix wherever it stands and searches again from the start, so one that forms as the
// ends close up goes too. Were the prefix "Re:", "Re:Re:Hi" would become "Hi" and then "Re:Hi". An
// empty prefix is left out of the loop, because it would be found at 0 for ever.
std::string SendMailCtrl::ReplyTitle(const std::string& title) {
    const std::string& prefix = Format::GetTextData(kReplyPrefix);
    std::string rest = title;
    if (!prefix.empty()) {
        for (std::size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix)) {
            rest.erase(at, prefix.size());
        }
    }
    return prefix + rest;
}

// An empty field of 20 gives an orange 0 before a grey "/20"; with 5 characters the whole "5/20"
// is grey.
std::string SendMailCtrl::CounterText(int count, int limit) {
    if (count == 0) return engine::Concat("[ff5f2e]0[-][898989]/", limit, "[-]");
    return engine::Concat("[898989]", count, "/", limit, "[-]");
}

// Runs its body once, with `m_LabelID` as the mark that it has. The setters call it as well as
// `SetUp`, and a second pass would subscribe the change handlers twice.
void SendMailCtrl::FindParts() {
    if (m_LabelID) return;
    m_LabelID = Child<ui::Label>("To/Name");
    m_InputTitle = Child<ui::TextInput>("Title");
    m_InputMessage = Child<ui::TextInput>("Message");
    m_LabelTitle = m_InputTitle->GetNode()->Child<ui::Label>("Label");
    m_LabelMessage = m_InputMessage->GetNode()->Child<ui::Label>("Label");
    m_LabelTitleLimite = Child<ui::Label>("titlelimitLabel");
    m_LabelMessageLimite = Child<ui::Label>("descriptionlimitLabel");
    m_BtnClose = Find("BtnClose");
    m_InputTitle->onChange += {this, &SendMailCtrl::ChangeTitle};
    m_InputMessage->onChange += {this, &SendMailCtrl::ChangeMessage};
}

// Can run again for the next mail: the button is built only the first time, while the callbacks
// are registered anew because `AfterSent` clears them. Without that the answer to a second mail
// would move nothing.
void SendMailCtrl::SetUp() {
    FindParts();
    MailManager::RegisterOnSendPersonalMailCallback({this, &SendMailCtrl::OnSendPersonalMailCallback_});
    MailManager::RegisterOnSendGuildMailCallback({this, &SendMailCtrl::OnSendGuildMailCallback_});
    if (!m_BtnSend) {
        m_BtnSend = AddPart(Child("btn_send"), kButtonTemplate)->Child<UniversalButton>("UniversalButton");
        m_BtnSend->SetUp(ButtonEnum::GREEN, {this, &SendMailCtrl::OnClickSendBtn_});
        m_BtnSend->ShowText(Format::GetTextData(kSendCaption));
    }
    m_BtnSend->GetNode()->SetActive(false);
    m_InputTitle->SetPlaceholder(Format::GetTextData(kTitleHint));
    m_InputMessage->SetPlaceholder(Format::GetTextData(kMessageHint));
    // The title gets its limit in `SetTitle` instead, since that depends on `IsReply`.
    m_InputMessage->limit = kMessageMax;
    m_LabelTitleLimite->SetText(CounterText(0, TITLE_MAX));
    m_LabelMessageLimite->SetText(CounterText(0, kMessageMax));
    ShowIfPresent(m_Block, true);
    ShowIfPresent(m_BtnClose, false);
    setBtnDisable();
}

void SendMailCtrl::SetName(const std::string& Name) {
    FindParts();
    // A player's name is theirs to choose, and shows as it was typed.
    m_LabelID->SetText(ui::EscapeMarkup(Name));
}

// Despite its name, `m_SenderID` is the player that `OnClickSendBtn_` writes to. The overload
// without an ID changes only the shown name and keeps the ID set before.
void SendMailCtrl::SetName(const std::string& Name, int64_t ID) {
    SetName(Name);
    m_SenderID = ID;
}

// A reply's title is locked and may run to 30 characters, leaving room for the prefix before a
// title of 20. Its counter is hidden, because `ChangeTitle` counts against 20 in either case. The
// limit is set before the value, so that the value meets the right one.
void SendMailCtrl::SetTitle(const std::string& Title) {
    FindParts();
    m_InputTitle->SetEnabled(!IsReply);
    m_LabelTitleLimite->GetNode()->SetActive(!IsReply);
    m_InputTitle->limit = IsReply ? kReplyTitleMax : TITLE_MAX;
    m_InputTitle->SetValue(Title);
    ChangeTitle();
}

void SendMailCtrl::SetDescription(const std::string& Description) {
    FindParts();
    m_InputMessage->SetValue(Description);
    ChangeMessage();
}

void SendMailCtrl::ChangeTitle() {
    m_LabelTitleLimite->SetText(CounterText(Length(m_InputTitle), TITLE_MAX));
    setBtnDisable();
}

void SendMailCtrl::ChangeMessage() {
    m_LabelMessageLimite->SetText(CounterText(Length(m_InputMessage), kMessageMax));
    setBtnDisable();
}

// Send is green only with both texts present and no mail under way. With a title of 3 characters
// and no message it is grey, and a tap goes to `OnClickDisSendBtn_`, which says that something is
// missing. Before `SetUp` has built the button there is nothing to set.
void SendMailCtrl::setBtnDisable() {
    if (!m_BtnSend) return;
    m_BtnSend->GetNode()->SetActive(true);
    const bool complete = Length(m_InputTitle) > 0 && Length(m_InputMessage) > 0;
    // While a mail is on its way Send takes no other, and shows it; the tap still goes to Send, which drops it.
    m_BtnSend->SetUp(
        complete && !m_ShownSending ? ButtonEnum::GREEN : ButtonEnum::GRAY,
        complete ? Action<>{this, &SendMailCtrl::OnClickSendBtn_} : Action<>{this, &SendMailCtrl::OnClickDisSendBtn_});
    m_BtnSend->ShowText(Format::GetTextData(kSendCaption));
}

void SendMailCtrl::OnFrame() {
    // The answer, a refusal or a lost connection ends the wait, past the moment that the wait notice goes.
    ShowSending(MailManager::SendUnderWay());
}

// Called every frame, so it acts only on a change. The new state is stored before `setBtnDisable`,
// which reads it to choose the colour.
void SendMailCtrl::ShowSending(bool sending) {
    if (sending == m_ShownSending) return;
    m_ShownSending = sending;
    setBtnDisable();
}

void SendMailCtrl::OnClickSendBtn_() {
    // A second tap while the mail is on its way sends nothing; the answer, a refusal or a lost connection ends it. Nor
    // does a touch that came down on Send grey, though the answer lit it under the finger.
    if (MailManager::SendUnderWay() || m_ShownSending || m_BtnSend->PressedGrey()) return;
    const std::string title = m_InputTitle->Value();
    const std::string message = m_InputMessage->Value();
    if (isGuildMode_) {
        // The guild prefix joins the title only here, so it takes nothing from the player's 20
        // characters. When the call returns false the player gets a notice and stays on the page
        // with the text; when it succeeds, the page waits for the callback.
        if (!MailManager::Instance().SendGuildMail(Format::GetTextData(kGuildTitlePrefix) + title, message)) {
            Msg::Show(kGuildMailNotSent);
        }
        return;
    }
    if (title.empty() && message.empty()) return Msg::Show(kSomethingMissing);
    if (!MailManager::Instance().SendPersonalMail(m_SenderID, title, message)) {
        Msg::Show(kMailNotSent);
    }
}

void SendMailCtrl::OnSelect(Ref<Node> selected) {
    constexpr int kGuardedTitle = 4;
    FindParts();
    const bool title = selected == m_InputTitle->GetNode();
    m_CurSelectInputLabel = title ? m_InputTitle : m_InputMessage;
    UIInputExtension::Instance().SetMaxInputLength(title ? kGuardedTitle : kMessageMax, m_CurSelectInputLabel,
                                                   {this, &SendMailCtrl::OnTextChange});
}

// Writes to the input that `OnSelect` chose last, and does nothing before there is one.
void SendMailCtrl::OnTextChange(int, std::string CurStr) {
    if (m_CurSelectInputLabel) m_CurSelectInputLabel->SetValueQuietly(CurStr);
}

void SendMailCtrl::OnClickDisSendBtn_() {
    Msg::Show(kSomethingMissing);
}

void SendMailCtrl::ClearCallBack_() {
    MailManager::RegisterOnSendPersonalMailCallback({});
    MailManager::RegisterOnSendGuildMailCallback({});
}

void SendMailCtrl::OnSendPersonalMailCallback_() {
    AfterSent();
}

void SendMailCtrl::OnSendGuildMailCallback_() {
    AfterSent();
}

// Personal and guild mail end here alike. The callbacks go first, even when the window is already
// gone, so that a later answer does not reach this composer. `IsSendEndClose` is asked before
// `IsReply`, so a reply with both set leaves the composer.
void SendMailCtrl::AfterSent() {
    ClearCallBack_();
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (!window) return;
    if (IsSendEndClose) {
        window->LeaveComposer();
    } else if (IsReply && !ReportWarpper::Currnet) {
        // The letter answered left the list as the reply was written, kept in the favourites.
        window->ShowNextMail();
    } else {
        window->BackMainPage();
    }
}
