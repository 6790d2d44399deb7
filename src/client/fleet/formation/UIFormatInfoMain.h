#pragma once

#include <cstdint>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/rally/RallyInfoEnums.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

struct ReinforceInfo;
struct FreeGoInfo;
class UIFormatInfoFormatPage;
class UIFormatInfoHunterPage;

/// The march formation window, in which one march's captains and ships are chosen and sent. Whoever loads its scene
/// calls SetFreeGoInfo and SetUp (again while it shows, for a new order), and then, for a rally or a reinforcement,
/// SetRallyInfo or SetReinforceInfo; so the pages are first built for the plain order.
class UIFormatInfoMain : public engine::Component {
public:
    using FormatInfoPage = FormatInfoEnums::FormatInfoPage;

    /// The open window.
    static inline Ref<UIFormatInfoMain> Instance;
    /// Closes the shared hint and clears the window's flag; every button of the window does so first.
    static void CloseHint();

    void SetFreeGoInfo(Shared<FreeGoInfo> order);
    void SetUp();
    void SetRallyInfo(int64_t targetID, RallyTimeType rallyTimeType);
    void SetRallyInfo(const RallyInfo& rally);
    void SetReinforceInfo(Shared<ReinforceInfo> reinforcement);
    void ToggleFormatInfoPage(FormatInfoPage formatInfoPage);

    // What the tutorial points at
    Ref<Node> Tutorial_Step143Btn() const { return Find("FormatPage/ShipList/RightArea/Btns/SaveTroopBtn"); }
    Ref<Node> Tutorial_Step144Btn() const { return Find("FormatPage/ShipList/RightArea/Btns/LoadTroopBtn"); }
    Ref<Node> Tutorial_Step145Btn() const { return Find("FormatPage/SaveList/TopArea/Btns/SaveListBtn"); }

    Ref<UIFormatInfoFormatPage> FormatPage() const { return m_FormatPage; }
    Ref<UIFormatInfoHunterPage> HunterPage() const { return m_HunterPage; }

    /// A hint that one of the window's panels opened is showing.
    bool g_IsCurrShowHint = false;

private:
    void OnFixedStep() override;
    void SetUpFormatPage();
    void ShowOrderAskedAgain();
    void SetUpHunterPage();

    Ref<Node> m_BackgroundObj;
    Ref<Node> m_FormatPageObj;
    Ref<UIFormatInfoFormatPage> m_FormatPage;
    Ref<Node> m_HunterPageObj;
    Ref<UIFormatInfoHunterPage> m_HunterPage;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    Maybe<RallyInfo> m_SelectRallyInfo;
    int64_t m_RallyTargetID = 0;
    RallyTimeType m_RallyTimeType = RallyTimeType::RallyTimeType1;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    float m_CheckTutorialTime = 0.2f;
};
