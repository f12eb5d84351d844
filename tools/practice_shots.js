// Screenshots of the practice game by one headless Chromium at a device scale, many pages
// per browser start (a start costs seconds on a busy machine). Reads queries, one a line, on
// stdin and writes OUT_DIR/<line number>.png for each.
//   node tools/practice_shots.js SCALE OUT_DIR < queries
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [scale, outDir] = process.argv.slice(2);
const page = 'file://' + path.join(__dirname, '..', 'practice', 'index.html');
const queries = fs.readFileSync(0, 'utf8').split('\n').filter((q) => q.length > 0);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pz-shots-'));
const flags = ['--headless', '--disable-gpu', '--hide-scrollbars', `--force-device-scale-factor=${scale}`,
  '--window-size=848,600', `--user-data-dir=${profile}`, '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--remote-debugging-pipe', 'about:blank'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
// The protocol travels on descriptors 3 (to the browser) and 4 (from it), NUL-terminated.
const browser = spawn('chromium', flags, { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
const toBrowser = browser.stdio[3];
let nextId = 1;
const waiting = new Map();
let buffered = '';
browser.stdio[4].on('data', (chunk) => {
  buffered += chunk.toString('utf8');
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && waiting.has(message.id)) {
      waiting.get(message.id)(message);
      waiting.delete(message.id);
    }
  }
});
function send(method, params = {}, sessionId = undefined) {
  const id = nextId++;
  toBrowser.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((resolve) => waiting.set(id, resolve));
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

(async () => {
  const { result: { targetId } } = await send('Target.createTarget', { url: 'about:blank' });
  const { result: { sessionId } } = await send('Target.attachToTarget', { targetId, flatten: true });
  await send('Emulation.setDeviceMetricsOverride',
    { width: 848, height: 600, deviceScaleFactor: Number(scale), mobile: false }, sessionId);
  for (let i = 0; i < queries.length; ++i) {
    await send('Page.navigate', { url: `${page}?${queries[i]}` }, sessionId);
    // The page draws once its sprites have loaded; then its title tells the state.
    for (let tries = 0; tries < 100; ++tries) {
      const r = await send('Runtime.evaluate', { expression: 'document.title' }, sessionId);
      if (r.result && r.result.result && String(r.result.result.value).startsWith('Practice |')) break;
      await sleep(50);
    }
    const shot = await send('Page.captureScreenshot', { format: 'png' }, sessionId);
    fs.writeFileSync(path.join(outDir, `${i + 1}.png`), Buffer.from(shot.result.data, 'base64'));
  }
  browser.on('exit', () => fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 }));
  browser.kill();
})();
