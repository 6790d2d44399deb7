/*
 * Maps buff categories and item kinds to titles and icons, and buff styles to categories. It keeps
 * no state: categories go through a table indexed by the enum's value, and item kinds through an
 * offset from a first text id.
 */
#include "client/home/buffs/HomeBuff_Manager.h"

#include <array>

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

namespace {

struct Category {
    std::string_view icon;
    TextId title;
};

// Indexed by HomeBuffType, so the order has to follow the enum from Key at 0 to Item at 4.
constexpr std::array<Category, 5> kCategories{{{"icon_homebuff01", TextId{900056}},
                                               {"icon_homebuff01", TextId{200040002}},
                                               {"icon_homebuff02", TextId{200040003}},
                                               {"icon_homebuff03", TextId{200040004}},
                                               {"icon_homebuff04", TextId{200040005}}}};
// Also serves None, whose value 5 lies just past the table. It shares Key's icon but not its
// title.
constexpr Category kOtherCategory{"icon_homebuff01", TextId{200040002}};

/// The item kinds' titles run on from the first in the order of the kinds.
constexpr int kFirstItemKindTitle = 200040002;
constexpr int kItemKinds = 6;

const Category& CategoryOf(HomeBuffType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(kCategories.size()) ? kCategories.at(index) : kOtherCategory;
}

}  // namespace

std::string_view HomeBuff_Manager::GetTitleIconNameByType(HomeBuffType type) {
    return CategoryOf(type).icon;
}

const std::string& HomeBuff_Manager::GetTitleNameByType(HomeBuffType type) {
    return Format::GetTextData(CategoryOf(type).title);
}

const std::string& HomeBuff_Manager::GetTitleNameByType(EBuffItemType type) {
    const int kind = static_cast<int>(type);
    // Kind 3 gives 200040005. A kind outside 0 to 5 falls back to offset 0 and so to 200040002.
    return Format::GetTextData(TextId{kFirstItemKindTitle + (kind >= 0 && kind < kItemKinds ? kind : 0)});
}

// Ranges include both ends: 112 gives Universe and 84 gives Special. Any style not listed, such as
// 0 or 110, gives None.
HomeBuffType HomeBuff_Manager::GetHomeBuffTypeBybuffstyle(int buffStyle) {
    if ((buffStyle >= 21 && buffStyle <= 24) || (buffStyle >= 111 && buffStyle <= 114)) return HomeBuffType::Universe;
    if (buffStyle >= 81 && buffStyle <= 84) return HomeBuffType::Special;
    if (buffStyle == 101 || buffStyle == 102) return HomeBuffType::Key;
    if (buffStyle == 32) return HomeBuffType::Guild;
    return HomeBuffType::None;
}
