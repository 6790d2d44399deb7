/*
 * Runs one player's world as a frame loop over the list of domains, with two queues between the
 * client and the world. `Send` fills `m_Requests`; a pump works those off into `m_Outbox` and
 * hands that out last, once the save has decided whether the answers stand. `m_Simulated` is the
 * world's own time and trails the clock until `CatchUp` closes the gap. `m_LastSaved` keeps the
 * text of the last good save, to which a failed write takes the world back.
 */
#include "offline_core/frame/Core.h"

#include "core_api/enums/GameResult.h"

#include <algorithm>
#include <utility>

#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Table.h"
#include "platform/base/Fault.h"
#include "platform/base/Log.h"

namespace offline {
namespace {

/// A long absence is played through in this many steps at most.
constexpr Time kMostCatchUpSteps = 1800;
/// The end of the year 9999, where the calendar ends. A save from after it, or from before 1970, is damaged.
constexpr Time kLatestTime = 253'402'300'799;

}  // namespace

Core& Core::Instance() {
    static Core core;
    return core;
}

void Core::Connect() {
    // Set before the greeting, because `Post` drops whatever a domain posts while this is false.
    m_Connected = true;
    for (const DomainEntry& entry : Domains()) entry.get().Greet();
}

SignIn Core::SignInAs(std::int64_t userId) {
    if (m_SignedIn && userId == m_UserId) {
        Connect();
        return SignIn::Loaded;
    }
    if (!HasTables()) return SignIn::NoTables;
    // Saves the former player and gives up their file before another is opened. It also leaves
    // `m_Connected` false, so that news posted during loading and catching up is dropped until
    // `Connect`.
    SignOut();

    const engine::Path folder = m_DataFolder.empty() ? engine::DataFolder() / "saves" : m_DataFolder;
    m_SaveFile.emplace(folder / (std::to_string(userId) + ".save"));
    if (!m_SaveFile->Lock()) {
        m_SaveFile.reset();
        return SignIn::Locked;
    }

    m_UserId = userId;
    // From here on `Now()` gives `m_Simulated` instead of the clock, also to the domain hooks that
    // run during loading.
    m_SignedIn = true;
    try {
        const SignIn outcome = LoadOrCreate();
        // A clock that is behind the save is moved up to it. With a save at 1000 and the clock at
        // 940 it skips 60 seconds; with the clock at 1300 it skips none, and `CatchUp` plays the
        // 300.
        m_Clock.Skip(static_cast<double>(std::max<Time>(m_Simulated - m_Clock.Present(), 0)));
        CatchUp();
        m_LastSaved = Snapshot();
        m_SaveFile->Write(m_LastSaved);
        Connect();
        return outcome;
    } catch (...) {
        // Cleared together with the file, so that a later `SignOut` does not try to write a
        // half-loaded world.
        m_SignedIn = false;
        m_SaveFile.reset();
        throw;
    }
}

SignIn Core::LoadOrCreate() {
    // A save counts as readable if `Restore` accepts it. A rejected one may leave some domains
    // filled; `StartNewPlayer` blanks them all again.
    const SaveFile::Loaded loaded = m_SaveFile->Load([this](const std::string& save) { return Restore(save); });
    if (loaded.found) return loaded.damaged ? SignIn::LoadedPrevious : SignIn::Loaded;
    StartNewPlayer();
    return loaded.damaged ? SignIn::StartedOver : SignIn::NewPlayer;
}

// Time and dice come first, since the hooks may use both. Each loop finishes before the next
// begins: a `Reset` mixed in with the starts could wipe what an earlier domain had just set up in
// a later one.
void Core::StartNewPlayer() {
    m_Simulated = m_Clock.Present();
    m_Dice = Dice(static_cast<std::uint64_t>(m_UserId));
    for (const DomainEntry& entry : Domains()) entry.get().Reset();
    for (const DomainEntry& entry : Domains()) entry.get().StartNewPlayer();
    for (const DomainEntry& entry : Domains()) entry.get().Resume();
}

void Core::SignOut() {
    if (m_SignedIn) m_SaveFile->Write(Snapshot());
    ForgetTraffic();
    m_SignedIn = false;
    m_Changed = false;
    m_SaveFile.reset();
}

void Core::DropConnection() {
    // Taken out before `ForgetTraffic` clears the list. What follows goes through `PostAlways`, as
    // `Post` accepts nothing once disconnected, and the handler is queued ahead of the answers.
    std::vector<PendingRequest> unanswered = std::exchange(m_Requests, {});
    ForgetTraffic();
    PostAlways([this] {
        if (m_OnConnectionLost) m_OnConnectionLost();
    });
    // A request that the connection took with it is answered as not done, so that no order is left waiting for good
    // or taken for one that worked.
    for (PendingRequest& request : unanswered) {
        PostAlways([answer = std::move(request.answer)] { answer(GameResult::CONNECTION_LOST); });
    }
}

void Core::ForgetTraffic() {
    m_Connected = false;
    m_Requests.clear();
    // What came through `PostAlways` stays, and is delivered even with nobody signed in.
    std::erase_if(m_Outbox, [](const Delivery& delivery) { return delivery.needsConnection; });
}

bool Core::Send(std::function<Result()> work, std::function<void(Result)> answer, bool changes, std::string_view by) {
    ++m_RequestsSent;
    if (changes) ++m_ChangesAsked;
    if (!m_Connected) return false;
    // Reached only while connected, so a refusal waits for a request that is really queued. It
    // replaces the work but not `changes`: a refused change still makes the pump save.
    if (const std::optional<Result> refusal = std::exchange(m_NextRefusal, std::nullopt)) {
        work = [refusal] { return *refusal; };
    }
    double delay = 0;
    // After `DelayNextRequest(5, 1)` the first request lowers the count to 0 and goes undelayed;
    // the second takes the 5 seconds and resets them to 0.
    if (m_DelayPassing > 0) {
        --m_DelayPassing;
    } else {
        delay = std::exchange(m_NextDelay, 0);
    }
    m_Requests.push_back(
        {std::move(work), std::move(answer), m_Clock.Precise() + delay, changes, delay > 0, m_RequestsSent, by});
    return true;
}

// A change waits in `m_Requests` until it is worked off, then in `m_Outbox` until its answer is
// delivered, so both are searched.
std::vector<std::int64_t> Core::ChangesAwaited() const {
    std::vector<std::int64_t> numbers;
    for (const PendingRequest& request : m_Requests) {
        if (request.changes) numbers.push_back(request.number);
    }
    for (const Delivery& delivery : m_Outbox) {
        if (delivery.change != 0) numbers.push_back(delivery.change);
    }
    return numbers;
}

std::string_view Core::ChangeSentBy(std::int64_t number) const {
    std::string_view by;
    for (const PendingRequest& request : m_Requests) {
        if (request.changes && request.number == number) by = request.by;
    }
    for (const Delivery& delivery : m_Outbox) {
        if (delivery.change == number) by = delivery.changeBy;
    }
    // "core_api::Bool core_api::GamePlayer_Home_Upgrade(int, int)" names GamePlayer_Home_Upgrade.
    by = by.substr(0, by.find('('));
    // The parameter list is already cut off, so a colon or space inside it cannot be mistaken for
    // the end of the qualifiers.
    const std::size_t qualified = by.find_last_of(": ");
    return qualified == std::string_view::npos ? by : by.substr(qualified + 1);
}

void Core::Post(std::function<void()> delivery) {
    if (m_Connected) m_Outbox.push_back({[delivery = std::move(delivery)](Result) { delivery(); }, {}, true});
}

bool Core::Inquire(std::function<void()> answer) {
    const double delay = std::exchange(m_NextInquiryDelay, 0);
    if (delay <= 0) {
        Post(std::move(answer));
        return m_Connected;
    }
    if (!m_Connected) return false;
    // Held back, it waits among the requests; the connection lost or a failed save takes its answer away, as they do
    // the news.
    auto deliver = [answer = std::move(answer)](Result result) {
        if (result == kSuccess) answer();
    };
    // It bypasses `Send`: the request counters stay as they are, and number 0 without `changes`
    // means no save and no awaited change.
    m_Requests.push_back({[] { return kSuccess; }, std::move(deliver), m_Clock.Precise() + delay, false, true, 0});
    return true;
}

void Core::PostAlways(std::function<void()> delivery) {
    m_Outbox.push_back({[delivery = std::move(delivery)](Result) { delivery(); }, {}, false});
}

void Core::Pump() {
    // A callback or a domain that pumps again returns here, so the queues are not worked off twice
    // at once.
    if (std::exchange(m_Pumping, true)) return;
    if (m_SignedIn) {
        // Time moves first, so that requests act on the present world. `Settle` precedes `Commit`,
        // so that its changes are in the save and its news can be taken back if the save fails.
        CatchUp();
        WorkOffRequests();
        if (std::exchange(m_Changed, false)) {
            for (const DomainEntry& entry : Domains())
                engine::Guard(entry.name, nullptr, [&] { entry.get().Settle(); });
            engine::Guard("saving", nullptr, [this] { Commit(); });
        }
    }
    Deliver();
    m_Pumping = false;
}

void Core::Skip(int seconds) {
    m_Clock.Skip(seconds);
    if (m_SignedIn) CatchUp();
}

void Core::CatchUp() {
    const Time present = m_Clock.Present();
    // A gap of 10 seconds gives steps of 1. A gap of 3600 gives 1 + 3600 / 1800 = 3, hence 1200
    // ticks. The last step is cut short to end exactly at the present.
    const Time step = 1 + (present - m_Simulated) / kMostCatchUpSteps;
    // Only the outermost call clears the flag, so a nested one does not end the catching up early.
    const bool caughtUp = !std::exchange(m_CatchingUp, true);
    while (m_Simulated < present) {
        m_Simulated = std::min(m_Simulated + step, present);
        for (const DomainEntry& entry : Domains()) engine::Guard(entry.name, nullptr, [&] { entry.get().Tick(); });
    }
    if (caughtUp) m_CatchingUp = false;
}

void Core::WorkOffRequests() {
    // The list is swapped out first: requests sent by the work, and those not yet due, collect in
    // the emptied `m_Requests` for a later pump.
    for (PendingRequest& request : std::exchange(m_Requests, {})) {
        if (request.due > m_Clock.Precise()) {
            m_Requests.push_back(std::move(request));
            continue;
        }
        // News posted by the work lands behind this place. With 2 deliveries waiting and 1 posted,
        // the answer goes in at index 2 and the news moves to 3. The `min` covers work that
        // shrinks the outbox, as losing the connection does.
        const auto answerPlace = static_cast<std::ptrdiff_t>(m_Outbox.size());
        // Stays the answer if the work throws.
        Result result = kError;
        engine::Guard("a request", nullptr, [&] { result = request.work(); });
        m_Outbox.insert(m_Outbox.begin() + std::min(answerPlace, std::ssize(m_Outbox)),
                        {std::move(request.answer), result, true, request.changes ? request.number : 0,
                         request.changes ? request.by : std::string_view()});
        // Saving means writing the whole world, which a request that only reads has no need of.
        m_Changed |= request.changes;
        if (request.heldBack) engine::Log::Info("{}", kHeldBackAnswered);
    }
}

void Core::Commit() {
    ++m_Saves;
    std::string snapshot = Snapshot();
    // The text includes the time, so it matches only if the world has not moved on since the last
    // save; then nothing is written.
    if (snapshot == m_LastSaved || m_SaveFile->Write(snapshot)) {
        m_LastSaved = std::move(snapshot);
        m_SaveFailureTold = false;
        return;
    }
    if (!std::exchange(m_SaveFailureTold, true)) {
        PostAlways([this] {
            if (m_OnMessage) m_OnMessage(GameResult::SAVE_FAILED);
        });
    }
    // What is not on the disk has not happened: go back to the last save and take back the news.
    std::erase_if(m_Outbox, [](const Delivery& delivery) { return delivery.needsConnection && !delivery.result; });
    // Answers are kept but turned into errors, reads included, so that each caller still hears
    // back.
    for (Delivery& delivery : m_Outbox) {
        if (delivery.result) delivery.result = kError;
    }
    // While this is false, `Post` drops the news that reloading and replaying the time since the
    // last save would otherwise queue.
    const bool connected = std::exchange(m_Connected, false);
    Restore(m_LastSaved);
    CatchUp();
    m_Connected = connected;
}

void Core::Deliver() {
    // News that a handler causes waits for the next pump, and a handler may drop the connection and the news with it.
    for (std::size_t left = m_Outbox.size(); left > 0 && !m_Outbox.empty(); --left) {
        // Moved out and removed before it runs, because the handler may itself add to the outbox
        // or erase from it.
        const Delivery delivery = std::move(m_Outbox.front());
        m_Outbox.pop_front();
        engine::Guard("a callback", nullptr, [&] { delivery.run(delivery.result.value_or(kSuccess)); });
    }
}

std::string Core::Snapshot() const {
    engine::Json save;
    save.Set("time", m_Simulated);
    save.Set("dice", m_Dice.State());
    // The name is the key that `Restore` looks up, so a renamed domain would be started afresh
    // from older saves.
    for (const DomainEntry& entry : Domains()) save.Set(entry.name, entry.get().Save());
    return engine::WriteJson(save);
}

bool Core::Restore(const std::string& snapshot) {
    std::vector<Domain*> added;
    try {
        const engine::Json save = engine::ParseJson(snapshot);
        m_Simulated = save.At("time").AsInt64();
        // Thrown as a parse error so that it ends like unreadable text: logged, with false
        // returned.
        if (m_Simulated < 0 || m_Simulated > kLatestTime) throw engine::ParseError("its time is out of range");
        m_Dice = Dice(save.At("dice").AsUInt64());
        for (const DomainEntry& entry : Domains()) {
            entry.get().Reset();
            if (const engine::Json* state = save.Find(entry.name)) {
                entry.get().Load(*state);
            } else {
                added.push_back(&entry.get());
            }
        }
    } catch (const engine::ParseError& error) {
        engine::Log::Warning("A save cannot be read: {}", error.what());
        return false;
    }
    // Domains absent from the save start only after the others are loaded, so they can build on
    // those, and before any `Resume`.
    for (Domain* domain : added) domain->StartNewPlayer();
    for (const DomainEntry& entry : Domains()) entry.get().Resume();
    return true;
}

}  // namespace offline
