// The page around the game, shown with the runtime's fixture (one box, a caption, a
// blocker): painting, input, the store, the services and the clock.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';

import { launch, phone, GamePage, viewport } from './browser.mjs';

const fixture = '?root=Demo&assets=fixtures/runtime';
const boxColour = [0xc9, 0x8a, 0x4b];  // tests/fixtures/runtime/art/demo/box.svg, at stage 100..200

// The colour on the canvas at a stage point.
function pixelAt(game, x, y) {
  return game.page.evaluate(([sx, sy]) => {
    const canvas = document.getElementById('game');
    const px = Math.floor((sx * canvas.width) / 1200), py = Math.floor((sy * canvas.height) / 700);
    return Array.from(canvas.getContext('2d').getImageData(px, py, 1, 1).data);
  }, [x, y]);
}

// Where something is painted inside a stage rectangle: the bounds of the pixels at least
// `opacity` opaque (0..255), in stage units, and how many there are.
function inkIn(game, [x, y, w, h], opacity = 128) {
  return game.page.evaluate(([x, y, w, h, opacity]) => {
    const canvas = document.getElementById('game');
    const sx = canvas.width / 1200, sy = canvas.height / 700;
    const px = Math.round(x * sx), py = Math.round(y * sy), pw = Math.round(w * sx), ph = Math.round(h * sy);
    const data = canvas.getContext('2d').getImageData(px, py, pw, ph).data;
    const ink = { count: 0, left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity };
    for (let j = 0; j < ph; ++j) {
      for (let i = 0; i < pw; ++i) {
        if (data[(j * pw + i) * 4 + 3] < opacity) continue;
        ++ink.count;
        ink.left = Math.min(ink.left, x + i / sx);
        ink.right = Math.max(ink.right, x + i / sx);
        ink.top = Math.min(ink.top, y + j / sy);
        ink.bottom = Math.max(ink.bottom, y + j / sy);
      }
    }
    return ink;
  }, [x, y, w, h, opacity]);
}

describe('the browser page (runtime fixture)', () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser?.close(); });

  test('paints the stage stretched over the whole window, one canvas pixel per device pixel', async (t) => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    const first = await game.page.evaluate(() => window.escapeTest.firstFrameMs());
    t.diagnostic(`first frame painted ${first.toFixed(0)} ms after navigation`);

    // The box's picture is decoded after the first frame; measure once it is painted.
    await game.page.waitForFunction(() => window.escapeTest.firstCompleteFrameMs() > 0);
    const painted = await game.paintedShare();
    assert.deepEqual([painted.width, painted.height], [viewport.width * 2, viewport.height * 2]);
    assert.ok(painted.share > 0.005 && painted.colours >= 2, `canvas looks blank: ${JSON.stringify(painted)}`);
    assert.deepEqual((await pixelAt(game, 150, 150)).slice(0, 3), boxColour);
    assert.equal((await pixelAt(game, 600, 400))[3], 0);

    // A tall window stretches the stage the other way; the box stays where the stage has it.
    await game.repaintAfter(() => game.page.setViewportSize({ width: 400, height: 800 }));
    assert.equal(await game.page.evaluate(() => document.getElementById('game').width), 800);
    assert.deepEqual((await pixelAt(game, 150, 150)).slice(0, 3), boxColour);
    assert.deepEqual((await pixelAt(game, 112, 188)).slice(0, 3), boxColour);
    assert.equal((await pixelAt(game, 215, 150))[3], 0);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('text keeps to its box: aligned as authored, wrapped, made smaller when a word is too wide', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, '?root=Page&assets=fixtures/page');
    const left = [100, 60, 500, 80], right = [100, 200, 500, 80], long = [780, 20, 340, 240], tight = [760, 290, 280, 80];
    const sides = async () => {
      const [l, r] = [await inkIn(game, left), await inkIn(game, right)];
      return [l.left < 130 && l.right < 400, r.right > 570 && r.left > 300];
    };
    assert.deepEqual(await sides(), [true, true], 'left and right aligned');
    const wrapped = await inkIn(game, long);
    assert.ok(wrapped.left >= 790 && wrapped.right <= 1110, `wider than its box: ${JSON.stringify(wrapped)}`);
    assert.ok(wrapped.bottom - wrapped.top > 100, `not wrapped: ${JSON.stringify(wrapped)}`);
    const shrunk = await inkIn(game, tight);
    assert.ok(shrunk.count > 0 && shrunk.left >= 799 && shrunk.right <= 1001, `not inside its box: ${JSON.stringify(shrunk)}`);

    // Right-to-left languages keep the authored sides.
    await game.repaintAfter(() => game.command('language AR'));
    assert.deepEqual(await sides(), [true, true]);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('a glow shows around a picture and goes with it', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, '?root=Page&assets=fixtures/page');
    const around = [284, 434, 152, 152];  // the tile is at 300..420
    await game.page.waitForFunction(() => window.escapeTest.frames() > 1);  // the picture decoded
    const plain = await inkIn(game, around, 32);
    assert.ok(plain.left >= 299 && plain.right <= 421, JSON.stringify(plain));
    await game.repaintAfter(() => game.command('glow tile'));
    const glowing = await inkIn(game, around, 32);
    assert.ok(glowing.left < 296 && glowing.right > 424 && glowing.top < 446, JSON.stringify(glowing));
    assert.deepEqual((await pixelAt(game, 360, 450)).slice(0, 3), [0x1f, 0x3a, 0x5f], 'the picture stays on top');
    await game.repaintAfter(() => game.command('glow tile off'));
    assert.deepEqual(await inkIn(game, around, 32), plain);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('paints only when the display changed', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    await game.page.waitForFunction(() => window.escapeTest.firstCompleteFrameMs() > 0);  // the picture is in
    await game.page.waitForTimeout(100);
    const before = (await game.command('frames')).frames;
    await game.page.waitForTimeout(500);  // 15 display ticks, nothing moves
    assert.equal((await game.command('frames')).frames, before);
    assert.ok((await game.command('time')).time > 0, 'the clock runs meanwhile');
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('a tap reaches the game at the stage point under the finger', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    for (const [x, y] of [[300, 420], [1150, 40], [12, 690]]) {
      await game.tapStage(x, y);
      const at = await game.command('pointer');
      assert.ok(Math.abs(at.x - x) < 1.5 && Math.abs(at.y - y) < 1.5, `tap at ${x},${y} arrived at ${at.x},${at.y}`);
    }
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('a flushed value survives a reload; a value that was not flushed does not', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    await game.command('store-set probe strloc 12');
    await game.command('store-set probe loc1 Español');
    assert.deepEqual(await game.command('store-flush probe'), { ok: true });
    await game.command('store-set probe selectCnt 5');  // never flushed
    await game.reload();
    await game.command('store-open probe');
    const { store } = await game.command('store');
    assert.deepEqual(store.probe, { flushed: { strloc: 12, loc1: 'Español' }, pending: {} });
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('a damaged store is set aside and starts empty', async () => {
    const damaged = ['not json at all', '{"strloc": [1]}', '[1, 2]', '{"loc1": "english"'];
    for (const text of damaged) {
      const context = await phone(browser);
      const game = await GamePage.open(context, fixture);
      await game.page.evaluate((t) => window.localStorage.setItem('escape.store.probe', t), text);
      await game.reload();
      await game.command('store-open probe');
      const { aside } = await game.command('store-aside probe');
      assert.match(aside, /^escape\.store\.probe\.damaged-/, `for ${text}`);
      const kept = await game.page.evaluate((k) => [localStorage.getItem(k), localStorage.getItem('escape.store.probe')], aside);
      assert.deepEqual(kept, [text, null]);
      assert.deepEqual((await game.command('store')).store.probe, { flushed: {}, pending: {} });
      // and it works again
      await game.command('store-set probe strloc 3');
      await game.command('store-flush probe');
      assert.equal(await game.page.evaluate(() => localStorage.getItem('escape.store.probe')), '{"strloc":3.0}');
      assert.deepEqual(game.errors, []);
      await context.close();
    }
  });

  test('links open in a new tab for http and https only', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    await game.page.evaluate(() => {
      window.opened = [];
      window.open = (...args) => { window.opened.push(args); return null; };
    });
    const cases = [
      ['https://example.com/game?id=3', true],
      ['HTTP://example.com/', true],
      ['javascript:alert(1)', false],
      ['ftp://example.com/', false],
      ['https://', false],
      ['market://details?id=x', false],
    ];
    for (const [url, opens] of cases) assert.deepEqual(await game.command(`link ${url}`), { opened: opens }, url);
    assert.deepEqual(await game.page.evaluate(() => window.opened), [
      ['https://example.com/game?id=3', '_blank', 'noopener'],
      ['HTTP://example.com/', '_blank', 'noopener'],
    ]);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('music plays the format this browser takes, for ever, from the first touch on', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    // The browser refuses to play until the page is touched (as phones do).
    await game.page.evaluate(() => {
      const play = HTMLMediaElement.prototype.play;
      window.touched = false;
      window.addEventListener('pointerup', () => { window.touched = true; }, { capture: true });
      HTMLMediaElement.prototype.play = function () {
        if (window.touched) return play.call(this);
        return Promise.reject(new DOMException('play() needs a user gesture', 'NotAllowedError'));
      };
    });
    await game.command('play bgSound 2147483647');
    const [sound] = await game.page.evaluate(() => window.escapeTest.sounds());
    assert.match(sound.src, /\/sound\/bgSound\.ogg$/);
    assert.equal(sound.loop, true);
    assert.equal(sound.paused, true);
    await game.tapStage(600, 350);
    await game.page.waitForFunction(() => window.escapeTest.sounds().every((s) => !s.paused));
    const calls = (await game.command('calls')).calls;
    assert.deepEqual(calls, [{ service: 'sound', call: 'play', args: ['bgSound', 2147483647] }]);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('effects play through Web Audio from the first touch on, beside the music, and stop with it', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    const effects = () => game.page.evaluate(() => window.escapeTest.effects());
    // Before the player touched the page there is no audio context: an effect is let go,
    // not kept for later.
    await game.command('play button 1');
    assert.deepEqual(await effects(), { context: 'null', started: {}, sounding: [], decoded: [] });

    await game.tapStage(600, 350);
    await game.page.waitForFunction(() => window.escapeTest.effects().context === 'running');
    await game.command('play bgSound 2147483647');
    await game.command('play door 1');  // its file is fetched and decoded at the first ask
    await game.page.waitForFunction(() => window.escapeTest.effects().decoded.includes('door'));
    const before = (await effects()).started.door ?? 0;
    await game.command('play door 1');  // decoded once: now it starts at once
    const playing = await effects();
    assert.equal(playing.started.door, before + 1);
    assert.ok(playing.sounding.includes('door'), JSON.stringify(playing));
    const [music] = await game.page.evaluate(() => window.escapeTest.sounds());
    assert.match(music.src, /\/sound\/bgSound\.ogg$/, 'the music is an audio element of its own');

    await game.command('stop');
    assert.deepEqual((await effects()).sounding, []);
    assert.deepEqual(await game.page.evaluate(() => window.escapeTest.sounds()), []);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('the game clock stands still while the page is hidden', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context, fixture);
    const setVisibility = (state) => game.page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    const hiddenAt = (await game.command('time')).time;
    await game.page.waitForTimeout(1500);
    assert.equal((await game.command('time')).time, hiddenAt);
    await setVisibility('visible');
    await game.page.waitForTimeout(300);
    // It goes on from where it stood: no catching up on the hidden second and a half.
    const later = (await game.command('time')).time;
    assert.ok(later - hiddenAt > 200 && later - hiddenAt < 1500, `moved ${later - hiddenAt} ms`);
    assert.deepEqual(game.errors, []);
    await context.close();
  });
});
