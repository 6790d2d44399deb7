#include "client/core_bridge/Facades.h"

#include <algorithm>

#include "platform/scene/Component.h"

std::vector<Facades::Registration>& Facades::Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

bool Facades::Register(Registration registration) {
    Registrations().push_back(registration);
    return true;
}

void Facades::AddFacades(Node& node) {
    // Files register in link order; the order of the fields is the one that counts.
    std::ranges::sort(Registrations(), {}, [this](const Registration& facade) { return facade.field(*this); });
    for (const Registration& facade : Registrations()) facade.add(*this, node);
}
