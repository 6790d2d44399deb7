#pragma once

#include "client/home/queues/IUI_QueueList_Item.h"

/// The heading of a section of the queue list.
class UI_QueueList_Title : public IUI_QueueList_Item {
public:
    void SetUp() override;

private:
    void SetIcon();
    void SetTitle();
};
