// What the publisher's services answer: the configuration "server_config" that the login reads (versions, the
// maintenance window, links) and the report service's answers. Each reads as its record or fails as bad input.
#include "client/publisher_sdk/VYXServerConfig.h"
#include "client/publisher_sdk/services/VYXInGameReporting.h"
#include "fuzz/Reader.h"
#include "fuzz/Records.h"

using fuzz::Check;
using fuzz::ReadBack;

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
