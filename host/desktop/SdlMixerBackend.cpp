/*
 * Plays one piece of music and many overlapping effects through SDL2_mixer. The object is built
 * after the mixer has opened, and its destructor closes the mixer again. An effect goes from its
 * path to a cached decoded chunk, then to an idle channel. _channels is indexed by mixer channel
 * number and holds the id and gain last given to each; entries are not cleared when a sound ends,
 * so a lookup by id also asks the mixer whether the channel is still playing.
 */
#include "host/desktop/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "host/desktop/QuietStandardError.h"

namespace host {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Scales 0 to 1 onto the mixer's 0 to 128, rounded to the nearest step: 0.3 gives 38.4, so 38.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// Playing an effect passes 1 - pan for the left and 1 + pan for the right. A pan of 0 gives 254 on
// both sides; 0.5 gives 127 on the left, while the right is clamped from 1.5 to 1 and stays at
// 254.
uint8_t panLevel(float side) {
    float level = side < 0 ? 0 : (side > 1 ? 1 : side);
    return static_cast<uint8_t>(level * 254 + 0.5f);
}
}  // namespace

// The libraries' own messages are kept off standard error; the reason is given in one line instead.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::create() {
    std::string reason;
    if (!openMixer(reason)) {
        std::fprintf(stderr, "audio: %s; sound is off\n", reason.c_str());
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    // The mixer returns how many channels it really has, and the table takes that size so the
    // indexes match.
    backend->_channels.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    return backend;
}

bool SdlMixerBackend::openMixer(std::string& reason) {
    // Standard error comes back when this function returns, so the one-line reason printed by
    // create is still seen.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = std::string("no audio device (") + SDL_GetError() + ")";
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        reason = std::string("SDL2_mixer cannot decode MP3 (") + Mix_GetError() + ")";
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = std::string("cannot open the audio device (") + Mix_GetError() + ")";
    } else {
        return true;
    }
    // Both failures after SDL's audio was started end here and undo it. The reason was already
    // copied into a string, so closing the libraries cannot change it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels are halted before their chunks are freed, and everything is freed while the mixer
    // is still open. The closing calls then run in the reverse order of openMixer.
    Mix_HaltChannel(-1);
    stopMusic();
    for (auto& entry : _chunks)
        Mix_FreeChunk(entry.second);
    QuietStandardError quiet;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    // The old music is released first, so it stays stopped even when the new file fails to load.
    stopMusic();
    {
        QuietStandardError quiet;  // the decoder's notes on a broken file; the engine traces it
        _music = Mix_LoadMUS(path.c_str());
    }
    if (!_music)
        return false;
    // For music, 1 means play once; for an effect channel the count is of extra repeats, so
    // playEffect passes 0 for the same thing. In both, -1 repeats without end.
    return Mix_PlayMusic(_music, loop ? -1 : 1) == 0;
}

void SdlMixerBackend::stopMusic() {
    if (!_music)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
}

bool SdlMixerBackend::isMusicPlaying() const { return _music && Mix_PlayingMusic(); }

void SdlMixerBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

bool SdlMixerBackend::playEffect(unsigned id, const std::string& path, bool loop, float, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk)
        return false;
    int channel = freeChannel();
    if (channel < 0)
        return true;  // every channel busy: this one is dropped, like a full mixer does
    // The entry must be filled before applyVolume, which reads the gain from it. Volume and
    // panning are set before playing, so the sound starts with them.
    _channels[static_cast<size_t>(channel)] = Channel{id, gain};
    applyVolume(channel);
    Mix_SetPanning(channel, panLevel(1 - pan), panLevel(1 + pan));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return true;
}

void SdlMixerBackend::stopEffect(unsigned id) {
    int channel = channelOf(id);
    // The test matters: an unknown or finished id gives -1, and passing that to the mixer would
    // halt every channel.
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlMixerBackend::stopAllEffects() { Mix_HaltChannel(-1); }

bool SdlMixerBackend::isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

void SdlMixerBackend::setEffectsVolume(float volume) {
    // Kept for effects started later; the loop applies it to those already playing.
    _effectsVolume = volume;
    for (size_t channel = 0; channel < _channels.size(); ++channel)
        applyVolume(static_cast<int>(channel));
}

bool SdlMixerBackend::preloadEffect(const std::string& path) { return chunkFor(path) != nullptr; }

void SdlMixerBackend::pauseAll() {
    // Channel -1 stands for all effect channels but not the music, which needs its own call.
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlMixerBackend::resumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

// Decoded once per file; a file that cannot be decoded is asked again next time.
Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& path) {
    auto it = _chunks.find(path);
    if (it != _chunks.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    {
        QuietStandardError quiet;
        chunk = Mix_LoadWAV(path.c_str());
    }
    // The cache owns the chunk from here until the destructor, so callers must not free it.
    if (chunk)
        _chunks.emplace(path, chunk);
    return chunk;
}

// The channel still playing this effect; a channel that finished may already serve another id.
int SdlMixerBackend::channelOf(unsigned id) const {
    for (size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].id == id && Mix_Playing(static_cast<int>(channel)))
            return static_cast<int>(channel);
    }
    return -1;
}

int SdlMixerBackend::freeChannel() {
    for (size_t channel = 0; channel < _channels.size(); ++channel) {
        if (!Mix_Playing(static_cast<int>(channel)))
            return static_cast<int>(channel);
    }
    if (_channels.size() >= static_cast<size_t>(kMostChannels))
        return -1;
    int first = static_cast<int>(_channels.size());
    // Doubling goes from 16 through 32, 64 and 128 to 256. The first new channel has the old count
    // as its index; if the mixer did not grow, there is no such channel and the result is -1.
    _channels.resize(static_cast<size_t>(Mix_AllocateChannels(first * 2)));
    return first < static_cast<int>(_channels.size()) ? first : -1;
}

void SdlMixerBackend::applyVolume(int channel) {
    float gain = _channels[static_cast<size_t>(channel)].gain;
    // Gain is limited to 0 to 1 before the effects volume is applied: a gain of 2 at volume 0.5
    // gives 64, not 128.
    Mix_Volume(channel, mixerVolume(_effectsVolume * (gain < 0 ? 0 : (gain > 1 ? 1 : gain))));
}

}  // namespace host
