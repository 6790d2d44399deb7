#pragma once

#include <string_view>

#include "driver/Journey.h"

class Driver;

/// One kind of step. To add one, add a row to the table in Commands.cpp and to docs/journeys.md.
struct Command {
    /// Its name and arguments: "[X]" may be left out, and "..." is any number more.
    std::string_view usage;
    void (*run)(Driver&, const JourneyStep&) = nullptr;
};

/// Throws JourneyFailure when there is no such command, or none with that many arguments.
const Command& CommandFor(const JourneyStep& step);
