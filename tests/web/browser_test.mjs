// Plays the web build in headless Chromium as a phone in landscape plays it: only real touches
// reach the game (the page's probe is read to know where things are, which scene shows and how the
// fight stands, never to act). The main menu renders and the first touch starts the sound; the
// menu is drawn again after the WebGL context is lost and given back; held upright the page asks
// to be turned; taps start a new story into the tutorial, whose first steps are played by touch
// as its captions teach them: the stick walks the hero into the yard to its first foes, the light
// attack button fells one, the heavy attack button hurts the next, the dodge button rolls. Then
// the game's own frame is timed against the native game's on the same stretch, and the language
// chosen survives a reload. The first tap asks for full screen. Then as a desktop browser (no
// touch): a mouse click opens the settings and another closes them; the arrow keys take the menu's
// focus to survival, Enter starts it and W walks the hero; the page hidden stops the game and its
// sound, and shown again it waits paused; a pad's Start resumes and its left stick walks the hero.
// Usage: node browser_test.mjs SITE_DIR SOURCE_DIR GALLERY_DIR [NATIVE_GAME]
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

const [site, sourceDir, gallery, nativeGame] = process.argv.slice(2);
if (!site || !sourceDir || !gallery) {
  console.error('usage: node browser_test.mjs SITE_DIR SOURCE_DIR GALLERY_DIR [NATIVE_GAME]');
  process.exit(2);
}
fs.mkdirSync(gallery, {recursive: true});

const phone = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};
const desktop = {width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false, isLandscape: true};
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(path.resolve(site) + path.sep)) { res.writeHead(403); res.end(); return; }
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    // Isolated from other origins, the page's clock reads to a few microseconds (not a tenth of a
    // millisecond), fine enough to time one frame.
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'});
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

  // What the page asks of the browser and what the browser tells it, as a test sets it: a spy on
  // full-screen requests (passed on to the browser, which may refuse them headless) and a pad of
  // the standard layout whose buttons and sticks the test moves (none until it plugs one in).
  await page.evaluateOnNewDocument(() => {
    window.skTest = {fullscreen: [], pads: []};
    const request = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function(options) {
      skTest.fullscreen.push({page: this === document.documentElement, options: options || null});
      return request ? request.call(this, options) : Promise.reject(new Error('no full screen'));
    };
    Object.defineProperty(navigator, 'getGamepads', {configurable: true, value: () => skTest.pads});
  });

  // First start: the language, then the main menu.
  await page.goto(url);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await scene('Start', 90);
  await widget('EnglishButton');
  await picture('start');
  await tap('EnglishButton');
  // The first tap asked for the whole page in full screen (the browser only grants it in a gesture).
  const fullscreen = await page.evaluate(() => skTest.fullscreen);
  assert.ok(fullscreen.length >= 1 && fullscreen[0].page, `the first tap did not ask for full screen: ${JSON.stringify(fullscreen)}`);
  assert.equal(fullscreen[0].options && fullscreen[0].options.navigationUI, 'hide');
  const granted = await page.evaluate(() => !!document.fullscreenElement);
  console.log(`steel-karma web: the first tap asked for full screen; the browser ${granted ? 'granted' : 'refused'} it`);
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

  // The HUD's controls where the game draws them: the layout's fractions of the largest 16:9
  // frame in the drawing buffer's pixels, each kept to its nearest screen edges (gui_rect.cpp).
  const layout = fs.readFileSync(path.join(sourceDir, 'src/hud_layout/hud_layout.h'), 'utf8');
  const control = (name) => {
    const m = new RegExp(`GuiRect ${name}\\{([\\d.]+)f, ([\\d.]+)f, ([\\d.]+)f, (GuiRect::kSquare|[\\d.]+f)`).exec(layout);
    assert.ok(m, `the control ${name} has no row in hud_layout.h`);
    const [left, bottom, width] = m.slice(1, 4).map(Number);
    const height = m[4] === 'GuiRect::kSquare' ? -1 : parseFloat(m[4]);
    const dpr = phone.deviceScaleFactor, w = phone.width * dpr, h = phone.height * dpr;
    const ceil = (f, px) => Math.ceil(f * px - 1e-3);
    let fw = w, fh = h;
    if (w * 9 > h * 16) fw = Math.floor((h * 16 + 8) / 9); else fh = Math.floor((w * 9 + 15) / 16);
    const pw = ceil(width, fw), ph = height < 0 ? pw : ceil(height, fh);
    let px = ceil(left, fw), py = ceil(bottom, fh);
    if (left + width / 2 > 0.5) px += w - fw;
    if (bottom + ph / fh / 2 > 0.5) py += h - fh;
    return {x: (px + pw / 2) / dpr, y: (h - py - ph / 2) / dpr, radius: pw / 2 / dpr};
  };
  // Where the fight stands (the page's "play" probe): zone, foes, score, the hero and the nearest foe.
  const play = async () => {
    const out = {};
    for (const field of (await probe('play')).split(' ').filter(Boolean)) {
      const [key, value] = field.split('=');
      out[key] = value.includes(',') ? value.split(',').map(Number) : Number(value);
    }
    return out;
  };
  const flat = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);
  // A control as a player finds it: by the tutorial's caption beside it ("Direction" above the
  // stick, the attack and dodge captions on the buttons' left).
  const captioned = async (caption, name) => {
    const c = control(name);
    const label = await widget(caption);
    const beside = label.x < c.x && Math.abs(label.y - c.y) < c.radius;
    const above = label.y < c.y && Math.abs(label.x - c.x) < c.radius;
    assert.ok(beside || above, `the caption ${caption} (${label.x}, ${label.y}) is not beside ${name} (${c.x}, ${c.y})`);
    return c;
  };
  const stick = await captioned('Caption_direction', 'Joystick');
  const kRoll = 4;  // E_MotionType::Roll
  probe('tick');  // the game's own time per frame in play from here

  // Direction: a thumb on the stick, pushed right, then up into the yard until its first foes are
  // there. The world ways the hero went for each push steer him later.
  const push = async (dx, dy, until, seconds) => {
    await page.touchscreen.touchStart(stick.x, stick.y);
    for (let i = 1; i <= 8; ++i) {
      await page.touchscreen.touchMove(stick.x + (dx * stick.radius * i) / 8, stick.y + (dy * stick.radius * i) / 8);
      await sleep(20);
    }
    try {
      return await waitFor(`the hero to walk (${dx}, ${dy})`, until, seconds);
    } finally {
      await page.touchscreen.touchEnd();
    }
  };
  const heading = (from, to) => {
    const d = [to.hero[0] - from.hero[0], to.hero[2] - from.hero[2]];
    const n = Math.hypot(d[0], d[1]);
    return [d[0] / n, d[1] / n];
  };
  const start = await play();
  assert.ok(start.hero, `no hero in the tutorial (play probe "${await probe('play')}")`);
  const walkedRight = await push(1, 0, async () => {
    const p = await play();
    return flat(p.hero, start.hero) > 2 && p;
  }, 20);
  const right = heading(start, walkedRight);
  await picture('tutorial-walking');
  const walkedUp = await push(0, -1, async () => {
    const p = await play();
    return p.foes > 0 && flat(p.hero, walkedRight.hero) > 2 && p;
  }, 40);
  const up = heading(walkedRight, walkedUp);
  await picture('tutorial-first-foes');
  const moved = flat(walkedUp.hero, start.hero);
  console.log(`steel-karma web: the stick walked the hero ${moved.toFixed(2)} m into the yard, zone ${walkedUp.zone}, ` +
              `${walkedUp.foes} foes`);

  // The stick way that sends the hero along a world way: that way in the pushes' terms.
  const toward = async (near, seconds) => {
    return waitFor('the hero next to a foe', async () => {
      const p = await play();
      if (!p.foe) return false;
      const d = [p.foe[0] - p.hero[0], p.foe[2] - p.hero[2]];
      if (Math.hypot(d[0], d[1]) < near) return p;
      const det = right[0] * up[1] - right[1] * up[0];
      const a = (d[0] * up[1] - d[1] * up[0]) / det, b = (right[0] * d[1] - right[1] * d[0]) / det;
      const n = Math.hypot(a, b);
      await page.touchscreen.touchStart(stick.x, stick.y);
      await page.touchscreen.touchMove(stick.x + (a / n) * stick.radius * 0.5, stick.y - (b / n) * stick.radius * 0.5);
      await page.touchscreen.touchMove(stick.x + (a / n) * stick.radius, stick.y - (b / n) * stick.radius);
      await sleep(250);
      await page.touchscreen.touchEnd();
      return false;
    }, seconds);
  };
  // Taps one attack button next to the foe until `done` says what the blows did.
  const strike = async (button, what, done, seconds) => {
    const at = await captioned(button === 'ButtonX' ? 'Caption_lightattack' : 'Caption_heavyattack', button);
    return waitFor(what, async () => {
      const p = await play();
      if (p.foe && flat(p.foe, p.hero) > 2.5) await toward(1.8, 20);
      await page.touchscreen.tap(at.x, at.y);
      await sleep(150);
      const after = await play();
      return done(after) && after;
    }, seconds);
  };

  // Light attack: the button beside "Light Attack", tapped beside the nearest foe, until it falls.
  const before = await toward(1.8, 40);
  // A felled foe pays its score.
  await strike('ButtonX', 'a light attack to hurt the foe', (p) => p.foehp < before.foehp || p.score > before.score, 30);
  await picture('tutorial-light-attack');
  const struck = await strike('ButtonX', 'light attacks to fell the foe', (p) => p.score > before.score, 40);
  console.log(`steel-karma web: light attacks felled the first foe; score ${before.score} -> ${struck.score}`);

  // Heavy attack: the next foe, the button beside "Heavy Attack".
  const second = await toward(1.8, 40);
  const heavy = await strike('ButtonY', 'a heavy attack to hurt the foe', (p) => p.foehp < second.foehp || p.score > second.score, 30);
  await picture('tutorial-heavy-attack');
  console.log(`steel-karma web: a heavy attack hurt the second foe (health ${second.foehp} -> ` +
              `${heavy.score > second.score ? 'felled' : heavy.foehp})`);

  // Dodge: the button beside "Dodge" rolls the hero.
  const roll = await captioned('Caption_dodge', 'ButtonRoll');
  const rolled = await waitFor('the hero to roll', async () => {
    await page.touchscreen.tap(roll.x, roll.y);
    for (let i = 0; i < 10; ++i) {
      const p = await play();
      if (p.motion === kRoll) return p;
      await sleep(40);
    }
    return false;
  }, 30);
  await picture('tutorial-dodge');
  assert.equal(rolled.motion, kRoll);
  const [tickMs, tickFrames] = (await probe('tick')).split(' ').map(Number);
  console.log(`steel-karma web: the hero rolled (health ${rolled.hp}); in play the game's tick with the render world's drawing work took ` +
              `${tickMs.toFixed(2)} ms a frame over ${tickFrames} frames`);

  // The game's own frame in the browser against the native one, like for like: both builds run the
  // same stretch of the tutorial through the headless host's update (the pilot playing, nothing
  // drawn, the mix pulled between frames) and time each tick. Each side runs it five times and
  // its best median counts, the run a busy machine disturbed least (and in the page, the run
  // after the browser's compiler has moved the game's code up its tiers). A figure, not a check:
  // only a ratio far beyond any machine's noise fails.
  const stretch = {scene: 'tutorial', first: 120, last: 1319, runs: 5};
  const best = (runs) => runs.reduce((a, b) => (b.median < a.median ? b : a));
  const listed = (runs) => runs.map((r) => r.median.toFixed(4)).join(', ');
  const webRuns = [];
  for (let i = 0; i < stretch.runs; ++i) {
    const timed = await page.evaluate((t) => Module.ccall('sk_web_time_frames', 'string', ['string', 'number', 'number'],
                                                            [t.scene, t.first, t.last]), stretch);
    assert.ok(!timed.startsWith('error'), `the page could not time its frames: ${timed}`);
    const [median, mean] = timed.split(' ').map(Number);
    webRuns.push({median, mean});
  }
  await picture('frame-time-stretch');
  const web = best(webRuns);
  let line = `steel-karma web: the game's own frame over the tutorial's frames ${stretch.first}-${stretch.last}, ` +
             `best of ${stretch.runs}: browser median ${web.median.toFixed(4)} ms (mean ${web.mean.toFixed(4)}; runs ${listed(webRuns)})`;
  if (nativeGame) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'sk-frame-time-'));
    const nativeRuns = [];
    for (let i = 0; i < stretch.runs; ++i) {
      const run = spawnSync(nativeGame, ['--headless', '--scene', stretch.scene, '--time-frames', `${stretch.first}-${stretch.last}`,
                                         '--data-dir', data], {encoding: 'utf8'});
      const m = /median ([\d.]+) ms, mean ([\d.]+) ms/.exec(run.stdout || '');
      assert.ok(m, `the native game did not time its frames: ${run.stderr || run.stdout}`);
      nativeRuns.push({median: Number(m[1]), mean: Number(m[2])});
    }
    fs.rmSync(data, {recursive: true, force: true});
    const native = best(nativeRuns);
    const ratio = web.median / native.median;
    line += `, native headless median ${native.median.toFixed(4)} ms (mean ${native.mean.toFixed(4)}; runs ${listed(nativeRuns)}): ` +
            `${ratio.toFixed(2)}x (goal at most 2x)`;
    console.log(line);
    assert.ok(ratio < 10, `the browser's frame is ${ratio.toFixed(1)}x the native one`);
  } else {
    console.log(`${line}; no native game given to compare with`);
  }

  // A reload keeps the save: the language is not asked again.
  await page.reload();
  await waitFor('a scene after the reload', async () => ['Start', 'MainMenu'].includes(await probe('scene')), 90);
  await scene('MainMenu', 10);
  await picture('after-reload');
  const saved = await page.evaluate(() => localStorage.getItem('steel-karma-saves') || '');
  assert.match(saved, /^steel-karma-store 1\n/);

  // A desktop browser: no touch, a fine pointer, the keyboard and a pad (the page loads again).
  await page.setViewport(desktop);
  await scene('MainMenu', 90);
  await widget('SettingsButton');
  await picture('desktop-main-menu');

  // Mouse alone: a click opens the settings, a click on Back closes them. A click is no tap:
  // the desktop page stays in its window.
  const click = async (name) => {
    const at = await widget(name);
    await page.mouse.click(at.x, at.y);
    await sleep(300);
  };
  await click('SettingsButton');
  await widget('SettingsBack');
  await picture('desktop-mouse-settings');
  await click('SettingsBack');
  await waitFor('the settings to close', async () => !(await probe('widget SettingsBack')), 10);
  await widget('StoryButton');
  assert.deepEqual(await page.evaluate(() => skTest.fullscreen), [], 'a desktop click asked for full screen');

  // Keyboard alone: the arrows walk the menu's focus to survival (from wherever the mouse left
  // it), Enter starts it, and the movement keys walk the hero.
  const key = async (code) => {
    await page.keyboard.press(code);
    await sleep(150);
  };
  await waitFor('the menu to take the keyboard', async () => (await probe('focus')) !== '', 10);
  for (let i = 0; (await probe('focus')) !== 'SurvivalButton'; ++i) {
    assert.ok(i < 8, `the arrows did not reach survival (focus on "${await probe('focus')}")`);
    const was = await probe('focus');
    const arrow = (await widget('SurvivalButton')).y < (await widget(was)).y ? 'ArrowUp' : 'ArrowDown';
    await key(arrow);
    assert.notEqual(await probe('focus'), was, `${arrow} did not move the focus from ${was}`);
  }
  await picture('desktop-keys-focus-survival');
  await key('Enter');
  await scene('dojo', 120);
  await waitFor('the hero', async () => (await play()).hero);
  await sleep(1000);  // the fade in
  // Holds a key (or a pad's stick) until the hero has gone `metres` from where he stood.
  const walks = async (what, hold, release, metres) => {
    const from = await play();
    await hold();
    try {
      return await waitFor(`the hero to walk by ${what}`, async () => {
        const p = await play();
        return flat(p.hero, from.hero) > metres && p;
      }, 20);
    } finally {
      await release();
    }
  };
  const keyed = await walks('the W key', () => page.keyboard.down('KeyW'), () => page.keyboard.up('KeyW'), 1.5);
  await picture('desktop-keys-walk');
  console.log(`steel-karma web: keys alone reached survival and walked the hero to (${keyed.hero.map((v) => v.toFixed(2))})`);

  // Hidden (another tab, the window minimised): the game stops and the sound with it; shown
  // again, it waits paused, as the desktop game after losing focus, until the player resumes.
  const visibility = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const audioState = () => page.evaluate(() => (Module.skAudio ? Module.skAudio.ctx.state : 'none'));
  await visibility(true);
  await sleep(200);
  const hiddenAt = await probe('frame');
  const heroHidden = await play();
  await sleep(600);
  assert.equal(await probe('frame'), hiddenAt, 'the game ran frames while the page was hidden');
  await waitFor('the sound to stop while hidden', async () => (await audioState()) === 'suspended', 5);
  await visibility(false);
  await widget('ResumeButton', 10);
  assert.equal(await probe('focus'), 'ResumeButton', 'the pause menu did not take the focus');
  await page.keyboard.down('KeyW');  // a paused game does not walk
  await sleep(600);
  await page.keyboard.up('KeyW');
  const heroPaused = await play();
  assert.ok(flat(heroPaused.hero, heroHidden.hero) < 0.05, `the hero moved while paused: ${heroHidden.hero} -> ${heroPaused.hero}`);
  await waitFor('the sound to come back when shown', async () => (await audioState()) === 'running', 5);
  await picture('desktop-hidden-then-paused');

  // A pad alone: its Start resumes, its left stick walks the hero.
  const pad = (set) => page.evaluate((change) => {
    if (!skTest.pads.length) {
      const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
      skTest.pads = [{id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0], buttons}];
    }
    const p = skTest.pads[0];
    for (const [b, down] of change.buttons || []) p.buttons[b] = {pressed: down, touched: down, value: down ? 1 : 0};
    if (change.axes) p.axes = change.axes;
    p.timestamp = performance.now();
  }, set);
  const kStart = 9;  // the standard layout's buttons
  await pad({});
  await sleep(200);
  await pad({buttons: [[kStart, true]]});
  await sleep(200);
  await pad({buttons: [[kStart, false]]});
  await waitFor('the pad\'s Start to resume', async () => !(await probe('widget ResumeButton')), 10);
  const padded = await walks('the pad\'s left stick', () => pad({axes: [0, -1, 0, 0]}), () => pad({axes: [0, 0, 0, 0]}), 1.5);
  await picture('desktop-pad-walk');
  console.log(`steel-karma web: the page hidden paused the game; the pad resumed it and its stick walked the hero to ` +
              `(${padded.hero.map((v) => v.toFixed(2))})`);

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
