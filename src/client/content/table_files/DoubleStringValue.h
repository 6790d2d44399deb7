#pragma once

#include <string>

/// A pair of texts that describes a table or a column.
class DoubleStringValue {
public:
    DoubleStringValue(std::string kind, std::string content) : _kind(std::move(kind)), _content(std::move(content)) {}

    const std::string& Kind() const { return _kind; }
    const std::string& Content() const { return _content; }

private:
    std::string _kind;
    std::string _content;
};
