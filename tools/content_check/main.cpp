// Builds every template and scene with the game's real components, so that a mistake stops the build and not a player.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content_builder/tables/TextCatalog.h"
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

/// Prints what is wrong with the translations and returns whether they are sound. With `everyLanguage`, a text for
/// the player that a language of the picker lacks is wrong too.
bool CheckTexts(const engine::Path& assets, bool everyLanguage) {
    const builder::Sources sources(assets);
    std::vector<std::string> offered;
    for (const builder::Source& source : sources.Find("tables", "/Language.csv")) {
        for (const builder::Row& row : source.ReadRows()) {
            if (everyLanguage && row.Get("m_ShortName") != "EN") offered.push_back(row.Get("m_ShortName"));
        }
    }
    const std::vector<std::string> problems = builder::GatherTexts(sources).Problems(offered);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<engine::Path> folders;
    engine::Path assets;
    bool everyLanguage = false;
    CLI::App app("Checks templates and scenes against the content beside this program, and the translations.");
    app.add_option("folders", folders, "Folders of template and scene sources")->required();
    app.add_option("--texts-of", assets, "An assets folder whose translations are checked against its English");
    app.add_flag("--every-language", everyLanguage,
                 "A text for the player must be there in every language that the picker offers");
    CLI11_PARSE(app, argc, argv);

    static ReferenceCheck references;
    engine::Templates::AddPass({{}, [](const engine::BuiltNode& root) { references.Visit(root); }});
    bool isSound = true;
    for (const engine::Path& folder : folders) {
        for (const std::string& name : engine::ListFiles(folder)) {
            if (name.ends_with(".xml")) isSound &= Check(folder / name, references);
        }
    }
    if (!assets.empty()) isSound &= CheckTexts(assets, everyLanguage);
    return isSound ? 0 : 1;
}
