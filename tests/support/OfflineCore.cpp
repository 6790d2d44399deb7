/*
 * Finds a test entry of the core by name, calls it with the arguments as C strings and throws the
 * message it returns, if there is one.
 */
#include "support/OfflineCore.h"

#include <stdexcept>

#include "core_api/Entry.h"

void CallOffline(const std::string& name, const std::vector<std::string>& arguments) {
    using TestEntry = const char* (*)(int, const char* const*);
    const auto entry = reinterpret_cast<TestEntry>(core_api::FindEntry(("Offline_" + name).c_str()));

    // These pointers lead into `arguments`.
    std::vector<const char*> values;
    for (const std::string& argument : arguments) values.push_back(argument.c_str());
    if (const char* problem = entry(static_cast<int>(values.size()), values.data())) {
        throw std::runtime_error("Offline_" + name + ": " + problem);
    }
}
