#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace offline {

/// Defines the classes of the publisher's SDK on the device's side, with no service behind them: one guest account,
/// a store whose payments the offline core hears of, a translator that marks the texts it is given, and whatever
/// server configuration, agreements and test settings `publisher.json` in the data folder holds.
void InstallSdk();

/// Answers the publisher's report service at "local://report": complaints and ratings that are signed and complete
/// are filed in "reports.json" in the data folder and get their number; others get an error code.
void ServeReports();

/// Answers the publisher's storage service at "local://avatar/upload": a portrait posted with the signature of the
/// game's id, the file's name and the settings' salt is kept in "avatars" in the data folder and answered
/// "upload success"; anything else is refused with a status of 4xx. Its file service at
/// "local://avatar/storage/protracted/..." hands a kept picture back by its file name.
void ServeAvatars();

/// One event that the game handed to an outside marketing service: "attribution", "social" or "analytics", with
/// its parameters as "name=value".
struct SdkEvent {
    std::string service;
    std::string name;
    std::vector<std::string> parameters;
};

/// The events since the SDK was installed, the last kMostSentEvents of them: a long game sends some with every window.
const std::deque<SdkEvent>& SentEvents();
constexpr std::size_t kMostSentEvents = 1024;

}  // namespace offline
