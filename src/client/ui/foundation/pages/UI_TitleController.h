#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Widget;
}  // namespace ui
class ButtonEvent;
class RandomWords;

/// The title bar of a page (template "UI/Common/Top03"). While it shows it is on the window stack, so the back key
/// goes up a level when the page has one, and else closes the page. Callbacks may be registered before SetUp.
class UI_TitleController : public engine::Component {
public:
    void SetUp(bool showRes);
    void SetTitleText(std::string_view text);
    void PlayTween();

    /// An empty callback hides the button.
    void RegisterOnBack(Action<> OnBack);
    void RegisterOnPromit(Action<> OnPromit);
    void RegisterOnClose(Action<> OnClose) { OnClose_ = std::move(OnClose); }
    /// Despite its name it runs just before the close callback.
    void RegisterOnAfterClose_(Action<> OnAfterClose) { OnAfterClose_ = std::move(OnAfterClose); }
    void RegisterOnClickResInfoCreditAddBtn(Action<> callback) { OnClickResInfoCreditAddBtn_ = std::move(callback); }

    void SetBackButtonEnable(bool bEnable);
    /// Shows or hides the box of the player's credits and stars, which stays current while it shows.
    void SetResInfo(bool showRes);
    void RefreshResInfo();
    /// For the close of a page that waits for an answer: whether it must stay open. The back key takes the page's
    /// entry before it asks the page to close, so a page that stays goes back on the window stack, where the back key
    /// finds it again. A close that it refuses is not dropped: the page is asked to close again as soon as `busy`
    /// no longer holds. Once the connection is lost the answer will not come, and a busy page closes like any other.
    bool StaysOpenWhileBusy(const Delegate<bool()>& busy);
    /// The same for the page's back: a back refused while `busy` holds goes back as soon as it no longer holds.
    bool StaysWhileBusyOnBack(const Delegate<bool()>& busy);

private:
    void OnStarted() override;
    void OnEnabled() override { PushOnStack(); }
    bool StaysWhileBusy_(const Delegate<bool()>& busy, bool back);
    Task CloseOnceFree(Delegate<bool()> busy, bool back);
    void OnDestroyed() override;
    void Init_();
    void FitSafeArea();
    void ResetPos_();
    void PushOnStack();
    void OnClose();
    void OnBackClick_();
    void OnCloseClick_();
    void OnPromitClick_();
    void clickResInfoCreditAddBtn_();

    Ref<RandomWords> titleField_;
    Ref<Node> backBtn, backBtnIcon, closeBtn, promitBtn;
    Ref<ui::Widget> resInfoObj_;
    Ref<ButtonEvent> resInfoCreditAddBtn_;
    Action<> OnBack_, OnClose_, OnPromit_, OnAfterClose_, OnClickResInfoCreditAddBtn_;
    /// A close refused while the page was busy waits for it to be free.
    TaskHandle closeWaits_;
};
