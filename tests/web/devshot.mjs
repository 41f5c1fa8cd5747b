import puppeteer from 'puppeteer-core';
const [,, url, width, out, scroll] = process.argv;
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu']});
const page = await browser.newPage();
await page.setViewport({width: Number(width), height: 860});
await page.goto(url);
await page.waitForSelector('body[data-ready]');
await new Promise((r) => setTimeout(r, 300));
if (scroll) {
  await page.evaluate((s) => { document.getElementById('report').scrollLeft = Number(s); }, scroll);
}
await new Promise((r) => setTimeout(r, 200));
const el = await page.$(process.argv[6] || 'body');
await el.screenshot({path: out});
await browser.close();
