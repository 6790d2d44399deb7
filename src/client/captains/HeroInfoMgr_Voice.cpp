/*
 * Picks a hero's voice clip by index and language and plays it, replacing any hero voice still
 * sounding and reporting the end through a callback.
 */
#include <string>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/GlobalConst.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/sound/AudioManager.h"

namespace {

constexpr float kVoiceFadeOut = 0.1f;

bool IsChinese() {
    const std::string language = SysPlugin::Sys_GetLanguage();
    return language == GlobalConst::LANGUAGE_CHINESE_TRADITIONAL || language == GlobalConst::LANGUAGE_CHINESE_SIMPLE;
}

}  // namespace

// Both Chinese variants take the CH_ clips and all other languages the EN_ ones; an index outside
// 1 to 3 gives an empty ID.
std::string HeroInfoMgr::GetHeroSoundDataID(int index, int heroID) {
    const Designer_CaptainTypeData& row = DataTableManager::GetCaptainTypeData(heroID);
    const bool chinese = IsChinese();
    switch (index) {
        case 1: return chinese ? row.CH_VoiceID1 : row.EN_VoiceID1;
        case 2: return chinese ? row.CH_VoiceID2 : row.EN_VoiceID2;
        case 3: return chinese ? row.CH_VoiceID3 : row.EN_VoiceID3;
        default: return {};
    }
}

std::string HeroInfoMgr::GetCurrentHeroSoundDataID(int index) const {
    return m_SelectHeroData ? GetHeroSoundDataID(index, m_SelectHeroID) : std::string();
}

// A given callback is used either way: it runs at once, inside this call, when nothing could be
// played, and is otherwise left with the audio manager until the clip is done. The old voice is
// stopped first, even if the new ID is empty.
void HeroInfoMgr::PlayHeroSound(int index, int heroID, Action<> onPlayDoneCallback) {
    const std::string id = GetHeroSoundDataID(index, heroID);
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudio(AudioTag::HERO_VOICE, -1);
    // An empty id plays nothing; the sound manager reports that as -1.
    const int playing = id.empty() ? -1 : audio.PlayAudio(id, false, 0, kVoiceFadeOut, AudioTag::HERO_VOICE);
    if (!onPlayDoneCallback) return;
    if (playing == -1) {
        onPlayDoneCallback();
    } else {
        audio.RegisterAudioPlayDoneCallback(playing, std::move(onPlayDoneCallback));
    }
}

// With no hero selected, the callback is not called.
void HeroInfoMgr::PlayCurrentHeroSound(int index, Action<> onPlayDoneCallback) {
    if (!m_SelectHeroData) return;
    PlayHeroSound(index, m_SelectHeroID, std::move(onPlayDoneCallback));
}
