#pragma once

#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Upcall.h"

namespace engine {

/// The sheet on which the device's store asks the player to confirm a payment before it takes the money. The store
/// asks; the game, which owns the screen, shows the question and passes the player's answer back. Nothing is paid
/// unanswered: with nobody to show the question, or when a second question comes before the first is answered, the
/// store hears no.
class PaymentSheet {
public:
    struct Question {
        /// The store's product id.
        std::string product;
        /// The store's own name for the product.
        std::string title;
        /// As the store shows it, such as "$9.99".
        std::string price;
    };

    /// Set by the game: shows the question, which stays open until `Answer`.
    static Upcall<void(const Question&)>& Show();

    /// Asks the player, once; `answer` hears true when the player pays.
    static void Ask(Question question, Action<bool> answer);
    /// The player's answer to the open question. With none open it does nothing.
    static void Answer(bool pay);
    static bool IsAsking();
    /// The open question, or the last one asked.
    static const Question& Asked();
};

}  // namespace engine
