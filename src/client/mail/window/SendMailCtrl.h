#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui
class UniversalButton;

/// The composer of the mail window: to whom, a title, a message, their counters and the send button. It writes to one
/// player, or in guild mode to the whole guild; a reply's title is fixed. It leaves the page only once the core has
/// confirmed the mail as sent.
///
/// Its callers run `SetUp` first and then set the addressee, the title, the message and the two flags.
class SendMailCtrl : public engine::Component {
public:
    static constexpr int TITLE_MAX = 20;
    static constexpr int kReplyTitleMax = 30;
    static constexpr int kMessageMax = 200;

    void SetUp();
    void SetGuildMode(bool active) { isGuildMode_ = active; }
    bool IsGuildMode() const { return isGuildMode_; }
    void SetName(const std::string& Name);
    void SetName(const std::string& Name, int64_t ID);
    void SetTitle(const std::string& Title);
    void SetDescription(const std::string& Description);
    void ChangeTitle();
    void ChangeMessage();
    void setBtnDisable();
    /// Greys Send while a mail is on its way, and lights it again after it. The look is set once a frame, so Send also
    /// takes no tap while it still shows grey in the frame in which the answer came.
    void ShowSending(bool sending);
    void OnClickSendBtn_();
    void OnClickDisSendBtn_();
    void ClearCallBack_();
    void OnSendPersonalMailCallback_();
    void OnSendGuildMailCallback_();
    int64_t SenderID() const { return m_SenderID; }
    /// For the shared length guard, which then owns the input's changes: hands it the title or the message input.
    /// The page's own layout leaves this unbound, since its inputs keep their limits themselves.
    void OnSelect(Ref<Node> selected);
    void OnTextChange(int CurStrLen, std::string CurStr);

    /// The title of a reply: the reply prefix once, before the title without it.
    static std::string ReplyTitle(const std::string& title);
    /// The counter of a field: the count in orange while it is empty.
    static std::string CounterText(int count, int limit);

    /// After a sent mail: close the mail scene, or go back to the mail window's main page.
    bool IsSendEndClose = false;
    bool IsReply = false;
    /// A part of the page that one way of opening it hides.
    Ref<Node> m_Block;

private:
    void OnFrame() override;
    void FindParts();
    void AfterSent();

    Ref<ui::Label> m_LabelID, m_LabelTitle, m_LabelMessage, m_LabelTitleLimite, m_LabelMessageLimite;
    Ref<Node> m_BtnClose;
    int64_t m_SenderID = 0;
    bool isGuildMode_ = false;
    /// Send shows itself grey while a mail is on its way.
    bool m_ShownSending = false;
    Ref<UniversalButton> m_BtnSend;
    Ref<ui::TextInput> m_InputTitle, m_InputMessage, m_CurSelectInputLabel;
    FIELDS(m_Block);
};
