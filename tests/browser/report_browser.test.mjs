// Opens every report a sample run wrote in Debian's chromium and checks what a reader sees:
// every picture loaded, the tables as the writer counted them, the texts as written. A
// screenshot is kept beside each report.
//
// The folder comes from PLEXA_REPORT_FOLDER and holds manifest.json:
//   {"reports":[{"file":"/abs/report.html","tables":N,"rows":N,"cells":N,"texts":["..."]}]}

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { accessSync, constants, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const folder = process.env.PLEXA_REPORT_FOLDER;
if (!folder)
    throw new Error('PLEXA_REPORT_FOLDER names no folder of sample reports');

// The browser is the one the system installs; nothing is downloaded.
function chromiumOnPath() {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        if (!dir)
            continue;
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(dir, name);
            try {
                if (statSync(candidate).isFile()) {
                    accessSync(candidate, constants.X_OK);
                    return candidate;
                }
            } catch {
                // not here
            }
        }
    }
    throw new Error('no chromium executable on PATH (scripts/setup installs Debian\'s chromium)');
}

function readManifest() {
    const file = path.join(folder, 'manifest.json');
    const manifest = JSON.parse(readFileSync(file, 'utf8'));
    if (!Array.isArray(manifest.reports) || manifest.reports.length === 0)
        throw new Error(`${file} lists no reports`);
    for (const report of manifest.reports) {
        if (typeof report.file !== 'string' || !path.isAbsolute(report.file))
            throw new Error(`${file}: a report without an absolute "file": ${JSON.stringify(report)}`);
        for (const key of ['tables', 'rows', 'cells'])
            if (!Number.isInteger(report[key]))
                throw new Error(`${file}: ${report.file} has no whole number "${key}"`);
        if (!Array.isArray(report.texts))
            throw new Error(`${file}: ${report.file} has no "texts" list`);
    }
    return manifest;
}

// Line breaks, tabs between cells and runs of spaces read the same.
const flat = (text) => text.replace(/\s+/g, ' ').trim();

const manifest = readManifest();
let browser;

before(async () => {
    browser = await chromium.launch({ executablePath: chromiumOnPath(), headless: true, args: ['--no-sandbox'] });
});

after(async () => {
    if (browser)
        await browser.close();
});

for (const report of manifest.reports) {
    test(path.basename(report.file), async () => {
        const page = await browser.newPage();
        try {
            await page.goto(pathToFileURL(report.file).href, { waitUntil: 'load' });
            const seen = await page.evaluate(() => ({
                images: Array.from(document.images).map((img) => ({
                    src: img.getAttribute('src'),
                    complete: img.complete,
                    width: img.naturalWidth,
                })),
                tables: document.querySelectorAll('table').length,
                rows: document.querySelectorAll('tr').length,
                cells: document.querySelectorAll('td,th').length,
                text: document.body ? document.body.innerText : '',
            }));

            const broken = seen.images.filter((img) => !img.complete || img.width <= 0).map((img) => img.src);
            assert.deepEqual(broken, [], `pictures that did not load in ${report.file}`);
            assert.equal(seen.tables, report.tables, `tables in ${report.file}`);
            assert.equal(seen.rows, report.rows, `rows in ${report.file}`);
            assert.equal(seen.cells, report.cells, `cells in ${report.file}`);
            const body = flat(seen.text);
            for (const text of report.texts)
                assert.ok(body.includes(flat(text)), `"${text}" is not shown in ${report.file}`);

            await page.screenshot({ path: report.file.replace(/\.html?$/i, '') + '.png', fullPage: true });
        } finally {
            await page.close();
        }
    });
}
