/*
 * Looks texts up through two callbacks set from outside; while one is null, wordings come back as
 * written and table texts come back empty.
 */
#include "offline_core/frame/Wording.h"

#include <vector>

namespace offline {
namespace {

WordingSource wordingSource = nullptr;
core_api::TextSource textSource = nullptr;

}  // namespace

std::string Worded(std::string_view english) {
    // The callback takes a C string, and a view need not end in a null, hence the copy.
    const std::string written(english);
    const char* shown = wordingSource ? wordingSource(written.c_str()) : nullptr;
    return shown ? std::string(shown) : written;
}

std::string WordedList(std::string_view english, std::span<const std::string> fills) {
    const std::vector<engine::FormatArg> args(fills.begin(), fills.end());
    return engine::ComposeList(Worded(english), args);
}

void SetWordingSource(WordingSource source) {
    wordingSource = source;
}

std::string TextOf(int id) {
    // Id 0 stands for no text and never reaches the source.
    const char* text = textSource && id != 0 ? textSource(id) : nullptr;
    return text ? std::string(text) : std::string();
}

void SetTextSource(core_api::TextSource source) {
    textSource = source;
}

}  // namespace offline
