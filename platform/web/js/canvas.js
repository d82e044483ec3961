// Painting the game on the page's canvas. The stage (1200 x 700 units) is stretched over
// the whole canvas exactly, width and height independently, and the canvas has one pixel
// per device pixel, so pictures and text stay sharp on high-density screens.
var EscapeCanvasLibrary = {
  $EscapeCanvas__deps: ['$EscapeFonts', '$FS'],
  $EscapeCanvas: {
    stageWidth: 1200,
    stageHeight: 700,
    canvas: null,
    ctx: null,
    pictures: [],
    waiting: [],  // ids of pictures not decoded yet, in the order they come in the library
    decoding: 0,
    decodeAsked: false,
    stale: true,
    frames: 0,
    firstFrameMs: 0,
    firstCompleteFrameMs: 0,  // the first frame with all its pictures decoded
    incomplete: false,
    paintStarted: 0,
    paintMs: {count: 0, total: 0, longest: 0},  // time spent painting frames
    font: null,
    watchedRatio: 0,
    // Decoded pictures are kept as bitmaps of the size they are drawn at, up to this many
    // pixels in all; beyond it the least recently drawn go first.
    cachePixelBudget: 16e6,
    cachePixels: 0,
    cache: null,  // Map: picture id -> bitmap (made at start: library objects hold no live values)
    layouts: null,  // Map: text, box, size and font -> the text's lines

    context: function() {
      if (EscapeCanvas.ctx) return EscapeCanvas.ctx;
      var canvas = document.getElementById('game');
      EscapeCanvas.canvas = canvas;
      EscapeCanvas.ctx = canvas.getContext('2d');
      EscapeCanvas.cache = new Map();
      EscapeCanvas.layouts = new Map();
      EscapeCanvas.fit();
      window.addEventListener('resize', EscapeCanvas.fit);
      // A browser may drop a canvas's pixels (the graphics device was reset): paint anew.
      canvas.addEventListener('contextrestored', function() {
        EscapeCanvas.dropBitmaps();
        EscapeCanvas.stale = true;
      });
      return EscapeCanvas.ctx;
    },

    // One canvas pixel per device pixel of the canvas's box on the page.
    fit: function() {
      var canvas = EscapeCanvas.canvas;
      var ratio = window.devicePixelRatio || 1;
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        EscapeCanvas.dropBitmaps();
      }
      EscapeCanvas.stale = true;
      // Moving to a screen of another density changes the ratio without resizing the window.
      if (window.matchMedia && EscapeCanvas.watchedRatio !== ratio) {
        EscapeCanvas.watchedRatio = ratio;
        var query = window.matchMedia('(resolution: ' + ratio + 'dppx)');
        if (query.addEventListener) query.addEventListener('change', EscapeCanvas.fit, {once: true});
      }
    },

    // Decoding an SVG takes the page's thread for a while, so pictures are decoded when
    // they are first drawn, and the others in the background, a few at a time, while the
    // loading view shows.
    decode: function(id) {
      var picture = EscapeCanvas.pictures[id];
      if (picture.image) return;
      var svg = FS.readFile(picture.path);
      var address = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      picture.image = new Image();
      picture.image.onload = function() {
        URL.revokeObjectURL(address);
        picture.ready = true;
        if (picture.wanted) EscapeCanvas.stale = true;  // a frame went without it
        EscapeCanvas.decoding -= 1;
        EscapeCanvas.decodeSoon();
      };
      picture.image.onerror = function() {
        URL.revokeObjectURL(address);
        console.warn('picture ' + picture.path + ' could not be decoded');
        EscapeCanvas.decoding -= 1;
        EscapeCanvas.decodeSoon();
      };
      EscapeCanvas.decoding += 1;
      picture.image.src = address;
    },

    decodeSoon: function() {
      if (EscapeCanvas.decodeAsked) return;
      EscapeCanvas.decodeAsked = true;
      var next = function() {
        EscapeCanvas.decodeAsked = false;
        while (EscapeCanvas.decoding < 2 && EscapeCanvas.waiting.length) EscapeCanvas.decode(EscapeCanvas.waiting.shift());
      };
      if (window.requestIdleCallback) window.requestIdleCallback(next, {timeout: 200});
      else window.setTimeout(next, 16);
    },

    pixelsPerUnitX: function() { return EscapeCanvas.canvas.width / EscapeCanvas.stageWidth; },
    pixelsPerUnitY: function() { return EscapeCanvas.canvas.height / EscapeCanvas.stageHeight; },

    colour: function(rgb, alpha) {
      return 'rgba(' + ((rgb >>> 16) & 255) + ',' + ((rgb >>> 8) & 255) + ',' + (rgb & 255) + ',' + alpha + ')';
    },

    dropBitmaps: function() {
      EscapeCanvas.cache.clear();
      EscapeCanvas.cachePixels = 0;
    },

    // What to draw for a picture at a size in device pixels: a bitmap made once for that
    // size (drawing an SVG is slow), or the SVG itself when the size keeps changing.
    source: function(id, picture, width, height) {
      var cache = EscapeCanvas.cache;
      var entry = cache.get(id);
      if (entry && Math.abs(entry.width - width) <= 1 && Math.abs(entry.height - height) <= 1) {
        cache.delete(id);
        cache.set(id, entry);  // most recently drawn last
        return entry.bitmap;
      }
      var resizing = entry && performance.now() - entry.made < 500;
      if (resizing || width < 1 || height < 1) return picture.image;
      // A very large picture (a room's tall background on a big screen) is kept at a
      // resolution that fits a quarter of the budget, and stretched when drawn.
      var scale = Math.min(1, Math.sqrt(EscapeCanvas.cachePixelBudget / 4 / (width * height)));
      var bitmapWidth = Math.max(1, Math.round(width * scale)), bitmapHeight = Math.max(1, Math.round(height * scale));
      var pixels = bitmapWidth * bitmapHeight;
      if (entry) {
        cache.delete(id);
        EscapeCanvas.cachePixels -= entry.pixels;
      }
      while (EscapeCanvas.cachePixels + pixels > EscapeCanvas.cachePixelBudget && cache.size) {
        var oldest = cache.keys().next().value;
        EscapeCanvas.cachePixels -= cache.get(oldest).pixels;
        cache.delete(oldest);
      }
      var bitmap = document.createElement('canvas');
      bitmap.width = bitmapWidth;
      bitmap.height = bitmapHeight;
      bitmap.getContext('2d').drawImage(picture.image, 0, 0, bitmap.width, bitmap.height);
      cache.set(id, {bitmap: bitmap, width: width, height: height, pixels: pixels, made: performance.now()});
      EscapeCanvas.cachePixels += pixels;
      return bitmap;
    },

    // Glow: the shape's blurred shadow in the glow colour, drawn `strength` times for a
    // stronger glow. The shape itself is drawn far off the canvas and only its shadow,
    // which is offset in device pixels, lands in place.
    glow: function(ctx, draw, colour, alpha, blurX, blurY, strength) {
      var away = 20000;
      ctx.save();
      ctx.shadowColor = EscapeCanvas.colour(colour, Math.min(1, alpha));
      ctx.shadowBlur = (blurX * EscapeCanvas.pixelsPerUnitX() + blurY * EscapeCanvas.pixelsPerUnitY()) / 2;
      ctx.shadowOffsetX = -away * ctx.getTransform().a;
      ctx.shadowOffsetY = 0;
      var passes = Math.max(1, Math.min(6, Math.round(strength)));
      for (var i = 0; i < passes; ++i) draw(away);
      ctx.restore();
    },

    // A held press: what was just drawn, drawn once more and added, so that each pixel gets
    // `brighten` of its own colour on top (as the desktop does).
    brighten: function(ctx, draw, alpha, brighten) {
      if (!(brighten > 0)) return;
      ctx.save();
      ctx.globalCompositeOperation = 'lighter';
      ctx.globalAlpha = alpha * brighten;
      draw(0);
      ctx.restore();
    },

    // Lays a text out in its box, by the rules the desktop build follows too: lines break
    // at the box width where the language allows; a text that still does not fit (a piece
    // wider than the box, or more lines than the box holds) is made smaller, down to half
    // its size. Answers the lines and the size, line height and ascent used.
    layOut: function(ctx, font, text, width, height, size, bold) {
      var paragraphs = text.split(/\r\n|[\n\r\u2028\u2029]/);
      var attempt = function(pixels) {
        ctx.font = (bold ? 'bold ' : '') + pixels + 'px ' + font.family;
        var probe = ctx.measureText('Hg');
        var ascent = probe.fontBoundingBoxAscent || pixels * 1.07;
        var descent = probe.fontBoundingBoxDescent || pixels * 0.29;
        var layout = {lines: [], size: pixels, lineHeight: ascent + descent, ascent: ascent, fits: true};
        paragraphs.forEach(function(paragraph) {
          var line = '';
          EscapeFonts.pieces(font, paragraph).forEach(function(piece) {
            var longer = line + piece;
            if (!line.trim() || ctx.measureText(longer.replace(/\s+$/, '')).width <= width) {
              line = longer;
              return;
            }
            layout.lines.push(line.replace(/\s+$/, ''));
            line = piece;
          });
          line = line.replace(/\s+$/, '');
          layout.lines.push(line);
        });
        layout.inkAbove = 0;  // how far the first line's ink rises above its line, the last one's falls below
        layout.inkBelow = 0;
        layout.lines.forEach(function(l, i) {
          var m = ctx.measureText(l);
          if (m.width > width + 0.5) layout.fits = false;
          if (i === 0) layout.inkAbove = (m.actualBoundingBoxAscent || 0) - ascent;
          if (i === layout.lines.length - 1) layout.inkBelow = (m.actualBoundingBoxDescent || 0) - descent;
        });
        if (layout.lines.length > 1 && layout.lines.length * layout.lineHeight > height * 1.15) layout.fits = false;
        return layout;
      };
      var layout = attempt(size);
      for (var pixels = size; !layout.fits && pixels > size / 2;) {
        pixels = Math.max(size / 2, pixels * 0.9);
        layout = attempt(pixels);
      }
      return layout;
    },
  },

  js_art_add__deps: ['$EscapeCanvas'],
  js_art_add: function(id, path) {
    EscapeCanvas.pictures[id] = {path: UTF8ToString(path), image: null, ready: false, wanted: false};
    EscapeCanvas.waiting.push(id);
  },

  js_frame_begin__deps: ['$EscapeCanvas'],
  js_frame_begin: function(language) {
    EscapeCanvas.paintStarted = performance.now();
    var ctx = EscapeCanvas.context();
    EscapeCanvas.font = EscapeFonts.forLanguage(UTF8ToString(language));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.clearRect(0, 0, EscapeCanvas.canvas.width, EscapeCanvas.canvas.height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
  },

  js_draw_art__deps: ['$EscapeCanvas'],
  js_draw_art: function(id, x, y, w, h, alpha, brighten, hasGlow, glowColour, glowAlpha, blurX, blurY, strength) {
    var picture = EscapeCanvas.pictures[id];
    if (!picture) return;
    if (!picture.image) EscapeCanvas.decode(id);
    if (!picture.ready) {
      picture.wanted = true;
      EscapeCanvas.incomplete = true;
    }
    if (!picture.ready || w <= 0 || h <= 0) return;
    // Pictures land on whole device pixels at their bitmap's own size: a plain copy, the
    // fastest way a canvas draws, and the sharpest.
    var sx = EscapeCanvas.pixelsPerUnitX(), sy = EscapeCanvas.pixelsPerUnitY();
    var left = Math.round(x * sx), top = Math.round(y * sy);
    var width = Math.round((x + w) * sx) - left, height = Math.round((y + h) * sy) - top;
    if (width <= 0 || height <= 0) return;
    var ctx = EscapeCanvas.ctx;
    var source = EscapeCanvas.source(id, picture, width, height);
    var copy = function(away) { ctx.drawImage(source, left + away, top, width, height); };
    ctx.globalAlpha = alpha;
    if (hasGlow) EscapeCanvas.glow(ctx, copy, glowColour, glowAlpha, blurX, blurY, strength);
    copy(0);
    EscapeCanvas.brighten(ctx, copy, alpha, brighten);
  },

  js_draw_text__deps: ['$EscapeCanvas'],
  js_draw_text: function(textPtr, x, y, w, h, size, widthScale, colour, alpha, brighten, align, bold, hasGlow,
                         glowColour, glowAlpha, blurX, blurY, strength) {
    var ctx = EscapeCanvas.ctx;
    var font = EscapeCanvas.font;
    var text = UTF8ToString(textPtr);
    ctx.save();
    ctx.setTransform(EscapeCanvas.pixelsPerUnitX(), 0, 0, EscapeCanvas.pixelsPerUnitY(), 0, 0);  // stage units
    if (widthScale > 0 && Math.abs(widthScale - 1) > 1e-3) {
      ctx.translate(x, 0);
      ctx.scale(widthScale, 1);
      x = 0;
      w /= widthScale;
    }
    ctx.globalAlpha = alpha;
    ctx.fillStyle = EscapeCanvas.colour(colour, 1);
    ctx.direction = font.rtl ? 'rtl' : 'ltr';
    ctx.textBaseline = 'alphabetic';
    // Each line keeps to the side its field was authored with, in every language.
    ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    var anchor = align === 0 ? x : align === 2 ? x + w : x + w / 2;
    var key = font.family + '|' + (bold ? 'b' : '') + size + '|' + w + 'x' + h + '|' + text;
    var layout = EscapeCanvas.layouts.get(key);
    if (!layout) {
      if (EscapeCanvas.layouts.size > 400) EscapeCanvas.layouts.clear();
      layout = EscapeCanvas.layOut(ctx, font, text, w, h, size, bold);
      EscapeCanvas.layouts.set(key, layout);
    }
    ctx.font = (bold ? 'bold ' : '') + layout.size + 'px ' + font.family;
    var top = y + (h - layout.lines.length * layout.lineHeight) / 2;
    // As on the desktop: a block whose ink fits the box is moved, by the least amount, so
    // that its ink lies inside it (a tall script's marks can reach past a centred line).
    var inkTop = top - layout.inkAbove, inkBottom = top + layout.lines.length * layout.lineHeight + layout.inkBelow;
    if (inkBottom - inkTop <= h) {
      if (inkTop < y) top += y - inkTop;
      else if (inkBottom > y + h) top -= inkBottom - (y + h);
    }
    var paint = function(away) {
      for (var i = 0; i < layout.lines.length; ++i) {
        ctx.fillText(layout.lines[i], anchor + away, top + layout.lineHeight * i + layout.ascent);
      }
    };
    if (hasGlow) EscapeCanvas.glow(ctx, paint, glowColour, glowAlpha, blurX, blurY, strength);
    paint(0);
    EscapeCanvas.brighten(ctx, paint, alpha, brighten);
    ctx.restore();
  },

  js_frame_end__deps: ['$EscapeCanvas'],
  js_frame_end: function() {
    var took = performance.now() - EscapeCanvas.paintStarted;
    EscapeCanvas.paintMs.count += 1;
    EscapeCanvas.paintMs.total += took;
    EscapeCanvas.paintMs.longest = Math.max(EscapeCanvas.paintMs.longest, took);
    EscapeCanvas.frames += 1;
    if (EscapeCanvas.frames === 1) {
      EscapeCanvas.firstFrameMs = performance.now();
      EscapeCanvas.decodeSoon();
    }
    if (!EscapeCanvas.incomplete && !EscapeCanvas.firstCompleteFrameMs) EscapeCanvas.firstCompleteFrameMs = performance.now();
    EscapeCanvas.incomplete = false;
  },

  js_repaint_wanted__deps: ['$EscapeCanvas'],
  js_repaint_wanted: function() {
    var stale = EscapeCanvas.stale;
    EscapeCanvas.stale = false;
    return stale ? 1 : 0;
  },
};

mergeInto(LibraryManager.library, EscapeCanvasLibrary);
