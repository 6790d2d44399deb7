/*
 * Keeps a folder of products in step with what is ordered. Order gives each product a version and
 * queues its recipe if the ledger, which records what is on disk, disagrees. Work runs the queue
 * on several threads and records the successes, and Finish deletes what the ledger knows but this
 * run did not order. The ledger is saved before and after the recipes run, so an interrupted run
 * is picked up correctly.
 */
#include "content_builder/Workshop.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <utility>

#include "content_builder/sources/Sources.h"
#include "platform/base/Strings.h"

namespace builder {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kLedgerName = "ledger.txt";
/// Marks a product whose recipe was started and may not have ended.
constexpr std::string_view kUnfinished = "unfinished";
}  // namespace

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here makes a failed write show in the check below.
    stream << bytes << std::flush;
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

Workshop::Workshop(fs::path folder, std::string toolVersion)
    : m_Folder(std::move(folder)), m_ToolVersion(std::move(toolVersion)) {
    std::ifstream ledger(FileOf(kLedgerName));
    // A version has no spaces, so the rest of the line is the product name, which may have some.
    // Without a ledger file the loop ends at once and everything is remade.
    for (std::string version, product; ledger >> version >> std::ws && std::getline(ledger, product);) {
        m_Ledger[product] = version;
    }
}

void Workshop::Order(const std::string& product, const Place& place, std::string_view ingredients, Recipe recipe) {
    if (product.find("..") != std::string::npos) throw SourceError(place, "\"..\" in the name " + product);
    if (const auto [first, isNew] = m_PlacesByLowerName.emplace(engine::ToLower(product), place); !isNew) {
        throw SourceError(place, fmt::format("{} is already made at {}", product, first->second.ToString()));
    }
    const std::string version = fmt::format("{}-{:x}", m_ToolVersion, std::hash<std::string_view>{}(ingredients));
    // Recorded even when the product is current, because Products and Finish go by this map.
    m_Versions[product] = version;
    if (m_Ledger[product] == version && fs::exists(FileOf(product))) return;
    m_Ledger[product] = kUnfinished;
    m_Queue.push_back({product, place, std::move(recipe), {}});
}

void Workshop::Put(const std::string& product, const Place& place, std::string bytes) {
    // The recipe holds its own copy of the bytes, since it runs after this call has returned.
    Order(product, place, bytes, [bytes] { return bytes; });
}

void Workshop::Run(Job& job) const {
    try {
        WriteIfChanged(FileOf(job.product), job.recipe());
    } catch (const SourceError& error) {
        job.failure = error.what();
    } catch (const std::exception& error) {
        job.failure = SourceError(job.place, error.what()).what();
    }
}

void Workshop::Work() {
    if (m_Queue.empty()) return;
    // Puts the unfinished marks on disk before any product is touched, so products caught by a
    // crash are remade.
    SaveLedger();
    std::vector<Job> jobs = std::exchange(m_Queue, {});
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            // The shared counter hands each index to one worker, so no two threads touch the same
            // job.
            for (size_t index = next++; index < jobs.size(); index = next++) Run(jobs[index]);
        });
    }
    // Destroying the threads joins them; only then may the jobs be read.
    workers.clear();

    std::string failures;
    for (const Job& job : jobs) {
        if (job.failure.empty()) {
            m_Ledger[job.product] = VersionOf(job.product);
            ++m_MadeCount;
        } else {
            failures += (failures.empty() ? "" : "\n") + job.failure;
        }
    }
    // Saved before throwing, so the next run repeats only the failures, which are still marked
    // unfinished.
    SaveLedger();
    if (!failures.empty()) throw std::runtime_error(failures);
}

void Workshop::Finish() {
    Work();
    for (const auto& [product, version] : m_Ledger) {
        if (!m_Versions.contains(product)) fs::remove(FileOf(product));
    }
    m_Ledger = m_Versions;
    SaveLedger();
}

std::vector<std::string> Workshop::Products(std::string_view folder) const {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    for (const auto& [product, version] : m_Versions) {
        if (product.starts_with(prefix)) names.push_back(product.substr(prefix.size()));
    }
    return names;
}

void Workshop::SaveLedger() const {
    std::string text;
    for (const auto& [product, version] : m_Ledger) text += fmt::format("{} {}\n", version, product);
    WriteIfChanged(FileOf(kLedgerName), text);
}

}  // namespace builder
