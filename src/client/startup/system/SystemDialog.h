#pragma once

#include <functional>
#include <string>

/// The dialogs that the system itself raises, which must work before the designer tables are in.
class SystemDialog {
public:
    static void Notice(const std::string& text);
    /// However it is dismissed, the game then ends.
    static void Fatal(const std::string& text);
    static void AskToQuit();
    static void AskToQuit(const std::string& title);
    /// Whether the dialog shows the quit question, and not another asked since.
    static bool AsksToQuit();
    /// Closes the quit question, if it shows, and answers nothing.
    static void TakeBackQuitQuestion();
    /// What quitting now would lose, which the quit question says above itself when it is not empty, as a tool's
    /// work not saved; none clears it.
    static void SetQuitWarning(std::function<std::string()> warning);

private:
    static inline int s_QuitQuestion = 0;
    static inline std::function<std::string()> s_QuitWarning;
};
