#include "offline_core/frame/Wording.h"

namespace offline {
namespace {

WordingSource wordingSource = nullptr;

}  // namespace

std::string Worded(std::string_view english) {
    const std::string written(english);
    const char* shown = wordingSource ? wordingSource(written.c_str()) : nullptr;
    return shown ? std::string(shown) : written;
}

void SetWordingSource(WordingSource source) {
    wordingSource = source;
}

}  // namespace offline
