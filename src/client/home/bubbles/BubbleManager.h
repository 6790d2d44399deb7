#pragma once

#include <map>
#include <string_view>

#include "core_api/records/HomeRecords.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}
class UIBubble;

/// Decides which bubble floats over each place of the home base, and what a tap on it does.
class BubbleManager : public engine::Component {
public:
    static constexpr std::string_view BUILDING_BUBBLES_REF_PATH = "EnvironmentHome/Prefeb/BUILDING_BUBBLES_REF_02";
    static constexpr std::string_view BUBBLE_PREFAB_PATH = "EnvironmentHome/Prefeb/Bubble/Bubble";

    /// Makes a hidden bubble for each anchor, facing the camera.
    void SetUp(Ref<engine::Camera> camera);
    void RefreshAllBubble();

    Ref<UIBubble> GetBubbleByAreaAndSlot(int area, int slot) const;
    /// 0 for a name that is not an anchor's.
    static int BubbleRefNameToSlot(std::string_view name);

    // The kinds of bubble, most urgent first. Each tells whether it applies, and dresses the place's bubble if so.
    bool ShowStationGatherBubble(int area, int slot);
    bool ShowGuildHelpBubble(int area, int slot);
    bool ShowHeroFreeLotteryBubble(int area, int slot);
    bool ShowShipWaitFixBubble(int area, int slot);
    bool ShowRallyBubble(int area, int slot);
    bool ShowCommerceBubble(int area, int slot);
    bool ShowDailyRewardBubble(int area, int slot);

    static bool IsCanAddHelp(int seqType, int seqId);
    static bool IsCanSliveHeroFreeLottery();
    static bool IsCanGoldHeroFreeLottery();

    // Taps
    static void OnClickGatherBubble(int area, int slot);
    void OnClickGuildHelpBubble(const Maybe<SequenceData>& build, const Maybe<SequenceData>& research,
                                const Maybe<SequenceData>& repair);
    static void OnClickHeroFreeLotteryBubble();
    static void OnClickShipWaitFixBubble();
    static void OnClickGuildRallyBubble();
    /// Opens the merchant's window.
    static void OnClickCommerceBubble();
    /// Opens the daily reward's window, as the supply port's menu does.
    static void OnClickDailyRewardBubble();

    static void OnAddHelpComplet(int64_t result, int64_t targetPlayerId);

private:
    void AddBubble(int area, Ref<Node> anchor, Ref<engine::Camera> camera);
    bool HasReasonToShow(int area, int slot);
    void Dress(int area, int slot, std::string_view material, Action<> onTap) const;

    /// Whether an ask for help is on its way, while the command wait stands.
    bool HelpAwaited() const;

    std::map<std::pair<int, int>, Ref<UIBubble>> m_BuildingBubbleCsMap;
    /// Whether the last tap on a help bubble sent its ask.
    bool m_HelpAsked = false;
};
