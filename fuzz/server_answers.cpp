// What the publisher's services answer: the configuration "server_config" that the login reads (versions, the
// maintenance window, links) and the report service's answers. Each reads as its record or fails as bad input.
#include "client/publisher_sdk/VYXServerConfig.h"
#include "client/publisher_sdk/services/VYXInGameReporting.h"
#include "fuzz/Reader.h"
#include "platform/base/Json.h"
#include "platform/base/ParseError.h"
#include "platform/base/RecordJson.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

template <class Record>
Maybe<Record> ReadBack(std::string_view text) {
    try {
        Record record = engine::ParseJsonAs<Record>(text, "fuzz.json");
        const std::string written = engine::WriteJson(engine::ToJson(record));
        Check(engine::WriteJson(engine::ToJson(engine::ParseJsonAs<Record>(written))) == written);
        return record;
    } catch (const engine::ParseError&) {
        return {};
    }
}

}  // namespace

FUZZ_READER(text) {
    if (const Maybe<VYXServerConfig> config = ReadBack<VYXServerConfig>(text)) {
        // The oldest version that may play may play, and so may any later one.
        const std::string& oldest = config->loginBox.forceVersion;
        Check(!config->RequiresUpdate(oldest));
        Check(!config->RequiresUpdate(oldest + ".1"));
        // A whitelisted player is never kept out.
        if (!config->whitelist.empty())
            Check(!config->IsUnderMaintenance(config->maintenance.start, config->whitelist.front()));
        (void)config->IsUnderMaintenance(0, "100001");
    }
    (void)ReadBack<WebRequestReturn>(text);
}
