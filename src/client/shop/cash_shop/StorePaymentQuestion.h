#pragma once

#include <string>

#include "platform/device/PaymentSheet.h"

/// The store's question before it takes a payment, shown in the confirm dialog: what the player buys, the price, and
/// that no money is taken. Buy pays; Cancel, the back key, or another question in the dialog's place cancels.
class StorePaymentQuestion {
public:
    static void Show(const engine::PaymentSheet::Question& question);
    /// The goods that the core took the order for, named as the shop names them; else the store's name.
    static std::string WhatIsBought(const engine::PaymentSheet::Question& question);
};
