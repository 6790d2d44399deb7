/*
 * Reads the publisher's settings from a content file at the first Get and holds them for later
 * calls, unless Set puts others in their place.
 */
#include "client/publisher_sdk/PublisherSettings.h"

#include <optional>

#include "client/core_bridge/Debuger.h"
#include "platform/base/Files.h"
#include "platform/base/RecordJson.h"

namespace {

std::optional<PublisherSettings>& Held() {
    static std::optional<PublisherSettings> settings;
    return settings;
}

PublisherSettings Read() {
    try {
        const auto text = engine::TryReadFile(engine::StreamingFolder() / "Config/publisher_sdk.json");
        if (text) return engine::ParseJsonAs<PublisherSettings>(*text, "publisher_sdk.json");
        Debuger::LogWarning("[PublisherSettings] The build has no publisher settings");
    } catch (const engine::ParseError& error) {
        Debuger::LogWarning(fmt::format("[PublisherSettings] {}", error.what()));
    }
    return {};
}

}  // namespace

const PublisherSettings& PublisherSettings::Get() {
    // Empty settings from a failed read are held too, so the file is not tried again. A Set before
    // the first Get means it is not read.
    if (!Held()) Held() = Read();
    return *Held();
}

void PublisherSettings::Set(PublisherSettings settings) {
    Held() = std::move(settings);
}
