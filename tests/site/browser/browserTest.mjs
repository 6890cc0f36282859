// The site in a real browser. Starts brinko-site from the program folder on
// 127.0.0.1 with a fresh data folder, drives Debian's chromium through the
// DevTools protocol, and checks what a player sees: an upload through the
// make-scene form, the level found by the list's search, its run playing on
// its page, a like, every page without console errors or failed requests,
// and hostile captions, authors and search text that stay text. Writes
// screenshots of every page, desktop- and phone-sized, to WORK/screenshots.
// Usage: node browserTest.mjs DIST_DIR WORK_DIR SITE_PROGRAM_FOLDER_SCRIPT
import puppeteer from 'puppeteer-core';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [dist, work, programFolderScript] = process.argv.slice(2);
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The whole test is bounded: a hung browser or server fails it.
const deadline = setTimeout(() => {
  console.log('FAIL the test did not end within 240 s');
  process.exit(1);
}, 240000);

// The server refuses to run as root: as root, it runs as the user nobody,
// from a folder that user can read (siteProgramFolder.sh), which also holds
// the data and the browser's profile.
const asNobody = process.getuid() === 0;
const temp = asNobody ? execFileSync('bash', [programFolderScript, dist], { encoding: 'utf8' }).trim()
  : fs.mkdtempSync(path.join(os.tmpdir(), 'brinkoSiteBrowser-'));
const data = path.join(temp, 'data');
fs.mkdirSync(data);

function serverCommand() {
  const program = asNobody ? path.join(temp, 'program', 'brinko-site') : path.join(dist, 'brinko-site');
  const command = [program, '--listen', '127.0.0.1:0', '--data', data];
  if (!asNobody)
    return command;
  execFileSync('chown', ['nobody:nogroup', data]);
  return ['setpriv', '--reuid=nobody', '--regid=nogroup', '--clear-groups', ...command];
}

function startServer() {
  const [program, ...args] = serverCommand();
  const server = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let output = '';
    const timer = setTimeout(() => reject(new Error('brinko-site named no address within 120 s')), 120000);
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/brinko-site: serving (http:\/\/127\.0\.0\.1:\d+)\//);
      if (found) {
        clearTimeout(timer);
        resolve({ server, base: found[1] });
      }
    });
    server.on('exit', (code) => reject(new Error(`brinko-site ended with ${code} before serving`)));
  });
}

// A shipped level with a caption that would run script if it were markup.
const CAPTION_PAYLOAD = '<img src=x onerror="document.title=\'pwned\';window.pwned=1">';
const AUTHOR_PAYLOAD = '<script>window.pwned=2</script>"\'>';
const SEARCH_PAYLOAD = '"><script>window.pwned=3</script><b x="';

function payloadLevel() {
  const bytes = fs.readFileSync(path.join(dist, 'maps', 'peboMap1.peboMap'));
  const gridBytes = 15 * 181;
  const hash = bytes.indexOf('#', gridBytes);
  const level = Buffer.concat([bytes.subarray(0, gridBytes), Buffer.from(CAPTION_PAYLOAD), bytes.subarray(hash)]);
  const file = path.join(temp, 'payload.peboMap');
  fs.writeFileSync(file, level);
  return file;
}

const problems = []; // console errors, page errors, failed requests
const answers = new Map(); // address -> the content type of its answer
function watch(page) {
  page.on('console', (message) => {
    if (message.type() === 'error')
      problems.push(`console: ${message.text()} (${page.url()})`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`failed: ${request.url()} ${request.failure()?.errorText}`));
  page.on('response', (response) => {
    answers.set(new URL(response.url()).pathname, response.headers()['content-type']);
    if (response.status() >= 400)
      problems.push(`status ${response.status()}: ${response.url()}`);
  });
}

// Nothing of the payloads ran or became markup.
async function checkNothingRan(page, where) {
  const state = await page.evaluate(() => ({
    pwned: typeof window.pwned,
    title: document.title,
    markup: document.querySelectorAll('script, [onerror], img[src="x"], b[x]').length,
  }));
  check(state.pwned === 'undefined' && state.title !== 'pwned' && state.markup === 0,
        `${where}: no payload ran or made markup (${JSON.stringify(state)})`);
}

async function navigated(page, action) {
  await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 60000 }), action()]);
}

const DESKTOP = { width: 1280, height: 900 };
const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

let server;
let browser;
try {
  const started = await startServer();
  server = started.server;
  const base = started.base;
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(temp, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  const page = await browser.newPage();
  watch(page);
  await page.setViewport(DESKTOP);

  // Upload through the make-scene form.
  await page.goto(`${base}/club/makeScene.asp?type=1`, { waitUntil: 'load' });
  const fileInput = await page.$('form.upload input[type=file][name=level]');
  await fileInput.uploadFile(payloadLevel());
  await page.type('form.upload input[name=author]', AUTHOR_PAYLOAD);
  await navigated(page, () => page.click('form.upload button[type=submit]'));
  const outcome = await page.evaluate(() => {
    const box = document.querySelector('#outcome');
    const link = box && box.querySelector('a[href^="/levels/"]');
    return { good: !!box && box.classList.contains('good'), page: link && link.getAttribute('href'),
             token: box && box.querySelector('code.token')?.textContent, text: box && box.textContent };
  });
  check(outcome.good && /^\/levels\/\d+$/.test(outcome.page || '') && (outcome.token || '').length >= 16,
        `the upload is published with a page and a token (${JSON.stringify(outcome)})`);
  await checkNothingRan(page, 'make-scene page after the upload');
  const levelPage = outcome.page;

  // Find it with the list's search form.
  await page.goto(`${base}/scene/sceneC.asp?method=listByType&type=4&page=1`, { waitUntil: 'load' });
  await page.type('form.search input[name=q]', 'onerror');
  await navigated(page, () => page.click('form.search button[type=submit]'));
  const found = await page.$(`ol.rows a[href="${levelPage}"]`);
  check(found !== null, `the search for part of its caption lists ${levelPage}`);
  await checkNothingRan(page, 'scene list with the level');

  // Open its page and watch the run: the hero moves along the strip.
  await navigated(page, () => page.click(`ol.rows a[href="${levelPage}"]`));
  check(page.url() === base + levelPage, `the list links to the level's page (${page.url()})`);
  const shown = await page.evaluate(() => ({
    heading: document.querySelector('h1').textContent,
    facts: document.querySelector('table.facts').textContent,
  }));
  check(shown.heading.includes('<img src=x onerror='), `the caption is shown as text (${shown.heading})`);
  check(shown.facts.includes('<script>window.pwned=2</script>'), 'the author is shown as text');
  await checkNothingRan(page, 'level page');
  const heroAt = await page.evaluate(() => {
    const svg = document.querySelector('figure.strip svg');
    const hero = svg.querySelector('rect.hero');
    const image = svg.querySelector('image');
    svg.pauseAnimations();
    const at = [];
    for (const seconds of [0, 2, 4]) {
      svg.setCurrentTime(seconds);
      at.push(hero.getCTM().e / svg.getScreenCTM().a);
    }
    return { at, picture: image.getAttribute('href'), frames: document.querySelector('table.facts').textContent };
  });
  check(heroAt.at[0] < heroAt.at[1] && heroAt.at[1] < heroAt.at[2], `the run plays: the hero moves right (${heroAt.at})`);
  const picture = answers.get(heroAt.picture);
  check(picture === 'image/png', `the run is drawn over the level's picture, a PNG (${heroAt.picture}: ${picture})`);

  // Like it: the form answers with the level's page again, one like more.
  await navigated(page, () => page.click('form.like button[type=submit]'));
  check(page.url() === base + levelPage, `the like form comes back to the level's page (${page.url()})`);
  const likes = await page.$eval('form.like button', (button) => button.textContent);
  check(likes.includes('(1)'), `the level has one like (${likes})`);

  // Markup in the search text stays in the search field.
  await page.goto(`${base}/scene/sceneC.asp?method=listByType&type=4&page=1&q=${encodeURIComponent(SEARCH_PAYLOAD)}`,
                  { waitUntil: 'load' });
  const searched = await page.$eval('form.search input[name=q]', (input) => input.value);
  check(searched === SEARCH_PAYLOAD, `the search text comes back whole in its field (${searched})`);
  await checkNothingRan(page, 'scene list with a hostile search');

  // Every page, desktop and phone: no sideways scrolling on a phone, a screenshot each.
  const shots = path.join(work, 'screenshots');
  fs.mkdirSync(shots, { recursive: true });
  const pages = {
    home: '/club/softIndex.htm', collections: '/club/softMobileGame.htm', music: '/club/softMobileSong.htm',
    list: '/scene/sceneC.asp?method=listByType&type=4&page=1', make: '/club/makeScene.asp?type=1',
    download: '/club/gameDownload.htm', level: levelPage,
  };
  for (const [size, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
    await page.setViewport(viewport);
    for (const [name, address] of Object.entries(pages)) {
      await page.goto(base + address, { waitUntil: 'load' });
      await checkNothingRan(page, `${name} (${size})`);
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      check(widths[0] <= widths[1], `${name} (${size}) fits the window's width (${widths})`);
      await page.screenshot({ path: path.join(shots, `${name}-${size}.png`), fullPage: true });
    }
  }
  check(problems.length === 0, `no console errors or failed requests${problems.length ? ':\n  ' + problems.join('\n  ') : ''}`);

  // The error page, last: its 404 is expected.
  const missing = await page.goto(`${base}/levels/999999999`, { waitUntil: 'load' });
  check(missing.status() === 404 && (await page.$('h1')) !== null, 'an unknown level gets the 404 page');
  await page.screenshot({ path: path.join(shots, 'error-phone.png'), fullPage: true });
} catch (error) {
  check(false, `the run ended early: ${error.stack || error}`);
} finally {
  if (browser)
    await browser.close().catch(() => {});
  if (server && server.exitCode === null) {
    const ended = new Promise((resolve) => server.on('exit', resolve));
    server.kill('SIGTERM');
    await Promise.race([ended, new Promise((resolve) => setTimeout(resolve, 10000))]);
  }
  fs.rmSync(temp, { recursive: true, force: true });
  clearTimeout(deadline);
}
console.log(failures.length ? `${failures.length} failed` : 'all passed');
process.exit(failures.length ? 1 : 0);
