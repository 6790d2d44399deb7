/*
 * Reads insets from a list of numbers, whose count decides which edges each number sets.
 */
#include "platform/ui/Pivot.h"

#include "platform/scene/FieldText.h"

namespace ui {

Insets Insets::Parse(std::string_view text) {
    const auto n = engine::ParseAs<std::vector<float>>(text);
    switch (n.size()) {
        case 1: return {n[0], n[0], n[0], n[0]};
        // 4 and 8 give 4 at the left and right, 8 at the top and bottom.
        case 2: return {n[0], n[1], n[0], n[1]};
        case 4: return {n[0], n[1], n[2], n[3]};
        default: engine::ThrowNotA(text, "list of one, two or four numbers");
    }
}

}  // namespace ui
