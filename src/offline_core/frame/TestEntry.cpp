#include "offline_core/frame/TestEntry.h"

#include "offline_core/frame/Core.h"
#include "offline_core/frame/Table.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace offline {

std::string_view TestArguments::Text(std::size_t index) const {
    Require(index < Count() && m_Values[index], "argument " + std::to_string(index + 1) + " is missing");
    return m_Values[index];
}

std::int64_t TestArguments::Int64(std::size_t index) const {
    std::int64_t value = 0;
    Require(ReadCell(Text(index), value), "\"" + std::string(Text(index)) + "\" is not a whole number");
    return value;
}

int TestArguments::Int(std::size_t index) const {
    const std::int64_t value = Int64(index);
    Require(std::in_range<int>(value), "\"" + std::string(Text(index)) + "\" is too large");
    return static_cast<int>(value);
}

void Require(bool condition, std::string_view problem) {
    if (!condition) throw std::invalid_argument(std::string(problem));
}

const char* RunTestEntry(void (*body)(const TestArguments&), int count, const char* const* values) noexcept {
    static std::string problem;
    try {
        body(TestArguments({values, static_cast<std::size_t>(values ? std::max(count, 0) : 0)}));
        Core::Instance().MarkChanged();
        return nullptr;
    } catch (const std::exception& error) {
        problem = error.what();
        return problem.c_str();
    }
}

/// SetTime unixSeconds: where the clock starts; before signing in.
OFFLINE_TEST_ENTRY(SetTime) {
    Require(!Core::Instance().IsSignedIn(), "the clock can only be set before signing in; use Skip");
    Core::Instance().GetClock().Start(arguments.Int64(0));
}

/// Skip seconds
OFFLINE_TEST_ENTRY(Skip) {
    Require(arguments.Int(0) >= 0, "time cannot run backwards");
    Core::Instance().Skip(arguments.Int(0));
}

/// RefuseNext [code]: the next request is not carried out, and is answered with the code.
OFFLINE_TEST_ENTRY(RefuseNext) {
    Core::Instance().RefuseNextRequest(arguments.IntOr(0, kFail));
}

/// DelayNext seconds [passing]: the next request, or the one after `passing` others, waits that long before it is
/// carried out and answered.
OFFLINE_TEST_ENTRY(DelayNext) {
    Core::Instance().DelayNextRequest(arguments.Int(0), arguments.IntOr(1, 0));
}

/// DelayNextInquiry seconds: the answer to the next read that is answered as news, as another guild's info, waits
/// that long.
OFFLINE_TEST_ENTRY(DelayNextInquiry) {
    Core::Instance().DelayNextInquiry(arguments.Int(0));
}

/// DropConnection [seconds]: the connection drops, and the world goes on that long before the client hears of it, as
/// a connection found dead only at its next word would; what the world does meanwhile reaches no one.
OFFLINE_TEST_ENTRY(DropConnection) {
    Require(Core::Instance().IsConnected(), "there is no connection");
    Require(arguments.IntOr(0, 0) >= 0, "time cannot run backwards");
    Core::Instance().DropConnection();
    if (const int seconds = arguments.IntOr(0, 0); seconds > 0) Core::Instance().Skip(seconds);
}

/// Seed number: restarts the world's dice.
OFFLINE_TEST_ENTRY(Seed) {
    Roll() = Dice(static_cast<std::uint64_t>(arguments.Int64(0)));
}

}  // namespace offline
