// The window in the browser: the start on Top with the window's caption as the title, the
// caption following the tabs (the chart page keeps it), the Top page's buttons opening their
// figures and the readme, the window's commands on the header, and the deflection-limit grid
// following the limit editor.
// usage: node window.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { golden, openPage, run, finish } from './harness.mjs';

const source = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const title = (page) => page.evaluate(() => document.title);

async function startAndCaption() {
  const { page, errors } = await openPage();
  await page.waitForSelector('#page[data-form="top"] .top img');
  assert.equal(await page.getAttribute('#tabs [data-page="top"]', 'aria-selected'), 'true');
  assert.equal(await title(page), 'Ritora');
  assert.equal(await page.locator('.top h1').textContent(), 'Ritora');
  // Each tab in turn, the title as the window's caption; the chart page keeps the last one.
  for (const [tab, expected] of [['basic', 'Ritora - [基本データ]'], ['columns', 'Ritora - [柱]'],
    ['chart', 'Ritora - [柱]'], ['top', 'Ritora'], ['chart', 'Ritora'], ['rafters', 'Ritora - [②垂木]']]) {
    await page.click(`#tabs [data-page="${tab}"]`);
    assert.equal(await title(page), expected, tab);
  }
  // The chart page holds nothing, as in the window, and has no caption of its own.
  await page.click('#tabs [data-page="chart"]');
  assert.equal(await page.locator('#page[data-form="chart"]').evaluate((s) => s.childElementCount), 0);
  assert.equal(await page.locator('#tabs [data-page="chart"]').textContent(), '');
  // A member file opened from Top shows its own page and caption.
  await page.click('#tabs [data-page="top"]');
  await page.setInputFiles('#memberFile', join(golden, 'joists', 'worked_example.nda'));
  await page.waitForSelector('#page[data-form="joists"]');
  assert.equal(await title(page), 'Ritora - [①根太]');
  assert.deepEqual(errors, []);
  await page.close();
}

const members = [['①根太', 'joists'], ['②垂木', 'rafters'], ['③もや・棟木', 'purlins'], ['④床の小梁', 'smallBeams'],
  ['⑤小屋梁', 'roofBeams'], ['⑥軒桁', 'eavesGirders'], ['⑦床梁・胴差', 'floorBeams'], ['⑧柱', 'columns']];

async function topButtons() {
  const { page, errors } = await openPage();
  for (const [caption, form] of members) {
    await page.getByRole('button', { name: caption, exact: true }).and(page.locator('.top button')).click();
    await page.waitForSelector('#figure:not([hidden])');
    assert.equal(await page.locator('#figurePicture g[data-figure]').getAttribute('data-figure'), form, caption);
    // The buttons stay on Top: the figure is shown over it.
    assert.equal(await page.getAttribute('#page', 'data-form'), 'top');
  }
  await page.click('.top button.sky:text-is("readme")');
  await page.waitForSelector('#readme:not([hidden])');
  assert.equal(await page.locator('#readmeText').inputValue(),
    readFileSync(join(source, 'src/gui/figures/readme.txt'), 'utf8'));
  assert.deepEqual(errors, []);
  await page.close();
}

const pane = (page) => page.locator('#pane').inputValue();
const windowCommand = (name) => `[data-command="window.${name}"]`;

// The window's commands on the header: each runs the engine's own, as seen on the page.
const commands = [
  ['新規(&N) empties the page after asking', async ({ page, expectBox }) => {
    await page.click('#tabs [data-page="joists"]');
    await page.locator('[data-cell="joists.width"]').fill('7.5');
    await expectBox('このページの入力を破棄します。よろしいですか。', true, () => page.click(windowCommand('newPage')));
    assert.equal(await page.locator('[data-cell="joists.width"]').inputValue(), '');
  }],
  ['レポートＡ４(&R) greyed on Top, the report of the page shown otherwise', async ({ page }) => {
    assert.equal(await page.locator(windowCommand('report')).isDisabled(), true);
    await page.setInputFiles('#memberFile', join(golden, 'joists', 'worked_example.nda'));
    await page.waitForSelector('#page[data-form="joists"]');
    await page.click(windowCommand('report'));
    await page.waitForSelector('#report:not([hidden]) #sheet svg');
  }],
  ['テキスト印刷(&P) prints the pane alone', async ({ page, engine }) => {
    await engine('setPaneText', '一行目\nsecond line');
    await page.evaluate(() => {
      window.print = () => {
        const printed = document.getElementById('printedText');
        window.printed = { text: printed.textContent, alone: document.body.classList.contains('print-text') };
      };
    });
    await page.click(windowCommand('printText'));
    assert.deepEqual(await page.evaluate(() => window.printed), { text: '一行目\nsecond line', alone: true });
    assert.equal(await page.evaluate(() => document.body.classList.contains('print-text')), false);
  }],
  ['テキスト消去(&C) by its button and by Alt+C in the pane, after asking', async ({ page, expectBox }) => {
    await page.fill('#pane', 'kept');
    await expectBox('現在のテキスト内容を消去します。よろしいですか。', false, () => page.click(windowCommand('clearText')));
    assert.equal(await pane(page), 'kept');
    await page.focus('#pane');
    await expectBox('現在のテキスト内容を消去します。よろしいですか。', true, () => page.keyboard.press('Alt+c'));
    assert.equal(await pane(page), '');
  }],
  ['バージョン情報(&A) tells the version and the start folder', async ({ page, expectBox }) => {
    const version = readFileSync(join(source, 'CMakeLists.txt'), 'utf8').match(/project\(\w+ VERSION ([\d.]+)/)[1];
    await expectBox(`Ritora\nバージョン ${version} (09s)\n開始フォルダ /ritora`, true, () => page.click(windowCommand('about')));
  }],
];

async function limitGridFollowsTheEditor() {
  const { page, errors } = await openPage();
  // A limit table of two lines, imported: the page starts again over it.
  await Promise.all([page.waitForEvent('load'), page.setInputFiles('#dataFiles',
    [{ name: 'tawa.txt', mimeType: 'text/plain', buffer: Buffer.from('1/300,-,-\r\n1/250,1/150,1/200\r\n') }])]);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.click('#tabs [data-page="basic"]');
  const shown = () => page.locator('table.limits tr:not([hidden])').evaluateAll((rows) =>
    rows.map((r) => [...r.cells].map((c) => c.textContent)));
  const before = await shown();
  assert.equal(before.length, 3);
  assert.deepEqual(before[2].slice(1), ['1/250', '1/150', '1/200']);
  await page.click('[data-command="basic.limitEditor"]');
  await page.waitForSelector('dialog[data-form="tawa"][open]');
  await page.click('[data-command="tawa.restore"]');
  await page.click('[data-command="tawa.ok"]');
  await page.waitForSelector('dialog[data-form="tawa"]', { state: 'detached', timeout: 5000 });
  const after = await shown();
  assert.equal(after.length, 8);
  assert.deepEqual(after[7].slice(1), ['1/300', '1/225', '1/300']);
  assert.deepEqual(after[2].slice(1), ['1/200', '1/150', '1/200']);
  // Drawn again, the page shows the same rows.
  await page.click('#tabs [data-page="joists"]');
  await page.click('#tabs [data-page="basic"]');
  assert.deepEqual(await shown(), after);
  assert.deepEqual(errors, []);
  await page.close();
}

await run('the start on Top, the title following the caption', startAndCaption);
await run('the Top page: each member button opens its figure, readme opens', topButtons);
for (const [name, job] of commands) {
  await run(`the window's commands: ${name}`, async () => {
    const opened = await openPage();
    await job(opened);
    assert.deepEqual(opened.errors, []);
    await opened.page.close();
  });
}
await run('the limit grid follows the limit editor', limitGridFollowsTheEditor);
await finish();
