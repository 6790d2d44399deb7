#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core_api/records/BuffRecords.h"

/// The categories of the base's active buffs.
enum class HomeBuffType { Key = 0, Universe = 1, Guild = 2, Special = 3, Item = 4, None = 5 };

/// One group of active buffs in the buff window.
struct HomeBuffer {
    explicit HomeBuffer(HomeBuffType type) : type(type) {}

    HomeBuffType type = HomeBuffType::None;
    std::vector<BuffInfo> info_list;
    /// The id of the group's first buff, once the window has put one in.
    int BuffType = 0;
};

/// The titles and icons of the buff categories and of the item kinds. A value out of range gets the first of each.
class HomeBuff_Manager {
public:
    static std::string_view GetTitleIconNameByType(HomeBuffType type);
    static const std::string& GetTitleNameByType(HomeBuffType type);
    static const std::string& GetTitleNameByType(EBuffItemType type);
    /// The category that a buff's designer style puts it in.
    static HomeBuffType GetHomeBuffTypeBybuffstyle(int buffStyle);
};
