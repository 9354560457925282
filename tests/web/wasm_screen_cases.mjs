// Types every row of the typed-screen tables (written by talvorn_screen_case_dump)
// through the WebAssembly engine, as the native tests type them through the
// plug-in, and compares the screens.
//   node wasm_screen_cases.mjs CASES.jsonl path/to/talvorn.js path/to/talvorn.wasm
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

const [casesFile, moduleFile, wasmFile] = process.argv.slice(2);
const Talvorn = await import(pathToFileURL(moduleFile));
const kb = await Talvorn.load({ wasm: readFileSync(wasmFile) });

// The screen as the native typist keeps it: an edit deletes UTF-16 units; a
// key the engine lets through types itself, an unhandled Backspace deletes a unit.
function typed(engine, keys) {
    let screen = "";
    for (const key of keys) {
        const code = key.charCodeAt(0);
        const edit = engine.process(code);
        if (edit) screen = screen.slice(0, Math.max(0, screen.length - edit.backspaces)) + edit.text;
        else if (code === 8) screen = screen.slice(0, -1);
        else if (code === 13) screen += "\n";
        else if (code >= 32 || code === 9 || code === 10) screen += key;
    }
    return screen;
}

const codePoints = (text) =>
    [...text].map((c) => "U+" + c.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")).join(" ");

const rows = readFileSync(casesFile, "utf8").split("\n").filter(Boolean).map((line) => JSON.parse(line));
let failures = 0;
for (const row of rows) {
    const engine = kb.engine({
        language: row.language, smartBackspace: row.smartBackspace, fullLetters: row.fullLetters,
        digitsLatin: row.digitsLatin, normalized: row.normalized, typingRules: { Hindi: row.hindiRule, Kannada: row.kannadaRule, Kashmiri: row.kashmiriRule },
    });
    const screen = typed(engine, row.keys);
    engine.free();
    if (screen === row.screen) continue;
    failures++;
    console.log(`FAIL ${row.name}: ${row.language} keys ${JSON.stringify(row.keys)}\n` +
        `  expected: ${codePoints(row.screen)}  "${row.screen}"\n  typed:    ${codePoints(screen)}  "${screen}"`);
}
console.log(`${rows.length - failures} of ${rows.length} typed-screen cases pass in the WebAssembly engine`);
process.exit(failures === 0 && rows.length > 0 ? 0 : 1);
