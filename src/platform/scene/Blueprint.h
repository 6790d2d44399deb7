#pragma once

// Private to this folder: the first half of loading a template, which writes out everything that was reused.

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Templates.h"

namespace engine {

/// An element once constants, styles, kit elements, uses and repeats have been applied.
struct Blueprint {
    /// Without children.
    XmlElement element;
    std::string file;
    /// For a node that is given no name.
    std::string defaultName;
    std::vector<Blueprint> children;

    const std::string& NodeName() const;
    XmlElement ToXml() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Constants, styles and kit elements: the shared ones, or those of one file.
struct Sheet {
    struct Definition {
        XmlElement element;
        std::string file;
    };
    using Definitions = std::map<std::string, Definition, std::less<>>;

    /// Takes the declarations among the element's children.
    void Read(const XmlElement& container, const std::string& file);

    Definitions constants;
    Definitions styles;
    Definitions defaultStyles;
    Definitions kit;
};

/// A template that an expansion reused: the path it was asked for by, and its text as it was read.
struct ReusedFile {
    std::string path;
    std::string text;
};

/// Writes out the file. Each template it reuses, also within those, is added to `reused` when one is given.
Blueprint ExpandTemplate(const SourceFile& file, const Sheet& shared, std::vector<ReusedFile>* reused = nullptr);

}  // namespace engine
