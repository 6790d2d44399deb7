#pragma once

#include <array>

#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UI_Mode.h"
#include "platform/scene/Component.h"

class UI_SV_ForceShield_Hero;
class UI_SV_ForceShield_State;
class UI_TitleController;

/// The force field's window (scene 1085): its value and state, its repair and the putting out of a burning base on
/// the state panel, and its two captains on the captain panel. Closing waits until the captains have been shown.
class UI_SV_ForceShield : public engine::Component {
public:
    static inline Ref<UI_SV_ForceShield> _Instance;
    /// The waits for the captains' assignment and for a choice made while it is away; its answer ends them and no
    /// other's.
    static inline TimeoutManager::Waits AssignWaits;
    /// The same for a repair and for putting out the fire, each ended by its own answer.
    static inline TimeoutManager::Waits FixWaits;
    static inline TimeoutManager::Waits OutfireWaits;

    void SetUp();
    void CloseUI();
    /// Puts a captain into a slot; one captain never holds both.
    void Forcefield_SetHero(int idx, int id);
    void Forcefield_Fix();
    void Forcefield_OutFire();
    /// The core's news of a change of the player's defences.
    void StateUpdate();
    Ref<Node> GetTutorialStep102Obj() const;

    static void OnRespSetHero(int result);
    static void OnRespFix(int result);
    static void OnRespOutfire(int result);

    UI_Mode _UIMode;
    /// The main captain and the second; 0 or less is an empty slot.
    std::array<int, 2> Hero{};
    Ref<UI_SV_ForceShield_Hero> ForceShield_Hero;
    Ref<UI_SV_ForceShield_State> ForceShield_State;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    /// Sends the captains of `Hero` to the core.
    void SendHeroes();

    float m_CheckTutorialTime = 0.2f;
    /// An assignment is away, and the player has chosen again since it was sent.
    bool m_Assigning = false;
    bool m_AssignQueued = false;
};
