#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/ObjectCensus.h"
#include "platform/base/Ref.h"

namespace {

struct Token : engine::Object {
    explicit Token(int number) : number(number) {}
    int number = 0;
};

int TokensAlive() {
    const std::map<std::string, int> census = engine::ObjectCensus();
    int alive = 0;
    for (const auto& [type, count] : census) alive += type.ends_with("Token") ? count : 0;
    return alive;
}

// The content builder's workers make and drop models, and so objects, on all their cores at once; slots freed on one
// thread are taken on another, while Refs to their old tenants are still tested.
TEST(Object, MadeAndDroppedOnSeveralThreadsAtOnceEachRefFollowsItsOwnTenant) {
    constexpr int kThreads = 8, kRounds = 40, kEach = 50;
    std::atomic<int> wrong = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < kRounds; ++round) {
                    std::vector<std::unique_ptr<Token>> tokens;
                    std::vector<Ref<Token>> refs;
                    for (int made = 0; made < kEach; ++made) {
                        tokens.push_back(std::make_unique<Token>(thread * 1000 + made));
                        refs.emplace_back(tokens.back().get());
                    }
                    // Every other one goes; the rest stay their Refs' targets whatever happens to the slots nearby.
                    for (int made = 0; made < kEach; made += 2) tokens[made].reset();
                    for (int made = 0; made < kEach; ++made) {
                        const Token* target = refs[made].Get();
                        const bool right = made % 2 == 0
                                               ? target == nullptr
                                               : target == tokens[made].get() && target->number == thread * 1000 + made;
                        wrong += !right;
                    }
                }
            });
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(TokensAlive(), 0);
}

}  // namespace
