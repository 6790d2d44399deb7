#pragma once

#include "platform/base/Delegate.h"

/// The publisher's translation service. A failure answers with no texts.
class VYXTranslator {
public:
    static void Translate(const std::vector<std::string>& texts, const std::string& language,
                          Action<const std::vector<std::string>&> done);
};
