#include "offline_core/frame/Wording.h"

namespace offline {
namespace {

WordingSource wordingSource = nullptr;
core_api::TextSource textSource = nullptr;

}  // namespace

std::string Worded(std::string_view english) {
    const std::string written(english);
    const char* shown = wordingSource ? wordingSource(written.c_str()) : nullptr;
    return shown ? std::string(shown) : written;
}

void SetWordingSource(WordingSource source) {
    wordingSource = source;
}

std::string TextOf(int id) {
    const char* text = textSource && id != 0 ? textSource(id) : nullptr;
    return text ? std::string(text) : std::string();
}

void SetTextSource(core_api::TextSource source) {
    textSource = source;
}

}  // namespace offline
