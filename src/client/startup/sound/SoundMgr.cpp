/*
 * Plays interface sounds and background music by id, using small tables that map ids to asset
 * paths. Effects are played once on the caller's player or the shared one, and buttons reach the
 * same path through a ClickSounds component that remembers what to play. Music loops on the shared
 * music player unless the caller brings both a player and a file. Ids played on the shared player
 * are remembered, and only those can be faded back to.
 */
#include "client/startup/sound/SoundMgr.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/sound/AudioManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(SoundMgr);

namespace {

constexpr float kMusicFadeSeconds = 0.6f;

struct SoundFile {
    int id = 0;
    std::string_view path;
};

constexpr SoundFile kSounds[] = {
    {SoundMgr::Victory, "Audio/UI/Victory"},         {SoundMgr::Defeat, "Audio/UI/Defeat"},
    {SoundMgr::ConfirmBtnClick, "Audio/UI/Confirm"}, {SoundMgr::CancelBtnClick, "Audio/UI/Cancel"},
    {SoundMgr::BackBtnClick, "Audio/UI/Cancel"},     {SoundMgr::CloseBtnClick, "Audio/UI/Close"},
    {SoundMgr::BGClick, "Audio/UI/Click"},           {SoundMgr::DarkGrayBtnClick, "Audio/UI/Click"},
    {SoundMgr::Reward, "Audio/UI/Reward"},           {SoundMgr::Gain, "Audio/UI/Gain"},
    {SoundMgr::ReactorCharge, "Audio/UI/Warp"},      {SoundMgr::LotteryStart, "Audio/UI/Open"},
    {SoundMgr::LotteryShip, "Audio/UI/Warp"},        {SoundMgr::LotteryItemInto, "Audio/UI/Open"},
    {SoundMgr::LotteryItemShow, "Audio/UI/Reward"},  {SoundMgr::LotteryItemShows, "Audio/UI/Gain"},
    {SoundMgr::LotteryHeroShow, "Audio/UI/Victory"}, {SoundMgr::LotterySpecialReward, "Audio/UI/Victory"},
};

// Several ids may share a file, as Pve, Monster and Boss do.
constexpr SoundFile kMusic[] = {
    {SoundMgr::Galaxy, "Audio/Music/Galaxy"},  {SoundMgr::Pve, "Audio/Music/Battle"},
    {SoundMgr::Monster, "Audio/Music/Battle"}, {SoundMgr::Home, "Audio/Music/Home"},
    {SoundMgr::Boss, "Audio/Music/Battle"},
};

// An id outside the table gives an empty path, for which Load returns no sound.
std::string_view PathOf(std::span<const SoundFile> files, int id) {
    const auto found = std::ranges::find(files, id, &SoundFile::id);
    return found == files.end() ? "" : found->path;
}

/// Kept across scene loads, as it may still be playing.
Ref<engine::Sound> Load(std::string_view path) {
    if (path.empty()) return nullptr;
    ResourcesLoader::Instance()->AddDontDestoryKey(path);
    return ResourcesLoader::Instance()->GetAssetObject<engine::Sound>(path);
}

/// The sounds of one button.
class ClickSounds : public engine::Component {
public:
    void Add(int soundId, Ref<engine::SoundPlayer> player) {
        // The pair is what counts: the same sound on a different player is a second entry, and
        // both are heard on a click.
        if (std::ranges::count(m_Sounds, std::pair(soundId, player)) == 0) m_Sounds.emplace_back(soundId, player);
    }
    void Play() {
        for (const auto& [soundId, player] : m_Sounds) SoundMgr::SoundPlay(soundId, player);
    }

private:
    std::vector<std::pair<int, Ref<engine::SoundPlayer>>> m_Sounds;
};

}  // namespace

void SoundMgr::SoundPlay(int soundId, Ref<engine::SoundPlayer> player) {
    if (!instance) return;
    // Comes before the lookup, so the HUD is refreshed even for an id that has no sound.
    HudCalls::Hooks().refreshPlayerInfo();
    if (const Ref<engine::Sound> sound = Load(PathOf(kSounds, soundId)))
        (player ? player : instance->m_Effects)->PlayOnce(sound);
}

void SoundMgr::ButtonSoundPlay(Ref<Node> button, int soundId, Ref<engine::SoundPlayer> player) {
    const Ref<ui::Button> control = button ? button->GetComponent<ui::Button>() : nullptr;
    // A null node, or one without a Button, is passed over silently.
    if (!control) return;
    const Ref<ClickSounds> sounds = button->GetOrAddComponent<ClickSounds>();
    sounds->Add(soundId, player);
    control->onClick += {sounds, &ClickSounds::Play};
}

void SoundMgr::BackgroundMusicPlay(int musicId, Ref<engine::SoundPlayer> player, std::string_view file) {
    if (!instance) return;
    // With only one of the two given, both are replaced by the shared player and the file of
    // musicId.
    if (!player || file.empty()) {
        player = instance->m_Music;
        file = PathOf(kMusic, musicId);
        // Opens the way for TrackMusicFinishPlay, which turns away ids not in this set.
        instance->m_PlayedMusic.insert(musicId);
        Debuger::Log(fmt::format("play musicid:{} {}", musicId, file));
    }
    const Ref<engine::Sound> music = Load(file);
    // Music already on is not restarted: going from Pve to Boss asks for the same battle file,
    // which plays on.
    if (player->GetSound() == music && player->IsPlaying()) return;
    player->SetGroup(AudioGroupName(AudioType::MUSIC));
    player->SetSound(music);
    player->SetLooping(true);
    player->FadeIn(kMusicFadeSeconds);
}

void SoundMgr::TrackMusicFinishPlay(int musicId) {
    if (!instance || !instance->m_PlayedMusic.contains(musicId)) return;
    // Drops a fade still under way, so that of two requests within 0.6 seconds only the later one
    // changes the music.
    instance->StopAllTasks();
    instance->Start(instance->FadeOverTo(musicId));
}

Task SoundMgr::FadeOverTo(int musicId) {
    m_Music->FadeOut(kMusicFadeSeconds);
    // Waits as long as the fade-out takes; the new music then fades in over another 0.6 seconds.
    co_await Wait::RealSeconds(kMusicFadeSeconds);
    // Without the stop, asking for the track that has just faded out could meet the
    // already-playing check in BackgroundMusicPlay and never fade back in.
    m_Music->Stop();
    BackgroundMusicPlay(musicId);
}
