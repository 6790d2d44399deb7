/*
 * Reads the command line, has the content built and reports the result as an exit code: 0 for
 * success, 1 with the message on stderr when the build throws.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content_builder/BuildContent.h"

int main(int argc, char** argv) {
    builder::BuildOptions options;
    CLI::App app("Makes the game's content from its sources.");
    app.add_option("--assets", options.assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The content folder to bring up to date")->required();
    app.add_option("--newer-than", options.newerThan, "Make <out>/Server the update for this content folder")
        ->check(CLI::ExistingDirectory);
    // Returns from main here on bad arguments or a call for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Silent when no file was made.
        if (const int made = builder::BuildContent(options); made > 0) fmt::print("content: {} files made\n", made);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
