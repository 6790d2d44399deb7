#pragma once

#include <algorithm>
#include <vector>

/// A row of a list that a window sorts: the id of a ship, captain or module, and four keys.
struct SortClass {
    int ID = 0;
    int Data1 = 0;
    int Data2 = 0;
    int Data3 = 0;
    int Data4 = 0;

    /// Sorts by key 1 to 4; any other `type` keeps the order. It is stable, so several calls sort by several keys.
    static void BubbleSort_Data(std::vector<SortClass>& list, int type, bool increase) {
        constexpr int SortClass::* kKeys[] = {&SortClass::Data1, &SortClass::Data2, &SortClass::Data3,
                                              &SortClass::Data4};
        if (type < 1 || type > std::ssize(kKeys)) return;
        std::ranges::stable_sort(list, [=](int a, int b) { return increase ? a < b : a > b; }, kKeys[type - 1]);
    }
};
