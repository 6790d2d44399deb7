#pragma once

#include <any>
#include <vector>

#include "platform/scene/Component.h"

/// The entries of an InfiniteScrollView, and the height of each.
struct InfiniteDataManager {
    void SetUp() { *this = {}; }

    std::vector<std::any> dataList;
    std::vector<float> heightList;
};

/// A cell of an InfiniteScrollView. Override SetUp, call the base, and show `GetEntry<YourRecord>()`.
class InfiniteItem : public engine::Component {
public:
    using ClickCallback = Action<Shared<InfiniteDataManager>, int, Ref<InfiniteItem>>;

    virtual void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex);
    /// A cell with nothing to do when tapped takes no taps.
    void RegisterOnClick(ClickCallback callback);

    Shared<InfiniteDataManager> InfDataMgr() const { return infDataMgr_; }
    void SetInfDataMgr(Shared<InfiniteDataManager> manager) { infDataMgr_ = manager; }
    int DataListIndex() const { return dataListIndex_; }
    void SetDataListIndex(int index) { dataListIndex_ = index; }
    /// Throws when the entry is of another type.
    template <class T>
    T& GetEntry() const {
        return std::any_cast<T&>(infDataMgr_->dataList.at(dataListIndex_));
    }

protected:
    void Click_() { OnClick_(infDataMgr_, dataListIndex_, this); }

private:
    void ListenForClicks();
    Shared<InfiniteDataManager> infDataMgr_;
    int dataListIndex_ = 0;
    ClickCallback OnClick_;
};
