// Painting the game on the page's canvas. The stage (1200 x 700 units) is stretched over
// the whole canvas exactly, width and height independently, and the canvas has one pixel
// per device pixel (two at most per CSS pixel), so pictures and text stay sharp on
// high-density screens.
var EscapeCanvasLibrary = {
  $EscapeCanvas__deps: ['$EscapeFonts', '$FS'],
  $EscapeCanvas: {
    stageWidth: 1200,
    stageHeight: 700,
    canvas: null,
    ctx: null,
    made: {decoded: 0, bitmaps: 0, pixels: 0},  // in all, since the start
    pictures: [],  // id -> {path, image, loaded, failed, neededAt, neededMs}
    loaded: null,  // Set of pictures whose SVG is decoded now
    stale: true,
    frames: 0,
    frame: 0,  // counts the frames prepared (painted or held back)
    firstFrameMs: 0,
    firstCompleteFrameMs: 0,  // the first frame with all its pictures decoded
    incomplete: false,
    stretched: false,  // a picture was drawn from a bitmap of another size in this frame
    paintStarted: 0,
    paintMs: {count: 0, total: 0, longest: 0},  // time spent painting frames
    font: null,
    watchedRatio: 0,
    // Pictures are kept as bitmaps of the size they are drawn at (drawing an SVG is slow),
    // made from the SVG when first drawn. The decoded documents of the last few pictures
    // made are kept for a moment (`keptDecoded`, `keptDecodedMs`), as a picture just made is
    // often asked for again at another size (a view zooming in, a piece moving on); the
    // others are let go once their bitmaps are made, and all of them once the page rests. Each decoding leaves a document that only the collector frees (a
    // third of a megabyte or more), so a decoding saved is memory saved too. Bitmaps the
    // shown frame does not draw are kept only up to a spare budget (in pixels, the canvas's
    // own size times this), the least recently drawn going first, so that a view just left
    // comes back at once.
    spareCanvases: 4,
    keptDecoded: 32,
    keptDecodedMs: 2000,
    letGoTimer: 0,
    bitmaps: null,  // Map: picture id -> its bitmaps [{image, width, height, pixels, usedAt}]
    surface: null,  // where bitmaps are drawn
    requested: null,  // Map: picture id -> the sizes asked for in this frame [[w, h], ...]
    requestedBefore: null,  // the same for the frame before
    layouts: null,  // Map: text, box, size and font -> the text's lines

    context: function() {
      if (EscapeCanvas.ctx) return EscapeCanvas.ctx;
      var canvas = document.getElementById('game');
      EscapeCanvas.canvas = canvas;
      EscapeCanvas.ctx = canvas.getContext('2d');
      EscapeCanvas.loaded = new Set();
      EscapeCanvas.bitmaps = new Map();
      EscapeCanvas.requested = new Map();
      EscapeCanvas.requestedBefore = new Map();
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

    // At most this many canvas pixels per CSS pixel: the densest phones have three, and the
    // canvas and every picture's bitmap at three would hold more than twice the memory of
    // two, for a difference hardly seen in soft vector art.
    densest: 2,

    // One canvas pixel per device pixel of the canvas's box on the page (up to `densest`).
    fit: function() {
      var canvas = EscapeCanvas.canvas;
      var device = window.devicePixelRatio || 1;
      var ratio = Math.min(EscapeCanvas.densest, device);
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;  // the bitmaps are drawn stretched until made at the new size
      }
      EscapeCanvas.stale = true;
      // Moving to a screen of another density changes the ratio without resizing the window.
      if (window.matchMedia && EscapeCanvas.watchedRatio !== device) {
        EscapeCanvas.watchedRatio = device;
        var query = window.matchMedia('(resolution: ' + device + 'dppx)');
        if (query.addEventListener) query.addEventListener('change', EscapeCanvas.fit, {once: true});
      }
    },

    // Starts decoding a picture's SVG; the frames wait for it (see prepare).
    load: function(picture) {
      if (picture.image || picture.failed) return;
      var svg = FS.readFile(picture.path);
      var address = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      var image = new Image();
      picture.image = image;
      EscapeCanvas.made.decoded += 1;
      image.onload = function() {
        URL.revokeObjectURL(address);
        if (picture.image !== image) return;
        picture.loaded = true;
        EscapeCanvas.loaded.add(picture);
        EscapeCanvas.stale = true;
      };
      image.onerror = function() {
        URL.revokeObjectURL(address);
        console.warn('picture ' + picture.path + ' could not be decoded');
        picture.image = null;
        picture.failed = true;
        EscapeCanvas.stale = true;
      };
      image.src = address;
    },

    unload: function(picture) {
      // Without its address the image lets go of the decoded document now, not when the
      // collector comes (it would hold tens of megabytes of them by then).
      var image = picture.image;
      if (image) {
        image.onload = image.onerror = null;
        image.removeAttribute('src');
      }
      picture.image = null;
      picture.loaded = false;
      EscapeCanvas.loaded.delete(picture);
    },

    pixelsPerUnitX: function() { return EscapeCanvas.canvas.width / EscapeCanvas.stageWidth; },
    pixelsPerUnitY: function() { return EscapeCanvas.canvas.height / EscapeCanvas.stageHeight; },

    // A stage rectangle on whole device pixels: [left, top, width, height].
    devicePixels: function(x, y, w, h) {
      var sx = EscapeCanvas.pixelsPerUnitX(), sy = EscapeCanvas.pixelsPerUnitY();
      var left = Math.round(x * sx), top = Math.round(y * sy);
      return [left, top, Math.round((x + w) * sx) - left, Math.round((y + h) * sy) - top];
    },

    colour: function(rgb, alpha) {
      return 'rgba(' + ((rgb >>> 16) & 255) + ',' + ((rgb >>> 8) & 255) + ',' + (rgb & 255) + ',' + alpha + ')';
    },

    freeBitmap: function(bitmap) {
      // Its pixels go now, not when the collector comes.
      if (bitmap.image.close) {
        bitmap.image.close();
      } else {
        bitmap.image.width = 0;
        bitmap.image.height = 0;
      }
    },

    dropBitmaps: function() {
      EscapeCanvas.bitmaps.forEach(function(list) { list.forEach(EscapeCanvas.freeBitmap); });
      EscapeCanvas.bitmaps.clear();
    },

    // A bitmap of the picture within a pixel of this size (moving pictures round to a pixel
    // either way), or nothing.
    bitmapOfSize: function(id, width, height) {
      var list = EscapeCanvas.bitmaps.get(id);
      if (!list) return null;
      for (var i = 0; i < list.length; ++i) {
        if (Math.abs(list[i].width - width) <= 1 && Math.abs(list[i].height - height) <= 1) return list[i];
      }
      return null;
    },

    // The bitmap of the size nearest to this one, drawn stretched while the right one is made.
    nearestBitmap: function(id, width, height) {
      var list = EscapeCanvas.bitmaps.get(id), best = null;
      if (!list) return null;
      list.forEach(function(b) {
        if (!best || Math.abs(b.width * b.height - width * height) < Math.abs(best.width * best.height - width * height)) best = b;
      });
      return best;
    },

    // A bitmap within a few hundredths of the size is drawn stretched for good: a held
    // button drawn a little smaller needs no bitmap (nor a decoding) of its own.
    closeEnough: function(bitmap, width, height) {
      var near = function(a, b) { return Math.abs(a - b) <= 0.08 * b; };
      return near(bitmap.width, width) && near(bitmap.height, height);
    },

    askedBefore: function(id, width, height) {
      var sizes = EscapeCanvas.requestedBefore.get(id);
      return !!sizes && sizes.some(function(s) { return Math.abs(s[0] - width) <= 1 && Math.abs(s[1] - height) <= 1; });
    },

    rasterize: function(id, picture, width, height) {
      EscapeCanvas.made.bitmaps += 1;
      EscapeCanvas.made.pixels += width * height;
      // Drawn on one offscreen surface and taken off it as an image bitmap, which lets go of
      // its pixels when closed (a canvas of its own for each would hold them until the
      // collector comes); a canvas where the browser has no offscreen surfaces.
      var image;
      if (window.OffscreenCanvas) {
        var surface = EscapeCanvas.surface || (EscapeCanvas.surface = new OffscreenCanvas(1, 1));
        surface.width = width;
        surface.height = height;
        surface.getContext('2d').drawImage(picture.image, 0, 0, width, height);
        image = surface.transferToImageBitmap();
      } else {
        image = document.createElement('canvas');
        image.width = width;
        image.height = height;
        image.getContext('2d').drawImage(picture.image, 0, 0, width, height);
      }
      var bitmap = {image: image, width: width, height: height, pixels: width * height, usedAt: EscapeCanvas.frame};
      var list = EscapeCanvas.bitmaps.get(id);
      if (list) list.push(bitmap);
      else EscapeCanvas.bitmaps.set(id, [bitmap]);
      return bitmap;
    },

    // What a large picture is, looked at once in a small copy drawn from its SVG: opaque
    // (no transparent pixel: what lies under it need not be painted), or one flat colour
    // (a shade over the screen: painted as a filled rectangle, with no bitmap). Small
    // pictures are not looked at. (Reading back a bitmap's own pixels would move it out of
    // the graphics memory, hence the copy.)
    probe: null,
    survey: function(picture, width, height) {
      var canvasPixels = EscapeCanvas.canvas.width * EscapeCanvas.canvas.height;
      if (width * height < 0.05 * canvasPixels) return {opaque: false, flat: null};
      if (!EscapeCanvas.probe) {
        var probe = document.createElement('canvas');
        probe.width = probe.height = 128;
        EscapeCanvas.probe = probe.getContext('2d', {willReadFrequently: true});
      }
      var ctx = EscapeCanvas.probe;
      ctx.clearRect(0, 0, 128, 128);
      ctx.drawImage(picture.image, 0, 0, 128, 128);
      var data = ctx.getImageData(0, 0, 128, 128).data;
      var opaque = true, flat = true;
      for (var i = 0; i < data.length; i += 4) {
        if (data[i + 3] !== 255) opaque = false;
        if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2] || data[i + 3] !== data[3]) flat = false;
      }
      return {opaque: opaque, flat: flat ? 'rgba(' + data[0] + ',' + data[1] + ',' + data[2] + ',' + data[3] / 255 + ')' : null};
    },

    // Before a frame is painted, each of its pictures at its size in device pixels: answers
    // whether there is something to draw. A picture seen for the first time is decoded (the
    // frame waits for it); one whose size changed is drawn stretched from the bitmap it has
    // until the size holds for two frames (a picture being scaled keeps changing size),
    // then made anew at that size.
    prepare: function(id, width, height) {
      var picture = EscapeCanvas.pictures[id];
      if (!picture || picture.failed || width <= 0 || height <= 0 || (picture.kind && picture.kind.flat)) return true;
      var sizes = EscapeCanvas.requested.get(id);
      if (sizes) sizes.push([width, height]);
      else EscapeCanvas.requested.set(id, [[width, height]]);
      var exact = EscapeCanvas.bitmapOfSize(id, width, height);
      if (exact) {
        exact.usedAt = EscapeCanvas.frame;
        return true;
      }
      var near = EscapeCanvas.nearestBitmap(id, width, height);
      if (near && EscapeCanvas.closeEnough(near, width, height)) {
        near.usedAt = EscapeCanvas.frame;
        return true;
      }
      if (near && !EscapeCanvas.askedBefore(id, width, height)) {
        near.usedAt = EscapeCanvas.frame;
        EscapeCanvas.stretched = true;
        return true;
      }
      if (picture.loaded) {
        picture.neededAt = EscapeCanvas.frame;
        picture.neededMs = performance.now();
        if (!picture.kind) picture.kind = EscapeCanvas.survey(picture, width, height);
        if (!picture.kind.flat) EscapeCanvas.rasterize(id, picture, width, height);
        return true;
      }
      picture.neededAt = EscapeCanvas.frame;
      picture.neededMs = performance.now();
      EscapeCanvas.load(picture);
      if (near) {
        near.usedAt = EscapeCanvas.frame;
        EscapeCanvas.stretched = true;
      }
      return !!near;
    },

    // After a frame: decoded SVGs that no bitmap waits for are let go beyond the few most
    // recently made, and so are the bitmaps of other frames beyond the spare budget, least
    // recently drawn first.
    afterFrame: function() {
      var frame = EscapeCanvas.frame;
      EscapeCanvas.letGoDecoded(frame, EscapeCanvas.keptDecoded);
      clearTimeout(EscapeCanvas.letGoTimer);
      if (EscapeCanvas.loaded.size) {
        EscapeCanvas.letGoTimer = setTimeout(function() { EscapeCanvas.letGoDecoded(-1, 0); }, EscapeCanvas.keptDecodedMs);
      }
      var spare = [], sparePixels = 0;
      EscapeCanvas.bitmaps.forEach(function(list, id) {
        list.forEach(function(b) {
          if (b.usedAt === frame) return;
          spare.push({id: id, bitmap: b});
          sparePixels += b.pixels;
        });
      });
      var budget = EscapeCanvas.spareCanvases * EscapeCanvas.canvas.width * EscapeCanvas.canvas.height;
      spare.sort(function(a, b) { return a.bitmap.usedAt - b.bitmap.usedAt; });
      for (var i = 0; i < spare.length && sparePixels > budget; ++i) {
        var list = EscapeCanvas.bitmaps.get(spare[i].id);
        list.splice(list.indexOf(spare[i].bitmap), 1);
        if (!list.length) EscapeCanvas.bitmaps.delete(spare[i].id);
        EscapeCanvas.freeBitmap(spare[i].bitmap);
        sparePixels -= spare[i].bitmap.pixels;
      }
      EscapeCanvas.requestedBefore = EscapeCanvas.requested;
      EscapeCanvas.requested = new Map();
      // A picture drawn stretched is made at its size in a frame or two.
      if (EscapeCanvas.stretched) EscapeCanvas.stale = true;
      EscapeCanvas.stretched = false;
    },

    // Lets go of the decoded SVGs the frame did not use beyond the `kept` most recently
    // used, and of those not used for a moment.
    letGoDecoded: function(frame, kept) {
      var idle = [], now = performance.now();
      EscapeCanvas.loaded.forEach(function(picture) {
        if (picture.neededAt === frame) return;
        if (now - picture.neededMs > EscapeCanvas.keptDecodedMs) EscapeCanvas.unload(picture);
        else idle.push(picture);
      });
      idle.sort(function(a, b) { return b.neededAt - a.neededAt; });
      idle.slice(kept).forEach(EscapeCanvas.unload);
    },

    // What the page holds of the pictures (the test hook reports it).
    held: function() {
      var bitmaps = [], pixels = 0;
      EscapeCanvas.bitmaps.forEach(function(list, id) {
        list.forEach(function(b) {
          pixels += b.pixels;
          bitmaps.push({picture: EscapeCanvas.pictures[id].path, width: b.width, height: b.height,
                        shown: b.usedAt === EscapeCanvas.frame});
        });
      });
      return {made: EscapeCanvas.made, decoded: EscapeCanvas.loaded.size, bitmaps: bitmaps, pixels: pixels,
              canvasPixels: EscapeCanvas.canvas.width * EscapeCanvas.canvas.height};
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
    EscapeCanvas.pictures[id] = {path: UTF8ToString(path), image: null, loaded: false, failed: false, neededAt: -1, neededMs: 0,
                                 kind: null};
  },

  js_frame_prepare__deps: ['$EscapeCanvas'],
  js_frame_prepare: function() {
    EscapeCanvas.context();
    EscapeCanvas.frame += 1;
  },

  js_art_prepare__deps: ['$EscapeCanvas'],
  js_art_prepare: function(id, x, y, w, h) {
    var at = EscapeCanvas.devicePixels(x, y, w, h);
    return EscapeCanvas.prepare(id, at[2], at[3]) ? 1 : 0;
  },

  js_art_opaque__deps: ['$EscapeCanvas'],
  js_art_opaque: function(id) {
    var picture = EscapeCanvas.pictures[id];
    return picture && picture.kind && picture.kind.opaque ? 1 : 0;
  },

  js_frame_held_back__deps: ['$EscapeCanvas'],
  js_frame_held_back: function() { EscapeCanvas.afterFrame(); },

  js_frame_begin__deps: ['$EscapeCanvas'],
  js_frame_begin: function(language, complete) {
    EscapeCanvas.paintStarted = performance.now();
    EscapeCanvas.incomplete = !complete;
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
    // Pictures land on whole device pixels, at their bitmap's own size where it has it: a
    // plain copy, the fastest way a canvas draws, and the sharpest.
    var at = EscapeCanvas.devicePixels(x, y, w, h);
    var left = at[0], top = at[1], width = at[2], height = at[3];
    if (width <= 0 || height <= 0) return;
    var ctx = EscapeCanvas.ctx;
    var picture = EscapeCanvas.pictures[id];
    var copy;
    if (picture && picture.kind && picture.kind.flat) {
      copy = function(away) {
        ctx.fillStyle = picture.kind.flat;
        ctx.fillRect(left + away, top, width, height);
      };
    } else {
      var bitmap = EscapeCanvas.bitmapOfSize(id, width, height) || EscapeCanvas.nearestBitmap(id, width, height);
      if (!bitmap) return;
      copy = function(away) { ctx.drawImage(bitmap.image, left + away, top, width, height); };
    }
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
    if (EscapeCanvas.frames === 1) EscapeCanvas.firstFrameMs = performance.now();
    if (!EscapeCanvas.incomplete && !EscapeCanvas.firstCompleteFrameMs) EscapeCanvas.firstCompleteFrameMs = performance.now();
    EscapeCanvas.afterFrame();
  },

  js_set_cursor__deps: ['$EscapeCanvas'],
  js_set_cursor: function(pointing) { EscapeCanvas.context().canvas.style.cursor = pointing ? 'pointer' : ''; },

  js_repaint_wanted__deps: ['$EscapeCanvas'],
  js_repaint_wanted: function() {
    var stale = EscapeCanvas.stale;
    EscapeCanvas.stale = false;
    return stale ? 1 : 0;
  },
};

mergeInto(LibraryManager.library, EscapeCanvasLibrary);
