// How soon the page is ready after navigation starts, cold: each run in a new
// headless Chromium with an empty profile (nothing cached, no compiled
// module kept). Sites are folders written by scripts/web.sh, served here, and
// taken in turn, so that a busy machine slows each alike; prints the median
// and every run of each.
//   node bench/web/page-ready.mjs [--runs N] SITE...
// Uses the puppeteer-core of tests/web (npm ci --prefix tests/web).
import fs from 'node:fs';
import http from 'node:http';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

const args = process.argv.slice(2);
let runs = 9;
if (args[0] === '--runs') {
  runs = Number(args[1]);
  args.splice(0, 2);
}
if (args.length === 0 || !(runs > 0)) {
  console.error('usage: node bench/web/page-ready.mjs [--runs N] SITE...');
  process.exit(2);
}

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.txt': 'text/plain'};

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(path.resolve(folder)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function readyOnce(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ritmovid-ready-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 900});
    await page.goto(url);
    await page.waitForSelector('body[data-ready]', {timeout: 30000});
    return await page.evaluate(() => Number(document.body.dataset.ready));
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

const sites = [];
for (const folder of args) {
  const server = await serve(path.resolve(folder));
  sites.push({folder, server, url: `http://127.0.0.1:${server.address().port}/`, times: []});
}
for (let run = 0; run < runs; ++run) {
  for (const site of sites) {
    site.times.push(await readyOnce(site.url));
  }
}
for (const site of sites) {
  const times = site.times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`${site.folder}: ready ${median.toFixed(0)} ms (median of ${times.length}; ` +
              `${times.map((t) => t.toFixed(0)).join(' ')})`);
  site.server.close();
}
