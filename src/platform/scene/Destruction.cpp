/*
 * Queues nodes and components with a time and destroys those due when RunDue is called.
 */
#include <vector>

#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

struct Doomed {
    Ref<Object> target;
    double time = 0;
};

std::vector<Doomed>& Requests() {
    static std::vector<Doomed> requests;
    return requests;
}

}  // namespace

void Destruction::Request(Ref<Object> nodeOrComponent, double time) {
    Requests().push_back({nodeOrComponent, time});
}

void Destruction::RunDue() {
    auto& requests = Requests();
    // What a last hook destroys is appended, and goes in this same pass.
    for (size_t i = 0; i < requests.size(); ++i) {
        // Copied, since a hook run by the destruction may request more and so move the vector's
        // elements.
        const Doomed next = requests[i];
        if (!HasCome(next.time, Time::Now())) continue;
        if (const Ref<Node> node = next.target.As<Node>()) node->DestroyNow();
        if (const Ref<Component> component = next.target.As<Component>()) component->DestroyComponentNow();
    }
    // Requests not yet due stay, unless their target has already gone some other way.
    std::erase_if(requests, [](const Doomed& request) { return !request.target; });
}

}  // namespace engine
