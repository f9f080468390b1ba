/*
 * Turns an entry into a finished wave: a wave made from the entry's seconds is filled in place by
 * the one maker its kind selects, with noise seeded from the name for the makers that take it,
 * then levelled and faded at the edges. Tunes and speech return before that last step.
 */
#include "tools/sounds/Synthesiser.h"

#include "tools/sounds/EffectSynth.h"
#include "tools/sounds/MelodySynth.h"
#include "tools/sounds/TuneSynth.h"

namespace sounds {

Wave synthesise(const SoundEntry& entry) {
    Wave wave(entry.seconds, entry.kind == SoundKind::TUNE);
    Noise noise = Noise::fromName(entry.name);
    switch (entry.kind) {
        case SoundKind::CLICK:
            makeClick(wave, entry, noise);
            break;
        case SoundKind::POP:
            makePop(wave, entry);
            break;
        case SoundKind::CHIME:
            makeChime(wave, entry);
            break;
        case SoundKind::PRAISE:
            makePraise(wave, entry, noise);
            break;
        case SoundKind::BUZZ:
            makeBuzz(wave, entry);
            break;
        case SoundKind::WHOOSH:
            makeWhoosh(wave, entry, noise);
            break;
        case SoundKind::SPLASH:
            makeSplash(wave, entry, noise);
            break;
        case SoundKind::JINGLE:
            makeJingle(wave, entry);
            break;
        case SoundKind::VOICE:
            makeVoice(wave, entry, noise);
            break;
        // makeTune has already scaled the wave to 0.6, and fading the edges would leave a dip
        // where the loop joins.
        case SoundKind::TUNE:
            makeTune(wave, entry, noise);
            return wave;
        case SoundKind::SPEECH:  // spoken by espeak-ng (Speaker.h), not synthesised
            return wave;
    }
    normalise(wave, 0.7f);
    fadeEdges(wave, 0.001, 0.01);
    return wave;
}

}  // namespace sounds
