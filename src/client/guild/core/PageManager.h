#pragma once

#include <vector>

#include "platform/base/Delegate.h"

/// A page of the guild windows: what to do when it comes on top of the stack, and when it stops being there.
struct PageData {
    PageData(Action<> onPageEnter = nullptr, Action<> onPageLeave = nullptr)
        : OnPageEnter(std::move(onPageEnter)), OnPageLeave(std::move(onPageLeave)) {}

    Action<> OnPageEnter;
    Action<> OnPageLeave;
};

/// The stack of pages that the guild windows step back through. It knows nothing of windows: a page's two actions
/// are all it does. Only the old top's leave action runs when several pages go at once.
class PageManager {
public:
    static PageManager& Instance();

    int GetPageListCount() const { return static_cast<int>(pageDataList_.size()); }
    int GetCurrentPageIndex() const { return currPageIndex_; }
    /// Empties the stack without a leave action, then pushes the page.
    void InitPage(PageData page);
    /// Runs no action.
    void ResetPageList();
    void ShowNextPage(PageData page);
    /// Down to the page at that index, which must be 0 or more on a stack that is not empty.
    void BackTo(int pageIndex);
    /// False, and nothing runs, when there is no page below the top.
    bool BackPrevPage();

private:
    void UpdatePageIndex_();
    static void Run(const Action<>& action) {
        if (action) action();
    }

    std::vector<PageData> pageDataList_;
    int currPageIndex_ = -1;
    int prevPageIndex_ = -2;
};
