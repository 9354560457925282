// Types with real key events into the fields of page/fields.html (a textarea,
// an input, a contenteditable element and a framework-controlled field) and
// into the page itself, in headless chromium and firefox-esr, and compares what
// each field shows with `talvorn type`.
//   node browser_test.mjs SITE_FOLDER TALVORN_CLI [SCREENSHOT_FOLDER]
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { BROWSERS, launch } from "./browsers.mjs";
import { serve } from "./static_server.mjs";

const [site, cli, screenshots] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));

// Words typed into every field, with smart Backspace off and on ("\b" is Backspace).
// Native Backspace deletes a whole character where the command line's typist
// deletes one UTF-16 unit, so Modi types Backspace only where the keyboard undoes it.
const WORDS = [
    { language: "Hindi", keys: "hindI namaste" },
    { language: "Hindi", keys: "kaa\b\bi kShatriya" },
    { language: "Tamil", keys: "vaNakkam tamizh" },
    { language: "Bengali", keys: "bAMlA AmAr\b\bi" },
    { language: "Malayalam", keys: "malayALam nanni" },
    { language: "Marathi Modi", keys: "marAThI mAhitI" },
    { language: "Marathi Modi", keys: "kaa\b\bi", smartOnly: true },
    { language: "Meitei", keys: "mItei mayek\b" },
];

const expectedCache = new Map();
function talvornType(language, keys, smartBackspace) {
    const args = ["type", "--language", language, ...(smartBackspace ? ["--smart-backspace"] : []),
        keys.replaceAll("\b", "\\b")];
    const key = args.join("\0");
    if (!expectedCache.has(key)) expectedCache.set(key, execFileSync(cli, args, { encoding: "utf8" }).replace(/\n$/, ""));
    return expectedCache.get(key);
}

const failures = [];
let checks = 0;
function check(what, actual, expected) {
    checks++;
    if (actual === expected) return;
    failures.push(`${what}\n    expected ${JSON.stringify(expected)}\n    shown    ${JSON.stringify(actual)}`);
}

async function typeKeys(page, keys) {
    for (const key of keys) {
        if (key === "\b") await page.keyboard.press("Backspace");
        else await page.keyboard.type(key);
    }
}

const text = (page, id) => page.evaluate((field) => window.text(field), id);

async function startFresh(page, id) {
    await page.evaluate(() => {
        document.activeElement?.blur();
        window.clearFields();
    });
    await page.focus(`#${id}`);
}

// Clicks inside the field near its left or right end, as a user puts the caret there.
async function clickAt(page, id, side) {
    const box = await (await page.$(`#${id}`)).boundingBox();
    const x = side === "start" ? box.x + 2 : box.x + box.width - 4;
    await page.mouse.click(x, box.y + Math.min(box.height / 2, 14));
}

// Selects the last `units` units before the caret by script, without a key.
async function selectLast(page, id, units) {
    await page.evaluate((field, count) => {
        const element = document.getElementById(field);
        if (!element.isContentEditable) {
            const end = element.value.length;
            element.setSelectionRange(end - count, end);
            return;
        }
        const node = element.lastChild.nodeType === Node.TEXT_NODE ? element.lastChild : element.lastChild.lastChild;
        const range = document.createRange();
        range.setStart(node, node.data.length - count);
        range.setEnd(node, node.data.length);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
    }, id, units);
}

async function wordsInEveryField(browserName, page, fieldIds) {
    for (const smartBackspace of [false, true]) {
        for (const word of WORDS) {
            if (word.smartOnly && !smartBackspace) continue;
            await page.evaluate((options) => window.attachAll(options), { language: word.language, smartBackspace });
            const expected = talvornType(word.language, word.keys, smartBackspace);
            for (const id of fieldIds) {
                await startFresh(page, id);
                await typeKeys(page, word.keys);
                check(`${browserName} ${id}: ${word.language} ${JSON.stringify(word.keys)} smart Backspace ` +
                    (smartBackspace ? "on" : "off"), await text(page, id), expected);
            }
        }
    }
    const state = await page.evaluate(() => window.controlledState.value);
    check(`${browserName} controlled field: its state holds what it shows`, state, await text(page, "controlled"));
}

// Each case: keys, something the user does, more keys; the field must show
// the first keys' text followed by the second keys' text typed as a new word.
async function wordBoundaries(browserName, page, fieldIds) {
    await page.evaluate(() => window.attachAll({ language: "Hindi" }));
    const hindi = (keys) => talvornType("Hindi", keys, false);
    const cases = [
        { name: "a click at the end of an unfinished word", before: "k", act: (id) => clickAt(page, id, "end"),
            after: "h", expected: hindi("k") + hindi("h") },
        { name: "a click before an unfinished word", before: "kam", act: (id) => clickAt(page, id, "start"),
            after: "h", expected: hindi("h") + hindi("kam") },
        { name: "a caret moved away and back by keys", before: "k",
            act: async () => {
                await page.keyboard.press("ArrowLeft");
                await page.keyboard.press("ArrowRight");
            }, after: "h", expected: hindi("k") + hindi("h") },
        { name: "a selection typed over", before: "kam", act: (id) => selectLast(page, id, 1), after: "a",
            expected: hindi("k") + hindi("a") },
    ];
    for (const c of cases) {
        for (const id of fieldIds) {
            await startFresh(page, id);
            await typeKeys(page, c.before);
            await c.act(id);
            await typeKeys(page, c.after);
            check(`${browserName} ${id}: ${c.name}`, await text(page, id), c.expected);
        }
    }
}

// Key events of a composition (the system's input method, a phone keyboard)
// are left alone, and what the composition commits is kept.
async function compositions(browserName, page, fieldIds) {
    await page.evaluate(() => window.attachAll({ language: "Hindi" }));
    for (const id of fieldIds) {
        await startFresh(page, id);
        await typeKeys(page, "k");
        const untouched = await page.evaluate((field) => {
            const element = document.getElementById(field);
            const events = [
                new KeyboardEvent("keydown", { key: "a", isComposing: true, bubbles: true, cancelable: true }),
                new KeyboardEvent("keydown", { key: "Process", keyCode: 229, bubbles: true, cancelable: true }),
            ];
            return events.every((event) => element.dispatchEvent(event));
        }, id);
        check(`${browserName} ${id}: composing key events pass`, String(untouched), "true");
        if (browserName === "chromium") {
            const session = await page.createCDPSession();
            await session.send("Input.imeSetComposition", { text: "ñ", selectionStart: 1, selectionEnd: 1 });
            await session.send("Input.insertText", { text: "ñ" });
            await session.detach();
            await typeKeys(page, "h");
            check(`${browserName} ${id}: a composition commits its text, a new word follows`,
                await text(page, id), talvornType("Hindi", "k", false) + "ñ" + talvornType("Hindi", "h", false));
        }
    }
}

// Ctrl+Z takes back the last word whole, never one key's half letter.
async function undo(browserName, page, fieldIds) {
    for (const smartBackspace of [false, true]) {
        await page.evaluate((options) => window.attachAll(options), { language: "Hindi", smartBackspace });
        for (const id of fieldIds) {
            await startFresh(page, id);
            await typeKeys(page, smartBackspace ? "namaste khaa\bnaa" : "namaste khaanaa");
            const typed = await text(page, id);
            await page.keyboard.down("Control");
            await page.keyboard.press("z");
            await page.keyboard.up("Control");
            check(`${browserName} ${id}: one Ctrl+Z takes back the last word (smart Backspace ` +
                `${smartBackspace ? "on" : "off"}; typed ${JSON.stringify(typed)})`, await text(page, id),
                talvornType("Hindi", "namaste ", false));
        }
    }
}

async function interface_(browserName, page) {
    const errors = await page.evaluate(() => {
        const outcome = (call) => {
            try {
                call();
                return "no error";
            } catch (error) {
                return `${error.name}: ${error.message}`;
            }
        };
        return {
            language: outcome(() => window.kb.attach(document.getElementById("textarea"), { language: "Klingon" })),
            element: outcome(() => window.kb.attach(document.body, {})),
            languages: window.kb.languages().join(","),
        };
    });
    check(`${browserName}: an unknown language`, errors.language.split(";")[0],
        'RangeError: Talvorn: unknown language "Klingon"');
    check(`${browserName}: an element that is not a text field`, errors.element.split(" <")[0],
        "TypeError: Talvorn: attach needs a");
    check(`${browserName}: the languages`, errors.languages,
        execFileSync(cli, ["languages"], { encoding: "utf8" }).trim().split("\n").join(","));

    // A read-only field stays as it is.
    await page.evaluate(() => window.kb.attach(document.getElementById("input"), { language: "Hindi" }));
    await startFresh(page, "input");
    await page.$eval("#input", (input) => (input.readOnly = true));
    await typeKeys(page, "ka");
    await page.$eval("#input", (input) => (input.readOnly = false));
    check(`${browserName} input: read-only, typing changes nothing`, await text(page, "input"), "");

    // Each field its own language and word; a detached field types plain keys.
    await page.evaluate(() => {
        window.kb.attach(document.getElementById("textarea"), { language: "Tamil" });
        window.kb.attach(document.getElementById("input"), { language: "Bengali" });
        window.kb.detach(document.getElementById("editable"));
    });
    for (const [id, expected] of [["textarea", talvornType("Tamil", "kaNNan", false)],
        ["input", talvornType("Bengali", "kaNNan", false)], ["editable", "kaNNan"]]) {
        await startFresh(page, id);
        await typeKeys(page, "kaNNan");
        check(`${browserName} ${id}: a field of its own`, await text(page, id), expected);
    }
}

// The page: the menu, F9 between the language and English, the choices kept,
// the help shown, and no request beyond the page's own files.
async function thePage(browserName, browser, url) {
    const page = await browser.newPage();
    const foreign = [];
    page.on("request", (request) => {
        if (!request.url().startsWith(url) && !request.url().startsWith("data:")) foreign.push(request.url());
    });
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 15000 });
    await page.select("#language", "Tamil");
    await page.waitForFunction(() => document.getElementById("help-language").textContent === "Tamil");
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 15000 });
    check(`${browserName} page: the language is kept`, await page.$eval("#language", (menu) => menu.value), "Tamil");
    check(`${browserName} page: the help of the language`,
        String(await page.$eval("#help", (help) => help.querySelectorAll("table").length > 0)), "true");
    check(`${browserName} page: the picture of the language`,
        await page.$eval("#picture", (image) => image.naturalWidth > 0 && image.getAttribute("src")),
        "img/talvornindic-tamil.gif");
    await page.focus("#text");
    await typeKeys(page, "ka");
    await page.keyboard.press("F9");
    await typeKeys(page, " ka");
    await page.keyboard.press("F9");
    await typeKeys(page, " ka");
    const tamil = (keys) => talvornType("Tamil", keys, false);
    check(`${browserName} page: F9 switches to English and back`, await page.$eval("#text", (t) => t.value),
        `${tamil("ka")} ka ${tamil("ka")}`);
    check(`${browserName} page: no request leaves the page`, foreign.join(" "), "");
    if (screenshots && browserName === "chromium") {
        mkdirSync(screenshots, { recursive: true });
        // 200 % zoom of a 1280-pixel window is a 640-pixel page at twice the scale.
        for (const [name, width, scale] of [["desktop", 1100, 1], ["phone", 390, 1], ["zoom200", 640, 2]]) {
            await page.setViewport({ width, height: 900, deviceScaleFactor: scale });
            await page.screenshot({ path: join(screenshots, `page-${name}.png`), fullPage: false });
        }
    }
    await page.evaluate(() => localStorage.clear());
    await page.close();
}

const server = await serve({ "/": site, "/test/": join(here, "page") });
try {
    for (const browserName of BROWSERS) {
        const started = Date.now();
        const browser = await launch(browserName);
        try {
            const version = await browser.version();
            const page = await browser.newPage();
            page.on("pageerror", (error) => failures.push(`${browserName}: page error ${error.message}`));
            await page.goto(server.url + "test/fields.html");
            await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 15000 });
            const fieldIds = await page.evaluate(() => window.fieldIds);
            await wordsInEveryField(browserName, page, fieldIds);
            await wordBoundaries(browserName, page, fieldIds);
            await compositions(browserName, page, fieldIds);
            await undo(browserName, page, fieldIds);
            await interface_(browserName, page);
            await thePage(browserName, browser, server.url);
            console.log(`${version}: done in ${((Date.now() - started) / 1000).toFixed(1)} s`);
        } finally {
            await browser.close();
        }
    }
} finally {
    server.close();
}
for (const failure of failures) console.log(`FAIL ${failure}`);
console.log(`${checks - failures.length} of ${checks} browser checks pass`);
process.exit(failures.length === 0 ? 0 : 1);
