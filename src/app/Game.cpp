#include "app/Game.h"

#include <chrono>
#include <thread>

#include "app/GameWindow.h"
#include "client/content/patching/AssetBundlePath.h"
#include "client/core_bridge/CoreLibrary.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "offline_sdk/OfflineSdk.h"
#include "platform/audio/Audio.h"
#include "platform/base/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/WindowFrames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace {

constexpr const char* kFirstScene = "Scenes/logo";
constexpr int kMinimisedFrameRate = 10;
// Behind a loading screen the world steps as fast as it can, and a few frames a second show that it moves.
constexpr auto kLoadingFrameTime = std::chrono::milliseconds(50);

}  // namespace

Game::Game(const GameOptions& options) {
    if (!options.scene.empty() && !engine::Scene::Exists(options.scene)) {
        throw std::runtime_error("There is no scene " + options.scene + ".");
    }
    if (!options.dataDir.empty()) engine::SetDataFolder(options.dataDir);
    if (!options.core.empty()) CoreLibrary::SetPath(options.core);
    AssetBundlePath::SetContentHost(options.contentUrl);
    offline::InstallSdk();
    engine::Screen::SetSize(options.width, options.height);
    if (options.window) {
        m_Window = std::make_unique<GameWindow>(options.width, options.height);
        engine::Audio::Open();
    }
    if (!options.scene.empty() || options.startUp) {
        engine::Scene::Load(options.scene.empty() ? kFirstScene : options.scene, engine::LoadMode::Alone);
    }
}

Game::~Game() {
    if (m_Window) engine::WindowFrames::PresentWith(nullptr);
    engine::World::ShutDown();
    engine::Audio::Close();
}

void Game::Step() {
    if (m_Window) m_Window->ReadEvents();
    const auto now = std::chrono::steady_clock::now();
    const bool draw = m_Window && !m_Window->IsMinimised() &&
                      (!engine::Screen::IsUncapped() || now - m_LastDrawn >= kLoadingFrameTime);
    engine::World::Step(draw);
    if (!m_Window) return;
    // Presented late, a drawn frame shows as the next one's drawing begins; one that waits is shown after a frame's
    // logic that draws nothing.
    if (!draw) return ShowLastFrame();
    m_LastDrawn = now;
}

void Game::ShowLastFrame() {
    engine::WindowFrames::Present();
}

void Game::Run(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point due = Clock::now(); !HasQuit() && !(done && done());) {
        Step();
        const int usual = engine::Screen::IsUncapped() ? 0 : engine::Screen::FrameRateLimit();
        const int rate = m_Window && m_Window->IsMinimised() ? kMinimisedFrameRate : usual;
        const auto frame = std::chrono::nanoseconds(rate > 0 ? std::nano::den / rate : 0);
        due = std::max(due + frame, Clock::now());
        // With time to spare, the frame is shown now, where waiting for its pixels costs only sleep.
        if (due > Clock::now()) ShowLastFrame();
        std::this_thread::sleep_until(due);
    }
}

bool Game::HasQuit() const {
    return engine::World::IsQuitting();
}

bool Game::HomeTakesTouches() {
    return FlowMgr::instance && FlowMgr::instance->IsBigLoadingComplete() && MyHome::instance &&
           MyHome::instance->IsRunning() && MyHome::instance->IsStanding();
}

engine::Image Game::Screenshot() {
    return engine::Graphics::Capture();
}
