// Web Audio for the audio engine (engine/platform/web/WebAudioBackend.cpp). Files are read from
// the module's file system and decoded once. The context is made on the player's first touch, key
// or click: before it nothing plays, and the music asked for meanwhile starts then.
// Module.tulaAudio tells what happened, for the page's tests: contexts made, sounds started.
var TulaWebAudio = {
  $tulaSound: {
    context: null,
    musicGain: null,
    effectsGain: null,
    decoded: {},
    music: null,
    effects: {},
    paused: false,
    musicVolume: 1,
    effectsVolume: 1,
    stats: {contexts: 0, started: 0, firstGestureAt: -1, firstSoundAt: -1},

    watchFirstGesture: function() {
      if (tulaSound.watching) return;
      tulaSound.watching = true;
      Module.tulaAudio = tulaSound.stats;
      var unlock = function() {
        ['pointerdown', 'touchstart', 'keydown', 'mousedown'].forEach(function(name) {
          document.removeEventListener(name, unlock, true);
        });
        tulaSound.unlock();
      };
      ['pointerdown', 'touchstart', 'keydown', 'mousedown'].forEach(function(name) {
        document.addEventListener(name, unlock, true);
      });
    },

    unlock: function() {
      if (tulaSound.context) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      tulaSound.stats.firstGestureAt = performance.now();
      var context = new Context();
      tulaSound.stats.contexts++;
      tulaSound.context = context;
      tulaSound.musicGain = context.createGain();
      tulaSound.musicGain.gain.value = tulaSound.musicVolume;
      tulaSound.musicGain.connect(context.destination);
      tulaSound.effectsGain = context.createGain();
      tulaSound.effectsGain.gain.value = tulaSound.effectsVolume;
      tulaSound.effectsGain.connect(context.destination);
      if (tulaSound.paused) context.suspend();
      if (tulaSound.music) tulaSound.startMusic(tulaSound.music);
    },

    exists: function(path) {
      try {
        return FS.analyzePath(path).exists;
      } catch (e) {
        return false;
      }
    },

    // Calls done(buffer) once the file is decoded; a file that does not decode plays nothing.
    decode: function(path, done) {
      var entry = tulaSound.decoded[path];
      if (entry && entry.buffer) {
        done(entry.buffer);
        return;
      }
      if (entry) {
        entry.waiting.push(done);
        return;
      }
      entry = tulaSound.decoded[path] = {buffer: null, waiting: [done]};
      var bytes = FS.readFile(path);
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      tulaSound.context.decodeAudioData(copy).then(function(buffer) {
        entry.buffer = buffer;
        entry.waiting.forEach(function(callback) { callback(buffer); });
        entry.waiting = [];
      }, function() {
        err('tulagala: the sound "' + path + '" could not be decoded');
      });
    },

    start: function(buffer, loop, rate, output) {
      var source = tulaSound.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.playbackRate.value = rate;
      source.connect(output);
      source.start();
      tulaSound.stats.started++;
      if (tulaSound.stats.firstSoundAt < 0) tulaSound.stats.firstSoundAt = performance.now();
      return source;
    },

    startMusic: function(music) {
      tulaSound.decode(music.path, function(buffer) {
        if (tulaSound.music !== music || music.source) return;
        music.source = tulaSound.start(buffer, music.loop, 1, tulaSound.musicGain);
        music.source.onended = function() {
          if (tulaSound.music === music) tulaSound.music = null;
        };
      });
    },

    stopSource: function(source) {
      if (!source) return;
      source.onended = null;
      try {
        source.stop();
      } catch (e) {
      }
      source.disconnect();
    },
  },

  tulaAudioIsAvailable: function() {
    if (typeof window === 'undefined' || !(window.AudioContext || window.webkitAudioContext)) return 0;
    tulaSound.watchFirstGesture();
    return 1;
  },

  tulaAudioPlayMusic: function(pathPtr, loop) {
    var path = UTF8ToString(pathPtr);
    if (!tulaSound.exists(path)) return 0;
    if (tulaSound.music) tulaSound.stopSource(tulaSound.music.source);
    tulaSound.music = {path: path, loop: !!loop, source: null};
    if (tulaSound.context) tulaSound.startMusic(tulaSound.music);
    return 1;
  },

  tulaAudioStopMusic: function() {
    if (tulaSound.music) tulaSound.stopSource(tulaSound.music.source);
    tulaSound.music = null;
  },

  tulaAudioIsMusicPlaying: function() {
    return tulaSound.music ? 1 : 0;
  },

  tulaAudioSetMusicVolume: function(volume) {
    tulaSound.musicVolume = volume;
    if (tulaSound.musicGain) tulaSound.musicGain.gain.value = volume;
  },

  tulaAudioPlayEffect: function(id, pathPtr, loop, pitch, pan, gain) {
    var path = UTF8ToString(pathPtr);
    if (!tulaSound.exists(path)) return 0;
    if (!tulaSound.context) return 1;
    var effect = {source: null, done: false};
    tulaSound.effects[id] = effect;
    tulaSound.decode(path, function(buffer) {
      if (tulaSound.effects[id] !== effect) return;
      var context = tulaSound.context;
      var output = tulaSound.effectsGain;
      var level = context.createGain();
      level.gain.value = gain;
      level.connect(output);
      output = level;
      if (context.createStereoPanner && pan) {
        var panner = context.createStereoPanner();
        panner.pan.value = Math.max(-1, Math.min(1, pan));
        panner.connect(level);
        output = panner;
      }
      effect.source = tulaSound.start(buffer, !!loop, pitch > 0 ? pitch : 1, output);
      effect.source.onended = function() {
        if (tulaSound.effects[id] === effect) delete tulaSound.effects[id];
      };
    });
    return 1;
  },

  tulaAudioStopEffect: function(id) {
    var effect = tulaSound.effects[id];
    if (!effect) return;
    tulaSound.stopSource(effect.source);
    delete tulaSound.effects[id];
  },

  tulaAudioStopAllEffects: function() {
    Object.keys(tulaSound.effects).forEach(function(id) {
      tulaSound.stopSource(tulaSound.effects[id].source);
    });
    tulaSound.effects = {};
  },

  tulaAudioIsEffectPlaying: function(id) {
    return tulaSound.effects[id] ? 1 : 0;
  },

  tulaAudioSetEffectsVolume: function(volume) {
    tulaSound.effectsVolume = volume;
    if (tulaSound.effectsGain) tulaSound.effectsGain.gain.value = volume;
  },

  tulaAudioPreloadEffect: function(pathPtr) {
    var path = UTF8ToString(pathPtr);
    if (!tulaSound.exists(path)) return 0;
    if (tulaSound.context) tulaSound.decode(path, function() {});
    return 1;
  },

  tulaAudioPauseAll: function() {
    tulaSound.paused = true;
    if (tulaSound.context) tulaSound.context.suspend();
  },

  tulaAudioResumeAll: function() {
    tulaSound.paused = false;
    if (tulaSound.context) tulaSound.context.resume();
  },
};

['tulaAudioIsAvailable', 'tulaAudioPlayMusic', 'tulaAudioStopMusic', 'tulaAudioIsMusicPlaying',
 'tulaAudioSetMusicVolume', 'tulaAudioPlayEffect', 'tulaAudioStopEffect', 'tulaAudioStopAllEffects',
 'tulaAudioIsEffectPlaying', 'tulaAudioSetEffectsVolume', 'tulaAudioPreloadEffect', 'tulaAudioPauseAll',
 'tulaAudioResumeAll'].forEach(function(name) {
  TulaWebAudio[name + '__deps'] = ['$tulaSound'];
});
mergeInto(LibraryManager.library, TulaWebAudio);
