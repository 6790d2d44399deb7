#pragma once

#include "offline_core/frame/Result.h"

#include <functional>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <vector>

namespace offline {

/// Sends a request: `work` runs in a later pump, the world is saved, and only then `answer` gets the code, ahead of the
/// notifications that the work posted. A test may refuse the request, in which case `work` never runs. `work` checks
/// everything before it changes anything, and owns copies of the caller's arrays and texts.
/// Returns whether the request was sent, which it is not while signed out or disconnected. `by` is the entry that
/// sends it, which the checks name for a change whose answer a veil did not wait for.
bool Request(std::function<Result()> work, std::function<void(Result)> answer,
             std::source_location by = std::source_location::current());

/// A request whose `work` only reads the world: answered like one, but the world is not saved for it.
bool Read(std::function<Result()> work, std::function<void(Result)> answer,
          std::source_location by = std::source_location::current());

/// An answer that hands the code to `callback`, unless it is null.
inline std::function<void(Result)> CodeTo(void (*callback)(int)) {
    return [callback](Result result) {
        if (callback) {
            callback(result);
        }
    };
}

/// A request whose answer is just the code. `callback` may be null.
inline bool Request(void (*callback)(int), std::function<Result()> work,
                    std::source_location by = std::source_location::current()) {
    return Request(std::move(work), CodeTo(callback), by);
}

/// A read whose answer is just the code. `callback` may be null.
inline bool Read(void (*callback)(int), std::function<Result()> work,
                 std::source_location by = std::source_location::current()) {
    return Read(std::move(work), CodeTo(callback), by);
}

/// A request whose work fills in a `Reply` for its answer. A refused request leaves the reply as constructed.
template <class Reply>
bool RequestWith(std::function<Result(Reply&)> work, std::function<void(Result, Reply&)> answer,
                 std::source_location by = std::source_location::current()) {
    auto reply = std::make_shared<Reply>();
    return Request([=] { return work(*reply); }, [=](Result result) { answer(result, *reply); }, by);
}

/// Runs `delivery` when the pump next hands out its news: in this pump if one is working, else in the next.
/// News is dropped while the connection is down and while a player is being loaded.
void Post(std::function<void()> delivery);

/// Calls a callback of the client, unless it is null.
template <class... Parameters, class... Arguments>
void Call(void (*callback)(Parameters...), Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

/// Answers a list query, before the entry returns.
template <class Callback>
void CallWithList(Callback callback, std::vector<int> values) {
    Call(callback, static_cast<int>(values.size()), values.data());
}

/// Answers a check of preconditions with what is missing, and returns whether nothing is.
template <class Callback>
bool ReportMissing(Callback callback, std::vector<int> missing) {
    const bool complete = missing.empty();
    CallWithList(callback, std::move(missing));
    return complete;
}

/// One standing callback of the client. Registering again replaces it, so a reconnect doubles nothing.
/// It must outlive the pump, as the members of a domain do.
template <class Callback>
class Notification {
public:
    void Register(Callback callback) { m_Callback = callback; }

    template <class... Arguments>
    void Post(Arguments... arguments) const {
        offline::Post([=, this] { Call(m_Callback, arguments...); });
    }

    /// For news that is put together while it is handed out, inside a `Post`.
    template <class... Arguments>
    void CallNow(Arguments... arguments) const {
        Call(m_Callback, arguments...);
    }

    /// Posts a notification of the shape (count, pointer).
    void PostList(std::vector<int> values) const {
        offline::Post([this, values = std::move(values)] { CallWithList(m_Callback, values); });
    }

private:
    Callback m_Callback = nullptr;
};

/// A copy of an array argument; empty for a null pointer or a count below 1.
template <class T>
std::vector<int> CopyIn(int count, const T* values) {
    return values && count > 0 ? std::vector<int>(values, values + count) : std::vector<int>{};
}

/// The same for a text.
inline std::string CopyIn(const char* text) {
    return text ? text : "";
}

/// Writes a by-reference result, unless the pointer is null.
template <class T, class Value>
void Store(T* target, Value value) {
    if (target) {
        *target = static_cast<T>(value);
    }
}

/// Fills an out-list with at most `capacity` values and returns how many it wrote.
int CopyOut(std::span<const int> values, int capacity, int* buffer);

/// The same for an entry that reports the whole length, so that the client can ask again with more room.
inline void CopyOutCounting(std::span<const int> values, int capacity, int* count, int* buffer) {
    CopyOut(values, capacity, buffer);
    Store(count, values.size());
}

}  // namespace offline
