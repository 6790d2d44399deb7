#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/LordInfoChangeItem.h"
#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
}  // namespace ui
class UI_InputController;
class UniversalButton;
class WindowFrame;

/// Renames the lord. While it is open it asks the core, at most every 2 seconds, whether the typed name will do,
/// and only then lets the player confirm; a rename costs a rename item, or credits without one. Prepared for the
/// nickname, it changes that instead, for the nickname card.
class UI_LordInfo_SettingNameWindow : public TweenWindow {
public:
    static constexpr int MAX_NAME_LENGTH = 15;
    static constexpr int MAX_NICKNAME_LENGTH = 6;
    static constexpr float kCheckInterval = 2;

    using TweenWindow::SetUp;

    void InitObj();
    /// Prepares the entry before the window shows; the name is what it changes.
    void SetUp(LordInfoChangeItem item);
    void Show();
    void Close();
    void OnClose() override;

    static void RegisterOnRefreshName(Action<> callback) { OnRefreshName_ = std::move(callback); }
    static void RegisterOnRefreshNickName(Action<> callback) { OnRefreshNickName_ = std::move(callback); }

    static void OnCheckNameCB(int result);
    static void OnSetNameCB(int result);
    static void OnSetNickNameCB(int result);
    void CheckAllowed();
    /// The confirm of a nickname: it costs the nickname card, and the window closes as it is sent.
    void CheckAllowedNickName();
    /// The length rule beyond the entry's own check: not empty, and a name of only ASCII letters and digits has
    /// at least 3 of them.
    bool CheckName() const;
    /// More letters than Limit, or more than the name's record holds.
    bool TooLong() const;
    bool TooManyIdeographs() const;
    /// The reason given for a name that the entry or its length rule refuses.
    TextId Refusal() const;
    bool IsNickName() const { return lordInfoChangeItem_ == LordInfoChangeItem::NICKNAME; }
    /// 15 letters for a name, 6 for a nickname.
    int Limit() const;

private:
    void OnFrame() override;
    void OnCloseClick();
    void SetConfirm();
    void SetConfirm2();
    /// Shown only while the designers' live check of names is open, unless the window found the fault itself.
    void SetHint(TextId tip, bool foundHere = false);
    void Refuse(TextId hint, bool foundHere = false);
    void SetName();
    std::string Entry() const;
    /// The payment question opens over the window's place, which gives up its frame meanwhile: the two frames stood
    /// one over the other, their close buttons side by side. The frame comes back once the question is gone.
    void AskToPay(Action<int> paid);
    void ShowFrameOnceAnswered();
    enum class Asking { No, Opening, Open };
    Asking asking_ = Asking::No;

    Ref<WindowFrame> frame_;
    Ref<UI_InputController> inputController_;
    Ref<ui::Label> hintLabel_, tipsLabel_;
    Ref<UniversalButton> MultiLineButton_;
    LordInfoChangeItem lordInfoChangeItem_ = LordInfoChangeItem::NAME;
    Ref<Node> checkIcon_, rejectIcon_;
    std::string m_LastInput;
    float m_CountTime = 0;
    /// The touch on Confirm landed while it showed grey, the name's check still on its way: it takes no click when
    /// the check's answer lights the button under the finger.
    bool m_PressedGrey = false;

    static inline Action<> OnRefreshName_;
    static inline Action<> OnRefreshNickName_;
    static inline int m_result = 50;
    static inline std::string okName_;
    static inline std::string okNickName_;
    static inline bool m_check = false;
};
