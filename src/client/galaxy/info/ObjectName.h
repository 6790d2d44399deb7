#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"

/// A map object's name with its level: a name that places the level itself ("Lv.{0} Pirates") is filled with it, any
/// other is followed by it ("Iron Field Lv.3").
inline std::string ObjectNameWithLevel(TextId name, int level) {
    const std::string& text = Format::GetTextData(name);
    if (text.find("{0}") != std::string::npos) return Format::Fill(text, level);
    return Format::Fill("{0} {1}", text, Format::Text(LevelMarks::kLevel, level));
}
