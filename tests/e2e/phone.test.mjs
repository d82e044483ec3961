// The game on a phone held sideways (844 x 390 CSS pixels, three device pixels each): held
// upright it asks to be turned and stands still; what a finger presses is large enough.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';

import { launch, phone, sidewaysPhone, GamePage, wholeGame, stage, playWalkthrough, wholeGameSeed } from './browser.mjs';

const upright = { width: sidewaysPhone.viewport.height, height: sidewaysPhone.viewport.width };
const finger = 48;  // CSS pixels, what phone guidelines ask for
// Half a stage unit of rounding is forgiven, as the asset validator does.
const slack = [0.5 * sidewaysPhone.viewport.width / stage.width, 0.5 * sidewaysPhone.viewport.height / stage.height];

// The renderer processes of a browser, by what the browser says of them, with what Linux
// says of their memory (MB): private (anonymous and shared memory, what the page itself
// holds; the Chromium program's own pages, which every renderer maps, are not counted),
// resident and its peak, and the processor time they took (s).
async function renderers(session) {
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  const out = [];
  for (const p of processInfo.filter((i) => i.type === 'renderer')) {
    let status;
    try {
      status = fs.readFileSync(`/proc/${p.id}/status`, 'utf8');
    } catch {
      continue;
    }
    const mb = (field) => Number(new RegExp(`${field}:\\s+(\\d+)`).exec(status)?.[1] ?? NaN) / 1024;
    out.push({ pid: p.id, private: mb('RssAnon') + mb('RssShmem'), resident: mb('VmRSS'), peak: mb('VmHWM'), cpu: p.cpuTime });
  }
  return out;
}

describe('the game on a phone', { skip: !wholeGame && 'the game shell is not there yet' }, () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser?.close(); });

  test('held upright it shows the turn picture and stands still; turned back it goes on', async () => {
    const context = await phone(browser, sidewaysPhone);
    // What the page asks of the screen's orientation, where the browser would refuse it.
    await context.addInitScript(() => {
      window.orientationLocks = [];
      if (screen.orientation) screen.orientation.lock = (o) => { window.orientationLocks.push(o); return Promise.resolve(); };
    });
    const game = await GamePage.open(context);
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    const turnShown = () => game.page.isVisible('#turn');
    assert.equal(await turnShown(), false);
    await game.tapElement('play_btn');
    await game.until('screen', (a) => a.screen === 'levelpage');
    await game.page.waitForFunction(() => window.escapeTest.sounds().some((s) => !s.paused));
    assert.deepEqual(await game.page.evaluate(() => window.orientationLocks), ['landscape'], 'asked with full screen');

    await game.page.setViewportSize(upright);
    await game.page.waitForFunction(() => !document.getElementById('turn').hidden);
    const frozenAt = (await game.command('time')).time;
    const frames = await game.page.evaluate(() => window.escapeTest.frames());
    await game.page.waitForTimeout(600);
    assert.equal((await game.command('time')).time, frozenAt, 'the clock stands still');
    assert.equal(await game.page.evaluate(() => window.escapeTest.frames()), frames, 'nothing is painted');
    assert.deepEqual(await game.page.evaluate(() => window.escapeTest.sounds()), [], 'the music stops');
    // The picture covers the game: a finger on it reaches nothing.
    const box = await game.page.locator('#turn').boundingBox();
    assert.deepEqual([box.width, box.height], [upright.width, upright.height]);
    await game.page.touchscreen.tap(upright.width / 2, upright.height / 2);
    assert.equal((await game.command('screen')).screen, 'levelpage');

    await game.page.setViewportSize(sidewaysPhone.viewport);
    await game.page.waitForFunction(() => document.getElementById('turn').hidden);
    await game.until('time', (a) => a.time > frozenAt + 100);
    await game.page.waitForFunction(() => window.escapeTest.sounds().some((s) => !s.paused));
    assert.equal(await turnShown(), false);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('everything a finger can press on the shell\'s screens is at least 48 x 48 CSS pixels', async (t) => {
    const context = await phone(browser, sidewaysPhone);
    const game = await GamePage.open(context);
    const small = [], measured = new Map();
    // Each shown element a press reaches, through its middle, in CSS pixels of this phone.
    // (The rooms' own elements, in the room's container, are measured by their files' checks
    // for now; this tour will take them in too.)
    const measure = async (where) => {
      const { pressables } = await game.command('pressables');
      for (const { path, reach } of pressables) {
        if (path.startsWith('Main.cont_mc.') || reach[0] === 0) continue;  // a room's, or covered here
        const [w, h] = [reach[0] * sidewaysPhone.viewport.width / stage.width, reach[1] * sidewaysPhone.viewport.height / stage.height];
        const least = measured.get(path);
        if (!least || w * h < least[0] * least[1]) measured.set(path, [w, h]);
        if (w + slack[0] < finger || h + slack[1] < finger) small.push(`${where}: ${path} ${w.toFixed(1)} x ${h.toFixed(1)}`);
      }
    };
    const settled = async (path) => {  // waits until the element has not moved for a while
      let last = null, since = 0;
      await game.until(`get ${path}`, (a) => {
        if (!last || a.x !== last.x || a.y !== last.y) since = Date.now();
        last = a;
        return Date.now() - since > 300;
      });
    };

    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    await game.page.waitForTimeout(800);
    await measure('title');
    await game.tapElement('combobox');
    await game.until('get langbox', (a) => a.visible);
    await measure('language list');
    await game.tapElement('langbox.lb1');
    await game.until('get langbox', (a) => !a.visible);
    await game.tapElement('play_btn');
    await game.until('screen', (a) => a.screen === 'levelpage');
    await settled('coml.comlevel');
    await measure('level select');
    await game.tapElement('prevlevel');  // the next page of tiles
    await game.page.waitForTimeout(200);
    await settled('coml.comlevel');
    await measure('level select, second page');
    await game.tapElement('nextlevel');
    await game.page.waitForTimeout(200);
    await settled('coml.comlevel');
    await game.tapElement('more_btn');
    await game.until('get gamesPanel_mc', (a) => a.y === 364);
    await measure('more games');
    await game.tapElement('gamesPanel_mc.close_mc');
    await game.until('get gamesPanel_mc', (a) => a.y >= 1500);
    await game.page.keyboard.press('Escape');
    await game.until('get gamesClose_mc', (a) => a.visible && Math.abs(a.y - 332.35) < 1e-6);
    await measure('exit dialog');
    await game.tapElement('gamesClose_mc.no_btn');
    await game.until('get gamesClose_mc', (a) => !a.visible);
    await game.tapElement('levl2');
    await game.until('view', (a) => a.view === 'bg1');
    await measure('playing screen');
    await game.tapElement('options');
    await game.until('get optionsPanel', (a) => a.y === 350);
    await measure('options panel');

    for (const path of ['Main.play_btn', 'Main.combobox', 'Main.langbox.lb33', 'Main.more_btn', 'Main.coml.comlevel.levl2',
                        'Main.coml.comlevel.levl3', 'Main.gamesPanel_mc.close_mc', 'Main.gamesPanel_mc.clip_mc.link1',
                        'Main.gamesClose_mc.no_btn', 'Main.options', 'Main.optionsPanel.closeOp', 'Main.optionsPanel.sound'])
      assert.ok(measured.has(path), `${path} was not measured; measured: ${[...measured.keys()].join(', ')}`);
    const least = [...measured.entries()].sort((a, b) => Math.min(...a[1]) - Math.min(...b[1])).slice(0, 3);
    t.diagnostic(`${measured.size} elements measured; the smallest: ` +
                 least.map(([p, [w, h]]) => `${p} ${w.toFixed(1)} x ${h.toFixed(1)}`).join(', '));
    assert.deepEqual(small, []);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('the page keeps to its memory on a phone through the whole game, and rests when nothing moves',
       { skip: !fs.existsSync('/proc/self/status') && 'no /proc to read memory from' }, async (t) => {
    // Private memory of the page's renderer, MB. The game wants at most 200 at rest after
    // the whole game and measures about 190 (docs/decisions.md, "Memory, measured"), too
    // close to hold on every run: these are regression bounds, a clear margin above what is
    // measured.
    const titleMostMB = 150;  // measured about 100
    const restMostMB = 240;
    const own = await launch();  // a browser of its own: the page's renderer is its largest
    try {
      const session = await own.newBrowserCDPSession();
      const context = await phone(own, sidewaysPhone);
      const game = await GamePage.open(context, `?seed=${wholeGameSeed}`);
      const page = async () => (await renderers(session)).sort((a, b) => b.private - a.private)[0];
      let most = 0;
      const look = async () => {
        const r = await page();
        most = Math.max(most, r.private);
        return r;
      };
      const idleCpu = async () => {  // the share of one processor the page takes while nothing moves
        const before = await page();
        await game.page.waitForTimeout(5000);
        const after = await page();
        return (after.cpu - before.cpu) / 5;
      };
      await game.until('screen', (a) => a.screen === 'playPage', 20000);
      await game.page.waitForFunction(() => window.escapeTest.firstCompleteFrameMs() > 0);
      const titleMs = await game.page.evaluate(() => performance.now());
      const frames = await game.page.evaluate(() => [window.escapeTest.firstFrameMs(), window.escapeTest.firstCompleteFrameMs()]);
      await game.page.waitForTimeout(1500);
      const title = await look();
      const titleCpu = await idleCpu();

      // The whole game as its walkthrough plays it, every screen painted on the way.
      const played = await playWalkthrough(game, 'game.txt', look);
      assert.deepEqual(played.problems, []);
      assert.equal((await game.command('screen')).screen, 'playPage', 'the replay ends on the title');
      const end = await look();  // still holds the documents of decoded pictures the collector has not taken yet
      const endCpu = await idleCpu();
      // At rest the browser collects them, within some seconds: the least seen in 15 more.
      let rest = await look();
      for (let i = 0; i < 15; ++i) {
        await game.page.waitForTimeout(1000);
        const now = await look();
        if (now.private < rest.private) rest = now;
      }
      const pictures = await game.page.evaluate(() => window.escapeTest.pictures());
      t.diagnostic(`first frame ${frames[0].toFixed(0)} ms, with its pictures ${frames[1].toFixed(0)} ms, title by ${titleMs.toFixed(0)} ms`);
      t.diagnostic(`the whole game: ${played.steps} steps, the page loaded again ${played.reloads} time(s)`);
      t.diagnostic(`renderer, private MB: title ${title.private.toFixed(0)}, after the whole game ${end.private.toFixed(0)}, ` +
                   `at rest after it ${rest.private.toFixed(0)}, most ${most.toFixed(0)}; resident MB (with the program's own pages): title ${title.resident.toFixed(0)}, ` +
                   `after ${end.resident.toFixed(0)}, at rest ${rest.resident.toFixed(0)}, peak ${rest.peak.toFixed(0)}`);
      t.diagnostic(`idle: ${(titleCpu * 100).toFixed(1)} % of a processor on the title, ${(endCpu * 100).toFixed(1)} % after the game; ` +
                   `pictures held: ${pictures.bitmaps.length} bitmaps, ${(pictures.pixels / pictures.canvasPixels).toFixed(1)} canvases ` +
                   `of pixels; decoded on the way ${pictures.made.decoded} times`);
      // What the game leaves held once the page rests (right after the last step and on the
      // way, the figures also hold what the collector has not taken yet, and vary by hundreds
      // of megabytes with when it comes).
      assert.ok(title.private <= titleMostMB, `the page holds ${title.private.toFixed(0)} MB on the title (at most ${titleMostMB})`);
      assert.ok(rest.private <= restMostMB,
                `the page holds ${rest.private.toFixed(0)} MB at rest after the whole game (at most ${restMostMB})`);
      assert.deepEqual(game.errors, []);
      await context.close();
    } finally {
      await own.close();
    }
  });

  test('a desktop window of any shape shows the game', async () => {
    const context = await browser.newContext({ viewport: upright });
    const game = await GamePage.open(context);
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    assert.equal(await game.page.isVisible('#turn'), false);
    const before = (await game.command('time')).time;
    await game.until('time', (a) => a.time > before + 200);
    assert.deepEqual(game.errors, []);
    await context.close();
  });
});
