#pragma once

#include "client/core_bridge/TextId.h"

/// The level marks of cards, lists and rows, in the player's language: `Format::Text(kLevelMark, 7)` reads "LV.7" in
/// English. The lists that write "Lv." write it as their own designs have it.
namespace LevelMarks {

constexpr TextId kLevelMark{100000030};      ///< "LV.{0}"
constexpr TextId kTopLevelMark{100000031};   ///< "LV.MAX"
constexpr TextId kTopLevelTitle{100000032};  ///< "LV.Max"
constexpr TextId kLevel{100000033};          ///< "Lv.{0}"
constexpr TextId kTopLevel{100000034};       ///< "Lv.Max"
/// What a building or a technology needs: "Command Centre LV5", the name and the level as {0} and {1}.
constexpr TextId kNamedLevelMark{100000053};   ///< "{0} LV{1}"
constexpr TextId kNamedLevel{100000054};       ///< "{0} Lv{1}"
constexpr TextId kSpacedLevelMark{100000058};  ///< "LV {0}"

}  // namespace LevelMarks
