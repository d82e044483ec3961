// The game on a phone held sideways (844 x 390 CSS pixels, three device pixels each): held
// upright it asks to be turned and stands still; what a finger presses is large enough.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';

import { launch, phone, sidewaysPhone, GamePage, wholeGame } from './browser.mjs';

const upright = { width: sidewaysPhone.viewport.height, height: sidewaysPhone.viewport.width };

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
