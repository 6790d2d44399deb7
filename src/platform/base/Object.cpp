#include "platform/base/Object.h"

#include <deque>
#include <vector>

#include "platform/base/Fault.h"
#include "platform/base/ObjectCensus.h"

namespace engine {
namespace {

struct ObjectTable {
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
    if (table.freeSlots.empty()) {
        m_Slot = &table.slots.emplace_back();
    } else {
        m_Slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    m_Slot->object = this;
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
    Table().retired.push_back(std::move(object));
}

void Object::FreeRetired() {
    auto& retired = Table().retired;
    while (!retired.empty()) {
        // Taken out first, as a destructor may retire more.
        const std::unique_ptr<Object> last = std::move(retired.back());
        retired.pop_back();
    }
}

void Object::ReleaseSlot() {
    if (!m_Slot) return;
    m_Slot->object = nullptr;
    ++m_Slot->generation;
    Table().freeSlots.push_back(m_Slot);
    m_Slot = nullptr;
}

std::map<std::string, int> ObjectCensus() {
    std::map<std::string, int> counts;
    for (const ObjectSlot& slot : Table().slots) {
        if (slot.object) ++counts[TypeName(typeid(*slot.object))];
    }
    return counts;
}

}  // namespace engine
