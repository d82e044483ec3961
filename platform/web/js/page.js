// The page around the game: the frame loop, the player's input, the back gesture, the
// page being hidden and shown, the closing screen, and what the page reports of itself
// (window.escapeTest: its state and timings; the test build adds its commands there).
var EscapePageLibrary = {
  $EscapePage__deps: ['$EscapeCanvas', '$EscapeSound', '$EscapeAwake', '$EscapeDisplay', 'escape_frame',
                      'escape_pointer', 'escape_back', 'escape_active'],
  $EscapePage: {
    running: false,
    historyKept: false,
    active: true,  // the game starts active

    // A phone or tablet held upright shows the game squeezed to a third of its width: the
    // page asks for it to be turned instead (a picture, no words), and the game stands
    // still meanwhile as when the page is hidden. Windows on a desktop (a mouse, no touch
    // screen) keep whatever shape they are given, and so do previews of one symbol.
    upright: function() {
      if (Module['arguments'].indexOf('--root') >= 0) return false;
      var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      return coarse && window.innerHeight > window.innerWidth;
    },

    updateActive: function() {
      var upright = EscapePage.upright();
      document.getElementById('turn').hidden = !upright;
      var active = document.visibilityState === 'visible' && !upright;
      if (active === EscapePage.active) return;
      EscapePage.active = active;
      _escape_active(active ? 1 : 0, performance.now());
      if (active) EscapeAwake.request();
    },

    start: function() {
      var canvas = EscapeCanvas.context().canvas;
      EscapePage.listenToPointer(canvas);
      EscapePage.listenToKeys();
      window.addEventListener('popstate', EscapePage.onBack);
      document.addEventListener('visibilitychange', EscapePage.updateActive);
      window.addEventListener('resize', EscapePage.updateActive);
      EscapePage.updateActive();
      EscapePage.running = true;
      var frame = function(now) {
        if (!EscapePage.running) return;
        _escape_frame(now);
        window.requestAnimationFrame(frame);
      };
      window.requestAnimationFrame(frame);
      window.escapeTest.state = 'running';
      // Once the game shows, the page's files are kept for starts without the network.
      window.setTimeout(EscapePage.keepForOffline, 2000);
    },

    // The service worker (sw.js) keeps every file the game needs; the sounds it keeps are
    // those of the format this browser plays, asked for again when a new build's worker
    // takes over. window.escapeTest.offline says when all of it is kept (the build's version).
    keepForOffline: function() {
      var workers = navigator.serviceWorker;
      if (!workers || !window.isSecureContext) return;
      var askForSounds = function(worker) {
        if (worker) worker.postMessage({sounds: EscapeSound.fileFor('').slice('sound/'.length)});
      };
      workers.addEventListener('message', function(event) {
        if (event.data && event.data.offline) window.escapeTest.offline = {version: event.data.offline};
        else if (event.data && event.data.offlineFailed) console.warn('the game is not kept offline: ' + event.data.offlineFailed);
      });
      workers.addEventListener('controllerchange', function() { askForSounds(workers.controller); });
      workers.register('sw.js').then(function() { return workers.ready; }).then(function(registration) {
        askForSounds(registration.active);
      }).catch(function(error) { console.warn('the game is not kept offline: ' + error); });
    },

    // Stage units for a pointer event: the canvas covers the stage exactly.
    toStage: function(canvas, event) {
      var box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * EscapeCanvas.stageWidth / box.width,
              (event.clientY - box.top) * EscapeCanvas.stageHeight / box.height];
    },

    // One finger (or the mouse) at a time plays; a second finger is ignored.
    listenToPointer: function(canvas) {
      var held = null;
      var send = function(kind, event) {
        var at = EscapePage.toStage(canvas, event);
        _escape_pointer(kind, at[0], at[1]);
      };
      canvas.addEventListener('pointerdown', function(event) {
        if (held !== null || !event.isPrimary || (event.pointerType === 'mouse' && event.button !== 0)) return;
        event.preventDefault();
        held = event.pointerId;
        try {
          canvas.setPointerCapture(event.pointerId);
        } catch (e) {
          // capture is a nicety: without it a release outside the page is missed
        }
        EscapeSound.unblock();
        send(2, event);  // a finger lands where it lands: over and out first
        send(0, event);
      });
      canvas.addEventListener('pointermove', function(event) {
        if (event.pointerId === held || (held === null && event.pointerType === 'mouse')) send(2, event);
      });
      var release = function(event) {
        if (event.pointerId !== held) return;
        held = null;
        send(1, event);
        EscapePage.afterTap();
      };
      canvas.addEventListener('pointerup', release);
      canvas.addEventListener('pointercancel', release);
      canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    },

    // What only a tap may start: sound, full screen, and the history entry that lets the
    // browser's back show the exit dialog (browsers skip entries made without a tap).
    afterTap: function() {
      EscapeSound.unblock();
      EscapeDisplay.onTap();
      if (!EscapePage.historyKept) {
        EscapePage.historyKept = true;
        window.history.pushState({escapeGame: true}, '');
      }
    },

    listenToKeys: function() {
      window.addEventListener('keydown', function(event) {
        EscapeSound.unblock();
        if (event.key === 'Escape' || event.key === 'GoBack' || event.key === 'BrowserBack') {
          event.preventDefault();
          _escape_back();
        }
      });
      // Any key but Escape counts as the player's gesture (Escape does not, for browsers).
      window.addEventListener('keyup', function(event) { if (event.key !== 'Escape') EscapePage.afterTap(); });
    },

    // The browser's back (the phone's back gesture): the game's back key. While the game
    // keeps it, the page stays and its history entry is put back.
    onBack: function() {
      if (!EscapePage.running) return;
      if (_escape_back()) {
        window.history.pushState({escapeGame: true}, '');
      } else {
        EscapePage.running = false;
        window.history.back();
      }
    },

    // The game asked to exit: the picture fades out and the page rests; a tap starts anew.
    close: function() {
      EscapePage.running = false;
      window.escapeTest.state = 'closed';
      var closing = document.getElementById('closing');
      closing.hidden = false;
      window.requestAnimationFrame(function() { closing.classList.add('shown'); });
      // Not the click of the very tap that said "yes": only a later one starts anew.
      window.setTimeout(function() {
        closing.addEventListener('click', function() { window.location.reload(); });
      }, 1000);
    },

    failed: function(message) {
      window.escapeTest.state = 'failed';
      window.escapeTest.error = message;
      var failure = document.getElementById('failure');
      failure.textContent = 'The game cannot start.\n\n' + message;
      failure.hidden = false;
      console.error(message);
    }
  },

  js_game_started__deps: ['$EscapePage'],
  js_game_started: function() {
    window.escapeTest.frames = function() { return EscapeCanvas.frames; };
    window.escapeTest.startedMs = performance.now();
    window.escapeTest.firstFrameMs = function() { return EscapeCanvas.firstFrameMs; };
    window.escapeTest.firstCompleteFrameMs = function() { return EscapeCanvas.firstCompleteFrameMs; };
    window.escapeTest.paintMs = function() { return EscapeCanvas.paintMs; };
    window.escapeTest.pictures = function() { return EscapeCanvas.held(); };
    window.escapeTest.heapBytes = function() { return HEAP8.length; };
    window.escapeTest.sounds = function() {
      return EscapeSound.playing.map(function(audio) {
        return {src: audio.src, loop: audio.loop, paused: audio.paused, channel: Number(audio.dataset.channel)};
      });
    };
    window.escapeTest.effects = function() {
      var context = EscapeSound.context;
      return {context: context ? context.state : String(context), started: Object.assign({}, EscapeSound.started),
              sounding: EscapeSound.effects.map(function(e) { return e.asset; }),
              decoded: Object.keys(EscapeSound.buffers).filter(function(a) { return !!EscapeSound.buffers[a].buffer; })};
    };
    EscapePage.start();
  },

  js_game_failed__deps: ['$EscapePage'],
  js_game_failed: function(message) { EscapePage.failed(UTF8ToString(message)); },
};

mergeInto(LibraryManager.library, EscapePageLibrary);
