#include "platform/base/Object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "platform/base/Fault.h"
#include "platform/base/ObjectCensus.h"

namespace engine {
namespace {

// Models and other assets are made and dropped on worker threads too, so every use of the table holds its lock. A
// deque never moves its elements, so a slot that a Ref points at stays where it is while others are added.
struct ObjectTable {
    std::mutex mutex;
    std::deque<ObjectSlot> slots;
    std::vector<ObjectSlot*> freeSlots;
    std::vector<std::unique_ptr<Object>> retired;
};

// Never destroyed: static Refs and Objects may outlive any other static.
ObjectTable& Table() {
    static auto* table = new ObjectTable;
    return *table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    if (table.freeSlots.empty()) {
        m_Slot = &table.slots.emplace_back();
    } else {
        m_Slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    m_Slot->object.store(this, std::memory_order_release);
}

Object::~Object() {
    ReleaseSlot();
}

std::string Object::Describe() const {
    return TypeName(typeid(*this));
}

void Object::Retire(std::unique_ptr<Object> object) {
    if (!object) return;
    object->ReleaseSlot();
    ObjectTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    table.retired.push_back(std::move(object));
}

void Object::FreeRetired() {
    ObjectTable& table = Table();
    while (true) {
        std::unique_ptr<Object> last;
        {
            const std::scoped_lock lock(table.mutex);
            if (table.retired.empty()) return;
            last = std::move(table.retired.back());
            table.retired.pop_back();
        }
        // Freed outside the lock, as a destructor releases its own slot and may retire more.
    }
}

void Object::ReleaseSlot() {
    if (!m_Slot) return;
    ObjectTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    m_Slot->object.store(nullptr, std::memory_order_release);
    m_Slot->generation.fetch_add(1, std::memory_order_acq_rel);
    table.freeSlots.push_back(m_Slot);
    m_Slot = nullptr;
}

std::map<std::string, int> ObjectCensus() {
    ObjectTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    std::map<std::string, int> counts;
    for (const ObjectSlot& slot : table.slots) {
        if (const Object* object = slot.object.load(std::memory_order_acquire)) ++counts[TypeName(typeid(*object))];
    }
    return counts;
}

}  // namespace engine
