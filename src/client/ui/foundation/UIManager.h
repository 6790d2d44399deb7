#pragma once

#include <utility>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "platform/base/Delegate.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Scene.h"

/// The stack of open pop-ups and pages, which the back key closes from the top. While it holds any, the home base
/// takes no touches. An entry whose node is hidden or destroyed drops out silently.
class UIManager {
public:
    /// Why AddUI refused.
    enum Refusal { kNoObject = -1, kHidden = -2, kNeverStacked = -3 };

    /// What the back key asks when nothing is stacked.
    static constexpr TextId kQuitQuestion{102008001};

    static UIManager& Instance();
    /// Told whether any window is open, each time touches are checked: the home base's touches pause meanwhile. The
    /// HUD fills it as the library loads.
    static Upcall<void(bool anyOpen)>& WindowsOpen();

    /// Takes the back key, for one sign-in, and stacks again the scenes that the last release kept and that still
    /// stand.
    void Initialize();
    /// Closes every entry, top first, and gives the back key up. A scene's entry is taken without leaving the scene,
    /// which stays through a sign-in again.
    void Release();
    /// The windows that the last release took off the stack while they showed, without their close having taken them
    /// away (a close that stacks its window again each time, or ever new ones): such a window stands on with no back
    /// key to leave it, unless the sign-in again takes it away with its scene.
    const std::vector<Ref<Node>>& LetGoByRelease() const { return m_LetGo; }
    /// On the real clock.
    double LastReleased() const { return m_Released; }
    /// While a release closes the entries: a close that would only go a step back (a reveal's skip) leaves at once.
    bool Releasing() const { return m_Releasing; }

    /// Puts a node on top, or moves it there with the new callback; it stays under a passing node that shows over it
    /// (AddPassing), and under an entry that is drawn wholly over it. Gives the number of entries, or a Refusal.
    int AddUI(Ref<Node> uiGamoObj, Action<> CloseCallback, bool includeUnActive = false);
    /// Stacks the root of a scene whose back key leaves it, as AddUI does.
    int AddScene(Ref<Node> root, Action<> leave, bool includeUnActive = false);
    void RemoveUI(Ref<Node> uiGamoObj, bool invokeCallback);
    /// Runs its callback.
    void RemoveUI(int index);

    /// Drops hidden entries first, as GetUI does.
    int Count();
    int CallbackCount() const { return static_cast<int>(m_CloseCallbackList.size()); }
    /// From the bottom; empty when there is no such entry.
    Ref<Node> GetUI(int index);
    Action<> GetCallback(int index) const;
    /// Every entry as it stands, hidden ones too, for a look that must change nothing.
    const std::vector<Ref<Node>>& Entries() const { return m_UIObjList; }

    void ShowUI(Ref<Node> node, Vec3 pos) const { node->SetLocalPosition(pos); }
    /// Parks it off the screen.
    void HideUI(Ref<Node> node) const { node->SetLocalPosition(m_HideUIPos); }

    /// Puts a light pop-up, such as the map's action menu, on top of the others (or moves it there with the new
    /// close). When nothing is stacked, the back key closes the top one that shows, so one that came over another
    /// and went leaves the back key to the one under it. They neither count as entries nor block touches, outlast a
    /// release of the stack, and are passed over while hidden and forgotten once destroyed.
    void AddLightPopUp(Ref<Node> node, Action<> close);
    /// Marks a node, such as the shared hint, that tells of what lies under it: while it shows, a window newly
    /// stacked over it closes it, whether it stands in the stack or as a light pop-up, since what it told of is no
    /// longer what the player sees.
    void AddPassing(Ref<Node> node);
    /// Told when a node is drawn over all the others: a passing node that shows under it goes, whether or not the
    /// node is stacked, as a window that opens over it does, and the windows stacked within it come on top.
    void Raised(const Ref<Node>& node);
    /// Puts the stacked windows within a node that comes up again over the others on top of the stack, in their order,
    /// so that the back key reaches first what is drawn on top.
    void RaiseStacked(const Ref<Node>& node);

    bool EnableEscape = true;
    /// Told once a wait for the server is over and its answer handled: a back key pressed during the wait acts now on
    /// the window that was on top then, as the key would on it (a window closes, a reveal skips), if it is still
    /// stacked; otherwise it is let go.
    void TakeHeldBack();
    /// True while a back key pressed during a wait for the server waits to act on the window that was on top then.
    bool HoldsBack() const { return static_cast<bool>(m_HeldBack); }

private:
    static void OnBackButtonDown();
    static void OnSceneLoaded(Ref<engine::Scene>, engine::LoadMode) { Instance().CheckTouchEnable(); }
    static void OnSceneUnLoaded() { Instance().CheckTouchEnable(); }
    static void ShowExitGameWindow();

    /// Puts it on top, but under the shown passing nodes and the entries drawn over it.
    void Stack(Ref<Node> node, Action<> close);
    /// Takes the entries within the node out of both lists, in their order, with their callbacks.
    std::vector<std::pair<Ref<Node>, Action<>>> TakeWithin(const Ref<Node>& node);
    /// Takes it out of both lists, and gives its callback.
    Action<> TakeAt(int index);
    int IndexOf(Ref<Node> node) const;
    bool RemoveTopUI();
    bool CheckTouchEnable();
    bool IsShownPassing(const Ref<Node>& node) const;
    /// Closes every passing node that shows, but the one coming.
    void ClosePassing(const Ref<Node>& coming);

    std::vector<Ref<Node>> m_UIObjList;
    std::vector<Action<>> m_CloseCallbackList;
    /// The roots stacked by AddScene.
    std::vector<Ref<Node>> m_Scenes;
    struct KeptScene {
        Ref<Node> root;
        Action<> leave;
    };
    /// Taken by the last release, the top one first.
    std::vector<KeptScene> m_KeptScenes;
    struct LightPopUp {
        Ref<Node> node;
        Action<> close;
    };
    /// The top one last.
    std::vector<LightPopUp> m_LightPopUps;
    std::vector<Ref<Node>> m_Passing;
    std::vector<Ref<Node>> m_LetGo;
    double m_Released = 0;
    bool m_Releasing = false;
    /// The window on top when the back key came during a wait for the server.
    Ref<Node> m_HeldBack;
    Vec3 m_HideUIPos{-12000, -12000, 0};
};
