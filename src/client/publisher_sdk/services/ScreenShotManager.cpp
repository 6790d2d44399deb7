/*
 * Passes the player's screenshots from a Java listener on the device to a callback on the main
 * thread. Listening starts only once the read permission is granted, while the callback can be set
 * at any time, since both go through the same cached Java object.
 */
#include "client/publisher_sdk/services/ScreenShotManager.h"

#include "client/publisher_sdk/wrappers/KestrelPlayer.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ScreenShotManager);

namespace {

constexpr const char* kListenManager = "com.kestrel.androidplugin.ScreenShotListenManager";

}  // namespace

Ref<ScreenShotManager> ScreenShotManager::shareInstance() {
    static Ref<ScreenShotManager> instance;
    if (instance) return instance;
    instance = Node::Create("ScreenShotManager", VYXSDK::shareInstance()->GetNode())->AddComponent<ScreenShotManager>();
    return instance;
}

// Fetches the Java singleton on first use and keeps it, so later calls reach the same object.
engine::DeviceObject ScreenShotManager::Object() {
    if (!mObject) {
        mClass = engine::DeviceBridge::Class(kListenManager);
        mObject = mClass.Call("getInstance").AsObject();
    }
    return mObject;
}

// Returns before the player has answered; IsListening turns true in OnPermissions.
void ScreenShotManager::startListen() {
    KestrelPlayer::requestPermissions({"android.permission.READ_EXTERNAL_STORAGE"},
                                      {this, &ScreenShotManager::OnPermissions});
}

void ScreenShotManager::OnPermissions(int requestCode, const std::vector<std::string>& permissions,
                                      const std::vector<int>& results) {
    if (!KestrelPlayer::IsPermissionsGranted(requestCode, permissions, results)) return;
    Object().Call("startListen");
    mHasListener = true;
}

void ScreenShotManager::stopListen() {
    // Without a started listener the device is not called at all.
    if (!mHasListener) return;
    Object().Call("stopListen");
    mHasListener = false;
}

void ScreenShotManager::setListener(Action<const std::string&> onShot) {
    VYXSDK::shareInstance();
    const engine::DeviceObject proxy =
        engine::DeviceObject(std::string(kListenManager) + "$OnScreenShotListener")
            .Define("onShot", [onShot](engine::DeviceObject&, const engine::DeviceArgs& args) {
                if (onShot) {
                    // The path is read here, so the queued call carries its own string and not the
                    // callback's arguments.
                    const std::string path = args.at(0).AsString();
                    VYXSDK::RunInMainThread(Action<>::Ownerless([=] { onShot(path); }));
                }
                return engine::DeviceValue();
            });
    Object().Call("setListener", {proxy});
}
