/*
 * Puts up the client's own check windows and keeps track of the quit question. Plain and fatal
 * messages share one helper, which falls back on the log while there is no window manager. The
 * quit question goes through the double-check window, whose Pops() number is kept so that later
 * calls can tell that question from another.
 */
#include "client/startup/system/SystemDialog.h"

#include <utility>

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kNoticeTitle{100005001};
constexpr TextId kOk{100004001};
constexpr TextId kLeaveTitle{955000141};

void ShowOk(PopWindowType type, const std::string& text, Action<> onOk) {
    if (!PopWindowManager::instance) return engine::Log::Warning("{}", text);
    PopWindowManager::instance->ShowCheckWindowHideClose(type, SysPlugin::GetLocalTextData(kNoticeTitle), {text}, onOk,
                                                         nullptr, SysPlugin::GetLocalTextData(kOk));
}

}  // namespace

void SystemDialog::Notice(const std::string& text) {
    ShowOk(PopWindowType::OKCheck, text, nullptr);
}

void SystemDialog::Fatal(const std::string& text) {
    ShowOk(PopWindowType::OKCheck_NO_CloseBtn, text, &SysPlugin::Quit);
    // Closing it any other way would leave a game that can do nothing.
    LinkSystem::instance->RegisterOnClickBackCallback(&SysPlugin::Quit);
}

void SystemDialog::AskToQuit() {
    AskToQuit(SysPlugin::GetLocalTextData(kLeaveTitle));
}

void SystemDialog::AskToQuit(const std::string& title) {
    std::string question = SysPlugin::GetLocalTextData(UIManager::kQuitQuestion);
    // The warning function runs anew at each asking, so the text fits the moment. A warning "A"
    // above a question "B" gives "A\nB"; no function or an empty result leaves the question alone.
    if (const std::string warning = s_QuitWarning ? s_QuitWarning() : std::string(); !warning.empty())
        question = warning + "\n" + question;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, title, {question}, &SysPlugin::Quit);
    // Read after the window is shown, so that it is this question's number; AsksToQuit relies on a
    // later question having a different one.
    s_QuitQuestion = PopWindowManager::instance->doubleCheckWindow->Pops();
}

bool SystemDialog::AsksToQuit() {
    const Ref<PopWindowManager> popUps = PopWindowManager::instance;
    // The number alone would not tell whether the window is still up, so both tests are needed.
    return popUps && popUps->IsCheckWindowShown() && popUps->doubleCheckWindow->Pops() == s_QuitQuestion;
}

void SystemDialog::SetQuitWarning(std::function<std::string()> warning) {
    s_QuitWarning = std::move(warning);
}

void SystemDialog::TakeBackQuitQuestion() {
    // A true AsksToQuit also proves that the manager exists, so it needs no test of its own here.
    if (AsksToQuit()) PopWindowManager::instance->doubleCheckWindow->OnClose();
}
