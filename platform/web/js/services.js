// What the browser does for the game's services: the store's items in localStorage, music
// through audio elements and effects through Web Audio, links in a new tab, the screen kept awake, full screen, and the
// closing screen that stands in for leaving (a page cannot close itself).
var EscapeServicesLibrary = {
  $EscapeText__deps: ['malloc'],
  $EscapeText: {
    // A malloc'd UTF-8 copy of a string, for the C++ side to free.
    toHeap: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var at = _malloc(size);
      stringToUTF8(text, at, size);
      return at;
    },
  },

  js_store_read__deps: ['$EscapeText'],
  js_store_read: function(key) {
    var text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      text = null;  // storage switched off: the store starts empty
    }
    return text === null ? 0 : EscapeText.toHeap(text);
  },

  js_store_write: function(key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;  // full, or switched off
    }
  },

  js_store_set_aside__deps: ['$EscapeText'],
  js_store_set_aside: function(keyPtr) {
    var key = UTF8ToString(keyPtr);
    var aside = key + '.damaged-' + new Date().toISOString().replace(/[:.]/g, '-');
    try {
      window.localStorage.setItem(aside, window.localStorage.getItem(key));
      window.localStorage.removeItem(key);
    } catch (e) {
      aside = '';
    }
    return EscapeText.toHeap(aside);
  },

  // Music and sounds, from sound/NAME.ogg where the browser plays Ogg Vorbis and
  // sound/NAME.m4a (AAC) where it does not.
  // - Music (a sound played for ever): one audio element, streamed. A browser that blocks
  //   sound until the player touches the page gets it at the first touch.
  // - Short sounds (the effects): Web Audio, each file fetched and decoded once and
  //   started the moment it is asked for, beside the music. The audio context is made at
  //   the player's first touch, as browsers want; an effect asked for before that, or while
  //   the browser still holds the context back, is let go rather than played late.
  $EscapeSound: {
    extension: null,
    playing: [],
    blocked: [],
    context: null,   // the effects' audio context; false where the browser has none
    buffers: {},     // effect name -> {buffer, waiting}: decoded, or the plays waiting for it
    effects: [],     // effects sounding now: {asset, source}
    started: {},     // effect name -> how many were started (the test hook reads it)
    generation: 0,   // moves on at every stop: effects still loading then are let go
    lateMs: 250,     // an effect whose file came later than this after it was asked for is let go

    fileFor: function(asset) {
      if (EscapeSound.extension === null) {
        var probe = document.createElement('audio');
        var ogg = probe.canPlayType('audio/ogg; codecs="vorbis"');
        var aac = probe.canPlayType('audio/mp4; codecs="mp4a.40.2"');
        EscapeSound.extension = ogg || !aac ? '.ogg' : '.m4a';
      }
      return 'sound/' + asset + EscapeSound.extension;
    },

    start: function(audio) {
      var started = audio.play();
      if (started && started.catch) {
        started.catch(function(e) {
          if (e && e.name === 'NotAllowedError' && EscapeSound.playing.indexOf(audio) >= 0) EscapeSound.blocked.push(audio);
        });
      }
    },

    // Called on every touch, click and key: starts what the browser held back, and makes
    // (or wakes) the effects' audio context.
    unblock: function() {
      var waiting = EscapeSound.blocked;
      EscapeSound.blocked = [];
      waiting.forEach(EscapeSound.start);
      if (EscapeSound.context === null) {
        var Context = window.AudioContext || window.webkitAudioContext;
        EscapeSound.context = Context ? new Context() : false;
      }
      var context = EscapeSound.context;
      if (context && context.state !== 'running' && context.resume) {
        var resumed = context.resume();
        if (resumed && resumed.catch) resumed.catch(function() {});
      }
    },

    music: function(asset, loops, channel) {
      var audio = new Audio(EscapeSound.fileFor(asset));
      audio.dataset.channel = channel;
      // A huge count is "for ever"; a few repeats are counted at each end.
      var left = loops;
      audio.loop = loops >= 1000;
      audio.addEventListener('ended', function() {
        left -= 1;
        if (left > 0 && EscapeSound.playing.indexOf(audio) >= 0) {
          audio.currentTime = 0;
          EscapeSound.start(audio);
        } else {
          EscapeSound.playing = EscapeSound.playing.filter(function(a) { return a !== audio; });
        }
      });
      EscapeSound.playing.push(audio);
      EscapeSound.start(audio);
    },

    effect: function(asset, loops) {
      var context = EscapeSound.context;
      if (!context) return;  // before the first touch
      var entry = EscapeSound.buffers[asset];
      if (entry && entry.buffer) {
        EscapeSound.startEffect(asset, entry.buffer, loops);
        return;
      }
      var askedAt = performance.now(), generation = EscapeSound.generation;
      var play = function(buffer) {
        if (generation === EscapeSound.generation && performance.now() - askedAt <= EscapeSound.lateMs) {
          EscapeSound.startEffect(asset, buffer, loops);
        }
      };
      if (entry) {
        if (entry.waiting) entry.waiting.push(play);  // loading; nothing when it failed
        return;
      }
      entry = EscapeSound.buffers[asset] = {buffer: null, waiting: [play]};
      var failed = function(e) {
        entry.waiting = null;
        console.warn('sound ' + asset + ' could not be played: ' + (e && e.message ? e.message : e));
      };
      fetch(EscapeSound.fileFor(asset)).then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(data) {
        context.decodeAudioData(data, function(buffer) {
          var waiting = entry.waiting;
          entry.buffer = buffer;
          entry.waiting = null;
          waiting.forEach(function(p) { p(buffer); });
        }, failed);
      }).catch(failed);
    },

    startEffect: function(asset, buffer, loops) {
      var context = EscapeSound.context;
      if (context.state !== 'running') return;  // the browser holds sound back: not later
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      var sounding = {asset: asset, source: source};
      source.onended = function() {
        EscapeSound.effects = EscapeSound.effects.filter(function(e) { return e !== sounding; });
      };
      EscapeSound.effects.push(sounding);
      EscapeSound.started[asset] = (EscapeSound.started[asset] || 0) + 1;
      source.start();
      if (loops > 1) {
        source.loop = true;
        source.stop(context.currentTime + buffer.duration * loops);
      }
    },

    stopAll: function() {
      EscapeSound.playing.forEach(function(audio) {
        audio.pause();
        audio.removeAttribute('src');
      });
      EscapeSound.playing = [];
      EscapeSound.blocked = [];
      EscapeSound.effects.forEach(function(e) {
        e.source.onended = null;
        e.source.stop();
      });
      EscapeSound.effects = [];
      EscapeSound.generation += 1;
    },
  },

  js_sound_play__deps: ['$EscapeSound'],
  js_sound_play: function(assetPtr, loops, channel) {
    var asset = UTF8ToString(assetPtr);
    // Music streams; short sounds go through Web Audio, or, where there is none, an
    // audio element each as the music does.
    if (loops < 1000 && EscapeSound.context !== false) EscapeSound.effect(asset, loops);
    else EscapeSound.music(asset, loops, channel);
  },

  js_sound_stop_all__deps: ['$EscapeSound'],
  js_sound_stop_all: function() { EscapeSound.stopAll(); },

  js_open_link: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // The Screen Wake Lock, where the browser has it; taken again whenever the page comes
  // back into view, since the browser lets it go when the page is hidden.
  $EscapeAwake: {
    wanted: false,
    lock: null,
    request: function() {
      if (!EscapeAwake.wanted || EscapeAwake.lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function(lock) {
        EscapeAwake.lock = lock;
        lock.addEventListener('release', function() { EscapeAwake.lock = null; });
      }, function() {});
    },
    release: function() {
      EscapeAwake.wanted = false;
      if (EscapeAwake.lock) EscapeAwake.lock.release().catch(function() {});
    },
  },

  js_keep_awake__deps: ['$EscapeAwake'],
  js_keep_awake: function() {
    EscapeAwake.wanted = true;
    EscapeAwake.request();
  },

  // Full screen needs a tap: the first one after the game asked for it switches it on.
  $EscapeDisplay: {
    fullScreenWanted: false,
    fullScreenAsked: false,
    onTap: function() {
      if (!EscapeDisplay.fullScreenWanted || EscapeDisplay.fullScreenAsked) return;
      EscapeDisplay.fullScreenAsked = true;
      var page = document.documentElement;
      var ask = page.requestFullscreen || page.webkitRequestFullscreen;
      if (!ask) return;
      try {
        var asked = ask.call(page, {navigationUI: 'hide'});
        if (asked && asked.catch) asked.catch(function() {});
      } catch (e) {
        // not allowed here (an embedded frame, say): the game runs in the window
      }
    },
    leaveFullScreen: function() {
      var leave = document.exitFullscreen || document.webkitExitFullscreen;
      if ((document.fullscreenElement || document.webkitFullscreenElement) && leave) {
        var left = leave.call(document);
        if (left && left.catch) left.catch(function() {});
      }
    },
  },

  js_set_up_display__deps: ['$EscapeDisplay'],
  js_set_up_display: function() { EscapeDisplay.fullScreenWanted = true; },

  js_exit__deps: ['$EscapeSound', '$EscapeAwake', '$EscapeDisplay', '$EscapePage'],
  js_exit: function() {
    EscapeSound.stopAll();
    EscapeAwake.release();
    EscapeDisplay.leaveFullScreen();
    EscapePage.close();
  },

  js_is_arm: function() {
    var agent = navigator.userAgent || '';
    var touchMac = navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1;  // iPads ask for desktop pages
    return /Android|iPhone|iPad|iPod|\barm|aarch64/i.test(agent) || touchMac ? 1 : 0;
  },
};

mergeInto(LibraryManager.library, EscapeServicesLibrary);
