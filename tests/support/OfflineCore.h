#pragma once

#include <string>
#include <vector>

/// Calls the offline core's test entry `Offline_<name>`. Throws std::runtime_error when it is missing or fails.
void CallOffline(const std::string& name, const std::vector<std::string>& arguments);

/// `Offline("Give", ResourceType::IRON, 500)`
template <class... Numbers>
void Offline(const std::string& name, Numbers... arguments) {
    CallOffline(name, {std::to_string(arguments)...});
}
