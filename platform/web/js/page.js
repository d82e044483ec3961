// The page around the game: the frame loop, the player's input, the back gesture, the
// page being hidden and shown, the closing screen, and what the page reports of itself
// (window.escapeTest: its state and timings; the test build adds its commands there).
var EscapePageLibrary = {
  $EscapePage__deps: ['$EscapeCanvas', '$EscapeSound', '$EscapeAwake', '$EscapeDisplay', 'escape_frame',
                      'escape_pointer', 'escape_back', 'escape_visibility'],
  $EscapePage: {
    running: false,
    historyKept: false,

    start: function() {
      var canvas = EscapeCanvas.context().canvas;
      EscapePage.listenToPointer(canvas);
      EscapePage.listenToKeys();
      window.addEventListener('popstate', EscapePage.onBack);
      document.addEventListener('visibilitychange', function() {
        var visible = document.visibilityState === 'visible';
        _escape_visibility(visible ? 1 : 0, performance.now());
        if (visible) EscapeAwake.request();
      });
      if (document.visibilityState !== 'visible') _escape_visibility(0, performance.now());
      EscapePage.running = true;
      var frame = function(now) {
        if (!EscapePage.running) return;
        _escape_frame(now);
        window.requestAnimationFrame(frame);
      };
      window.requestAnimationFrame(frame);
      window.escapeTest.state = 'running';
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
