// The whole game in the browser: from the loading view to the title screen, a tap into the
// level select (and full screen), a held press and the button effect, the back gesture and
// the Escape key showing the exit dialog, the page going to the background and back, and
// leaving through the dialog.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';

import { launch, phone, GamePage, viewport, wholeGame } from './browser.mjs';

const exitDialogY = 332.35;

function callsOf(answer, service, call) {
  return answer.calls.filter((c) => c.service === service && c.call === call);
}

describe('the whole game in the browser', { skip: !wholeGame && 'the game shell is not there yet' }, () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser?.close(); });

  test('loads, shows the title, takes a tap, and answers the back gesture with the exit dialog', async (t) => {
    const context = await phone(browser);
    const game = await GamePage.open(context);
    await game.page.waitForFunction(() => window.escapeTest.firstCompleteFrameMs() > 0);
    const times = await game.page.evaluate(() => [window.escapeTest.runtimeReadyMs, window.escapeTest.startedMs,
      window.escapeTest.firstFrameMs(), window.escapeTest.firstCompleteFrameMs(),
      performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN].map(Math.round));
    t.diagnostic(`after navigation: code and files in ${times[0]} ms, game started ${times[1]} ms, ` +
                 `first frame ${times[2]} ms, first frame with all its pictures ${times[3]} ms ` +
                 `(the browser's first contentful paint: ${times[4]} ms)`);

    // The loading view first, then the title screen (at least 100 ticks and a second later).
    assert.notEqual((await game.command('screen')).screen, 'playPage');
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    // The title's pictures decode as it shows: a busy machine may take a few frames.
    let painted = await game.paintedShare();
    for (let tries = 0; tries < 50 && !(painted.share > 0.5 && painted.colours > 4); ++tries) {
      await game.page.waitForTimeout(100);
      painted = await game.paintedShare();
    }
    assert.ok(painted.share > 0.5 && painted.colours > 4, `title screen looks blank: ${JSON.stringify(painted)}`);
    const calls = await game.command('calls');
    assert.ok(callsOf(calls, 'app', 'keepAwake').length > 0, 'keeps the screen awake');
    assert.ok(callsOf(calls, 'app', 'setUpDisplay').length > 0, 'sets up the display');
    assert.deepEqual(callsOf(calls, 'sound', 'play').at(-1)?.args, ['bgSound', 2147483647]);

    // A tap on the play button reaches the game: the level select.
    await game.tapElement('play_btn');
    await game.until('screen', (a) => a.screen === 'levelpage');
    await game.page.waitForFunction(() => window.escapeTest.sounds().some((s) => !s.paused));
    assert.equal(await game.page.evaluate(() => !!document.fullscreenElement), true, 'full screen at the first tap');

    // The browser's back (a phone's back gesture) is the device back key: the page stays.
    const url = game.page.url();
    await game.page.evaluate(() => window.history.back());
    await game.until('get gamesClose_mc', (a) => a.visible && Math.abs(a.y - exitDialogY) < 1e-6);
    assert.equal(game.page.url(), url);
    assert.equal(await game.page.evaluate(() => window.escapeTest.state), 'running');

    // "No" fades the dialog out and parks it; the back gesture brings it again.
    await game.tapElement('gamesClose_mc.no_btn');
    await game.until('get gamesClose_mc', (a) => !a.visible && a.y === 1500);
    await game.page.evaluate(() => window.history.back());
    await game.until('get gamesClose_mc', (a) => a.visible && Math.abs(a.y - exitDialogY) < 1e-6);
    await game.tapElement('gamesClose_mc.no_btn');
    await game.until('get gamesClose_mc', (a) => !a.visible);

    // So does the Escape key.
    await game.page.keyboard.press('Escape');
    await game.until('get gamesClose_mc', (a) => a.visible && Math.abs(a.y - exitDialogY) < 1e-6);

    // The page hidden is the game deactivated: the music stops; shown again, it plays again.
    await game.command('calls');
    const setVisibility = (state) => game.page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    assert.equal(callsOf(await game.command('calls'), 'sound', 'stopAll').length, 1);
    assert.deepEqual(await game.page.evaluate(() => window.escapeTest.sounds()), []);
    await setVisibility('visible');
    assert.deepEqual(callsOf(await game.command('calls'), 'sound', 'play').at(-1)?.args, ['bgSound', 2147483647]);

    // "Yes" leaves: the music stops and the page shows its closing screen.
    await game.tapElement('gamesClose_mc.yes_btn');
    await game.page.waitForFunction(() => window.escapeTest.state === 'closed');
    assert.deepEqual(await game.page.evaluate(() => window.escapeTest.sounds()), []);
    assert.equal(await game.page.isVisible('#closing'), true);
    await game.page.waitForTimeout(300);
    assert.equal(await game.page.evaluate(() => window.escapeTest.state), 'closed', 'the tap that said yes does not restart');

    // A tap on the closing screen a moment later starts the game anew.
    await game.page.waitForTimeout(1000);
    await game.tapStage(600, 350);
    await game.page.waitForFunction(() => window.escapeTest && window.escapeTest.state === 'running');
    assert.notEqual((await game.command('screen')).screen, 'levelpage');
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('the language chosen on the title screen is flushed to the store and comes back after a reload', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context);
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    await game.tapElement('combobox');
    await game.until('get langbox', (a) => a.visible);
    await game.tapElement('langbox.lb10');  // Arabic
    const { store } = await game.until('store', (a) => a.store?.Vuvad?.flushed?.strloc === 10);
    assert.equal(store.Vuvad.flushed.loc1, 'العربية');
    assert.equal((await game.command('get combobox.txt')).text, 'العربية');

    await game.reload();
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    assert.equal((await game.command('get combobox.txt')).text, 'العربية');
    assert.equal((await game.command('store')).store.Vuvad.flushed.strloc, 10);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('phones and tablets count as ARM: their activations tell the rating service of a launch', async () => {
    const agents = [
      ['Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36', true],
      ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1', true],
      ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36', false],
    ];
    for (const [userAgent, arm] of agents) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, userAgent });
      const game = await GamePage.open(context);
      await game.until('screen', (a) => a.screen === 'playPage', 20000);
      await game.command('calls');
      await game.command('deactivate');
      await game.command('activate');
      const launches = callsOf(await game.command('calls'), 'rating', 'reportLaunch');
      assert.equal(launches.length, arm ? 1 : 0, userAgent);
      assert.deepEqual(game.errors, []);
      await context.close();
    }
  });

  test('a press shows on the canvas at once and lets go off the button; a tap asks for the button effect', async () => {
    const context = await phone(browser);
    const game = await GamePage.open(context);
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    await game.command('calls');
    await game.tapElement('play_btn');  // the first touch: from now on the page may sound
    await game.until('screen', (a) => a.screen === 'levelpage');
    assert.deepEqual(callsOf(await game.command('calls'), 'sound', 'play')[0]?.args, ['button', 1]);
    await game.page.waitForFunction(() => window.escapeTest.effects().context === 'running');
    await game.command('wait 1500');  // the level select settles
    await game.page.waitForTimeout(300);

    // The mean colour of the middle of the "more games" button, on the canvas.
    const { x, y, rect: [, , w, h] } = await game.command('where more_btn');
    const middle = [x - w / 4, y - h / 6, w / 2, h / 3];
    const brightness = () => game.page.evaluate(([bx, by, bw, bh]) => {
      const canvas = document.getElementById('game');
      const sx = canvas.width / 1200, sy = canvas.height / 700;
      const data = canvas.getContext('2d').getImageData(Math.round(bx * sx), Math.round(by * sy),
                                                        Math.round(bw * sx), Math.round(bh * sy)).data;
      let sum = 0;
      for (let i = 0; i < data.length; i += 4) sum += data[i] + data[i + 1] + data[i + 2];
      return sum / (data.length / 4);
    }, middle);
    const toPage = (sx, sy) => [(sx * viewport.width) / 1200, (sy * viewport.height) / 700];
    const plain = await brightness();
    const startedBefore = (await game.page.evaluate(() => window.escapeTest.effects())).started.button ?? 0;

    await game.page.mouse.move(...toPage(x, y));
    await game.repaintAfter(() => game.page.mouse.down());
    const held = await brightness();
    assert.ok(held > plain * 1.05, `the held button is brighter: ${plain.toFixed(1)} -> ${held.toFixed(1)}`);
    assert.deepEqual(callsOf(await game.command('calls'), 'sound', 'play').map((c) => c.args), [['button', 1]]);
    const effects = await game.page.evaluate(() => window.escapeTest.effects());
    assert.equal(effects.started.button, startedBefore + 1, 'the click went out through Web Audio');

    await game.repaintAfter(() => game.page.mouse.move(...toPage(600, 300)));  // off the button, still held
    assert.ok(Math.abs((await brightness()) - plain) < 1, 'back as it was when the press leaves it');
    await game.page.mouse.up();
    assert.equal((await game.command('get gamesPanel_mc')).y, 1500, 'a release off the button is no click');
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('a room starts from the level select and paints', async (t) => {
    const context = await phone(browser);
    const game = await GamePage.open(context);
    await game.command('wait 6000');  // past the loading view
    await game.until('screen', (a) => a.screen === 'playPage');
    await game.tapElement('play_btn');
    await game.until('screen', (a) => a.screen === 'levelpage');
    const before = await game.page.evaluate(() => window.escapeTest.paintMs());
    await game.tapElement('levl2');
    await game.until('view', (a) => a.view === 'bg1');
    await game.page.waitForTimeout(500);
    const painted = await game.paintedShare();
    assert.ok(painted.share > 0.9 && painted.colours > 20, `the room looks blank: ${JSON.stringify(painted)}`);
    const after = await game.page.evaluate(() => window.escapeTest.paintMs());
    const frames = after.count - before.count;
    t.diagnostic(`painting: ${frames} frames since the level select, ${((after.total - before.total) / frames).toFixed(1)} ms ` +
                 `each on average, the longest of the run ${after.longest.toFixed(1)} ms`);
    assert.deepEqual(game.errors, []);
    await context.close();
  });
});
