#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

/// The resource cost rows of the factory's pages. A row has "info/Icon_Item", "info/Label_Value" and a "Btn" that
/// gets more of a resource that is short.
struct FactoryCosts {
    /// Rows and the resource types 1 to 4 (HE3, IRON, GOLD, dark matter) that they show.
    static constexpr int kRows = 4;
    static constexpr int kKinds = 5;
    using Amounts = std::array<int, kKinds>;

    /// How a page writes a row's label: the stock and the cost, with the stock marked when it is short.
    struct Look {
        std::string_view shortPattern;
        std::string shortFirst, shortSecond;
        std::string_view enoughPattern;
        std::string enoughFirst;
    };

    /// The amount of each of the four resources among the first `count` pairs; a later pair of a type wins, and
    /// other types are left out. The count is bounded by the lists.
    static Amounts Read(std::span<const int> types, std::span<const int> amounts, int count);

    /// Fills the rows from the first on, in `order`, with each resource that costs at least 1, and hides the rest.
    /// The short ones get their "Btn", which calls `onAdd` with the type and the cost, and are listed for the
    /// speed-up pop-up's resource page. True when the stock covers every cost.
    static bool Fill(std::span<const Ref<engine::Node>> rows, const Amounts& need, std::span<const int> order,
                     const Look& look, engine::Component* owner, Action<int, int> onAdd);

    /// HE3, IRON, GOLD, dark matter; and IRON, GOLD, HE3, dark matter.
    static constexpr std::array<int, 4> kHe3First{1, 2, 3, 4};
    static constexpr std::array<int, 4> kIronFirst{2, 3, 1, 4};
};
