/*
 * Keeps one process-wide list of commands and runs typed lines against it. Register fills the
 * list; Run splits a line into words, looks up the first and passes the others to the operation,
 * turning a std::exception into a logged error line.
 */
#include "platform/base/Console.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

// Built on first use and never destroyed, so code that runs during static initialization or
// shutdown can still reach it.
std::vector<Console::Command>& TheCommands() {
    static auto& commands = *new std::vector<Console::Command>;
    return commands;
}

std::string Error(std::string_view text) {
    Log::Warning("[Console] {}", text);
    return "error: " + std::string(text) + "\n";
}

}  // namespace

void Console::Register(std::string name, std::string help, Operation run) {
    std::vector<Command>& commands = TheCommands();
    std::erase_if(commands, [&](const Command& command) { return command.name == name; });
    commands.push_back({std::move(name), std::move(help), run});
}

const std::vector<Console::Command>& Console::Commands() {
    return TheCommands();
}

std::string Console::Run(std::string_view line) {
    std::vector<std::string> words = Split(Trim(line), ' ', EmptyParts::Drop);
    if (words.empty()) return {};
    const std::string name = words.front();
    words.erase(words.begin());
    if (name == "help") {
        std::string text;
        for (const Command& command : TheCommands()) text += command.name + " : " + command.help + "\n";
        return text;
    }
    const auto found = std::ranges::find(TheCommands(), name, &Command::name);
    // A command registered with a null operation is answered like an unknown name, though the help
    // lists it.
    if (found == TheCommands().end() || !found->run) return Error("no command \"" + name + "\"");
    try {
        found->run(words);
        return {};
    } catch (const std::exception& failure) {
        return Error(name + ": " + failure.what());
    }
}

}  // namespace engine
