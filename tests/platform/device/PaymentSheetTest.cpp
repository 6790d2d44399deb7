/*
 * Checks that a payment question gets one answer, with a recording function in place of the
 * display. Ask passes the question to that function, and Answer later runs the callback given with
 * it, which notes the outcome under its own name.
 */
#include "platform/device/PaymentSheet.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> g_Shown;

class Sheet : public testing::Test {
protected:
    void SetUp() override {
        // Show gives access to the display function itself, so the one found here is put back
        // afterwards.
        m_Kept = PaymentSheet::Show();
        PaymentSheet::Show() = [](const PaymentSheet::Question& question) { g_Shown.push_back(question.title); };
        g_Shown.clear();
    }
    void TearDown() override {
        // Recorders point into this fixture, so a question still open must be answered before the
        // fixture is gone.
        PaymentSheet::Answer(false);
        PaymentSheet::Show() = m_Kept;
    }

    Action<bool> Recorder(std::string name) {
        return Action<bool>::Ownerless([this, name](bool pay) { answers.push_back(name + (pay ? " paid" : " no")); });
    }

    Upcall<void(const PaymentSheet::Question&)> m_Kept;
    std::vector<std::string> answers;
};

TEST_F(Sheet, TheStoreHearsOneAnswerOnlyOnceThePlayerGivesIt) {
    PaymentSheet::Ask({"9003", "Chest", "$9.99"}, Recorder("chest"));
    EXPECT_THAT(g_Shown, ElementsAre("Chest"));
    EXPECT_TRUE(PaymentSheet::IsAsking());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PaymentSheet::Asked().price, "$9.99");

    PaymentSheet::Answer(true);
    // No question is open any more, so this second answer reaches nobody.
    PaymentSheet::Answer(false);
    EXPECT_THAT(answers, ElementsAre("chest paid"));
    EXPECT_FALSE(PaymentSheet::IsAsking());
}

TEST_F(Sheet, ASecondQuestionRefusesTheFirstAndNobodyToAskRefusesAtOnce) {
    PaymentSheet::Ask({"9001", "Pile", "$0.99"}, Recorder("pile"));
    // Asking again answers the pile with no, so the yes below reaches only the sack.
    PaymentSheet::Ask({"9002", "Sack", "$4.99"}, Recorder("sack"));
    PaymentSheet::Answer(true);
    EXPECT_THAT(answers, ElementsAre("pile no", "sack paid"));

    PaymentSheet::Show() = {};
    PaymentSheet::Ask({"9001", "Pile", "$0.99"}, Recorder("unseen"));
    EXPECT_THAT(answers, ElementsAre("pile no", "sack paid", "unseen no"));
    EXPECT_FALSE(PaymentSheet::IsAsking());
}

}  // namespace
}  // namespace engine
