/*
 * Puts faults into words. A null reference is thrown with the type and the nearest callers in its
 * message, while an exception being handled is logged with its place and context.
 */
#include "platform/base/Fault.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace engine {
namespace {

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, hence std::free. It returns null for a name that is not
    // mangled, such as "main", which then stands as it is.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

/// The nearest named functions on the stack, without their argument lists.
std::string Callers() {
    constexpr int kSkipped = 2;
    constexpr int kShown = 4;
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string callers;
    for (int frame = kSkipped, shown = 0; frame < count && shown < kShown; ++frame) {
        Dl_info info{};
        // A frame without a symbol name is passed over and does not use up one of the four places.
        if (!dladdr(frames[frame], &info) || !info.dli_sname) continue;
        const std::string name = Demangle(info.dli_sname);
        callers += (shown++ ? " < " : " in ") + name.substr(0, name.find('('));
    }
    return callers;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

void ThrowNullReference(const char* signature) {
    std::string_view type = signature;
    if (const size_t start = type.rfind("[T = "); start != type.npos) {
        // "void F() [T = Foo]" has 18 characters and start 9, so 3 characters from 14 on remain:
        // "Foo".
        type = type.substr(start + 5, type.size() - start - 6);
    }
    throw NullReference(fmt::format("null reference to {}{}", type, Callers()));
}

void ReportFault(std::string_view where, const Object* context) noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrowing with no exception in flight would end the process, so this must run inside a
        // handler.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error("Exception in {}{}: {}", where, context ? " of " + context->Describe() : "", what);
}

}  // namespace engine
