#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_api/Entry.h"
#include "platform/base/Log.h"
#include "platform/base/Maybe.h"

// What the facades use to carry values over the core's interface. See docs/core.md.

/// A list that the core lends for the length of a callback; empty for a null pointer or a count below 1.
template <class T>
std::span<const T> CoreSpan(int count, const T* values) {
    return values && count > 0 ? std::span<const T>(values, count) : std::span<const T>();
}

/// Copies `count` values of type `T` out of the core's memory, whatever the pointer was declared as.
template <class T>
std::vector<T> CopyList(int count, const void* values) {
    std::vector<T> list(values ? std::max(count, 0) : 0);
    if (!list.empty()) std::memcpy(list.data(), values, list.size() * sizeof(T));
    return list;
}

/// The core's record, or none for a null pointer.
template <class Record>
Maybe<Record> CopyRecord(const Record* record) {
    return record ? Maybe<Record>(*record) : Maybe<Record>();
}

/// The same for a client record that is made from the core's.
template <class ClientRecord, class Record>
Maybe<ClientRecord> CopyRecordAs(const Record* record) {
    return record ? Maybe<ClientRecord>(ClientRecord{*record}) : Maybe<ClientRecord>();
}

/// The records that `get(leading..., index)` has for the indexes below `count`.
template <class Get, class... Leading>
auto CopyByIndex(int count, Get get, Leading... leading) {
    std::vector<typename std::invoke_result_t<Get, Leading..., int>::value_type> records;
    for (int index = 0; index < count; ++index) {
        if (auto record = get(leading..., index)) records.push_back(std::move(*record));
    }
    return records;
}

/// The core's text; empty for a null pointer.
inline std::string CopyText(const char* text) {
    return text ? text : "";
}

/// The same, for a text that the core should have.
inline std::string CopyTextOrLog(const char* text) {
    if (!text) engine::Log::Warning("null DataPtr");
    return CopyText(text);
}

/// The length of a list, as the entries take it.
inline int CountOf(const auto& list) {
    return static_cast<int>(std::size(list));
}

/// A caller's count of the values in some lists, cut down so that the core reads past the end of none.
int CountWithin(int count, const auto&... lists) {
    return std::min({count, CountOf(lists)...});
}

/// The length of two parallel lists.
inline int CountOfPairs(const auto& first, const auto& second) {
    return std::min(CountOf(first), CountOf(second));
}

/// Copies as much as fits, and leaves the rest of the target.
template <class From, class To, size_t FromExtent, size_t ToExtent>
void CopyInto(std::span<From, FromExtent> source, std::span<To, ToExtent> target) {
    std::copy_n(source.begin(), std::min(source.size(), target.size()), target.begin());
}

/// When the values that the core wrote into a pair of buffers reach the caller's lists.
enum class CopyBack {
    /// The whole buffers, if the core answers true.
    AllOnSuccess,
    /// As many as it counted, if it answers true.
    CountedOnSuccess,
    CountedAlways,
};

/// For an entry that ends in a capacity, a count and two parallel out-lists, which `query` is handed.
template <class Query>
bool QueryPairs(CopyBack rule, int& count, std::span<int> first, std::span<int> second, Query query) {
    const int capacity = CountOfPairs(first, second);
    std::vector<int> firstBuffer(capacity);
    std::vector<int> secondBuffer(capacity);
    const bool answered = query(capacity, &count, firstBuffer.data(), secondBuffer.data());
    if (!answered && rule != CopyBack::CountedAlways) return false;
    const int copied = rule == CopyBack::AllOnSuccess ? capacity : std::clamp(count, 0, capacity);
    std::copy_n(firstBuffer.begin(), copied, first.begin());
    std::copy_n(secondBuffer.begin(), copied, second.begin());
    return answered;
}

/// A buffer for the core to fill.
template <class T = int>
class OutList {
public:
    explicit OutList(int capacity) : m_Values(std::max(capacity, 0)) {}

    int Capacity() const { return CountOf(m_Values); }
    T* Data() { return m_Values.data(); }

    /// The first `count` values, but never more than the buffer holds.
    std::vector<T> Take(int count) {
        m_Values.resize(std::clamp(count, 0, Capacity()));
        return TakeAll();
    }
    /// As many values as the buffer holds, with zeros after the first `count`.
    std::vector<T> TakePadded(int count) {
        std::fill(m_Values.begin() + std::clamp(count, 0, Capacity()), m_Values.end(), T{});
        return TakeAll();
    }
    std::vector<T> TakeAll() { return std::move(m_Values); }

private:
    std::vector<T> m_Values;
};

/// Passes a `bool` by reference: `Entry(BoolRef(flag))`. The value is copied back when the statement ends.
class BoolRef {
public:
    explicit BoolRef(bool& flag) : m_Flag(flag), m_Value(flag) {}
    BoolRef(const BoolRef&) = delete;
    ~BoolRef() { m_Flag = m_Value != 0; }

    operator core_api::Bool*() { return &m_Value; }

private:
    bool& m_Flag;
    core_api::Bool m_Value;
};

namespace core_api {

/// Converts to whichever callback shape it is handed to; see `CoreCallback`.
template <auto Handler>
class Thunk {
public:
    template <class... Args>
    constexpr operator Callback<Args...>() const {
        return &Call<Args...>;
    }

private:
    template <class... Args>
    static void Call(Args... args) noexcept {
        try {
            if constexpr (std::is_invocable_v<decltype(Handler), Args...>) {
                Handler(args...);
            } else if constexpr (std::is_invocable_v<decltype(Handler)>) {
                Handler();
            } else {
                static_assert(sizeof...(Args) >= 2, "The handler does not fit this callback shape");
                CallWithSpan(std::tuple(args...), std::make_index_sequence<sizeof...(Args) - 2>());
            }
        } catch (...) {
            ReportBoundaryFault(__PRETTY_FUNCTION__);
        }
    }

    template <std::size_t... Leading>
    static void CallWithSpan(const auto& args, std::index_sequence<Leading...>) {
        constexpr std::size_t kCount = sizeof...(Leading);
        Handler(std::get<Leading>(args)..., CoreSpan(std::get<kCount>(args), std::get<kCount + 1>(args)));
    }
};

}  // namespace core_api

/// A static function as a callback for the core, behind a fault boundary: `CoreCallback<&MyHome::OnUpgraded>`.
/// The handler takes the shape's values, or none at all; it may take a trailing count and pointer as one `std::span`.
template <auto Handler>
inline constexpr core_api::Thunk<Handler> CoreCallback;

/// Runs a list query, whose last parameter is the callback, and gives the list: `QueryList(Entry, areaId)`.
template <class Query, class... Args>
std::vector<int> QueryList(Query&& query, Args&&... args) {
    static std::vector<int> answer;
    static constexpr auto kKeep = [](std::span<const int> list) { answer.assign(list.begin(), list.end()); };
    answer.clear();
    query(std::forward<Args>(args)..., CoreCallback<+kKeep>);
    return std::move(answer);
}
