#pragma once

#include <string_view>

#include "client/ui/widgets/lists/NormalScrollView.h"

/// A NormalScrollView on the child "ScrollViewPanel" that can also size itself and scroll to a row.
class SimpleScrollView : public NormalScrollView {
public:
    // What ApplyLayoutSettings applies. A template gives the first two to the widget instead.
    Vec2 size{1, 1};
    int depth = 0;
    bool autoTable = false;
    int tableOffset_Y = 0;
    int tableOffset_X = 0;

    void ApplyLayoutSettings();
    void SetUpScrollView_() { SetUpScrollView(); }
    void SetUpTabel_() { SetUpTabel(); }
    /// The rows are gone when this returns.
    void ClearAllItem() override;
    /// Does nothing for what is not a visible row.
    void ScrollToItme(Ref<Node> item);
    /// Takes all rows to be as high as the highest.
    void ScrollToPosition(int curIdx);

private:
    std::string_view ViewPath() const override { return "ScrollViewPanel"; }
    Task SetNewPosition(int curIdx, int height);

    FIELDS(autoTable, tableOffset_Y, tableOffset_X);
};
