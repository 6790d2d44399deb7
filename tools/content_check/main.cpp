// Builds every template and scene with the game's real components, so that a mistake stops the build and not a player.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content_check/ReferenceCheck.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"

namespace {

/// Prints what is wrong with one file and returns whether it is sound.
bool Check(const engine::Path& file, ReferenceCheck& references) {
    std::vector<std::string> problems;
    const engine::LogListener loggedErrors([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) problems.push_back(fmt::format("{}: {}", file.string(), line));
        return level == engine::LogLevel::Error;
    });
    try {
        for (const Ref<Node>& root : engine::Templates::BuildScene({file.string(), engine::ReadTextFile(file)})) {
            root->DestroyNow();
        }
    } catch (const std::exception& error) {
        problems.push_back(error.what());
    }
    // A missing sprite is also logged, but without its line.
    if (std::vector<std::string> missing = references.TakeProblems(); !missing.empty()) problems = std::move(missing);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<engine::Path> folders;
    CLI::App app("Checks templates and scenes against the content beside this program.");
    app.add_option("folders", folders, "Folders of template and scene sources")->required();
    CLI11_PARSE(app, argc, argv);

    static ReferenceCheck references;
    engine::Templates::AddPass({{}, [](const engine::BuiltNode& root) { references.Visit(root); }});
    bool isSound = true;
    for (const engine::Path& folder : folders) {
        for (const std::string& name : engine::ListFiles(folder)) {
            if (name.ends_with(".xml")) isSound &= Check(folder / name, references);
        }
    }
    return isSound ? 0 : 1;
}
