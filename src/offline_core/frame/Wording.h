#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core_api/Callbacks.h"
#include "core_api/Texts.h"
#include "platform/base/Format.h"

namespace offline {

/// The core's own words, which the galaxy's other commanders say and write: in the player's language where the
/// client has them (by the id of the English wording, as every text written as its wording), else as written here.
std::string Worded(std::string_view english);

/// The same with its placeholders filled: `Worded("Welcome aboard, {0}!", name)`.
template <class... Args>
std::string Worded(std::string_view english, const Args&... args) {
    return engine::Compose(Worded(english), args...);
}

/// The same with placeholders filled from a list made at run time.
std::string WordedList(std::string_view english, std::span<const std::string> fills);

void SetWordingSource(WordingSource source);

/// A text of the tables by its id, in the player's language; empty where the client has no such text.
std::string TextOf(int id);

void SetTextSource(core_api::TextSource source);

}  // namespace offline
