/*
 * Looks up the fixed facts of a queue in one constant table: by type and order for a single queue,
 * or by sequence type to tell whether a sequence belongs to a listed queue. Find hands out
 * pointers into that table, so they stay valid for the whole run.
 */
#include "client/home/queues/QueueKind.h"

#include <algorithm>

#include "client/home/queues/QueueKind.h"
#include "core_api/enums/BuildType.h"

namespace {

using Type = UI_QueueListManager::Type;

// Battleships are listed before annihilators, though both their queue type and their factory list come after.
constexpr QueueKind kKinds[] = {
    {Type::Build, 1, SequenceType::BUILD, 200070001},
    {Type::Build, 2, SequenceType::BUILD2, 200070001},
    {Type::Tech, 1, SequenceType::TECH, 501000004, BuildType::RESEARCH_CENTER},
    {Type::Ship, 1, SequenceType::SHIP_BODY_BUILD_FRIGATE, 501000017, BuildType::FRIGATE_FACTORY, 1},
    {Type::Ship, 2, SequenceType::SHIP_BODY_BUILD_CRUISER, 501000018, BuildType::CRUISER_FACTORY, 2},
    {Type::Ship, 3, SequenceType::SHIP_BODY_BUILD_BATTLESHIP, 501000019, BuildType::BATTLESHIP_FACTORY, 4},
    {Type::Ship, 4, SequenceType::SHIP_BODY_BUILD_ANNIHILATOR, 501000020, BuildType::ANNIHILATOR_FACTORY, 3},
};

}  // namespace

// Ship order 3 gives the battleship row, with factory list 4; Type::Fix has no row and gives null.
const QueueKind* QueueKind::Find(Type type, int order) {
    for (const QueueKind& kind : kKinds) {
        if (kind.type == type && kind.order == order) return &kind;
    }
    return nullptr;
}

bool QueueKind::IsListed(int seqType) {
    return std::ranges::any_of(kKinds, [=](const QueueKind& kind) { return kind.seqType == seqType; });
}
