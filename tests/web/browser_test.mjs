// Plays the web build in headless Chromium as a phone in landscape plays it: only real touches
// reach the game (the page's probe is read to know where things are and which scene shows, never
// to act). The main menu renders and the first touch starts the sound; the menu is drawn again
// after the WebGL context is lost and given back; held upright the page asks to be turned; taps
// start a new story into the tutorial, a thumb on the stick moves the hero, and the language
// chosen survives a reload.
// Usage: node browser_test.mjs SITE_DIR SOURCE_DIR GALLERY_DIR
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

const [site, sourceDir, gallery] = process.argv.slice(2);
if (!site || !sourceDir || !gallery) {
  console.error('usage: node browser_test.mjs SITE_DIR SOURCE_DIR GALLERY_DIR');
  process.exit(2);
}
fs.mkdirSync(gallery, {recursive: true});

const phone = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(path.resolve(site) + path.sep)) { res.writeHead(403); res.end(); return; }
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    res.end(body);
  });
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium-headless-shell',
  headless: 'shell',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
const errors = [];
let shot = 0;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

try {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (/(^|] )error: |^steel-karma: /.test(m.text())) errors.push(m.text());
  });
  await page.setViewport(phone);

  const probe = (request) =>
    page.evaluate((r) => (window.Module && Module.calledRun ? Module.ccall('sk_web_probe', 'string', ['string'], [r]) : ''), request);
  const waitFor = async (what, test, seconds = 60) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const v = await test();
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what} (scene "${await probe('scene')}")`);
      await sleep(100);
    }
  };
  const scene = (name, seconds) => waitFor(`scene ${name}`, async () => (await probe('scene')) === name, seconds);
  // A widget's centre once it has stayed put over two frames (a slow machine may not have drawn
  // the frame of a new screen size or a menu's slide yet).
  const widget = async (name, seconds) => {
    let r = '';
    await waitFor(`widget ${name} to stay put`, async () => {
      const first = await probe(`widget ${name}`);
      if (!first) return false;
      const frame = Number(await probe('frame'));
      await waitFor('two frames', async () => Number(await probe('frame')) >= frame + 2, 30);
      r = await probe(`widget ${name}`);
      return r === first;
    }, seconds);
    const [left, top, width, height] = r.split(' ').map(Number);
    return {x: left + width / 2, y: top + height / 2};
  };
  const tap = async (name) => {
    const at = await widget(name);
    await page.touchscreen.tap(at.x, at.y);
    await sleep(300);
  };
  const picture = async (tag) => {
    const file = path.join(gallery, `${String(++shot).padStart(2, '0')}-${tag}.png`);
    await page.screenshot({path: file});
    return file;
  };
  // A picture with something in it: not one flat colour. Read in an animation frame after the
  // game's own, while the frame's drawing is still in the canvas.
  const drawn = async () =>
    page.evaluate(() => new Promise((done) => requestAnimationFrame(() => {
      const c = document.createElement('canvas');
      const src = document.getElementById('canvas');
      c.width = 64;
      c.height = 32;
      const g = c.getContext('2d');
      g.drawImage(src, 0, 0, 64, 32);
      const d = g.getImageData(0, 0, 64, 32).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4) seen.add((d[i] >> 4) * 256 + (d[i + 1] >> 4) * 16 + (d[i + 2] >> 4));
      done(seen.size);
    })));

  // First start: the language, then the main menu.
  await page.goto(url);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await scene('Start', 90);
  await widget('EnglishButton');
  await picture('start');
  await tap('EnglishButton');
  await scene('MainMenu');
  await widget('StoryButton');
  await sleep(500);
  const colours = await drawn();
  await picture('main-menu');
  assert.ok(colours > 8, `the main menu drew ${colours} colours`);
  // The first touch let the sound start.
  const audio = await page.evaluate(() => (Module.skAudio ? Module.skAudio.ctx.state : 'none'));
  assert.equal(audio, 'running', 'the sound did not start with the first touch');

  // The browser takes the WebGL context away and gives it back: the game draws again.
  await page.evaluate(() => {
    const lose = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 300);
  });
  await sleep(1500);
  const again = await drawn();
  await picture('main-menu-context-back');
  assert.ok(again > 8, `after the context came back the menu drew ${again} colours`);

  // Held upright, the page asks to turn the phone; sideways, the notice goes.
  const notice = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  await page.setViewport({...phone, width: phone.height, height: phone.width, isLandscape: false});
  await sleep(500);
  await picture('portrait');
  assert.equal(await notice(), 'flex', 'no "turn your phone" notice in portrait');
  await page.setViewport(phone);
  await sleep(500);
  assert.equal(await notice(), 'none', 'the "turn your phone" notice stayed in landscape');
  await widget('StoryButton');

  // A new story by taps, into the tutorial.
  await tap('StoryButton');
  await tap('NewGameButton');
  // A story already begun asks first whether to start again.
  const next = await waitFor('the difficulties or the new-game question', async () =>
    (await probe('widget EasyButton')) ? 'difficulty' : (await probe('widget NewGameYes')) ? 'question' : '');
  if (next === 'question') await tap('NewGameYes');
  await tap('EasyButton');
  await scene('tutorial', 120);
  await waitFor('the hero', () => probe('node Hero'));
  await sleep(3000);  // the level settles (fade in, first message)
  await picture('tutorial');

  // The stick: the HUD layout's fractions of the largest 16:9 frame, kept to the lower-left corner.
  const layout = fs.readFileSync(path.join(sourceDir, 'src/hud_layout/hud_layout.h'), 'utf8');
  const m = /Joystick\{([\d.]+)f, ([\d.]+)f, ([\d.]+)f,/.exec(layout);
  assert.ok(m, 'the stick has no row in hud_layout.h');
  const [left, bottom, size] = m.slice(1).map(Number);
  const frameW = Math.min(phone.width, (phone.height * 16) / 9);
  const frameH = (frameW * 9) / 16;
  const stick = {x: (left + size / 2) * frameW, y: phone.height - (bottom * frameH + (size * frameW) / 2)};
  probe('tick');  // the game's own time per frame from here
  const before = (await probe('node Hero')).split(' ').map(Number);
  await page.touchscreen.touchStart(stick.x, stick.y);
  for (let i = 1; i <= 10; ++i) {
    await page.touchscreen.touchMove(stick.x + i * 4, stick.y);
    await sleep(30);
  }
  await sleep(1500);
  await picture('tutorial-walking');
  await page.touchscreen.touchEnd();
  const after = (await probe('node Hero')).split(' ').map(Number);
  const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
  const [tickMs, tickFrames] = (await probe('tick')).split(' ').map(Number);
  console.log(`steel-karma web: the stick moved the hero ${moved.toFixed(2)} m; the game's tick took ${tickMs.toFixed(2)} ms ` +
              `a frame over ${tickFrames} frames`);
  assert.ok(moved > 0.5, `the hero moved ${moved} m on the stick`);

  // A reload keeps the save: the language is not asked again.
  await page.reload();
  await waitFor('a scene after the reload', async () => ['Start', 'MainMenu'].includes(await probe('scene')), 90);
  await scene('MainMenu', 10);
  await picture('after-reload');
  const saved = await page.evaluate(() => localStorage.getItem('steel-karma-saves') || '');
  assert.match(saved, /^steel-karma-store 1\n/);

  assert.deepEqual(errors, [], 'the page logged errors');
  console.log(`steel-karma web: browser test passed; pictures in ${gallery}`);
} catch (e) {
  console.error(`steel-karma web: browser test failed: ${e.message}`);
  const pages = await browser.pages();
  if (pages.length) await pages[pages.length - 1].screenshot({path: path.join(gallery, 'failed.png')}).catch(() => {});
  for (const line of errors) console.error(`  ${line}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
