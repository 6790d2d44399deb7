#include "client/ui/widgets/lists/InfiniteItem.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(InfiniteItem);

void InfiniteItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    infDataMgr_ = infDataMgr;
    dataListIndex_ = dataListIndex;
    ui::Listen(GetNode()).click = {this, &InfiniteItem::Click_};
}
