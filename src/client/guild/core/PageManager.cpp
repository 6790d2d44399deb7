/*
 * Keeps the pages in a vector whose last entry is the top, and runs the old top's leave action
 * before the new top's enter action. Both cached indices are renewed between the two, so an enter
 * action already sees the new position.
 */
#include "client/guild/core/PageManager.h"

PageManager& PageManager::Instance() {
    static PageManager instance_;
    return instance_;
}

void PageManager::InitPage(PageData page) {
    ResetPageList();
    ShowNextPage(std::move(page));
}

void PageManager::ResetPageList() {
    pageDataList_.clear();
    UpdatePageIndex_();
}

void PageManager::ShowNextPage(PageData page) {
    if (!pageDataList_.empty()) Run(pageDataList_.back().OnPageLeave);
    pageDataList_.push_back(std::move(page));
    UpdatePageIndex_();
    Run(pageDataList_.back().OnPageEnter);
}

void PageManager::BackTo(int pageIndex) {
    if (pageDataList_.empty() || pageIndex < 0) return;
    Run(pageDataList_.back().OnPageLeave);
    // With four pages, BackTo(1) keeps entries 0 and 1; an index at or above the top drops nothing
    // and enters the top page again.
    if (currPageIndex_ > pageIndex) pageDataList_.resize(static_cast<size_t>(pageIndex) + 1);
    UpdatePageIndex_();
    Run(pageDataList_.back().OnPageEnter);
}

bool PageManager::BackPrevPage() {
    if (prevPageIndex_ < 0) return false;
    Run(pageDataList_.back().OnPageLeave);
    pageDataList_.pop_back();
    UpdatePageIndex_();
    Run(pageDataList_.back().OnPageEnter);
    return true;
}

void PageManager::UpdatePageIndex_() {
    // An empty stack gives -1 and -2 and a single page 0 and -1, so a negative previous index
    // means there is nothing to go back to.
    currPageIndex_ = GetPageListCount() - 1;
    prevPageIndex_ = GetPageListCount() - 2;
}
