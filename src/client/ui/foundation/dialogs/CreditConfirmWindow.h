#pragma once

#include <cstdint>

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Upcall.h"

namespace ui {
class Label;
class Table;
class Toggle;
}  // namespace ui
class UniversalButton;

/// Asks before gems or stars are spent, and offers the gem store when they do not suffice. It has a scene of its own.
class CreditConfirmWindow : public TweenWindow {
public:
    /// When the player goes from here to the gem store: the home base leaves its camera move, its building menu and
    /// its selection. The home fills it as the library loads.
    static Upcall<void()>& LeavingForStore();
    /// Whether a store page that ran short waits under the credit store for the credits, to be gone back to. The
    /// shop fills it as the library loads.
    static Upcall<bool()>& PageWaitsForCredits();

    /// The usual texts for a payment. Each takes the amount and the currency's name.
    static constexpr TextId kSpend{102000003};
    static constexpr TextId kShortBy{102000005};

    /// `call` runs, with 0, when the player agrees; without asking when the amount is nothing, or when they chose not
    /// to be reminded, the payment is in credits and the balance covers the amount. With `veilConfirm` the confirm
    /// raises the network-wait veil for what it leads to, as the gem store that a shortfall opens, which ends it once
    /// it is up: nothing is on its way while the player reads the window, and a close without a confirm raises none.
    static void ShowWindow(int resType, int needCnt, Action<int> call, TextId hintEnoughCode = kSpend,
                           TextId hintNeedCode = kShortBy, bool veilConfirm = false);
    /// Closes everything and opens the shop at the gems.
    static void GoToGemStroe();
    /// How many payments have been asked since the game started: each ShowWindow whose balance covers the amount, as
    /// it is called, whether the window then asks or pays unasked. A shortfall, which only offers the store, is none.
    static std::int64_t PaymentsAsked() { return paymentsAsked_; }
    /// Empty while its scene is not loaded.
    static Ref<CreditConfirmWindow> Instance() { return instance_; }

    void OnClick_Button_Confirm();
    void OnClose() override;
    /// Ends the waits that a veiled confirm began, as once what it led to has come up.
    static void LowerVeilOver();
    /// Ends the waits that a veiled confirm began, unless the payment just confirmed, and unloads the scene.
    void CloseUI();

    /// Set before ShowWindow. Runs once when the window closes in any way but by a tap outside.
    static inline Action<> m_OnClose;

private:
    void OnCreated() override;
    void InitObj();
    /// Whether the balance covers the amount.
    bool Fill(int resType, int needCnt, Action<int> call, TextId hintEnoughCode, TextId hintNeedCode);
    /// Gives the currency's name for `count` of it.
    std::string ShowCurrency(int resType, int count);
    void AskOrConfirm(bool enough);
    void OnClickCloseButton();

    static inline Ref<CreditConfirmWindow> instance_;
    static inline std::int64_t paymentsAsked_ = 0;
    Ref<ui::Label> titleLabel_, descriptionLabel_, hintLabel_, countLabel_;
    Ref<ui::Table> sourceTable;
    Ref<UniversalButton> m_YesBtn, m_NoBtn;
    Ref<Node> creditIconObj_, starIconObj_;
    Ref<Node> Obj_TNS_CheckBox;
    Ref<ui::Toggle> Toggle_TNS_CheckBox;
    Action<int> eventCall;
    /// Whether the player's choice not to be reminded covers this payment: only one in credits.
    bool m_Waivable = true;
    /// Whether the amount is nothing, so that the window confirms unasked.
    bool m_Free = false;
    /// Set while the window closes behind a confirmed payment, whose request waits under the veil.
    bool m_Confirmed = false;
    /// Whether the confirm raises the veil for what it leads to.
    bool m_VeilConfirm = false;
};
