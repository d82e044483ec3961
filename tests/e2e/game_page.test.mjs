// The game's own page (what ./play --web serves) has no test hook and no test fixtures: only
// the test build of the page answers commands and shows the fixtures.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';

import { launch, phone, wholeGame } from './browser.mjs';

const gamePageUrl = process.env.ESCAPE_GAME_PAGE_URL;

describe('the game page', { skip: (!gamePageUrl && 'no game page served') || (!wholeGame && 'no game yet') }, () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser?.close(); });

  async function open(query) {
    const context = await phone(browser);
    const page = await context.newPage();
    await page.goto(gamePageUrl + query);
    await page.waitForFunction(() => window.escapeTest && window.escapeTest.state !== 'loading', null, { timeout: 15000 });
    return { context, page };
  }

  test('runs the game and offers no test commands', async () => {
    const { context, page } = await open('');
    assert.equal(await page.evaluate(() => window.escapeTest.state), 'running');
    await page.waitForFunction(() => window.escapeTest.frames() > 0);
    assert.equal(await page.evaluate(() => typeof window.escapeTest.command), 'undefined');
    const wasm = Buffer.from(await (await fetch(gamePageUrl + 'index.wasm')).arrayBuffer());
    assert.equal(wasm.indexOf('escape_command'), -1, 'the code exports no command entry');
    await context.close();
  });

  test('does not hold the test fixtures', async () => {
    const { context, page } = await open('?root=Demo&assets=fixtures/runtime');
    assert.equal(await page.evaluate(() => window.escapeTest.state), 'failed');
    await context.close();
  });
});
