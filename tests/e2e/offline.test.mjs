// The game installs and starts without the network: a manifest with the game's icons, and a
// service worker that keeps every file under the build's version. Served here from a copy
// of the test page on a server of its own, so that the server can be stopped, and the copy
// changed into a "new build".
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, phone, sidewaysPhone, GamePage, wholeGame } from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const testPage = process.env.ESCAPE_TEST_PAGE_DIR && path.resolve(root, process.env.ESCAPE_TEST_PAGE_DIR);

const servers = new Set();

// tools/web/serve.sh on `port` (0: a free one); resolves to {url, stop}.
function serve(folder, port) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, 'tools/web/serve.sh'), [String(port), folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    const heard = (chunk) => {
      said += chunk;
      const url = /http:\/\/127\.0\.0\.1:\d+\//.exec(said);
      if (url) resolve({
        url: url[0],
        stop: () => new Promise((done) => { server.once('exit', done); server.kill('SIGINT'); }),
      });
    };
    servers.add(server);
    server.once('exit', () => servers.delete(server));
    server.stdout.on('data', heard);
    server.stderr.on('data', heard);
    server.once('exit', (code) => reject(new Error(`the server stopped (${code}): ${said}`)));
  });
}

const keptVersion = (game) => game.page.evaluate(() => window.escapeTest.offline?.version ?? null);
const cacheNames = (game) => game.page.evaluate(() => caches.keys());

describe('the game offline', { skip: (!testPage && 'no test page folder given') || (!wholeGame && 'no game yet') }, () => {
  let browser, copy;
  before(async () => {
    browser = await launch();
    copy = fs.mkdtempSync(path.join(os.tmpdir(), 'escape-offline-'));
    fs.cpSync(testPage, copy, { recursive: true });
  });
  after(async () => {
    for (const server of servers) server.kill('SIGKILL');
    await browser?.close();
    if (copy) fs.rmSync(copy, { recursive: true, force: true });
  });

  test('installs with its icons, starts and plays into a room with the server gone, and a new build replaces it', async () => {
    let server = await serve(copy, 0);
    const context = await phone(browser, sidewaysPhone);
    const page = await context.newPage();
    const game = new GamePage(page);
    await page.goto(server.url);
    await game.started();

    // Installable: the manifest names the game, in landscape and full screen, with icons.
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const answer = await fetch(link.href);
      return { type: answer.headers.get('content-type'), body: await answer.json(), base: link.href };
    });
    assert.equal(manifest.type, 'application/manifest+json');
    assert.equal(manifest.body.name, 'Five Rooms Escape');
    assert.equal(manifest.body.display, 'fullscreen');
    assert.equal(manifest.body.orientation, 'landscape');
    for (const icon of manifest.body.icons) {
      const size = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, new URL(icon.src, manifest.base).href);
      assert.equal(size, icon.sizes, icon.src);
    }

    // Kept: everything, under this build's version.
    await page.waitForFunction(() => window.escapeTest.offline, null, { timeout: 30000 });
    const first = await keptVersion(game);
    assert.match(first, /^[0-9a-f]{16}$/);
    assert.deepEqual(await cacheNames(game), [`escape-game-${first}`]);

    // The server stops; the game starts again and plays into room 2, music and all.
    await server.stop();
    await game.reload();
    await game.until('screen', (a) => a.screen === 'playPage', 20000);
    await game.tapElement('play_btn');
    await game.until('screen', (a) => a.screen === 'levelpage');
    await page.waitForFunction(() => window.escapeTest.sounds().some((s) => !s.paused && s.src.includes('bgSound')));
    await game.command('wait 1500');
    await game.tapElement('levl2');
    await game.until('view', (a) => a.view === 'bg1');
    await game.command('wait 100');  // the room takes presses once it has started
    await game.tapElement('hit1');
    await game.until('view', (a) => a.view === 'zoom1');
    await page.waitForTimeout(300);
    const painted = await game.paintedShare();
    assert.ok(painted.share > 0.9 && painted.colours > 20, `the room looks blank: ${JSON.stringify(painted)}`);
    assert.equal((await page.evaluate(() => window.escapeTest.effects())).started.button > 0, true, 'the click sounds');

    // A new build (another service worker) on the same address: at the next start it takes
    // over and the old build's cache goes.
    const worker = path.join(copy, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(first, 'fedcba9876543210'));
    server = await serve(copy, new URL(server.url).port);
    await game.reload();
    await page.waitForFunction(() => window.escapeTest.offline?.version === 'fedcba9876543210', null, { timeout: 30000 });
    assert.deepEqual(await cacheNames(game), ['escape-game-fedcba9876543210']);
    await server.stop();
    assert.deepEqual(game.errors, []);
    await context.close();
  });
});
