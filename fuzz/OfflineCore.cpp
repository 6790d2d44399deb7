/*
 * Loads the core as a shared library and reaches its entries by name. A failure becomes a line on
 * stderr and a trap, which a fuzzer records as a crash. LoadCore has to come first, since it sets
 * the one handle that FindEntry searches; the handle is never closed, so the entries found stay
 * valid.
 */
#include "fuzz/OfflineCore.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "core_api/Session.h"
#include "platform/base/Fault.h"
#include "platform/base/Files.h"

namespace {

void* library = nullptr;

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    __builtin_trap();
}

const std::filesystem::path kTables = std::filesystem::path(FARHOLD_BINARY_DIR) / "content/Streaming/TestData";

}  // namespace

void* core_api::FindEntry(const char* name) {
    // With a null handle, glibc would search the default scope instead of the core.
    if (void* entry = dlsym(library, name)) return entry;
    Fail(std::string("The core has no entry ") + name);
}

// An exception that crosses the interface is a fault in itself.
void core_api::ReportBoundaryFault(const char* name) noexcept {
    engine::ReportFault(name, nullptr);
    Fail(std::string("An exception came out of ") + name);
}

namespace fuzz {

void LoadCore() {
    const std::filesystem::path path = std::filesystem::path(FARHOLD_BINARY_DIR) / "libGameCenterPlugin.so";
    // RTLD_NOW makes an unresolved symbol fail here, not in the middle of an input; RTLD_LOCAL
    // keeps the core's symbols out of later lookups by other libraries.
    library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) Fail(dlerror());
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(kTables)) {
        if (file.path().extension() != ".xml" || file.path().filename() == "config.xml") continue;
        const std::string xml = engine::ReadTextFile(file.path());
        const std::string name = "TestData/" + file.path().filename().string();
        if (const char* problem = core_api::GameData_LoadTable(name.c_str(), xml.c_str())) Fail(problem);
    }
}

void Offline(const std::string& name, const std::vector<std::string>& arguments) {
    using TestEntry = const char* (*)(int, const char* const*);
    // These pointers borrow from `arguments`, so they hold only for the length of the call.
    std::vector<const char*> values;
    for (const std::string& argument : arguments) values.push_back(argument.c_str());
    const auto entry = reinterpret_cast<TestEntry>(core_api::FindEntry(("Offline_" + name).c_str()));
    // Null means success; anything else is the reason, as with the tables.
    if (const char* problem = entry(static_cast<int>(values.size()), values.data()))
        Fail("Offline_" + name + ": " + problem);
}

std::string BuiltTable(const std::string& name) {
    return engine::ReadTextFile(kTables / (name + ".xml"));
}

}  // namespace fuzz
