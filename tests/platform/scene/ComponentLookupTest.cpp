#include <gtest/gtest.h>

#include <thread>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace {

/// Something components may also be, beside a component, so that it sits at a distance from the component's start.
class Listener {
public:
    virtual ~Listener() = default;
    int heard = 7;
};

class Plain : public engine::Component {};
class Derived : public Plain {};
class Hearing : public Listener, public engine::Component {
public:
    int own = 11;
};
class Other : public engine::Component {};

}  // namespace

// Each lookup is asked many times over, so that what the first one found is what later ones reuse; each answer is
// checked against the cast it stands for.
TEST(ComponentLookup, FindsTheSameComponentsAsACastEachTimeItIsAsked) {
    const Ref<Node> node = Node::Create("node");
    const Ref<Derived> derived = node->AddComponent<Derived>();
    const Ref<Hearing> hearing = node->AddComponent<Hearing>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(node->GetComponent<Plain>(), derived);
        EXPECT_EQ(node->GetComponent<Derived>(), derived);
        EXPECT_EQ(node->GetComponent<Hearing>(), hearing);
        EXPECT_EQ(node->GetComponent<Other>(), nullptr);
        Listener* const listener = engine::CastComponent<Listener>(node->AllComponents().back());
        ASSERT_EQ(listener, static_cast<Listener*>(hearing.Get()));
        EXPECT_EQ(engine::CastComponent<Listener>(node->AllComponents().front()), nullptr);
        EXPECT_EQ(listener->heard, 7);
        EXPECT_EQ(node->GetComponent<Hearing>()->own, 11);
        EXPECT_EQ(node->GetComponents<engine::Component>().size(), 2u);
    }
}

// More classes than the lookup remembers at once, on several nodes, in changing order.
TEST(ComponentLookup, StaysRightWhenItMeetsMoreClassesThanItRemembers) {
    struct A : engine::Component {};
    struct B : engine::Component {};
    struct C : A {};
    struct D : B {};
    struct E : C {};
    struct F : engine::Component {};
    struct G : F {};
    struct H : G {};
    struct I : H {};
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(Node::Create("node"));
    nodes[0]->AddComponent<E>();
    nodes[0]->AddComponent<D>();
    nodes[1]->AddComponent<I>();
    nodes[1]->AddComponent<B>();
    nodes[2]->AddComponent<C>();
    nodes[2]->AddComponent<G>();
    for (int round = 0; round < 4; ++round) {
        for (const Ref<Node>& node : nodes) {
            for (engine::Component* component : node->AllComponents()) {
                EXPECT_EQ(engine::CastComponent<A>(component), dynamic_cast<A*>(component));
                EXPECT_EQ(engine::CastComponent<B>(component), dynamic_cast<B*>(component));
                EXPECT_EQ(engine::CastComponent<F>(component), dynamic_cast<F*>(component));
                EXPECT_EQ(engine::CastComponent<H>(component), dynamic_cast<H*>(component));
            }
        }
    }
    EXPECT_NE(nodes[0]->GetComponent<A>(), nullptr);
    EXPECT_EQ(nodes[1]->GetComponent<A>(), nullptr);
    EXPECT_NE(nodes[1]->GetComponent<H>(), nullptr);
    EXPECT_EQ(nodes[2]->GetComponent<H>(), nullptr);
}

// Each thread remembers on its own.
TEST(ComponentLookup, AnswersOnAnotherThreadToo) {
    const Ref<Node> node = Node::Create("node");
    const Ref<Hearing> hearing = node->AddComponent<Hearing>();
    engine::Component* component = hearing.Get();
    Listener* seen = nullptr;
    Other* other = reinterpret_cast<Other*>(1);
    std::thread([&] {
        seen = engine::CastComponent<Listener>(component);
        other = engine::CastComponent<Other>(component);
    }).join();
    EXPECT_EQ(seen, static_cast<Listener*>(hearing.Get()));
    EXPECT_EQ(other, nullptr);
}
