#pragma once

#include <string>

#include "client/publisher_sdk/wrappers/VYXSDKConstant.h"
#include "platform/scene/Component.h"

/// The SDK's persistent object. It hands the SDK's answers to the game, one a frame.
class VYXSDK : public engine::Component {
public:
    static Ref<VYXSDK> shareInstance();
    /// Safe on any thread.
    static void RunInMainThread(Action<> action);

    static std::string getGameId();
    static VYXSDKConstant::VYXIDC getDataCenter();
    void setCharID(int64_t charId);

    int64_t mCharID = 0;

private:
    void OnFrame() override;
};
