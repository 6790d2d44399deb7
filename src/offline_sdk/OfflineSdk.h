#pragma once

namespace offline {

/// Defines the classes of the publisher's SDK on the device's side, with no service behind them: one guest account,
/// and whatever server configuration and agreements `publisher.json` in the data folder holds.
void InstallSdk();

}  // namespace offline
