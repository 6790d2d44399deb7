/*
 * Hands each fed XML table to the typed tables named like the file's stem, and keeps a row count
 * for every stem, typed or not.
 */
#include "offline_core/frame/Table.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace offline {
namespace {

// A local static, so that it exists before the first table global registers itself, whatever the
// initialisation order.
std::vector<TableBase*>& TypedTables() {
    static std::vector<TableBase*> tables;
    return tables;
}

std::map<std::string, int> fedSizes;

std::string StemOf(std::string_view name) {
    return std::filesystem::path(name).stem().string();
}

}  // namespace

TableBase::TableBase(std::string_view name) : m_Name(name) {
    TypedTables().push_back(this);
}

void FeedTable(std::string_view name, std::string_view xml) {
    const std::string stem = StemOf(name);
    const engine::XmlElement root = engine::ParseXml(xml, name);
    for (TableBase* table : TypedTables()) {
        if (table->Name() == stem) table->Fill(root);
    }
    // Reached only when parsing and filling went through; a throw leaves the earlier count.
    fedSizes[stem] = static_cast<int>(root.children.size());
}

int TableSize(std::string_view name) {
    const auto found = fedSizes.find(StemOf(name));
    return found == fedSizes.end() ? 0 : found->second;
}

bool HasTables() {
    return !fedSizes.empty();
}

std::string_view TakeWord(std::string_view& text) {
    // Blank text finds npos, which the min turns into dropping it all; the word is then empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

}  // namespace offline
