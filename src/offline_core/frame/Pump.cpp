/*
 * Forwards the entries' requests, reads and news to the one `Core`, and copies lists into the
 * client's buffers. `Request` and `Read` differ only in the flag that makes the pump save.
 */
#include "offline_core/frame/Pump.h"

#include "offline_core/frame/Core.h"

#include <algorithm>

namespace offline {

bool Request(std::function<Result()> work, std::function<void(Result)> answer, std::source_location by) {
    return Core::Instance().Send(std::move(work), std::move(answer), true, by.function_name());
}

bool Read(std::function<Result()> work, std::function<void(Result)> answer, std::source_location by) {
    return Core::Instance().Send(std::move(work), std::move(answer), false, by.function_name());
}

void Post(std::function<void()> delivery) {
    Core::Instance().Post(std::move(delivery));
}

int CopyOut(std::span<const int> values, int capacity, int* buffer) {
    // With 5 values, a capacity of 3 copies 3 and a capacity of -1 copies none. A null buffer
    // gives 0, so `copy_n` does not touch it.
    const int count = buffer ? std::clamp(capacity, 0, static_cast<int>(values.size())) : 0;
    std::copy_n(values.begin(), count, buffer);
    return count;
}

}  // namespace offline
