#pragma once

#include <cstdint>
#include <vector>

#include "core_api/records/ItemRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"

namespace engine {
class Scene;
}

/// The client's access to the merit lottery pools: lists them, reads their rows and sends draws.
///
/// The two callbacks belong to whichever window set them last. A pool list that arrives while its slot is empty is
/// dropped; a draw, which the core has paid and delivered by then, is revealed all the same.
class MeritLotteryStoreManager {
public:
    static MeritLotteryStoreManager& Instance();
    void SetUp() {}

    /// Runs when the pool list has arrived.
    static inline Action<> OnQueryMeritLotteryStoreComplete;
    /// Runs with a draw's result: the item ids and, pair by pair, their values. Without a window to take it, as after
    /// the store was left while the answer was on its way, the draw's reveal opens over what shows.
    static inline Action<const std::vector<int>&, const std::vector<int>&> OnUseMeritLotteryComplete;

    /// Asks the core for the pools behind the network-wait veil.
    void QueryMeritLotteryStore();
    int GetMeritLotteryStoreCount() const;
    std::vector<int> GetMeritLotteryStoreIDs() const;
    Maybe<MeritLotteryData> GetMeritLotteryDataByID(int id) const;
    /// Sends a draw of `lotteryNum` from pool `data_id` under the command wait; none while another draw's answer is
    /// awaited.
    void UseMeritLottery(uint16_t data_id, uint16_t meritNum, uint8_t lotteryNum);
    /// From the sending of a draw until its answer, or until a lost connection has taken the answer with it.
    static bool DrawAwaited();
    /// Whether a draw of the store, or a draw or key's purchase of the recruitment that opens it, awaits its answer:
    /// the club reveals one draw at a time, so neither takes another meanwhile.
    static bool ClubDrawAwaited();

    /// The panel depth from which the reveal of a store draw is numbered, over the store and the recruitment.
    static constexpr int kRevealDepth = 100;

    static void OnGetMeritLotteryStoreCB_(int result);
    static void OnUseMeritLotteryCB_(int size, const int* array);
    /// The store scene has loaded: sets its window up and opens it.
    static void OnLoadMeritLotteryStoreCompleteCB(Ref<engine::Scene> scene);
    /// Loads the store scene and opens its window.
    static void Open();

private:
    static inline bool drawAwaited_ = false;
};
