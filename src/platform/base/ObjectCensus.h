#pragma once

#include <map>
#include <string>

namespace engine {

/// How many objects of each kind are alive now, by the name of their type; for finding what a long run keeps.
std::map<std::string, int> ObjectCensus();

}  // namespace engine
