#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

/// Thrown by an empty Ref, Maybe or Shared that is used, and by a lookup of something required.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace engine {

class Object;

/// The type's name as the source spells it.
std::string TypeName(const std::type_info& type);

/// `signature` is the __PRETTY_FUNCTION__ of the caller, which names its type even where that is incomplete.
[[noreturn]] void ThrowNullReference(const char* signature);

/// Logs the exception being handled as an error. `context` may be null.
void ReportFault(std::string_view where, const Object* context) noexcept;

/// A fault boundary: runs `work` and logs what it throws. False when it threw.
template <class Work>
bool Guard(std::string_view where, const Object* context, Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        ReportFault(where, context);
        return false;
    }
}

}  // namespace engine
