#pragma once

#include "offline_core/frame/Clock.h"
#include "platform/base/Fields.h"
#include "platform/base/RecordJson.h"

#include <memory>
#include <string_view>
#include <vector>

namespace offline {

/// When a domain's hooks run, relative to the others. Domains of one stage run in the order of their names.
enum class Stage { Basics, Home, Fleet, World, Progress };

/// One part of the world with its rules. The object lives as long as the process; its state is the player's.
class Domain {
public:
    virtual ~Domain() = default;

    /// Once per process, when all domains exist: the place to add job handlers, bonus sources and deed listeners.
    virtual void Connect() {}
    /// Sets up a new player, starting from a blank state. Also runs for a save that is older than the domain.
    virtual void StartNewPlayer() {}
    /// After every domain has been started or loaded: the place to rebuild what is derived from the state.
    virtual void Resume() {}
    /// The client has connected, for the first time or again: the place to post what it must hear of unasked.
    virtual void Greet() {}
    /// `Now()` has moved on, by one second as a rule, by more while the world catches up on a long gap.
    virtual void Tick() {}
    /// The requests of a pump that change the world have been worked off, and their answers wait to be delivered: the
    /// place to tell the client at once what they changed that it is not told otherwise.
    virtual void Settle() {}

    virtual void Reset() {}
    virtual engine::Json Save() const { return {}; }
    virtual void Load(const engine::Json&) {}
};

/// A domain whose `State`, a record with `FIELDS`, is saved with the player.
template <class State>
class SavedDomain : public Domain {
public:
    void Reset() override { m_State = State{}; }
    engine::Json Save() const override { return engine::ToJson(m_State); }
    void Load(const engine::Json& saved) override { engine::FromJson(saved, m_State); }

protected:
    State m_State;
};

/// The one object of a domain: `The<Wallet>().Amount(kCredits)`.
template <class D>
D& The() {
    static D domain;
    return domain;
}

struct DomainEntry {
    std::string_view name;  ///< Its key in the save.
    Stage stage{};
    Domain& (*get)() = nullptr;
};

bool RegisterDomain(DomainEntry entry);

/// All domains in running order; the first call connects them.
const std::vector<DomainEntry>& Domains();

}  // namespace offline

/// Registers a domain; goes into its source file, inside `namespace offline`.
#define OFFLINE_DOMAIN(Class, stage)                          \
    [[maybe_unused]] static const bool k##Class##Registered = \
        ::offline::RegisterDomain({#Class, stage, []() -> ::offline::Domain& { return ::offline::The<Class>(); }})
