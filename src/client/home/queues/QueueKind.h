#pragma once

#include "client/core_bridge/TextId.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "core_api/enums/SequenceType.h"

/// What is fixed about one of the home base's production queues.
struct QueueKind {
    /// Null for a queue that the core does not have.
    static const QueueKind* Find(UI_QueueListManager::Type type, int order);
    static bool IsListed(int seqType);

    UI_QueueListManager::Type type;
    int order;
    SequenceType::Type seqType;
    TextId name;
    /// The building type without which it is locked, or 0.
    int unlockedBy = 0;
    /// The list that the ship factory opens on.
    int factoryList = 0;
};
