#pragma once

#include "client/home/HomePlace.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"

/// The designer rows that matter to one place of the home base.
struct SlotLevels {
    static SlotLevels At(HomePlace place);

    /// The building that stands there; none on an empty slot.
    Maybe<BuildData> current;
    /// What building or upgrading would reach; none at the highest level.
    Maybe<BuildData> next;
};
