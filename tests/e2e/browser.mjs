// Opening the browser game in the machine's Chromium, as a phone would show it: a touch
// screen, two device pixels per CSS pixel. Every console error and uncaught exception on
// a page is collected, so a test can insist there were none.
import { chromium } from 'playwright-core';

export const baseUrl = process.env.ESCAPE_URL ?? 'http://127.0.0.1:8000/';
export const wholeGame = process.env.ESCAPE_GAME === '1';
export const viewport = { width: 960, height: 540 };
// A phone held sideways, as phone guidelines measure it, at three device pixels per CSS pixel.
export const sidewaysPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 };
export const stage = { width: 1200, height: 700 };

export async function launch() {
  return chromium.launch({ executablePath: process.env.ESCAPE_CHROMIUM ?? '/usr/bin/chromium' });
}

// A fresh profile (its own localStorage) with touch emulation; `screen` may give another
// viewport and device scale (sidewaysPhone).
export async function phone(browser, screen = {}) {
  return browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true, ...screen });
}

export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('console', (m) => { if (m.type() === 'error') this.errors.push(m.text()); });
    page.on('pageerror', (e) => this.errors.push(String(e)));
    page.setDefaultTimeout(15000);
  }

  static async open(context, query = '') {
    const game = new GamePage(await context.newPage());
    await game.goto(query);
    return game;
  }

  async goto(query = '') {
    await this.page.goto(baseUrl + query);
    await this.started();
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  async started() {
    try {
      await this.page.waitForFunction(() => window.escapeTest && window.escapeTest.state !== 'loading');
    } catch (e) {
      throw new Error(`the page did not start the game: ${e.message}; page errors: ${JSON.stringify(this.errors)}`);
    }
    const state = await this.page.evaluate(() => [window.escapeTest.state, window.escapeTest.error]);
    if (state[0] !== 'running') throw new Error(`the game did not start: ${state[0]} ${state[1] ?? ''}`);
    await this.page.waitForFunction(() => window.escapeTest.frames() > 0);
  }

  // Runs `action` and waits until the canvas was painted again after it.
  async repaintAfter(action) {
    const before = await this.page.evaluate(() => window.escapeTest.frames());
    await action();
    await this.page.waitForFunction((n) => window.escapeTest.frames() > n, before);
  }

  command(line) {
    return this.page.evaluate((l) => window.escapeTest.command(l), line);
  }

  // Waits until a command's answer satisfies `ok`, and returns it.
  async until(line, ok, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      const answer = await this.command(line);
      if (ok(answer)) return answer;
      if (Date.now() > end) throw new Error(`'${line}' never became what was expected; last: ${JSON.stringify(answer)}`);
      await this.page.waitForTimeout(50);
    }
  }

  // Where a stage point is on the page (the canvas covers the viewport).
  toPage(x, y) {
    const size = this.page.viewportSize();
    return [(x * size.width) / stage.width, (y * size.height) / stage.height];
  }

  // A finger on the screen at a point of the stage.
  async tapStage(x, y) {
    await this.page.touchscreen.tap(...this.toPage(x, y));
  }

  async tapElement(path) {
    const at = await this.command(`where ${path}`);
    if (at.error) throw new Error(at.error);
    await this.tapStage(at.x, at.y);
  }

  // How much of the canvas shows something: the share of sampled pixels that are not the
  // clear background, and how many distinct colours they have.
  paintedShare() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('game');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let painted = 0, samples = 0;
      const colours = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 97) {
        ++samples;
        if (pixels[i + 3] === 0) continue;
        ++painted;
        colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      }
      return { share: painted / samples, colours: colours.size, width: canvas.width, height: canvas.height };
    });
  }
}

// The walkthrough scripts' seed (tests/walkthroughs/game.txt): a page opened with
// ?seed= this deals as the scripts expect.
export const wholeGameSeed = 7;

// Plays a walkthrough script (tests/walkthroughs) on the page a step at a time through the
// test hook, letting the page paint what each step shows; at the script's `restart` the page
// is loaded again (the store stays) and the play goes on. `afterSteps` is called every few
// steps. Answers the problems the play met, how many steps it played and reloads it took.
export async function playWalkthrough(game, script, afterSteps = async () => {}) {
  const started = await game.command(`walkthrough ${script}`);
  if (!started.ok) throw new Error(`${script} does not start: ${JSON.stringify(started)}`);
  const problems = [];
  let steps = 0, reloads = 0;
  for (;;) {
    const answer = await game.command('walkthrough-step');
    if (answer.error) throw new Error(`${script}: ${answer.error}`);
    if (answer.restart) {
      await game.reload();
      ++reloads;
      const again = await game.command(`walkthrough ${script} ${answer.passed}`);
      if (!again.ok) throw new Error(`${script} does not go on after the reload: ${JSON.stringify(again)}`);
      continue;
    }
    problems.push(...answer.problems);
    ++steps;
    // Two animation frames: the step's screen is painted (a frame waits a moment for
    // pictures that are not decoded yet, and is painted once they are).
    await game.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    if (steps % 10 === 0) await afterSteps();
    if (answer.done) break;
  }
  return { problems, steps, reloads };
}
