#pragma once

#include "client/galaxy/animations/TweenLists.h"
#include "platform/scene/Component.h"

/// The start and the end of a march's legs, played by the tweeners of its node and below: the start plays them
/// forwards, the end backwards, timed so that it is over when the march arrives.
class GalaxyTroopAnim : public engine::Component {
public:
    static constexpr float kNotArmed = -1;

    void InitObjs();
    void PlayTroopGOStart();
    void PlayTroopBackStart() { PlayTroopGOStart(); }
    /// Arms the end for `movingTime` seconds from now. A leg shorter than the end animation arms a negative delay,
    /// which never fires.
    void PlayTroopGoEnd(float movingTime);
    void PlayTroopBackEnd(float movingTime);
    /// The end animations at once.
    void PlayTroopGoEnd_();
    void PlayTroopBackEnd_();

    void SetStateToGoStart();
    void SetStateToGoFin();
    void SetStateToBackStart();
    void SetStateToBackFin();

    float GoEndDelay() const { return goEndDelay; }
    float BackEndDelay() const { return backEndDelay; }

private:
    void OnCreated() override { InitObjs(); }
    void OnFrame() override;
    /// The longest of the scale, position and alpha lists, and no less than 0.
    float EndLength() const;
    static void CountDown(float& delay);

    TweenLists m_Lists;
    float backEndDelay = kNotArmed;
    float goEndDelay = kNotArmed;
};
