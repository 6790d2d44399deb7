/*
 * Keeps at most one open payment question in shared state: `Ask` opens it, and `Answer` closes it
 * and calls back.
 */
#include "platform/device/PaymentSheet.h"

#include <utility>

namespace engine {
namespace {

struct Sheet {
    PaymentSheet::Question question;
    Action<bool> answer;
    bool asking = false;
};

Sheet& State() {
    static Sheet sheet;
    return sheet;
}

}  // namespace

Upcall<void(const PaymentSheet::Question&)>& PaymentSheet::Show() {
    static Upcall<void(const Question&)> show;
    return show;
}

void PaymentSheet::Ask(Question question, Action<bool> answer) {
    // A question still open hears no here, before its callback is overwritten below.
    Answer(false);
    Sheet& sheet = State();
    sheet.question = std::move(question);
    sheet.answer = std::move(answer);
    sheet.asking = true;
    if (!Show()) return Answer(false);
    Show()(sheet.question);
}

void PaymentSheet::Answer(bool pay) {
    Sheet& sheet = State();
    if (!sheet.asking) return;
    // Cleared before the callback runs, so a callback that asks again does not find its own
    // question still open.
    sheet.asking = false;
    sheet.answer.CallOnce(pay);
}

bool PaymentSheet::IsAsking() {
    return State().asking;
}

const PaymentSheet::Question& PaymentSheet::Asked() {
    return State().question;
}

}  // namespace engine
