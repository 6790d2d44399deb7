#pragma once

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"

/// The cell of InfiniteScrollViewDemo.
class DemoItem : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void SetDebugLog() const { engine::Log::Debug("DemoItem custom API."); }
};

/// Shows how an InfiniteScrollView on its node is used. The keys 1, 2 and 3 add entries, and Space clears them.
class InfiniteScrollViewDemo : public engine::Component {
private:
    void OnStarted() override;
    void OnFrame() override;

    Ref<InfiniteScrollView> m_List;
};
