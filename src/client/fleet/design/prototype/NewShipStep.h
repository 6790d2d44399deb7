#pragma once

#include <array>

#include "platform/scene/Component.h"

/// A step of the step-selection prototype of the ship design: its Next button, held back until the step has a
/// choice. The choices of all steps live in `SelectIndex` for the run of the application.
class NewShipStep : public engine::Component {
public:
    enum CreateShipStep { STEP_MAIN_SHIP = 0, STEP_COMMANDER = 1, STEP_WEAPON = 2, STEP_END = 3 };
    static constexpr int kNone = -1;

    int currentStep = 0;
    /// Carries a button and a LinkScene that names the next step's scene.
    Ref<Node> NextBtn;
    /// The id chosen in each step; the end step's starts chosen, so that its Next is never held back.
    static inline std::array<int, 4> SelectIndex{kNone, kNone, kNone, 0};

    static bool HasChoice(int step);
    /// Reveals the scene's initial objects and lets Next go once the step has a choice.
    void SelectStep();
    void ClickNextStep();
    /// Replays the fade-in of the list that this tab opens and scrolls it back to its start.
    void OnClick();
    /// Leaves the prototype for the home base, whose HUD comes back.
    void Close();

protected:
    void OnCreated() override;

private:
    void SetNextLive(bool live);
    void ReplayListTween();

    FIELDS(currentStep, NextBtn);
};

/// The prototype's initial objects of a step: hidden on creation until the step has a choice.
class Init_UI : public engine::Component {
public:
    int Step = NewShipStep::kNone;
    std::vector<Ref<Node>> InitObjects;

    /// Empty entries are passed over.
    void Hide_ShowObjects(bool show);

protected:
    void OnCreated() override;

private:
    FIELDS(Step, InitObjects);
};
