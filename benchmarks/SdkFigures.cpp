#include "Figure.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "offline_sdk/OfflineSdk.h"

// One call by name to a class of the device's side and its text answer, as every getter of the SDK makes it.
FIGURE(SdkCall, "sdk.call_us") {
    offline::InstallSdk();
    for (auto _ : state) benchmark::DoNotOptimize(VYXSDK::getGameId());
}
