/*
 * Turns a sound id or asset path into a playing instance and looks after it until it ends. The
 * PlayAudio forms narrow down to PlayAudioUseAudioName, which loads the sound, takes a player from
 * the idle pool and records both in m_Playing. OnFrame then starts due fades, returns silent
 * players to the pool and runs the callbacks. Stopping a group only quiets its players; the
 * entries go in that same sweep, so a stopped sound reports as done too.
 */
#include "client/startup/sound/AudioManager.h"

#include <algorithm>

#include "client/content/PersistentInstance.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Format.h"

// Any value other than MUSIC and SOUND falls into "Other", including an unexpected type cast from
// a table row.
const char* AudioGroupName(AudioType type) {
    return type == AudioType::MUSIC ? "Music" : type == AudioType::SOUND ? "Effects" : "Other";
}

AudioManager& AudioManager::Instance() {
    static Ref<AudioManager> instance;
    return *PersistentInstance(instance, "AudioManager");
}

int AudioManager::PlayAudio(int dataID, bool loop, float fadeInTime, float fadeOutTime, std::string_view groupTag) {
    const Designer_SoundData& row = DataTableManager::GetSoundData(dataID);
    // A row with ID 0 stands for a missing one; this case returns -1 without logging.
    if (row.ID == 0) return -1;
    return PlayAudioUseAudioName(row.FilePath + "/" + row.FileName, loop, fadeInTime, fadeOutTime,
                                 static_cast<AudioType>(row.Type), groupTag);
}

int AudioManager::PlayAudio(std::string_view dataID, bool loop, float fadeInTime, float fadeOutTime,
                            std::string_view groupTag) {
    if (const auto id = engine::TryParse<int>(dataID)) return PlayAudio(*id, loop, fadeInTime, fadeOutTime, groupTag);
    Debuger::LogError(fmt::format("[AudioManager] \"{}\" is no sound id", dataID));
    return -1;
}

int AudioManager::PlayAudioUseAudioName(std::string_view assetPath, bool loop, float fadeInTime, float fadeOutTime,
                                        AudioType type, std::string_view groupTag) {
    const Ref<engine::Sound> sound = ResourcesLoader::Instance()->GetAssetObject<engine::Sound>(assetPath);
    if (!sound) {
        Debuger::LogError(fmt::format("[AudioManager] There is no sound {}", assetPath));
        return -1;
    }
    const Ref<engine::SoundPlayer> player = TakePlayer();
    player->SetSound(sound);
    player->SetLooping(loop);
    player->SetGroup(AudioGroupName(type));
    // A group can be muted before its sounds start, so a new sound has to take over the mute.
    player->SetMuted(m_MutedGroups.contains(groupTag));
    player->FadeIn(fadeInTime);

    // The id is raised before use, so the first is 1 and none is mistaken for the -1 of a failure
    // at the start.
    Playing playing{.id = ++m_LastId, .player = player, .group = std::string(groupTag), .fadeOutTime = fadeOutTime};
    // The fade ends with the clip: 10 seconds long, started at 100 with a fade of 2, it begins to
    // fade at 108. A loop has no end to count back from.
    if (!loop && fadeOutTime > 0) playing.fadeAt = Time::Real() + sound->Seconds() - fadeOutTime;
    m_Playing.push_back(std::move(playing));
    return m_LastId;
}

// Adds a player only when none is idle, so there are as many as ever sounded at once. A reused one
// keeps its old settings until the caller sets them anew.
Ref<engine::SoundPlayer> AudioManager::TakePlayer() {
    if (m_Idle.empty()) return AddComponent<engine::SoundPlayer>();
    const Ref<engine::SoundPlayer> player = m_Idle.back();
    m_Idle.pop_back();
    return player;
}

bool AudioManager::HasExistAudio(std::string_view groupTag) const {
    // An entry outlives its sound until the next OnFrame, so being listed is not enough.
    return std::ranges::any_of(
        m_Playing, [&](const Playing& sound) { return sound.group == groupTag && sound.player->IsPlaying(); });
}

void AudioManager::SetMute(std::string_view groupTag, bool mute) {
    m_MutedGroups.erase(std::string(groupTag));
    if (mute) m_MutedGroups.emplace(groupTag);
    for (const Playing& sound : m_Playing) {
        if (sound.group == groupTag) sound.player->SetMuted(mute);
    }
}

void AudioManager::StopAudio(std::string_view groupTag, float forceFadeOutTime) {
    for (const Playing& sound : m_Playing) {
        if (sound.group != groupTag) continue;
        // A forced 0 is not negative, so it overrides the sound's own fade and leads to Stop
        // below.
        const float seconds = forceFadeOutTime < 0 ? sound.fadeOutTime : forceFadeOutTime;
        seconds > 0 ? sound.player->FadeOut(seconds) : sound.player->Stop();
    }
}

void AudioManager::RegisterAudioPlayDoneCallback(int insID, Action<> callback) {
    const auto sound = std::ranges::find(m_Playing, insID, &Playing::id);
    // An id that is unknown or already swept is ignored, and its callback is never run.
    if (sound != m_Playing.end()) sound->done = std::move(callback);
}

void AudioManager::OnFrame() {
    std::vector<Action<>> finished;
    std::vector<Ref<engine::Sound>> voices;
    for (Playing& sound : m_Playing) {
        if (sound.fadeAt && Time::Real() >= *sound.fadeAt) {
            sound.fadeAt.Reset();
            sound.player->FadeOut(sound.fadeOutTime);
        }
        if (sound.player->IsPlaying()) continue;
        // The sound must be noted before the player lets go of it on the next line.
        if (sound.group == AudioTag::HERO_VOICE) voices.push_back(sound.player->GetSound());
        sound.player->SetSound(nullptr);
        // The null left behind marks the entry for removal below.
        m_Idle.push_back(std::exchange(sound.player, nullptr));
        finished.push_back(std::move(sound.done));
    }
    std::erase_if(m_Playing, [](const Playing& sound) { return !sound.player; });
    // Must follow the removal, because LetGoOfVoices looks into the player of each remaining
    // entry.
    LetGoOfVoices(voices);
    // Callbacks run last: one that starts another sound adds to m_Playing, which would upset the
    // loop above.
    for (const Action<>& done : finished) done();
}

// Voice lines still heard as the manager goes would otherwise outlive it in memory.
void AudioManager::OnDestroyed() {
    std::vector<Ref<engine::Sound>> voices;
    for (const Playing& sound : m_Playing) {
        if (sound.group == AudioTag::HERO_VOICE && sound.player) voices.push_back(sound.player->GetSound());
    }
    // Emptied first, or each voice would count as still heard and be kept.
    m_Playing.clear();
    LetGoOfVoices(voices);
}

// A captain's voice line is picked at random and heard once as a window opens: decoded again the next time, it would
// otherwise stay in memory, one more of them now and then, for as long as the game runs.
void AudioManager::LetGoOfVoices(const std::vector<Ref<engine::Sound>>& voices) const {
    for (const Ref<engine::Sound>& voice : voices) {
        // Two instances can share one clip, which may go only when the last of them has ended.
        const bool stillHeard =
            std::ranges::any_of(m_Playing, [&](const Playing& sound) { return sound.player->GetSound() == voice; });
        if (voice && !stillHeard) engine::DestroyAsset(voice);
    }
}
