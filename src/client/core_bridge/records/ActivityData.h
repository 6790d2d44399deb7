#pragma once

#include "core_api/enums/ActivityType.h"
#include "core_api/records/ActivityRecords.h"

/// An event, with its texts in the player's language.
struct ActivityData : core_api::ActivityData {
    std::string ActivityName() const;
    std::string ActivityDescription() const;
};
