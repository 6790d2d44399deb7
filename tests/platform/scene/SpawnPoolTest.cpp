/*
 * Takes one pool through lending, return, reuse and culling of node copies. The steps build on
 * each other: the counts checked later depend on the earlier spawns and despawns, so a step added
 * in between shifts them.
 */
#include "platform/scene/SpawnPool.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"

namespace engine {
namespace {

TEST(SpawnPool, LendsRestingCopiesTakesThemBackAndCullsTheSurplus) {
    const Ref<SpawnPool> pool = SpawnPool::Create("Effects");
    EXPECT_EQ(SpawnPool::Find("Effects"), pool);
    EXPECT_FALSE(SpawnPool::Find("Other"));
    const Ref<Node> prefab = Node::CreateTemplate("spark");
    pool->AddTemplate(prefab, {.preload = 2, .cull = true, .cullAbove = 2, .cullDelay = 1});
    // Adding the same template again changes nothing: two copies rest, not nine.
    pool->AddTemplate(prefab, {.preload = 9});
    EXPECT_EQ(pool->CountResting(prefab), 2);
    EXPECT_EQ(pool->FindTemplate("spark"), prefab);

    const Ref<Node> holder = Node::Create("Holder");
    std::vector<Ref<Node>> out;
    // Two copies come from the preload and the third is made on demand.
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn(prefab, {1, 2, 3}, Quat::Identity(), holder));
    EXPECT_EQ(pool->CountResting(prefab), 0);
    EXPECT_EQ(pool->CountSpawned(prefab), 3);
    EXPECT_TRUE(out[2]->IsActive());
    EXPECT_EQ(out[2]->Parent(), holder);
    EXPECT_EQ(out[2]->Position(), Vec3(1, 2, 3));

    pool->Despawn(out[0]);
    pool->Despawn(out[0]);  // already back
    pool->Despawn(holder);  // never lent
    EXPECT_FALSE(out[0]->IsActive());
    EXPECT_EQ(out[0]->Parent(), pool->GetNode());
    EXPECT_EQ(pool->Spawn(prefab), out[0]) << "a resting copy is reused";

    pool->Despawn(out[1], 0.5f);
    EXPECT_TRUE(pool->IsSpawned(out[1]));
    RunSeconds(0.6);
    EXPECT_FALSE(pool->IsSpawned(out[1]));
    // Two copies are still lent here; out[1] is already back, so its turn changes nothing. Three
    // then rest until the cull delay of one second has passed.
    for (const Ref<Node>& copy : out) pool->Despawn(copy);
    EXPECT_EQ(pool->CountResting(prefab), 3);
    RunSeconds(1.2);
    EXPECT_EQ(pool->CountResting(prefab), 2) << "the copies beyond two are destroyed after the delay";
}

}  // namespace
}  // namespace engine
