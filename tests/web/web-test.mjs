// Drives the web page in headless Chromium: the report of a shared link and of
// the check button against ritmovid-cli check, placing marks and teaching the
// page's dictionary by a click, the report following a moved mark and a
// reload, the copy button with its marks, compressed share links, the page offline,
// and the page's speed.
//   node web-test.mjs --site DIR --cli PATH [--shots DIR]
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

function argument(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const site = path.resolve(argument('--site', 'build-web/site'));
const cli = path.resolve(argument('--cli', 'build/src/cli/ritmovid-cli'));
const shots = argument('--shots', '') && path.resolve(argument('--shots', ''));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let failures = 0;
function expect(ok, what, detail) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) {
    ++failures;
    if (detail !== undefined) {
      console.log(detail);
    }
  }
}
function expectEqual(actual, wanted, what) {
  expect(actual === wanted, what, '  wanted: ' + JSON.stringify(wanted) + '\n  got:    ' + JSON.stringify(actual));
}

// Poems of this test.
const kShared = [
  'Тум*ан леж*ит на с*онном л*уге,',
  'Река́ молч*ит в ночн*ой тиш*и,',
  '',
  '<i>&amp; — ☾</i>',
  'И в*етер сп*ит в сух*ой осок*е,',
  'И зв*ёзды г*аснут в кам*ыши.',
].join('\n');

// Marked by hand; its rhyme needs the ё that print leaves out (раст*ет).
const kYoRhyme = 'Над р*екой заж*ёгся св*ет,\nИ тр*ава в пол*ях раст*ет,\nЗолот*ой гор*ит восх*од,\n' +
    'И з*аря да*ёт отв*ет.\n';
const kTyped = [
  'Сн*ег лет*ит над т*ихим п*олем,',
  'Н*очь ид*ёт за н*ами сл*едом,',
  'Р*ощи сп*ят под б*елой д*олей,',
  'М*ы молч*им, забыв об*еды.',
  'Сн*ег лет*ит над т*ихим п*олем',
].join('\n');

const kUnmarked = [
  'Кудрымбара шумит в лесу глухом,',
  'Я жду весну, и мой брыкл*ана',
  'Ёлка спит под белым льдом 🌙',
  'В окне горит огонь с ручьём.',
].join('\n');

const kShot = [
  'Туман плывёт над тихим лугом,',
  'Река уснула в камышах,',
  'И ветер, будто старым другом,',
  'Шуршит в прибрежных тростниках.',
].join('\n');

// Four lines with a made-up word the lexicon cannot know, ten times over.
const kLive = Array.from({length: 10}, () => [
  'Снег летит над тихим полем,',
  'Ночь идёт за нами следом,',
  'Дремлет там Кувырдоля,',
  'Мы молчим, забыв обеды.',
].join('\n')).join('\n');

// Marks before capitals, ё and a "*" before no vowel, for the copy button.
const kCopied = 'Т*уча плыв*ёт над рек*ой,\n*Эхо звен*ит * в лес*у 🌙';

// Lines of fourteen syllables, whose table is wider than the report's box.
const kLong = [
  'Над р*ечкой т*ихой в*ечер д*олгий засып*ает,',
  'Зак*ат гор*ит над с*онной мгл*ой, и гасн*ет св*ет,',
  'И пт*ица п*есню д*олгую свою допев*ает,',
  'И т*ень лож*ится над вод*ой, где н*ас уж н*ет.',
].join('\n');

// Twelve lines of our own for a share link.
const kTwelve = [
  'Тум*ан леж*ит на с*онном л*уге,',
  'Рек*а молч*ит в ночн*ой тиш*и,',
  'И в*етер сп*ит в сух*ой осок*е,',
  'И звёзды г*аснут в камыш*и.',
  'Над п*олем т*ает д*ымка с*ини,',
  'Ср*еди берёз гуд*ит пч*ела,',
  'И т*ихо п*ахнет зв*онкой гл*иной',
  'Дор*ога в ст*арое сел*о.',
  'Пройдёт гроз*а, умч*атся т*учи,',
  'Ог*онь в окн*е, и т*ихий св*ет,',
  'И д*олгий в*ечер, т*ихий, л*учший,',
  'Нам д*аст на всё пр*остой отв*ет.',
].join('\n');

function cp1251(bytes) {
  return new TextDecoder('windows-1251').decode(bytes);
}

// The report and the message of ritmovid-cli check in a fresh folder.
function cliCheck(poem, settings) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-web-'));
  const args = ['check', '-', '-o', '-'];
  if (settings) {
    fs.writeFileSync(path.join(dir, 'Settings.dat'), settings);
  }
  const run = spawnSync(cli, args, {cwd: dir, input: poem});
  fs.rmSync(dir, {recursive: true, force: true});
  return {status: run.status, report: cp1251(run.stdout), error: run.stderr.toString('utf8').trim()};
}

// The dictionary ritmovid-cli place writes for a text, asking nothing.
function cliPlaceDictionary(poem) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-web-'));
  const run = spawnSync(cli, ['place', '-', '--no-ask', '--dict', 'StressData.txt'], {cwd: dir, input: poem});
  const dictionary = fs.existsSync(path.join(dir, 'StressData.txt')) ?
      fs.readFileSync(path.join(dir, 'StressData.txt')) :
      Buffer.alloc(0);
  fs.rmSync(dir, {recursive: true, force: true});
  return {status: run.status, text: run.stdout.toString('utf8'), dictionary};
}

// The words whose stress ritmovid-cli scan --place says were guessed, without marks.
function cliGuessed(poem) {
  const run = spawnSync(cli, ['scan', '--place', '-'], {input: poem});
  const scan = JSON.parse(run.stdout.toString('utf8'));
  return scan.lines.flatMap((line) => line.guessed || []).map((word) => word.replaceAll('*', ''));
}

// Settings.dat with the options as given: the six missing ones on, m_rhyme
// written only when on.
function settingsFile(options) {
  const keys = ['m_checksize', 'm_error', 'm_scheme', 'm_syllmake', 'm_stress', 'm_strdlg'];
  if (options.m_rhyme === true) {
    keys.push('m_rhyme');
  }
  const parts = [Buffer.from([1, 0x7b])];
  for (const key of keys) {
    const value = options[key] === false ? 0 : 1;
    parts.push(Buffer.from([key.length]), Buffer.from(key, 'latin1'));
    parts.push(Buffer.from([1, 0x7b, 1, 0x5b, 4, 0, 0, 0, 1, 0x5d, value, 0, 0, 0, 1, 0x7d]));
  }
  parts.push(Buffer.from([1, 0x7d]));
  return Buffer.concat(parts);
}

// A static file server for the site on 127.0.0.1.
function serve(root) {
  const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
  };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// browser: the browser or one of its contexts.
async function openPage(browser, url, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport || {width: 1280, height: 900});
  page.on('pageerror', (error) => expect(false, 'no script error on the page', '  ' + error.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', {timeout: 10000});
  return page;
}

const reportText = (page) => page.$eval('#report', (report) => report.textContent);
const reportCells = (page) => page.$$eval('#report td', (cells) => cells.length);

// The text and cell count of a report page, parsed by the browser.
function pageText(page, html) {
  return page.evaluate((source) => {
    const body = new DOMParser().parseFromString(source, 'text/html').body;
    return {text: body.textContent, cells: body.querySelectorAll('td').length};
  }, html);
}

async function storedDictionary(page) {
  const text = await page.evaluate(() => localStorage.getItem('ritmovid.dictionary') || '');
  return cp1251(Uint8Array.from(text, (c) => c.charCodeAt(0)));
}

const poemValue = (page) => page.$eval('#poem', (poem) => poem.value);
const pickedOut = (page) => page.$$eval('#marks .word.guessed, #marks .word.unknown', (words) => words.map((w) => w.textContent));

// Clicks the given vowel of the first movable word that reads word.
async function clickVowel(page, word, vowel) {
  for (const handle of await page.$$('#marks .word.movable')) {
    if (await handle.evaluate((w) => w.textContent) === word) {
      const vowels = await handle.$$('.vowel');
      await vowels[vowel].click();
      return;
    }
  }
  throw new Error('no word ' + word);
}

// Installable and offline: the manifest and its icons, and, with the server
// gone and the network cut, a reload that still checks a poem.
async function offline(browser) {
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const context = await browser.createBrowserContext();
  const page = await openPage(context, base);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  expect(Boolean(manifest.name && manifest.start_url), 'manifest: a name and a start address');
  expectEqual(manifest.icons.map((icon) => icon.sizes).join(' '), '192x192 512x512', 'manifest: icons of 192 and 512');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'a service worker serves the page');

  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready]', {timeout: 10000});
  await page.$eval('#poem', (poem, text) => { poem.value = text; }, kTyped);
  await page.click('#check');
  await page.waitForFunction(() => document.querySelector('#report td') !== null, {timeout: 5000});
  const wanted = await pageText(page, cliCheck(kTyped).report);
  expectEqual(await reportText(page), wanted.text, 'offline: the page loads and checks a poem');
  const sizes = await page.evaluate((icons) => Promise.all(icons.map((icon) => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(image.naturalWidth + 'x' + image.naturalHeight);
    image.onerror = () => resolve('missing');
    image.src = icon.src;
  }))), manifest.icons);
  expectEqual(sizes.join(' '), '192x192 512x512', 'offline: the icons are kept, at their sizes');
  await context.close();
}

async function main() {
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    // A shared link shows its report at once, the same as the tool's.
    {
      const page = await openPage(browser, base + '#poem=' + encodeURIComponent(kShared));
      await page.waitForFunction(() => document.querySelector('#report td') !== null, {timeout: 5000});
      const wanted = cliCheck(kShared);
      expectEqual(wanted.status, 0, 'ritmovid-cli checks the shared poem');
      const expected = await pageText(page, wanted.report);
      expectEqual(await reportText(page), expected.text, 'shared link: report text equals Result.htm');
      expectEqual(await reportCells(page), expected.cells, 'shared link: as many cells as Result.htm');
      expectEqual(await poemValue(page), kShared, 'shared link: the poem stands in the text area');
      expect(await page.$eval('#report', (r) => r.querySelector('i, script, img') === null),
             'shared link: markup of the poem is shown as text');

      // A page with foreign markup: its text stays, nothing of it runs.
      const hostile = '<html><body><script>window.ran = 1</script><img src=x onerror="window.ran = 2">' +
          '<table border=0><tr><td onclick="window.ran = 3"><font color=Red style="x">a&lt;b</font>' +
          '<iframe srcdoc="<script>parent.ran = 4</script>"></iframe></td></tr></table></body></html>';
      const shown = await page.evaluate(async (html) => {
        window.ritmovid.showReport(html);
        await new Promise((resolve) => setTimeout(resolve, 200));
        const report = document.getElementById('report');
        return {
          ran: window.ran,
          elements: [...report.querySelectorAll('*')].map((e) => e.tagName.toLowerCase()).join(' '),
          attributes: [...report.querySelectorAll('*')].flatMap((e) => [...e.attributes].map((a) => a.name)).join(' '),
          text: report.textContent,
        };
      }, hostile);
      const hostileText = await pageText(page, hostile);
      expectEqual(shown.ran, undefined, 'foreign report: no script of it runs');
      expectEqual(shown.elements, 'table tbody tr td font', 'foreign report: only tables, cells and colours stay');
      expectEqual(shown.attributes, 'border color', 'foreign report: only their attributes stay');
      expectEqual(shown.text, hostileText.text, 'foreign report: its text stays');
      await page.close();
    }

    // Typing a poem, one option off, the check button: the tool's report with that option off.
    {
      const page = await openPage(browser, base);
      await page.$eval('#poem', (poem) => { poem.value = ''; });
      await page.click('#poem');
      await page.keyboard.type(kTyped);
      await page.click('#option-m_scheme');
      await page.focus('#check');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('#report td') !== null, {timeout: 5000});
      const wanted = cliCheck(kTyped, settingsFile({m_scheme: false}));
      const expected = await pageText(page, wanted.report);
      expectEqual(await reportText(page), expected.text, 'typed poem: report text equals Result.htm with m_scheme off');
      expectEqual(await reportCells(page), expected.cells, 'typed poem: as many cells as Result.htm');
      const legend = () => page.$eval('#report-legend', (p) => !p.hidden);
      expectEqual(await legend(), true, 'typed poem: a line says what the bold syllables are');
      // The seventh option: the table of rhymes and line endings.
      expectEqual(await page.$eval('#option-m_rhyme', (box) => box.checked), false, 'rhymes are off at first');
      await page.click('#option-m_rhyme');
      await page.click('#check');
      const rhymes = await pageText(page, cliCheck(kTyped, settingsFile({m_scheme: false, m_rhyme: true})).report);
      expect(rhymes.cells > expected.cells, 'the tool\'s report with rhymes on has more cells');
      expectEqual(await reportText(page), rhymes.text, 'typed poem: report text equals Result.htm with rhymes on');
      expectEqual(await reportCells(page), rhymes.cells, 'typed poem: as many cells as Result.htm with rhymes on');
      expect(rhymes.text.includes('Жирным — сильные места размера'), 'with rhymes on the report says it itself');
      expectEqual(await legend(), false, 'typed poem: and the page does not say it twice');
      // A rhyme that needs the ё the lexicon knows (раст*ет : восх*од): the page and the tool read it alike.
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kYoRhyme);
      await page.click('#check');
      const yo = await pageText(page, cliCheck(kYoRhyme, settingsFile({m_scheme: false, m_rhyme: true})).report);
      expect(yo.text.includes('abba'), 'the tool reads раст*ет as растёт: abba');
      expectEqual(await reportText(page), yo.text, 'ё in a rhyme: report text equals Result.htm');
      expectEqual(await reportCells(page), yo.cells, 'ё in a rhyme: as many cells as Result.htm');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kTyped);
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      expectEqual(await page.$eval('#option-m_scheme', (box) => box.checked), false, 'options kept across a reload');
      expectEqual(await page.$eval('#option-m_rhyme', (box) => box.checked), true, 'rhymes kept across a reload');
      await page.click('#option-m_rhyme');
      expectEqual(await poemValue(page), kTyped, 'poem kept across a reload');
      await page.click('#option-m_scheme');

      // Too short a poem: the core's message, no report.
      const short = kTyped.split('\n').slice(0, 3).join('\n');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, short);
      await page.click('#check');
      const refused = cliCheck(short);
      expectEqual(refused.status, 1, 'ritmovid-cli refuses three lines');
      expectEqual(await page.$eval('#status', (s) => s.textContent), refused.error, 'refused poem: the core\'s message');
      expectEqual(await reportText(page), '', 'refused poem: no report');
      await page.close();
    }

    // Placing marks, then a click on a vowel moves a mark and teaches the dictionary.
    {
      const page = await openPage(browser, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kUnmarked);
      await page.click('#place');
      await page.waitForSelector('#marks .word');
      const tool = cliPlaceDictionary(kUnmarked);
      expectEqual(await poemValue(page), tool.text, 'placed text equals ritmovid-cli place --no-ask');
      const dictionary = await storedDictionary(page);
      expectEqual(dictionary, cp1251(tool.dictionary), 'dictionary equals the StressData.txt of ritmovid-cli place');
      expectEqual(dictionary, 'брыкл*ана\r\n', 'a word the user marked and the lexicon lacks is learnt');
      const picked = await page.$$eval('#marks .word.guessed, #marks .word.unknown', (words) => words.map((w) => w.textContent));
      expectEqual(picked.join(' '), cliGuessed(kUnmarked).join(' '), 'the words whose stress was guessed are picked out');
      expectEqual(picked[0], 'Кудрымбара', 'a word the lexicon lacks is guessed');
      const tip = await page.$eval('#marks .word.guessed', (w) => w.title);
      expectEqual(tip, 'Слова нет в словаре: ударение угадано. Щёлкните по ударной гласной, если оно стоит не там.',
                  'a guessed word says why in its tip, as the windows do');

      await clickVowel(page, 'Кудрымбара', 0);
      expect((await poemValue(page)).startsWith('К*удрымбара шум*ит'), 'a click puts the mark on the vowel');
      expectEqual(await storedDictionary(page), 'брыкл*ана\r\nк*удрымбара\r\n', 'a click teaches the dictionary');
      await clickVowel(page, 'Кудрымбара', 3);
      expect((await poemValue(page)).startsWith('Кудрымбар*а шум*ит'), 'a second click moves the mark');
      expectEqual(await storedDictionary(page), 'брыкл*ана\r\nкудрымбар*а\r\n', 'the moved mark wins in the dictionary');
      expectEqual(await page.$$eval('#marks .word.guessed, #marks .word.unknown', (w) => w.length), picked.length - 1,
                  'a marked word is no longer picked out');
      // Keyboard: the focused word's mark moves with the arrow keys.
      await page.keyboard.press('ArrowLeft');
      expect((await poemValue(page)).startsWith('Кудрымб*ара шум*ит'), 'the arrow key moves the mark');
      expectEqual(await storedDictionary(page), 'брыкл*ана\r\nкудрымб*ара\r\n', 'the arrow key teaches the dictionary');
      expect((await poemValue(page)).includes('🌙'), 'a character outside cp1251 stays in place');

      // Removed and placed again: the dictionary gives the word its mark.
      await page.click('#strip');
      expect(!(await poemValue(page)).includes('*'), 'removing takes every mark away');
      await page.click('#place');
      expect((await poemValue(page)).startsWith('Кудрымб*ара шум*ит'), 'the taught word is marked from the dictionary');
      expectEqual(await page.$eval('#marks .word', (w) => w.className), 'word movable',
                  'a word from the dictionary is not picked out');

      // The dictionary saved as a file, and a file's words added.
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-web-'));
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
      await page.click('#dictionary-export');
      const saved = path.join(folder, 'StressData.txt');
      for (let i = 0; i < 50 && !fs.existsSync(saved); ++i) {
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      expectEqual(fs.existsSync(saved) ? cp1251(fs.readFileSync(saved)) : null, await storedDictionary(page),
                  'the saved StressData.txt holds the dictionary');
      const list = path.join(folder, 'words.txt');
      fs.writeFileSync(list, 'Рек*а\nк*удрымбара\n');
      await (await page.$('#dictionary-file')).uploadFile(list);
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Загружен'));
      expectEqual(await storedDictionary(page), 'брыкл*ана\r\nк*удрымбара\r\nрек*а\r\n',
                  'a loaded file adds its words, its own forms first');
      fs.rmSync(folder, {recursive: true, force: true});
      await page.close();
    }

    // A check of lines without any mark offers to place the marks first, as the window does.
    for (const c of [
      {name: 'declined', poem: kShot, accept: false, asked: 1, wanted: kShot},
      {name: 'accepted', poem: kShot, accept: true, asked: 1, wanted: cliPlaceDictionary(kShot).text},
      {name: 'marked poem', poem: kTyped, accept: true, asked: 0, wanted: kTyped},
    ]) {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      const asked = [];
      page.on('dialog', async (dialog) => {
        asked.push(dialog.type() + ': ' + dialog.message());
        await (c.accept ? dialog.accept() : dialog.dismiss());
      });
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, c.poem);
      await page.click('#check');
      await page.waitForFunction(() => document.querySelector('#report td') !== null, {timeout: 5000});
      expectEqual(asked.length, c.asked, 'offer, ' + c.name + ': asked ' + c.asked + ' time(s)');
      if (asked.length > 0) {
        expectEqual(asked[0], 'confirm: В некоторых строках не стоит ни одного ударения. Расставить ударения перед проверкой?',
                    'offer, ' + c.name + ': in the window\'s words');
      }
      expectEqual(await poemValue(page), c.wanted, 'offer, ' + c.name + ': the poem checked');
      const wanted = await pageText(page, cliCheck(c.wanted).report);
      expectEqual(await reportText(page), wanted.text, 'offer, ' + c.name + ': its report');
      await context.close();
    }

    // A moved mark re-checks at once, and the placement and the report survive a reload.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kLive);
      await page.click('#place');
      await page.click('#check');
      await page.waitForFunction(() => document.querySelector('#report td') !== null, {timeout: 5000});
      const before = await pickedOut(page);
      expectEqual(before.filter((w) => w === 'Кувырдоля').length, 10, 'live: the made-up word is picked out in every stanza');

      const moved = [];
      for (const vowel of [0, 1]) {
        await clickVowel(page, 'Кувырдоля', vowel);
        moved.push(await page.evaluate(() => window.ritmovidTimes));
        const poem = await poemValue(page);
        const marked = vowel === 0 ? 'К*увырдоля' : 'Кув*ырдоля';
        expectEqual(poem.split(marked).length - 1, 10, 'live: the mark moves in every stanza (vowel ' + vowel + ')');
        const wanted = await pageText(page, cliCheck(poem).report);
        expectEqual(await reportText(page), wanted.text, 'live: the report follows the moved mark at once (vowel ' + vowel + ')');
      }
      const after = await pickedOut(page);
      expectEqual(after.length, before.length - 10, 'live: the word is no longer picked out anywhere');
      // A click in the page, to the next frame drawn, with the report of 40 lines updated.
      const painted = await page.evaluate(async () => {
        const vowel = [...document.querySelectorAll('#marks .word.movable')]
                          .find((w) => w.textContent === 'Кувырдоля').querySelectorAll('.vowel')[2];
        const started = performance.now();
        vowel.click();
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        return performance.now() - started;
      });
      console.log('speed: a moved mark in 40 lines, marks and report updated in ' +
                  moved.map((t) => t.move.toFixed(1) + ' ms (check ' + t.check.toFixed(1) + ', report into the page ' +
                                    t.show.toFixed(1) + ')').join(' and ') +
                  '; click to the next frame drawn ' + painted.toFixed(1) + ' ms');

      const shown = {poem: await poemValue(page), picked: await pickedOut(page), report: await reportText(page)};
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      expectEqual(await poemValue(page), shown.poem, 'reload: the poem stays');
      expectEqual((await pickedOut(page)).join(' '), shown.picked.join(' '), 'reload: the same words are picked out');
      expectEqual(await reportText(page), shown.report, 'reload: the report stays');

      // A report of another shape in the same page: the whole report is replaced.
      const shorter = shown.poem.split('\n').slice(0, 36).join('\n');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, shorter);
      await page.click('#check');
      const wantedShorter = await pageText(page, cliCheck(shorter).report);
      expectEqual(await reportText(page), wantedShorter.text, 'live: a shorter poem checked next shows its own report');
      expectEqual(await reportCells(page), wantedShorter.cells, 'live: and its own cells');

      // An edited poem drops its placement: nothing stale comes back after a reload.
      await page.click('#poem');
      await page.keyboard.press('End');
      await page.keyboard.type('!');
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      expectEqual(await page.$eval('#marks-section', (s) => s.hidden), true, 'reload after an edit: no stale marks');
      await context.close();
    }

    // The copy button writes the marks as "*" or as accents over the vowels,
    // and the choice stays after a reload.
    {
      const context = await browser.createBrowserContext();
      await context.overridePermissions(base, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const page = await openPage(context, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kCopied);
      const copy = async () => {
        await page.evaluate(() => navigator.clipboard.writeText(''));
        await page.click('#copy');
        await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Стихотворение скопировано'),
                                   {timeout: 5000});
        return page.evaluate(() => navigator.clipboard.readText());
      };
      for (const c of [
        {accents: 'stars', wanted: kCopied},
        {accents: 'acute', wanted: 'Ту\u0301ча плывё\u0301т над реко\u0301й,\nЭ\u0301хо звени\u0301т * в лесу\u0301 🌙'},
      ]) {
        await page.select('#accents', c.accents);
        expectEqual(await copy(), c.wanted, 'copy, marks ' + c.accents + ': the poem as copied');
      }
      expectEqual(await poemValue(page), kCopied, 'copy: the poem itself keeps its marks');
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      expectEqual(await page.$eval('#accents', (select) => select.value), 'acute', 'copy: the choice stays after a reload');
      await context.close();
    }

    // The report fits its box at both widths: no page wider than the window, a
    // box no taller than the window, and the lines' first column in view when
    // the table scrolls sideways.
    for (const viewport of [{width: 1200, height: 800}, {width: 400, height: 800}]) {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base + '#poem=' + encodeURIComponent(kTyped), viewport);
      await page.click('#option-m_rhyme');
      await page.click('#check');
      const box = await page.evaluate(() => {
        const report = document.getElementById('report');
        const bounds = report.getBoundingClientRect();
        const first = report.querySelector('tr:nth-child(2) td');
        const before = first.getBoundingClientRect().left;
        report.scrollLeft = report.scrollWidth;
        return {
          page: document.documentElement.scrollWidth, height: bounds.height, right: bounds.right,
          wide: report.scrollWidth > report.clientWidth, moved: first.getBoundingClientRect().left - before,
        };
      });
      const at = ' at ' + viewport.width + ' px';
      expect(box.page <= viewport.width, 'layout: the page is no wider than the window' + at, '  ' + box.page);
      expect(box.height <= viewport.height && box.right <= viewport.width, 'layout: the report box lies in the window' + at,
             '  ' + JSON.stringify(box));
      if (viewport.width >= 1200) {
        expectEqual(box.wide, false, 'layout: the whole table fits its box' + at);
      } else {
        expect(box.wide, 'layout: the table scrolls inside its box' + at);
        // Sticky at the box's edge: it may shift by the table's 1 px cell spacing.
        expect(Math.abs(box.moved) <= 1, 'layout: the first column stays in view' + at, '  moved ' + box.moved);
      }
      await context.close();
    }

    // No surprises: a link leaves the address once the poem is edited, a report
    // of a changed text says so, a misplaced mark is selected, the messages
    // say what happened, and the option of the stress dialog says what it does here.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kTyped);
      await page.click('#share');
      await page.waitForFunction(() => location.hash.startsWith('#z='), {timeout: 5000});
      await page.click('#poem');
      await page.keyboard.press('End');
      await page.keyboard.type(' и снег');
      expectEqual(await page.evaluate(() => location.hash), '', 'an edited poem: its old link leaves the address');
      const stale = () => page.evaluate(() => ({
        note: !document.getElementById('report-stale').hidden,
        grey: document.querySelector('.result').classList.contains('stale'),
      }));
      expectEqual(JSON.stringify(await stale()), '{"note":true,"grey":true}', 'an edited poem: its report is marked old');
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      expect((await poemValue(page)).endsWith(' и снег'), 'a reload keeps the edits, not the linked poem');
      expectEqual(JSON.stringify(await stale()), '{"note":false,"grey":false}', 'after the check the report is current');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kShot);
      await page.click('#strip');
      expectEqual((await stale()).note, false, 'a strip that changed nothing leaves the report as it was');
      await page.click('#place');
      expectEqual((await stale()).note, true, 'a placement in another poem marks the old report');
      await page.click('#check');
      expectEqual((await stale()).note, false, 'a check makes it current again');

      // Latin letters and an empty field.
      for (const c of [{text: '', wanted: 'Нечего расставлять: поле пусто.'},
                       {text: 'Snow falls\non the hill\nand the wind\nis still', wanted: 'Нечего расставлять: в тексте нет русских гласных.'}]) {
        await page.$eval('#poem', (poem, text) => { poem.value = text; }, c.text);
        await page.click('#place');
        expectEqual(await page.$eval('#status', (st) => st.textContent), c.wanted, 'placing in "' + c.text.slice(0, 9) + '": ' + c.wanted);
      }
      await page.click('#check');
      expect((await page.$eval('#status', (st) => st.textContent)).endsWith('Ни в одной строке нет русской гласной: считаются только строки с ними.'),
             'four lines without a Russian vowel: the message says why they do not count');
      await page.$eval('#poem', (poem) => { poem.value = 'Сн*ег ид*ёт\non the hill\nand the wind\nгд*е-то т*ам'; });
      await page.click('#check');
      expect((await page.$eval('#status', (st) => st.textContent)).endsWith('Строк с русскими гласными — 2: считаются только они.'),
             'four lines, two with a Russian vowel: the message says how many count',
             await page.$eval('#status', (st) => st.textContent));

      // A misplaced mark: named and selected.
      const misplaced = 'Сн*ег лет*ит над т*ихим п*олем,\nН*очь ид*ёт за н*ами сл*едом,\nР*ощи сп*ят под б*елой д*олей,\nМ*ы молч*им, заб*ыв обед*.';
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, misplaced);
      await page.click('#check');
      const selected = await page.$eval('#poem', (poem) => [poem.selectionStart, poem.selectionEnd, document.activeElement === poem]);
      expectEqual(JSON.stringify(selected), JSON.stringify([misplaced.lastIndexOf('*'), misplaced.lastIndexOf('*') + 1, true]),
                  'a misplaced mark is selected in the poem');
      expect((await page.$eval('#option-m_strdlg-note', (n) => n.textContent)).includes('выделяет слова'),
             'the stress dialog option says what it does on the page');
      await context.close();
    }

    // The counts and the scheme stay in sight while the syllables scroll, and
    // on a phone the check brings the report into sight; its keys are not shown.
    for (const c of [{width: 1200, poem: kLong}, {width: 400, poem: kTyped}]) {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base, {width: c.width, height: 800, hasTouch: c.width < 600,
                                                  isMobile: c.width < 600});
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, c.poem);
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.click('#check');
      await page.waitForFunction(() => document.querySelector('#report td') !== null, {timeout: 5000});
      await new Promise((resolve) => setTimeout(resolve, 800));  // the smooth scroll
      const seen = await page.evaluate(() => {
        const report = document.getElementById('report');
        const box = report.getBoundingClientRect();
        const inside = (cell) => {
          const r = cell.getBoundingClientRect();
          return r.left >= box.left - 1 && r.right <= box.right + 1;
        };
        const head = [...report.querySelector('table').rows[0].cells];
        const counts = head.filter((cell) => /Слогов|Ударных|Схема/.test(cell.textContent));
        const last = [...report.querySelector('table').rows[1].cells].pop();
        const atStart = counts.every(inside) && inside(last);
        report.scrollLeft = report.scrollWidth / 2;
        const scrolled = counts.every(inside) && inside(last);
        // The hint of Ctrl+Enter, where it stands.
        const hint = [...document.querySelectorAll('#poem-hint kbd')].find((k) => k.textContent === 'Ctrl');
        const keys = [hint !== undefined && hint.getClientRects().length > 0];
        return {wide: report.scrollWidth > report.clientWidth, atStart, scrolled, counts: counts.length,
                top: box.top, height: window.innerHeight, keys};
      });
      const at = ' at ' + c.width + ' px';
      expect(seen.wide, 'columns: the table is wider than its box' + at);
      expectEqual(seen.counts, 3, 'columns: the report has its three count columns' + at);
      expect(seen.atStart && seen.scrolled, 'columns: the counts and the scheme stay in sight' + at, '  ' + JSON.stringify(seen));
      expect(seen.top >= 0 && seen.top < seen.height / 2, 'after the check the report is in sight' + at, '  ' + seen.top);
      expectEqual(seen.keys.every((shown) => shown === (c.width >= 600)), true,
                  'keyboard hints ' + (c.width >= 600 ? 'shown' : 'not shown on a touch screen') + at);
      await context.close();
    }

    // Share links: compressed, short, and read back; the old form is read in the first case above.
    {
      const page = await openPage(browser, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kTwelve);
      await page.click('#share');
      await page.waitForFunction(() => location.hash.startsWith('#z='), {timeout: 5000});
      const link = await page.evaluate(() => location.href);
      console.log('share link for 12 lines: ' + link.length + ' characters (' + (link.length - base.length) + ' after the address)');
      expect(link.length < 700, 'share link: 12 lines in under 700 characters', '  ' + link.length);
      expect(/^#z=[A-Za-z0-9_-]+$/.test(new URL(link).hash), 'share link: base64url in the fragment');
      await page.close();

      const cases = [
        {name: 'compressed link', url: link, poem: kTwelve},
        {name: 'poem outside cp1251', url: null, poem: kShared},
        {name: 'broken link', url: base + '#z=AAAA-_', poem: null},
      ];
      for (const c of cases) {
        if (c.url === null) {
          const maker = await openPage(browser, base);
          await maker.$eval('#poem', (poem, text) => { poem.value = text; }, c.poem);
          await maker.click('#share');
          await maker.waitForFunction(() => location.hash.startsWith('#z='), {timeout: 5000});
          c.url = await maker.evaluate(() => location.href);
          await maker.close();
        }
        const context = await browser.createBrowserContext();
        const opened = await openPage(context, c.url);
        if (c.poem === null) {
          expect((await opened.$eval('#status', (s) => s.textContent)).startsWith('Ссылка испорчена'),
                 c.name + ': the page says so');
          expectEqual(await reportText(opened), '', c.name + ': no report');
        } else {
          expectEqual(await poemValue(opened), c.poem, c.name + ': the poem comes back');
          const wanted = await pageText(opened, cliCheck(c.poem).report);
          expectEqual(await reportText(opened), wanted.text, c.name + ': its report is shown');
        }
        await context.close();
      }
    }

    // Storage full: the page claims nothing it did not store, its alarm stays
    // until closed, and the poem is kept before the dictionary.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kUnmarked);
      await page.click('#place');
      await page.waitForSelector('#marks .word');
      const dictionary = await storedDictionary(page);
      // Filled to the last character, in chunks of 64 K and less.
      await page.evaluate(() => {
        let chunk = 'x'.repeat(1 << 16);
        for (let i = 0; chunk.length > 0; ++i) {
          try {
            localStorage.setItem('filler' + i, chunk);
          } catch (e) {
            chunk = chunk.slice(0, chunk.length >> 1);
          }
        }
      });
      await clickVowel(page, 'Кудрымбара', 0);
      const status = await page.$eval('#status', (s) => s.textContent);
      expect(!status.includes('запомнено в словаре') && status.includes('не запомнено'),
             'storage full: a click does not claim the word was kept', status);
      expectEqual(await storedDictionary(page), dictionary, 'storage full: the stored dictionary is unchanged');
      expectEqual(await page.$eval('#dictionary-count', (c) => c.textContent), 'Слов в словаре: 1.',
                  'storage full: the count is that of the stored dictionary');
      const alarm = () => page.$eval('#storage-alarm', (a) => (a.hidden ? '' : a.textContent.trim()));
      expect((await alarm()).includes('Словарь не сохранён'), 'storage full: the alarm says so', await alarm());
      await page.click('#check');
      expect((await alarm()).includes('Словарь не сохранён'), 'storage full: the next message leaves the alarm',
             await alarm());
      await page.click('#storage-alarm-close');
      expectEqual(await alarm(), '', 'the alarm goes when the user closes it');

      // Room for the poem, not for a big dictionary: nothing is loaded, the poem stays.
      await page.evaluate(() => localStorage.removeItem('filler0'));
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-web-'));
      const list = path.join(folder, 'big.txt');
      fs.writeFileSync(list, Array.from({length: 100000}, (_, i) => 'к*от' + String(i)
        .replace(/[0-9]/g, (d) => 'бвгджзклмн'[d])).join('\n'));
      await (await page.$('#dictionary-file')).uploadFile(list);
      await page.waitForFunction(() => /^(Файл|Загружен)/.test(document.getElementById('status').textContent));
      const refused = await page.$eval('#status', (s) => s.textContent);
      expect(refused.includes('не загружен') && !refused.includes('Загружен'),
             'storage full: an import that is not stored says so', refused);
      expectEqual(await storedDictionary(page), dictionary, 'storage full: the dictionary stays as it was');
      expect((await alarm()).length > 0, 'storage full: the import raises the alarm');
      const poem = await poemValue(page);
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      expectEqual(await poemValue(page), poem, 'storage full: the poem is there after a reload');
      fs.rmSync(folder, {recursive: true, force: true});
      await context.close();
    }

    // A file's lines that are no marked word are skipped and counted.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-web-'));
      const list = path.join(folder, 'junk.txt');
      fs.writeFileSync(list, 'в*ода\n*з*амок\nб*\nдв*а сл*ова\nводы\n\u0101*\n');
      await (await page.$('#dictionary-file')).uploadFile(list);
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Загружен'));
      expect((await page.$eval('#status', (s) => s.textContent)).endsWith('ударения перед гласной: 4.'),
             'junk lines are counted', await page.$eval('#status', (s) => s.textContent));
      expectEqual(await storedDictionary(page), 'в*ода\r\n*з*амок\r\n', 'only the words are taken');
      fs.rmSync(folder, {recursive: true, force: true});
      await context.close();
    }

    // A dictionary file over the limit is refused before it is read (a sparse
    // file: its size is all there is to it).
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-web-'));
      const big = path.join(folder, 'StressData.txt');
      fs.writeFileSync(big, '');
      fs.truncateSync(big, 256 * 1048576 + 1);
      await (await page.$('#dictionary-file')).uploadFile(big);
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Файл'));
      expectEqual(await page.$eval('#status', (s) => s.textContent),
                  'Файл StressData.txt не загружен: он больше 256 МБ, столько словарь не держит.',
                  'an oversized dictionary file: refused');
      expectEqual(await storedDictionary(page), '', 'an oversized dictionary file: nothing stored');
      fs.rmSync(folder, {recursive: true, force: true});
      await context.close();
    }

    // Too long a poem, or a link that unpacks into one: refused with a message,
    // the poem in the field left as it is.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      const long = Array.from({length: 20001}, (_, i) => kTyped.split('\n')[i % 4]).join('\n');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, long);
      for (const button of ['#check', '#place', '#share']) {
        await page.click(button);
        const said = await page.$eval('#status', (s) => s.textContent);
        expect(said.startsWith('Слишком длинный текст: строк в нём 20001. Программа берёт стихотворения не длиннее ' +
                               '20000 строк и 1048576 знаков'), 'too long a poem: ' + button + ' says so', said);
        expectEqual(await poemValue(page), long, 'too long a poem: ' + button + ' leaves it');
      }
      expectEqual(await reportText(page), '', 'too long a poem: no report');
      const refused = cliCheck(long);
      expectEqual(refused.status, 1, 'ritmovid-cli refuses it too');
      await page.$eval('#poem', (poem, text) => {
        poem.value = text;
        poem.dispatchEvent(new Event('input'));
      }, kTyped);
      await page.click('#check');
      expect((await reportText(page)).length > 0, 'a poem within the limits is checked after it');

      const packed = (text) => base + '#z=' + zlib.deflateRawSync(Buffer.from(text)).toString('base64url');
      for (const [name, text] of [['inflating to 64 MB', 'а'.repeat(64 << 20)],
                                  ['of 30000 lines', 'Вод*а беж*ит\n'.repeat(30000)]]) {
        const opened = await openPage(context, packed(text));
        const said = await opened.$eval('#status', (s) => s.textContent);
        expect(said.startsWith('Текст по ссылке не открыт'), 'a link ' + name + ': refused', said);
        expectEqual(await poemValue(opened), kTyped, 'a link ' + name + ': the poem stays');
        await opened.close();
      }
      await context.close();
    }

    // A module that fails (here: its memory may not grow) is loaded anew, and
    // the page goes on.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      const words = ['вод*а', 'беж*ит', 'лун*а', 'гор*ит', 'тум*ан', 'леж*ит'];
      const wide = Array.from({length: 4000}, (_, i) => Array.from({length: 36}, (_, k) => words[(i + k) % 6])
        .join(' ')).join('\n');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, wide);
      await page.evaluate(() => {
        window.grow = WebAssembly.Memory.prototype.grow;
        WebAssembly.Memory.prototype.grow = () => { throw new RangeError('no memory for the test'); };
      });
      await page.click('#check');
      await page.waitForFunction(() => document.getElementById('status').textContent.includes('загружена заново'),
                                 {timeout: 10000});
      expect((await page.$eval('#status', (s) => s.textContent)).startsWith('Программа не справилась'),
             'a failing module: the page says so');
      await page.evaluate(() => { WebAssembly.Memory.prototype.grow = window.grow; });
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kTyped);
      await page.click('#check');
      expectEqual(await page.$eval('#status', (s) => s.textContent), 'Проверено.', 'after a failure the page checks');
      expect((await reportText(page)).length > 0, 'after a failure the report is shown');
      await context.close();
    }

    // While the module is loaded anew, a click or a key on a placed word and
    // an option that redraws the words say so and break nothing.
    {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, base);
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, kUnmarked);
      await page.click('#place');
      await page.waitForSelector('#marks .word.movable');
      const dictionary = await storedDictionary(page);
      // The next module comes only when the test lets it.
      await page.evaluate(() => {
        const create = window.createRitmovid;
        window.createRitmovid = (options) => new Promise((resolve) => {
          window.letModuleCome = () => resolve(create(options));
        });
        window.grow = WebAssembly.Memory.prototype.grow;
        WebAssembly.Memory.prototype.grow = () => { throw new RangeError('no memory for the test'); };
      });
      const words = ['вод*а', 'беж*ит', 'лун*а', 'гор*ит', 'тум*ан', 'леж*ит'];
      const wide = Array.from({length: 4000}, (_, i) => Array.from({length: 36}, (_, k) => words[(i + k) % 6])
        .join(' ')).join('\n');
      await page.$eval('#poem', (poem, text) => { poem.value = text; }, wide);
      await page.click('#check');
      await page.waitForFunction(() => document.getElementById('status').textContent.includes('загружается заново'));
      await page.evaluate(() => { WebAssembly.Memory.prototype.grow = window.grow; });
      await clickVowel(page, 'Кудрымбара', 0);
      expectEqual(await page.$eval('#status', (s) => s.textContent), 'Программа загружается заново, подождите.',
                  'a click while the module is loaded anew: the page says so');
      await page.focus('#marks .word.movable');
      await page.keyboard.press('ArrowRight');
      await page.click('#option-m_strdlg');
      expectEqual(await storedDictionary(page), dictionary, 'while the module is loaded anew: nothing is taught');
      await page.evaluate(() => window.letModuleCome());
      await page.waitForFunction(() => document.getElementById('status').textContent.includes('загружена заново'));
      await page.$eval('#poem', (poem, text) => {
        poem.value = text;
        poem.dispatchEvent(new Event('input'));
      }, kTyped);
      await page.click('#check');
      expectEqual(await page.$eval('#status', (s) => s.textContent), 'Проверено.',
                  'after the module is back the page checks');
      await context.close();
    }

    // Speed: ready after loading, and a check of a 200-line poem.
    {
      const page = await openPage(browser, base);
      const ready = await page.evaluate(() => Number(document.body.dataset.ready));
      const lines = kTyped.split('\n').slice(0, 4);
      const long = Array.from({length: 200}, (_, i) => lines[i % 4]).join('\n');
      const runs = [];
      for (let i = 0; i < 5; ++i) {
        // One line more or less each time: the whole report is put into the page, not a few rows.
        await page.$eval('#poem', (poem, text) => { poem.value = text; }, i % 2 === 0 ? long : long + '\n' + lines[0]);
        runs.push(await page.evaluate(async () => {
          const started = performance.now();
          document.getElementById('check').click();
          const clicked = performance.now() - started;
          await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
          return {all: clicked, painted: performance.now() - started, ...window.ritmovidTimes};
        }));
      }
      const median = (key) => runs.map((r) => r[key]).sort((a, b) => a - b)[2].toFixed(1);
      console.log('speed: page ready ' + ready.toFixed(0) + ' ms after navigation start');
      console.log('speed: 200-line poem, median of 5: check in the module ' + median('check') +
                  ' ms, report into the page ' + median('show') + ' ms, whole click ' + median('all') +
                  ' ms, until the next frame is drawn ' + median('painted') + ' ms');
      expect(await page.$$eval('#report td', (cells) => cells.length) > 200 * 10, 'the long poem is reported');
      await page.close();
    }

    await offline(browser);

    if (shots) {
      fs.mkdirSync(shots, {recursive: true});
      for (const [name, viewport] of [['web-wide.png', {width: 1280, height: 860}],
                                      ['web-narrow.png', {width: 390, height: 844}]]) {
        // A fresh profile: the dictionary of the cases above stays out of the picture.
        const context = await browser.createBrowserContext();
        const page = await openPage(context, base + '#poem=' + encodeURIComponent(kShot), viewport);
        await page.click('#place');
        await page.click('#option-m_rhyme');
        await page.click('#check');
        // Scrolled sideways a little, so that the narrow picture shows the first column staying.
        await page.evaluate(() => {
          window.scrollTo(0, 0);
          document.getElementById('report').scrollLeft = 90;
        });
        await page.screenshot({path: path.join(shots, name), fullPage: viewport.width < 600});
        await context.close();
      }
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  if (failures > 0) {
    console.log(failures + ' failed');
    process.exit(1);
  }
  console.log('all passed');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
