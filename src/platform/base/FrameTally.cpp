/*
 * Gathers named counts and times from several threads into one table, which TakeFrame turns into
 * rows and sets back to zero. Functions that touch the table hold the one lock of State() while
 * they do. A Scope comes twice: Begin counts it and notes the clocks, End adds the time between.
 */
#include "platform/base/FrameTally.h"

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/ThreadClock.h"

namespace engine {
namespace {

struct Entry {
    const char* what = nullptr;
    double count = 0;
    double ms = 0;
    double cpuMs = 0;
    /// Scopes of this name open now, so that one inside another is timed once.
    int open = 0;
};

struct Tally {
    std::mutex lock;
    std::vector<Entry> entries;
    /// By the name's address, and by its text for the same name at another address.
    std::unordered_map<const char*, size_t> byAddress;
    std::unordered_map<std::string_view, size_t> byText;
    /// The names made at run time.
    std::deque<std::string> names;

    // Call with the lock held, and drop the reference before the next Find, as a new entry may
    // move the vector. byText keeps a view of the characters at `what`, so they must stay alive.
    Entry& Find(const char* what) {
        if (const auto found = byAddress.find(what); found != byAddress.end()) return entries[found->second];
        const auto [named, added] = byText.try_emplace(what, entries.size());
        if (added) entries.push_back(Entry{.what = what});
        byAddress.emplace(what, named->second);
        return entries[named->second];
    }
};

Tally& State() {
    static auto* tally = new Tally;
    return *tally;
}

}  // namespace

void FrameTally::Start(bool byClass) {
    Tally& tally = State();
    const std::scoped_lock held(tally.lock);
    tally.entries.clear();
    tally.byAddress.clear();
    tally.byText.clear();
    s_ByClass = byClass;
    s_Running = true;
}

void FrameTally::Stop() {
    s_Running = s_ByClass = false;
}

void FrameTally::Count(const char* what, double amount) {
    if (!s_Running) return;
    Tally& tally = State();
    const std::scoped_lock held(tally.lock);
    tally.Find(what).count += amount;
}

void FrameTally::Add(std::string_view what, double count, double ms) {
    if (!s_Running) return;
    Tally& tally = State();
    const std::scoped_lock held(tally.lock);
    const auto found = tally.byText.find(what);
    if (found == tally.byText.end()) {
        // The caller's text may not outlast this call, so a copy is kept; a deque leaves its
        // strings in place as it grows, and the indexes and rows point into them.
        tally.Find(tally.names.emplace_back(what).c_str());
    }
    Entry& entry = tally.entries[tally.byText.at(what)];
    entry.count += count;
    entry.ms += ms;
    entry.cpuMs += ms;
}

std::vector<FrameTally::Row> FrameTally::TakeFrame() {
    Tally& tally = State();
    const std::scoped_lock held(tally.lock);
    std::vector<Row> rows;
    rows.reserve(tally.entries.size());
    for (Entry& entry : tally.entries) {
        // A scope that ran across the end of a frame shows here with time but no count.
        if (entry.count != 0 || entry.ms != 0) rows.push_back({entry.what, entry.count, entry.ms, entry.cpuMs});
        entry.count = entry.ms = entry.cpuMs = 0;
    }
    return rows;
}

void FrameTally::Scope::Begin(const char* what) {
    Tally& tally = State();
    const std::scoped_lock held(tally.lock);
    Entry& entry = tally.Find(what);
    entry.count += 1;
    // A nested scope returns with m_What null, so its destructor skips End: two nested scopes add
    // 2 to the count but only the outer time.
    if (entry.open++ > 0) return;
    m_What = what;
    m_StartCpu = ThreadCpuMs();
    m_Start = std::chrono::steady_clock::now();
}

void FrameTally::Scope::End() {
    // The clocks are read before the lock is taken, so that waiting for it is not timed.
    const auto end = std::chrono::steady_clock::now();
    const double endCpu = ThreadCpuMs();
    Tally& tally = State();
    const std::scoped_lock held(tally.lock);
    Entry& entry = tally.Find(m_What);
    entry.open = 0;
    entry.ms += std::chrono::duration<double, std::milli>(end - m_Start).count();
    entry.cpuMs += endCpu - m_StartCpu;
}

}  // namespace engine
