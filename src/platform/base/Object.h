#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// What a Ref points at. Slots are reused but never freed; the generation tells their tenants apart. A slot freed on
/// one thread may be taken on another while a stale Ref elsewhere still reads it, so both fields are atomic.
struct ObjectSlot {
    std::atomic<Object*> object = nullptr;
    std::atomic<uint32_t> generation = 0;
};

/// Anything that a Ref can point at and a Delegate can be owned by. Objects may be made and dropped on any thread;
/// a Ref to one is used on the thread that uses the object, and Retire and FreeRetired belong to the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Names the object in the log.
    virtual std::string Describe() const;

    /// Empties every Ref to the object now, and keeps its memory until FreeRetired.
    static void Retire(std::unique_ptr<Object> object);
    /// Called between frames, when no method of a retired object can still be running.
    static void FreeRetired();

private:
    friend class RefBase;

    void ReleaseSlot();

    ObjectSlot* m_Slot = nullptr;
};

}  // namespace engine
