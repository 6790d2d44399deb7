// The designer tables as the client reads them, from the JSON of a download or of the built-in content. The first byte
// of an input chooses the table; the rest is its text. A text that does not fit is refused with a ParseError.
#include "client/content/tables/DataTableManager.h"
#include "fuzz/Reader.h"
#include "platform/base/ParseError.h"

FUZZ_READER(text) {
    if (text.empty()) return;
    const auto table = static_cast<EnumDataTables>(1 + static_cast<unsigned char>(text[0]) % kDataTableCount);
    try {
        DataTableManager::Instance().LoadIntoTable(table, text.substr(1));
    } catch (const engine::ParseError&) {
    }
}
