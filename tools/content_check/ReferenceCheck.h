#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {
struct BuiltNode;
}

/// Finds the sprites and text ids that templates name and the content lacks, which the loader leaves to be looked up
/// when they are first shown, and the patterns and textures that a drawable's material hides.
class ReferenceCheck {
public:
    ReferenceCheck();

    void Visit(const engine::BuiltNode& built);
    /// What was missing since the last call, each with its file and line.
    std::vector<std::string> TakeProblems();

private:
    /// What kind of thing the attribute names and the content lacks; empty when all is well.
    std::string_view MissingKind(std::string_view attribute, const std::string& value) const;

    std::set<std::string> m_TextIds;
    std::vector<std::string> m_Problems;
};
