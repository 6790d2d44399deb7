#pragma once

#include <string>

/// The dialogs that the system itself raises, which must work before the designer tables are in.
class SystemDialog {
public:
    static void Notice(const std::string& text);
    /// However it is dismissed, the game then ends.
    static void Fatal(const std::string& text);
    static void AskToQuit();
};
