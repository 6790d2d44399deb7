#pragma once

#include <any>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

/// Hears of an entry of an InfiniteScrollView2, and its index.
using InfiniteEntryCallback = Action<std::any, int>;

/// How the items of an InfiniteScrollView2 ask its owner for changes; they never change the list themselves.
class InfiniteItem2Observer {
public:
    void RegisterOnRequestDataChange(InfiniteEntryCallback callback) { OnRequestDataChange = callback; }
    void RegisterOnRequestAllDataChange(InfiniteEntryCallback callback) { OnRequestAllDataChange = callback; }
    void RegisterOnRequestDataRemove(InfiniteEntryCallback callback) { OnRequestDataRemove = callback; }

    void RequestDataChange(std::any data, int dataIndex) const { OnRequestDataChange(data, dataIndex); }
    void RequestAllDataChange(std::any data, int dataIndex) const { OnRequestAllDataChange(data, dataIndex); }
    void RequestRequestDataRemove(std::any data, int dataIndex) const { OnRequestDataRemove(data, dataIndex); }

private:
    InfiniteEntryCallback OnRequestDataChange, OnRequestAllDataChange, OnRequestDataRemove;
};

/// An item of an InfiniteScrollView2, on a widget at the root of its template.
class InfiniteItem2 : public engine::Component {
public:
    /// A copy of the entry: give the list `Shared` records where items are to change them.
    std::any data;
    int dataIndex = 0;
    int poolID = 0;
    Shared<InfiniteItem2Observer> itemObserver;

    void BaseSetUp(Shared<InfiniteItem2Observer> observer);
    /// Once for each object: find the parts, and register the callback that shows an entry.
    virtual void SetUp() {}
    void RegisterOnDataChange(InfiniteEntryCallback callback) { OnDataChange_ = callback; }
    void OnDataChange() { OnDataChange_(data, dataIndex); }
    void UpdateAnchors();
    Ref<ui::Widget> GetWidget() const { return widget_; }

private:
    Ref<ui::Widget> widget_;
    std::vector<Ref<ui::Widget>> m_Widgets;
    InfiniteEntryCallback OnDataChange_;
};
