#pragma once

#include <string>

#include "client/ui/widgets/lists/InfiniteItem2.h"

namespace ui {
class Label;
}  // namespace ui

/// The heading of one group of the statistics window, which folds and unfolds its rows.
class LordInfoExpandItem : public InfiniteItem2 {
public:
    struct Data {
        int titleIndex = 0;
        std::string titleText;
        bool isExpand = true;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int index);
    void OnClickExpandBtn_();

    Ref<ui::Label> titleLabel_;
    Ref<Node> expandBtnSprite_;
};

/// One statistic: its caption and its value.
class LordInfoSubItem : public InfiniteItem2 {
public:
    struct Data {
        std::string itemText;
        std::string valueText;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int index);

    Ref<ui::Label> itemLabel_, valueLabel_;
};
