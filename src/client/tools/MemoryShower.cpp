/*
 * Draws a debug read-out while the component is enabled, by adding its Draw method to the debug
 * panel and removing it again. Each frame counts towards the frame rate and, on a timer of its
 * own, may renew the memory readings. Draw only shows what those steps stored, apart from the
 * touch state and map counts, which Text reads afresh.
 */
#include "client/tools/MemoryShower.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/galaxy/GalaxyMain.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/DebugPanel.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(MemoryShower);

namespace {

// 1048576 is 1024 * 1024, so 52428800 bytes read as 50 MB.
constexpr float kBytesToMegabytes = 1.0f / 1048576;
constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void MemoryShower::OnStarted() {
    // Readings given through SetReadings before the start must not be replaced by the device's
    // own.
    if (m_ReadingsFixed) return;
    _IsMemoryLimited = false;
    _MaxMemUsage = static_cast<float>(engine::Device::MemoryMegabytes());
    // Zero makes the first frame take a reading at once instead of waiting out a period.
    m_NextRefresh = 0;
}

void MemoryShower::OnEnabled() {
    ui::DebugPanel::Add({this, &MemoryShower::Draw});
}

void MemoryShower::OnDisabled() {
    // Must name the same object and method as the Add call, as that pair is what identifies the
    // entry.
    ui::DebugPanel::Remove({this, &MemoryShower::Draw});
}

void MemoryShower::SetReadings(float deviceMegabytes, float usedMegabytes) {
    m_ReadingsFixed = true;
    _MaxMemUsage = deviceMegabytes;
    _TotalMemUsage = usedMegabytes;
    _IsMemoryLimited = CheckMemoryUsageLimited();
}

void MemoryShower::Refresh() {
    if (!m_ReadingsFixed) {
        // The process's whole use; it has no collected heap of its own to tell apart.
        _TotalMemUsage = static_cast<float>(engine::Device::UsedMemoryBytes()) * kBytesToMegabytes;
        // Both memory rows show this one number, unless SetReadings has fixed the usage, which
        // leaves the heap figure as it was.
        m_HeapMegabytes = _TotalMemUsage;
    }
    _IsMemoryLimited = CheckMemoryUsageLimited();
}

bool MemoryShower::CheckMemoryUsageLimited() const {
    // The limit itself still passes: with 4000 MB and a share of 0.5, 2000 MB in use is false and
    // 2001 MB is true.
    return _MaxMemUsage * ResourcesLoader::LIMITED_MEMORY_VALUE < _TotalMemUsage;
}

void MemoryShower::OnFrame() {
    const double now = engine::Time::Real();
    if (now >= m_NextRefresh) {
        Refresh();
        // Counted from now and not from the missed time, so a long stall is followed by one
        // reading, not a burst.
        m_NextRefresh = now + kRefreshSeconds;
    }
    ++m_FrameUpdate;
    const double elapsed = now - m_LastUpdateShowTime;
    if (elapsed < m_UpdateShowDeltaTime) return;
    // The return above keeps elapsed at or over the window length, so this never divides by zero.
    // 30 frames in 0.5 s give 60.
    m_FPS = static_cast<float>(m_FrameUpdate / elapsed);
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = now;
}

// Returns the member buffer, which the next call clears and refills; copy the text to keep it
// longer.
const std::string& MemoryShower::Text() {
    _Str.clear();
    _Str += "IsPointerOverUi : " + TrueFalse(ui::Events::IsPointerOverUi()) + "\n";
    const Maybe<ui::TouchState> touch = ui::Events::CurrentTouch();
    _Str += "              CurrentTouch : ";
    if (touch) _Str += engine::Concat(touch->id, " ", touch->position.x, ",", touch->position.y);
    _Str += "\n";
    if (touch) _Str += "              CurrentTouch over UI : " + TrueFalse(static_cast<bool>(touch->over)) + "\n";
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance; galaxy && galaxy->IsInit()) {
        _Str += engine::Concat(" - 靜態物件數量 : ", galaxy->GetMapObjectCount(), "\n");
        _Str += engine::Concat(" - 行軍物件數量 : ", galaxy->GetMarchObjectCount(), "\n");
        _Str += engine::Concat(" - 3D船艦數量 : ", galaxy->GetShipCount(), "\n");
        _Str += engine::Concat(" - 粒子特效數量 : ", galaxy->m_ParticleCount, "\n");
    }
    _Str += engine::Concat(" - FPS : ", m_FPS, "\n");
    _Str += engine::Compose(" - Process Memory : {0:0.00} MB\n", m_HeapMegabytes);
    _Str += engine::Compose(" - Max Memory : {0:0} MB\n", _MaxMemUsage);
    _Str += engine::Compose(" - Usage Memory : {0:0.00} MB\n", _TotalMemUsage);
    return _Str;
}

void MemoryShower::Draw() {
    const Color colour = _IsMemoryLimited ? kRed : kGreen;
    const std::string& text = Text();
    std::size_t start = 0;
    // Labels just the text before each line feed: "a\nb\n" gives rows "a" and "b". A last line
    // without a line feed would not be drawn, so each row built in Text must end in one.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        ui::DebugPanel::Label(std::string_view(text).substr(start, end - start), colour);
        ui::DebugPanel::NewRow();
        start = end + 1;
    }
}
