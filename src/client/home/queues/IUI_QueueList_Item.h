#pragma once

#include "platform/scene/Component.h"

/// A line of the queue list: a section's title or a queue's row.
class IUI_QueueList_Item : public engine::Component {
public:
    enum class Category { Build, Tech, Ship };

    /// Runs each time the list opens.
    virtual void SetUp() = 0;

protected:
    Category category = Category::Build;
    FIELDS(category);
};
ENUM_NAMES(IUI_QueueList_Item::Category, Build, Tech, Ship);
