// Talvorn in the browser: the keyboard's engine (talvorn.wasm, compiled from
// the plug-in's own C++) and the glue that makes text fields type through it.
//
//   import * as Talvorn from "./talvorn.js";
//   const kb = await Talvorn.load();
//   kb.attach(textarea, { language: "Hindi" });
//
// The module fetches nothing but talvorn.wasm beside it.

const DEFAULT_OPTIONS = Object.freeze({
    language: "Hindi",
    smartBackspace: false,
    fullLetters: false,
    digitsLatin: false,
    normalized: false,
    // How a nasal before a consonant is typed, by language: "Anusvar" or "Panchamakshar".
    typingRules: Object.freeze({ Hindi: "Anusvar", Kannada: "Anusvar", Kashmiri: "Anusvar" }),
});
// The engine's option bits (web/engine/talvorn_wasm.cpp).
const OPTION_BITS = { smartBackspace: 1, fullLetters: 2, digitsLatin: 4, normalized: 8 };

const BACKSPACE = 8;

// ---- The engine -----------------------------------------------------------

// The module's entry points; it imports nothing of its own, but any import a
// later build adds gets a stub that reports "not supported".
async function instantiate(source) {
    let bytes = source;
    if (!(source instanceof ArrayBuffer || ArrayBuffer.isView(source))) {
        const response = await fetch(source);
        if (!response.ok) throw new Error(`Talvorn: cannot load ${source}: HTTP ${response.status}`);
        bytes = await response.arrayBuffer();
    }
    const module = await WebAssembly.compile(bytes);
    const imports = {};
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
        imports[from] ??= {};
        imports[from][name] = () => {
            if (name === "proc_exit") throw new Error("Talvorn: the engine stopped");
            return 52; // ENOSYS
        };
    }
    const { exports } = await WebAssembly.instantiate(module, imports);
    exports._initialize?.();
    return exports;
}

// Texts cross into and out of the module through its one buffer of UTF-16 units.
class EngineMemory {
    constructor(exports) {
        this.exports = exports;
        this.address = exports.talvorn_buffer();
        this.units = exports.talvorn_buffer_units();
    }
    view() {
        return new Uint16Array(this.exports.memory.buffer, this.address, this.units);
    }
    read(length) {
        return String.fromCharCode(...this.view().subarray(0, length));
    }
    write(text) {
        const view = this.view();
        const length = Math.min(text.length, this.units);
        for (let i = 0; i < length; i++) view[i] = text.charCodeAt(i);
        return length;
    }
}

// One engine: a language, its options and the word being typed.
class Engine {
    constructor(memory, languageNames, options) {
        this.memory = memory;
        this.languageNames = languageNames;
        this.handle = memory.exports.talvorn_create();
        if (!this.handle) throw new Error("Talvorn: out of memory for another engine");
        this.options = { ...DEFAULT_OPTIONS };
        this.setOptions(options);
    }

    // Options left out keep their current values.
    setOptions(options = {}) {
        const next = mergedOptions(this.options, options, this.languageNames);
        const exports = this.memory.exports;
        let bits = 0;
        for (const [name, bit] of Object.entries(OPTION_BITS)) if (next[name]) bits |= bit;
        for (const [language, rule] of Object.entries(next.typingRules)) {
            const nameLength = this.memory.write(language + rule) - rule.length;
            exports.talvorn_set_typing_rule(this.handle, nameLength, rule.length);
        }
        exports.talvorn_set_options(this.handle, bits);
        if (!exports.talvorn_select(this.handle, this.memory.write(next.language)))
            throw new RangeError(`Talvorn: the engine has no language "${next.language}"`);
        this.options = next;
    }

    // One typed character (8 is Backspace): null when the key passes unchanged,
    // else the UTF-16 units to delete before the caret and the text to type.
    process(character) {
        const packed = this.memory.exports.talvorn_process(this.handle, character);
        if (packed < 0) return null;
        return { backspaces: packed >>> 16, text: this.memory.read(packed & 0xffff) };
    }

    reset() {
        this.memory.exports.talvorn_reset(this.handle);
    }

    free() {
        if (this.handle) this.memory.exports.talvorn_destroy(this.handle);
        this.handle = 0;
    }
}

function mergedOptions(current, options, languageNames) {
    if (options === null || typeof options !== "object")
        throw new TypeError("Talvorn: options must be an object");
    for (const name of Object.keys(options)) {
        if (!(name in DEFAULT_OPTIONS))
            throw new TypeError(`Talvorn: unknown option "${name}"; the options are: ` +
                Object.keys(DEFAULT_OPTIONS).join(", "));
    }
    const next = { ...current, ...options };
    if (!languageNames.includes(next.language))
        throw new RangeError(`Talvorn: unknown language "${next.language}"; the languages are: ` +
            languageNames.join(", "));
    next.typingRules = { ...current.typingRules, ...options.typingRules };
    for (const [language, rule] of Object.entries(next.typingRules)) {
        if (!(language in DEFAULT_OPTIONS.typingRules) || typeof rule !== "string")
            throw new TypeError(`Talvorn: typingRules gives a text for Hindi, Kannada or Kashmiri`);
    }
    for (const name of Object.keys(OPTION_BITS)) next[name] = Boolean(next[name]);
    return next;
}

// ---- Text fields ----------------------------------------------------------

function isTextControl(element) {
    if (element instanceof HTMLTextAreaElement) return true;
    return element instanceof HTMLInputElement && (element.type === "text" || element.type === "search");
}

function checkField(element) {
    const ok = element instanceof HTMLElement && (isTextControl(element) || element.isContentEditable);
    if (!ok)
        throw new TypeError("Talvorn: attach needs a <textarea>, an <input type=text|search> " +
            "or a contenteditable element");
}

// Units to delete, grown to keep a surrogate pair whole.
function wholeCharacters(before, units) {
    const start = before.length - units;
    if (units > 0 && start > 0 && isLowSurrogate(before.charCodeAt(start)) &&
        isHighSurrogate(before.charCodeAt(start - 1)))
        return units + 1;
    return units;
}
// Where the letter (grapheme cluster) that holds `position` of `text` starts.
const graphemes = typeof Intl.Segmenter === "function" ? new Intl.Segmenter(undefined, { granularity: "grapheme" }) : null;
function clusterStart(text, position) {
    if (!graphemes) return position;
    const from = Math.max(0, position - 32); // longer than any letter the keyboard types
    let start = position;
    for (const { index } of graphemes.segment(text.slice(from))) {
        if (from + index > position) break;
        start = from + index;
    }
    return start;
}
const isHighSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;
const isLowSurrogate = (unit) => unit >= 0xdc00 && unit <= 0xdfff;

// Replaces the selected text as typing does: through the browser's editing
// command, so that the edit fires `input` and joins the field's undo history;
// where the command is refused, by hand with an `input` event of its own.
function typeOverSelection(element, text) {
    const command = text ? "insertText" : "delete";
    if (document.execCommand(command, false, text)) return;
    if (isTextControl(element)) {
        element.setRangeText(text, element.selectionStart, element.selectionEnd, "end");
    } else {
        const range = getSelection().getRangeAt(0);
        range.deleteContents();
        if (text) {
            const node = document.createTextNode(text);
            range.insertNode(node);
            range.setStartAfter(node);
            range.collapse(true);
            getSelection().removeAllRanges();
            getSelection().addRange(range);
        }
    }
    element.dispatchEvent(new InputEvent("input", {
        bubbles: true, inputType: text ? "insertText" : "deleteContentBackward", data: text || null,
    }));
}

// <textarea> and <input>: the caret and the text are the control's own.
class TextControlCaret {
    constructor(element) {
        this.element = element;
    }
    // The text before the caret, or null while a selection is made.
    textBefore() {
        const { selectionStart: start, selectionEnd: end, value } = this.element;
        if (start === null || start !== end) return null;
        return value.slice(0, start);
    }
    selectBefore(units) {
        const end = this.element.selectionEnd;
        this.element.setSelectionRange(this.element.selectionStart - units, end, "backward");
    }
    start() {
        return this.element.selectionStart ?? -1;
    }
    collapseToEnd() {
        const end = this.element.selectionEnd;
        this.element.setSelectionRange(end, end);
    }
}

// contenteditable: the caret is the document's selection, inside the element.
class EditableCaret {
    constructor(element) {
        this.element = element;
    }
    caretRange() {
        const selection = getSelection();
        if (selection.rangeCount !== 1) return null;
        const range = selection.getRangeAt(0);
        if (!this.element.contains(range.startContainer)) return null;
        return range;
    }
    textBefore() {
        const caret = this.caretRange();
        if (!caret || !caret.collapsed) return null;
        const before = document.createRange();
        before.selectNodeContents(this.element);
        before.setEnd(caret.startContainer, caret.startOffset);
        return before.toString();
    }
    // Walks the text nodes back from the caret to start the selection `units` before it.
    selectBefore(units) {
        const caret = this.caretRange();
        let [node, offset] = this.textPointAtCaret(caret);
        if (!node) return;
        const walker = document.createTreeWalker(this.element, NodeFilter.SHOW_TEXT);
        walker.currentNode = node;
        while (units > offset) {
            const previous = walker.previousNode();
            if (!previous) {
                units = offset;
                break;
            }
            units -= offset;
            node = previous;
            offset = previous.data.length;
        }
        const range = document.createRange();
        range.setStart(node, offset - units);
        range.setEnd(caret.endContainer, caret.endOffset);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
    }
    // The caret as a point in a text node: where it is, or the end of the last text before it.
    textPointAtCaret(caret) {
        if (caret.startContainer.nodeType === Node.TEXT_NODE)
            return [caret.startContainer, caret.startOffset];
        const walker = document.createTreeWalker(this.element, NodeFilter.SHOW_TEXT);
        let last = null;
        for (let text = walker.nextNode(); text; text = walker.nextNode()) {
            if (caret.comparePoint(text, text.data.length) > 0) break;
            last = text;
        }
        return last ? [last, last.data.length] : [null, 0];
    }
    collapseToEnd() {
        if (this.caretRange()) getSelection().collapseToEnd();
    }
    // The length of the text before the selection's start.
    start() {
        const caret = this.caretRange();
        if (!caret) return -1;
        const before = document.createRange();
        before.selectNodeContents(this.element);
        before.setEnd(caret.startContainer, caret.startOffset);
        return before.toString().length;
    }
}

// ---- One attached field ---------------------------------------------------

// Firefox keeps every editing command an undo step of its own. Chromium joins
// commands that only add text into one step, as it joins typed keys, and
// starts a step at every command that replaces a selection.
const SEPARATE_UNDO_STEPS = typeof navigator === "object" && /\bFirefox\//.test(navigator.userAgent);

const MODIFIER_KEYS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "Fn",
    "FnLock", "NumLock", "ScrollLock", "Hyper", "Super", "OS"]);

// The printable ASCII character of a plain key press, or 0.
function typedCharacter(event) {
    if (event.key.length !== 1) return 0;
    const code = event.key.charCodeAt(0);
    return code >= 32 && code <= 126 ? code : 0;
}

// The word this field's engine is typing: what it put before the caret since
// it was last reset, and where it left the caret. Before every edit the field
// must still show that word right before the caret; when the user has moved,
// clicked, selected or typed elsewhere, the engine starts a new word, so that
// no edit deletes what this word did not type.
class FieldSession {
    constructor(element, engine) {
        this.element = element;
        this.engine = engine;
        this.caret = isTextControl(element) ? new TextControlCaret(element) : new EditableCaret(element);
        this.word = "";
        this.wordEnd = -1;
        this.undoGroup = null; // { start, text }: letters typed as one undo step
        this.listeners = {
            keydown: (event) => this.onKeyDown(event),
            pointerdown: () => this.newWord(),
            focusout: () => this.newWord(),
            compositionstart: () => this.newWord(),
        };
        for (const [type, listener] of Object.entries(this.listeners))
            element.addEventListener(type, listener);
    }

    detach() {
        for (const [type, listener] of Object.entries(this.listeners))
            this.element.removeEventListener(type, listener);
        this.engine.free();
    }

    newWord() {
        this.engine.reset();
        this.word = "";
        this.wordEnd = -1;
        this.undoGroup = null;
    }

    onKeyDown(event) {
        if (event.isComposing || event.keyCode === 229 || MODIFIER_KEYS.has(event.key)) return;
        if (this.element.readOnly || this.element.disabled) return; // the browser types nothing there
        const chord = event.ctrlKey || event.altKey || event.metaKey;
        const character = event.key === "Backspace" ? BACKSPACE : typedCharacter(event);
        if (chord || !character) {
            this.newWord(); // navigation, Enter, Tab, a dead key, a shortcut: the word ends
            return;
        }
        if (!this.stillAtWordEnd()) this.newWord();
        const edit = this.engine.process(character);
        if (edit) {
            event.preventDefault();
            this.apply(edit);
        } else if (character === BACKSPACE) {
            this.newWord(); // the browser deletes as it always does
        } else {
            event.preventDefault();
            this.typePassed(String.fromCharCode(character));
        }
    }

    stillAtWordEnd() {
        const before = this.caret.textBefore();
        if (before === null) return false; // a selection is typed over as a new word
        return this.wordEnd === before.length && before.endsWith(this.word);
    }

    apply({ backspaces, text }, startsGroup = true) {
        const before = this.caret.textBefore();
        const units = wholeCharacters(before ?? "", Math.min(backspaces, this.word.length));
        if (units === 0 && !text && before !== null) return; // a letter held for the next key
        if (!this.retypeGroup(before, units, text)) this.edit(before, units, text, startsGroup);
        this.word = this.word.slice(0, Math.max(0, this.word.length - units)) + text;
        this.wordEnd = this.caret.start();
        if (!this.stillAtWordEnd()) this.newWord(); // the page changed the text as it came
    }

    edit(before, units, text, startsGroup = true) {
        if (units > 0 || before === null || !startsGroup) {
            typeOverSelection(this.element, units > 0 ? this.selectLetters(before, units, text) : text);
            this.undoGroup = null;
            return;
        }
        // Letters that start a word begin an undo step of their own. Chromium joins
        // a plain insertion to the step before it, but not a replaced selection: the
        // letter before the caret is replaced with itself and the text.
        let start = before.length;
        if (!SEPARATE_UNDO_STEPS && start > 0) {
            start = clusterStart(before, before.length - 1);
            this.caret.selectBefore(before.length - start);
        }
        typeOverSelection(this.element, before.slice(start) + text);
        this.undoGroup = { start: before.length, text };
    }

    // Selects what the edit replaces. Editing commands replace whole letters: a
    // vowel sign or virama alone is replaced with the rest of its letter, which
    // is typed again unchanged. Returns the text to type over the selection.
    selectLetters(before, units, text) {
        const cut = before.length - units;
        const start = clusterStart(before, cut);
        this.caret.selectBefore(before.length - start);
        return before.slice(start, cut) + text;
    }

    // The letters typed since the last key the keyboard let through are kept one
    // undo step: the step that typed them so far is undone and they are typed
    // again with the edit, so that Ctrl+Z takes back the word, not one key's half
    // letter. Where the undo leaves anything but the text before them, it is redone.
    retypeGroup(before, units, text) {
        const group = this.undoGroup;
        if (!group || before === null || units > group.text.length ||
            before.length !== group.start + group.text.length || !before.endsWith(group.text))
            return false;
        if (!document.execCommand("undo")) return false;
        this.caret.collapseToEnd(); // Chromium selects what the undo restored
        if (this.caret.textBefore() !== before.slice(0, group.start)) {
            document.execCommand("redo");
            this.undoGroup = null;
            return false;
        }
        group.text = group.text.slice(0, group.text.length - units) + text;
        if (group.text) typeOverSelection(this.element, group.text);
        else this.undoGroup = null;
        return true;
    }

    // A key the engine lets through (a space, a digit) is typed as itself, here
    // rather than by the browser, so that it stays in order with the edits; it
    // ends the letters that form one undo step.
    typePassed(character) {
        this.undoGroup = null;
        this.apply({ backspaces: 0, text: character }, false);
    }
}

// ---- The keyboard ---------------------------------------------------------

class Keyboard {
    constructor(memory) {
        this.memory = memory;
        const probe = memory.exports.talvorn_create();
        const names = memory.read(memory.exports.talvorn_languages(probe));
        memory.exports.talvorn_destroy(probe);
        this.names = Object.freeze(names.split(","));
        this.sessions = new Map();
    }

    // The 24 language names in the order `talvorn languages` prints them.
    languages() {
        return [...this.names];
    }

    // Makes the element type through the keyboard.
    attach(element, options = {}) {
        checkField(element);
        const engine = new Engine(this.memory, this.names, options);
        this.detach(element);
        this.sessions.set(element, new FieldSession(element, engine));
    }

    setOptions(element, options = {}) {
        const session = this.sessions.get(element);
        if (!session) throw new TypeError("Talvorn: setOptions on an element that is not attached");
        session.engine.setOptions(options);
        session.newWord();
    }

    options(element) {
        const session = this.sessions.get(element);
        return session ? { ...session.engine.options } : null;
    }

    // Gives the element back: its keys are its own again.
    detach(element) {
        const session = this.sessions.get(element);
        if (!session) return;
        session.detach();
        this.sessions.delete(element);
    }

    // An engine of its own, for scripts that apply the edits themselves; free() it when done.
    engine(options = {}) {
        return new Engine(this.memory, this.names, options);
    }
}

// Loads the engine. `wasm` may name another URL of talvorn.wasm, or give its bytes.
export async function load({ wasm } = {}) {
    const exports = await instantiate(wasm ?? new URL("talvorn.wasm", import.meta.url));
    return new Keyboard(new EngineMemory(exports));
}
