#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <tuple>

#include "client/core_bridge/CoreCalls.h"
#include "support/CoreSession.h"
#include "support/OfflineCore.h"

/// Records the calls of a callback whose values are `Values`: hand `Calls<int, int>::Callback()` to a facade.
/// Those that have the same values and should be told apart get a `Tag` each, through `TaggedCalls`.
template <int Tag, class... Values>
struct TaggedCalls {
    static inline std::vector<std::tuple<Values...>> all;

    /// Forgets the calls so far.
    static core_api::Callback<Values...> Callback() {
        all.clear();
        return CoreCallback<&Record>;
    }

private:
    static void Record(Values... values) { all.emplace_back(values...); }
};

template <class... Values>
using Calls = TaggedCalls<0, Values...>;

/// A test that begins with a new player signed in.
///
///     EXPECT_EQ(Answer([](auto answer) { return Hub().Home->Home_Upgrade(1, 1, false, answer); }), kResultSuccess);
class CoreTest : public testing::Test, public CoreSession {
protected:
    void SetUp() override { Boot(); }

    /// Sends a request with the callback it is handed, waits for the answer and gives its first value, the result.
    template <class Request>
    static int Answer(Request request) {
        static std::optional<int> result;
        static constexpr auto kKeep = [](int first, auto...) { result = first; };
        result.reset();
        request(CoreCallback<kKeep>);
        StepUntil([] { return result.has_value(); });
        return *result;
    }
};
