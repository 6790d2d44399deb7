#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/ui/Label.h"

namespace ui {
class Sprite;
class Toggle;
}  // namespace ui
class UniversalButton;
class WindowFrame;

enum class PopWindowType { MsgInfo, DoubleCheck, CreditCheck, OKCheck, OKCheck_NO_CloseBtn };

/// A button's label; none stands for the usual one, while an empty text leaves the button blank.
using ButtonText = std::optional<std::string>;

/// The confirm dialog: a notice, a question or a price, by its layout. Open it through PopWindowManager.
///
/// An answer closes the dialog before its action runs, so the action may open it again. The back key runs no action.
class DoubleCheckWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void Pop();
    /// Counts the questions shown, so that one asker can tell its own question from a later one in the same dialog.
    int Pops() const { return m_Pops; }

    void RegisterOnClickYES(Action<> action) { OnClickYES_ = std::move(action); }
    void RegisterOnClickNO(Action<> action) { OnClickNO_ = std::move(action); }
    /// For the close button. It stays until an answer is given.
    void RegisterOnClickClose(Action<> action) { OnClickClose_ = std::move(action); }
    /// For a tap outside, which does not itself close the dialog.
    void RegisterOnClickBlock(Action<> action) { OnClickBlock_ = std::move(action); }
    /// For a question that goes unanswered: closed by the back key or from outside, or another question in its
    /// place. Set after the question is shown; an answer clears it.
    void RegisterOnDismissed(Action<> action) { OnDismissed_ = std::move(action); }

    void SetTitle(std::string_view title);
    void SetMsg(std::string_view message) { msgLabel_->SetText(message); }
    void SetMsgLabel(ui::Align alignment) { msgLabel_->SetAlign(alignment); }
    void SetMsgLabelPos(Vec3 position) { msgLabel_->GetNode()->SetLocalPosition(position); }
    void ResetMsgLabelPos() { SetMsgLabelPos(m_msgCenterOriPos); }
    /// `CreditCheck` takes two lines, the question and the balance; the other layouts take one.
    void SetMsgsByPopWindowType(PopWindowType type, const std::vector<std::string>& contents, ui::Align alignment);
    /// `bTNS` offers "do not show again today" for the slot last passed to PlayerPrefsManager::IsTodayNoShow.
    void SetLayoutByPopWindowType(PopWindowType type, bool bTNS);
    void SetCreditCheckIcon(int resType);
    void SetYesBtnText(const ButtonText& label = std::nullopt);
    void SetNoBtnText(const ButtonText& label = std::nullopt);
    void EnableTNSCheckBox(bool enable);

    /// These three last until the next Pop.
    void SetLockBlockClose() { isLockBlockClose_ = true; }
    void ToggleCloseButton(bool show);
    /// Shows `str` and the time left until a server time, and closes then.
    void ShowCountDownString(std::string str, int futureTime);

private:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisabled() override { UpdateTime = false; }

    Ref<UniversalButton> SetUpButton(std::string_view path, ButtonEnum::eStatus status, Action<> onClick);
    void SetCostTexts(const std::string& question, const std::string& balance);
    void PlaceButtons(bool yes, bool no);
    void FitBodyTo(Ref<Node> content, float topMargin);
    bool CheckCanClose() const { return closeTimer_ <= 0; }

    void ClickYES_();
    void ClickNO_() { Answer(OnClickNO_); }
    void ClickClose_();
    void BlockClick_();
    void Answer(Action<> action);
    void ClearActions();
    void Close();

    Ref<WindowFrame> windowFrame_;
    Ref<ui::Label> msgLabel_;
    Ref<Node> Block;
    Ref<Node> Deco;

    // A template may leave these out.
    Ref<ui::Widget> ContentWidget;
    Ref<Node> CreditCheck_widget;
    Ref<ui::Label> CreditLabel1_, CreditLabel2_, CreditLabel3_;
    Ref<ui::Sprite> CreditIcon_;
    Ref<UniversalButton> m_YesBtn, m_NoBtn;
    Ref<Node> Wid_TNS_CheckBox;
    Ref<ui::Toggle> Toggle_TNS_CheckBox;

    Action<> OnClickClose_, OnClickNO_, OnClickYES_, OnClickBlock_, OnDismissed_;
    Vec3 m_msgCenterOriPos;
    /// Seconds until a tap outside counts or, in a countdown, until the dialog closes.
    float closeTimer_ = 0;
    bool isLockBlockClose_ = false;
    int m_Pops = 0;

    bool UpdateTime = false;
    int FutureTime = 0;
    std::string text;
};
