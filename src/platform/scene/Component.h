#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/Node.h"
#include "platform/scene/TaskHandle.h"
#include "platform/scene/Time.h"

namespace engine {

struct XmlElement;

/// Behaviour attached to a node. Override the hooks you need; each is a fault boundary.
///
/// A component that templates name, or that has FIELDS, is registered in its .cpp file: see ComponentType.h.
class Component : public Object {
public:
    /// Empty once the node is destroyed.
    Ref<Node> GetNode() const { return m_Node; }
    std::string Describe() const override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a visible node: between OnEnabled and OnDisabled.
    bool IsRunning() const { return m_Running; }
    /// Removes the component, not its node, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentNow();

    // The node's own, for short.

    void SetActive(bool active) { GetNode()->SetActive(active); }
    bool IsActive() const { return m_Node && m_Node->IsActive(); }
    bool IsActiveInHierarchy() const { return m_Node && m_Node->IsActiveInHierarchy(); }
    template <class T = Node>
    Ref<T> Child(std::string_view path) const {
        return GetNode()->Child<T>(path);
    }
    template <class T = Node>
    Ref<T> Find(std::string_view path) const {
        return GetNode()->Find<T>(path);
    }
    template <class T>
    Ref<T> GetComponent() const {
        return GetNode()->GetComponent<T>();
    }
    template <class T>
    Ref<T> AddComponent() {
        return GetNode()->AddComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        return GetNode()->GetOrAddComponent<T>();
    }

    /// Hosts a task and runs it to its first wait. It ends when this node is hidden or this component destroyed, but
    /// not when the component is merely disabled. A hidden host refuses, and the handle is empty.
    TaskHandle Start(Task task);
    void StopAllTasks() { ++m_TaskEpoch; }

    /// Delayed calls count scaled seconds, and go on while the component is hidden or disabled. `call` is a method of
    /// this component (`&Class::Tick`) or an Action<>.
    template <class Call>
    void CallAfter(float delay, Call call) {
        Schedule(ToAction(call), delay, -1);
    }
    template <class Call>
    void CallRepeating(float delay, float interval, Call call) {
        Schedule(ToAction(call), delay, interval > 0 ? interval : 0);
    }
    template <class Call>
    bool IsCallPending(Call call) {
        return IsScheduled(ToAction(call));
    }
    template <class Call>
    void CancelCall(Call call) {
        Unschedule(ToAction(call));
    }
    void CancelAllCalls();

    /// While a template loads: an attribute that names none of the FIELDS. True when it was understood.
    virtual bool ReadAttribute(std::string_view /*name*/, std::string_view /*value*/) { return false; }
    /// While a template loads: a child element that is data for this component (a key frame, a part of a model) and
    /// not a node. Keep what is read in FIELDS, so that clones have it.
    virtual bool ReadElement(const XmlElement& /*element*/) { return false; }

protected:
    /// Once, when its node is first visible, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first step or frame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. Its node and neighbours are still there.
    virtual void OnDestroyed() {}

    /// For the platform's caches; neither may change the hierarchy. This one comes when the node or an ancestor got
    /// another parent or sibling index.
    virtual void OnHierarchyChanged() {}
    /// The node's world transform went out of date. It comes once, until somebody reads that transform again.
    virtual void OnMoved() {}

private:
    friend class Cloner;
    friend class Hooks;
    friend class Node;
    friend class Tasks;

    enum Hook : uint8_t { kFixedStep = 1, kFrame = 2, kLateFrame = 4 };

    // Components run in the order they were created. These defaults take the component off the hook's list.
    virtual void OnFixedStep() { m_UnusedHooks |= kFixedStep; }
    virtual void OnFrame() { m_UnusedHooks |= kFrame; }
    virtual void OnLateFrame() { m_UnusedHooks |= kLateFrame; }

    template <class Self, class Result>
    Action<> ToAction(Result (Self::*method)()) {
        return {static_cast<Self*>(this), method};
    }
    static Action<> ToAction(Action<> action) { return action; }
    void Schedule(Action<> call, float delay, float interval);
    bool IsScheduled(const Action<>& call) const;
    void Unschedule(const Action<>& call);

    void RunHook(const char* name, void (Component::*hook)());
    void FollowActivity();
    void RunLastHooks();

    Node* m_Node = nullptr;
    Node::ComponentFactory m_Factory = nullptr;
    uint64_t m_Serial = 0;
    /// Tasks started under an earlier value have been stopped.
    uint32_t m_TaskEpoch = 0;
    uint8_t m_ListedHooks = 0;
    uint8_t m_UnusedHooks = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Running = false;
    bool m_Dying = false;
};

}  // namespace engine
