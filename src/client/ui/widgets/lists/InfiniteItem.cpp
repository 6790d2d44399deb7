/*
 * Ties a cell to one entry of the shared list; SetUp and RegisterOnClick both renew the node's
 * click handler, which is set while a callback is registered and cleared otherwise.
 */
#include "client/ui/widgets/lists/InfiniteItem.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(InfiniteItem);

void InfiniteItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    infDataMgr_ = infDataMgr;
    dataListIndex_ = dataListIndex;
    ListenForClicks();
}

void InfiniteItem::RegisterOnClick(ClickCallback callback) {
    OnClick_ = callback;
    ListenForClicks();
}

void InfiniteItem::ListenForClicks() {
    ui::Listener& listener = ui::Listen(GetNode());
    if (OnClick_) {
        listener.click = {this, &InfiniteItem::Click_};
    } else {
        listener.click = nullptr;
    }
}
