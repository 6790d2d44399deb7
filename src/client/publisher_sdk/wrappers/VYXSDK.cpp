/*
 * Carries work from any thread to the game's frames: RunInMainThread appends to a locked queue and
 * OnFrame takes one action off its front, so actions run in order of arrival.
 */
#include "client/publisher_sdk/wrappers/VYXSDK.h"

#include <deque>
#include <mutex>

#include "client/content/PersistentInstance.h"
#include "client/publisher_sdk/wrappers/VYXObject.h"

namespace {

std::mutex g_QueueMutex;
std::deque<Action<>> g_Queue;

engine::DeviceObject Sdk() {
    return engine::DeviceBridge::Class("com.vyx.sdk.VYXSDK");
}

// The lock ends on return, before OnFrame runs the action, so an action may queue another without
// locking the mutex twice.
Action<> TakeOldest() {
    const std::scoped_lock lock(g_QueueMutex);
    if (g_Queue.empty()) return nullptr;
    const Action<> oldest = std::move(g_Queue.front());
    g_Queue.pop_front();
    return oldest;
}

}  // namespace

Ref<VYXSDK> VYXSDK::shareInstance() {
    static Ref<VYXSDK> instance;
    return PersistentInstance(instance, "VYXSDK");
}

void VYXSDK::RunInMainThread(Action<> action) {
    const std::scoped_lock lock(g_QueueMutex);
    g_Queue.push_back(std::move(action));
}

void VYXSDK::OnFrame() {
    TakeOldest()();
}

std::string VYXSDK::getGameId() {
    return Sdk().Call("getGameId").AsString();
}

VYXSDKConstant::VYXIDC VYXSDK::getDataCenter() {
    // The ordinal is cast unchecked, so the order of VYXIDC matters: 2 becomes SG.
    return static_cast<VYXSDKConstant::VYXIDC>(VYXObject::ObjectToEnum(Sdk().Call("getDataCenter").AsObject()));
}

void VYXSDK::setCharID(int64_t charId) {
    mCharID = charId;
    Sdk().Call("setCharID", {charId});
}
