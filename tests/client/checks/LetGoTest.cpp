#include <gmock/gmock.h>

#include "client/ui/foundation/UIManager.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/scene/Node.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Stacks it with a close that only stacks it again.
void StackStubborn(const Ref<Node>& window) {
    UIManager::Instance().AddUI(window, Action<>::Ownerless([window] { StackStubborn(window); }));
}

class LetGo : public testing::Test {
protected:
    void SetUp() override { driver.Play("until HeliumPlant\n wait 3"); }

    /// Releases the stack and takes the back key again, as the game does as it signs in again over a dropped
    /// connection, and lets the check look a moment later.
    void SignInAgain() {
        UIManager::Instance().Release();
        UIManager::Instance().Initialize();
        driver.Frames();
        driver.ExpectNoWindowLetGo();
        driver.Wait(4);
        driver.ExpectNoWindowLetGo();
    }

    Driver driver;
};

// A close that only stacks its window again, as a reveal that skips on each close, made the release let it go while
// it still showed: it stood over the base with nothing stacked.
TEST_F(LetGo, AWindowThatTheReleaseLetsGoWhileItShowsFails) {
    const Ref<Node> stubborn = Node::Create("Stubborn");
    const Ref<Node> sound = Node::Create("Sound");
    UIManager::Instance().AddUI(sound, Action<>::Ownerless([sound] { sound->SetActive(false); }));
    StackStubborn(stubborn);
    EXPECT_THAT([&] { SignInAgain(); },
                ThrowsMessage<JourneyFailure>(AllOf(HasSubstr("Stubborn"), Not(HasSubstr("Sound")))));
    EXPECT_FALSE(sound->IsActive());
    stubborn->Destroy();
}

// Windows that their closes take away, and one that a close hides and stacks again, which the release then drops as
// hidden, leave nothing standing.
TEST_F(LetGo, WindowsThatTheirClosesTakeAwayPass) {
    const Ref<Node> sound = Node::Create("Sound");
    const Ref<Node> levels = Node::Create("Levels");
    UIManager::Instance().AddUI(sound, Action<>::Ownerless([sound] { sound->SetActive(false); }));
    UIManager::Instance().AddUI(levels, Action<>::Ownerless([levels] {
                                    UIManager::Instance().AddUI(
                                        levels, Action<>::Ownerless([levels] { levels->SetActive(false); }));
                                }));
    EXPECT_NO_THROW(SignInAgain());
    EXPECT_FALSE(sound->IsActive());
    EXPECT_FALSE(levels->IsActive());
    EXPECT_TRUE(UIManager::Instance().LetGoByRelease().empty());
}

}  // namespace
