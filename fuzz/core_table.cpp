// The designer tables as the offline core reads them, from the XML that the client feeds it. The first line of an
// input names the table; the rest is its text. A table that cannot be read is refused with its reason.
#include "core_api/Session.h"
#include "fuzz/OfflineCore.h"
#include "fuzz/Reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quieten();
    fuzz::LoadCore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string name = "TestData/" + std::string(text.substr(0, lineEnd)) + ".xml";
    const std::string xml(text.substr(std::min(lineEnd + 1, text.size())));
    if (const char* problem = core_api::GameData_LoadTable(name.c_str(), xml.c_str())) {
        if (*problem == '\0') __builtin_trap();
    }
    return 0;
}
