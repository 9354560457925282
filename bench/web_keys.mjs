// The browser version's size and speed: the gzip size of what the page
// transfers, and the time per key inside headless chromium and firefox-esr,
// for the engine alone and for a key typed into an attached textarea (the
// keydown handler, the engine and the browser's edit, with its input event).
//   tools/run-web.sh builds the page; then (after npm ci in tests/web):
//   node bench/web_keys.mjs [SITE_FOLDER]      (default build/web/site)
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { BROWSERS, launch } from "../tests/web/browsers.mjs";
import { serve } from "../tests/web/static_server.mjs";

const site = process.argv[2] ?? "build/web/site";
const TEXT = "namaste duniyA hindI bhAShA kShatriya ";

const gzipped = (files) => files.reduce((sum, file) => sum + gzipSync(readFileSync(join(site, file)), { level: 9 }).length, 0);
const raw = (files) => files.reduce((sum, file) => sum + readFileSync(join(site, file)).length, 0);
const pageFiles = ["index.html", "page.js", "page.css", "talvorn.js", "talvorn.wasm"];
const withHelp = [...pageFiles, "img/talvornindic-hindi.gif", "help/talvornindic-hindi.html"];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
console.log(`talvorn.wasm: ${kb(raw(["talvorn.wasm"]))}, gzip ${kb(gzipped(["talvorn.wasm"]))}`);
console.log(`page with the engine (${pageFiles.join(", ")}): ${kb(raw(pageFiles))}, gzip ${kb(gzipped(pageFiles))}`);
console.log(`  with the Hindi picture and help: gzip ${kb(gzipped(withHelp))}`);
console.log(`  all pictures and help pages: ${readdirSync(join(site, "img")).length} pictures, ${readdirSync(join(site, "help")).length} help files`);

function measure(keysToType, rounds) {
    return new Promise((resolve) => {
        const text = keysToType;
        const engineTime = () => {
            const engine = window.kb.engine({ language: "Hindi" });
            const codes = [...text].map((c) => c.charCodeAt(0));
            let keys = 0;
            const start = performance.now();
            for (let r = 0; r < rounds * 20; r++) for (const code of codes) {
                engine.process(code);
                keys++;
            }
            const time = performance.now() - start;
            engine.free();
            return (time * 1000) / keys;
        };
        const fieldTime = () => {
            const field = document.getElementById("textarea");
            window.kb.attach(field, { language: "Hindi" });
            field.focus();
            let keys = 0;
            let time = 0;
            for (let r = 0; r < rounds; r++) {
                field.value = "";
                const start = performance.now();
                for (const key of text) {
                    field.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
                    keys++;
                }
                time += performance.now() - start;
            }
            return (time * 1000) / keys;
        };
        resolve({ engine: engineTime(), field: fieldTime() });
    });
}

const server = await serve({ "/": site, "/test/": "tests/web/page" });
try {
    for (const name of BROWSERS) {
        const browser = await launch(name);
        const page = await browser.newPage();
        await page.goto(server.url + "test/fields.html");
        await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
        await page.evaluate(measure, TEXT, 5); // warm up
        const result = await page.evaluate(measure, TEXT, 50);
        console.log(`${await browser.version()}: engine ${result.engine.toFixed(2)} µs a key; ` +
            `typed into a textarea ${result.field.toFixed(1)} µs a key (Hindi)`);
        await browser.close();
    }
} finally {
    server.close();
}
