#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The command console of debug builds: operations registered under a name with a help text, run from a typed line
/// whose first word names one and whose other words are its arguments. "help" lists them.
class Console {
public:
    using Operation = void (*)(std::span<const std::string> arguments);

    struct Command {
        std::string name;
        std::string help;
        Operation run = nullptr;
    };

    /// A second registration under a name replaces the first.
    static void Register(std::string name, std::string help, Operation run);
    static const std::vector<Command>& Commands();
    /// Runs the line and gives back what it printed: the help, or an error line for an unknown name or an
    /// operation that failed, with the failure's message. Nothing for a command that went well.
    static std::string Run(std::string_view line);
};

}  // namespace engine
