#pragma once

#include "platform/scene/Component.h"

/// The requests and answers of the base shell window: the quick repair and the putting out of a fire, both for
/// credits after a confirmation. It lives beside `Def_Shell_UI`, which adds it.
class Def_Shell_GameLogic : public engine::Component {
public:
    /// The defence centre's most hit points; 100 until a window has read the core's figure. It outlives the window,
    /// since the speed-up pop-up's hit-point page reads it.
    static inline int _MaxHP = 100;
    static inline Ref<Def_Shell_GameLogic> _Instance;

    void Fix_ByRuby();
    void ConfirmFixUse(int);
    void OutFire();
    void ConfirmOutFireUse(int);
    /// A timed repair that no control of the window offers: it says why it cannot, or sends nothing.
    void Fix();

    static void RespFix(int result);
    static void RespOutFire();

private:
    void OnCreated() override { _Instance = this; }
    void OnStarted() override;
    /// Raises the veil until the answer of a request that was sent.
    static void WaitForAnswer(bool sent);
};
