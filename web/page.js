// The page: a menu of the languages, the options, a text area that types
// through the keyboard, and the keyboard picture and help of the language.
// The choices are kept in localStorage.
import * as Talvorn from "./talvorn.js";

const STORAGE_KEY = "talvorn.page";
const OPTION_NAMES = ["smartBackspace", "fullLetters", "digitsLatin", "normalized"];
const SWITCH_KEY = "F9";

const $ = (id) => document.getElementById(id);

function savedChoices(languages) {
    let saved = {};
    try {
        saved = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? "{}") ?? {};
    } catch {
        saved = {};
    }
    const choices = { language: "Hindi", on: true };
    if (languages.includes(saved.language)) choices.language = saved.language;
    if (typeof saved.on === "boolean") choices.on = saved.on;
    for (const name of OPTION_NAMES) choices[name] = saved[name] === true;
    return choices;
}

function keepChoices(choices) {
    try {
        localStorage.setItem(STORAGE_KEY, JSON.stringify(choices));
    } catch {
        // Storage may be off (private windows); the choices then last until the page closes.
    }
}

// The names the plug-in gives its pictures and help pages: the first word, lower case.
function fileStem(language) {
    return "talvornindic-" + language.split(" ")[0].toLowerCase();
}

async function showHelp(language) {
    const stem = fileStem(language);
    $("help-language").textContent = language;
    $("picture").src = `img/${stem}.gif`;
    $("picture").alt = `Keyboard of ${language}`;
    const help = $("help");
    try {
        const response = await fetch(`help/${stem}.html`);
        if (!response.ok) throw new Error(String(response.status));
        const page = new DOMParser().parseFromString(await response.text(), "text/html");
        const content = page.querySelector(".language") ?? page.body;
        for (const unsafe of content.querySelectorAll("script, iframe, object, embed, link"))
            unsafe.remove();
        // The picture is shown above; the help's own copy of it is left out.
        for (const image of content.querySelectorAll("img")) (image.closest("p") ?? image).remove();
        for (const heading of content.querySelectorAll("h2, h3"))
            heading.replaceWith(Object.assign(document.createElement(heading.tagName === "H2" ? "h3" : "h4"),
                { textContent: heading.textContent }));
        help.replaceChildren(...[...content.childNodes].map((node) => document.adoptNode(node)));
        help.style.fontFamily = content.style?.fontFamily ?? "";
    } catch {
        help.textContent = `The help of ${language} could not be loaded.`;
    }
}

async function start() {
    const kb = await Talvorn.load();
    const languages = kb.languages();
    const choices = savedChoices(languages);
    const text = $("text");
    const menu = $("language");
    const toggle = $("toggle");

    for (const name of languages) menu.append(new Option(name, name));
    menu.value = choices.language;
    for (const name of OPTION_NAMES) $(name).checked = choices[name];

    const keyboardOptions = () => {
        const options = { language: choices.language };
        for (const name of OPTION_NAMES) options[name] = choices[name];
        return options;
    };
    const apply = () => {
        if (choices.on) kb.attach(text, keyboardOptions());
        else kb.detach(text);
        toggle.setAttribute("aria-pressed", String(choices.on));
        toggle.textContent = choices.on ? `${choices.language} on` : "English (keys unchanged)";
        keepChoices(choices);
    };
    const switchKeyboard = () => {
        choices.on = !choices.on;
        apply();
    };

    menu.addEventListener("change", () => {
        choices.language = menu.value;
        choices.on = true;
        apply();
        showHelp(choices.language);
    });
    for (const name of OPTION_NAMES) {
        $(name).addEventListener("change", () => {
            choices[name] = $(name).checked;
            apply();
        });
    }
    toggle.addEventListener("click", switchKeyboard);
    document.addEventListener("keydown", (event) => {
        if (event.key !== SWITCH_KEY || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)
            return;
        event.preventDefault();
        switchKeyboard();
    });
    $("copy").addEventListener("click", async () => {
        let copied = false;
        try {
            await navigator.clipboard.writeText(text.value);
            copied = true;
        } catch {
            text.select();
            copied = document.execCommand("copy");
        }
        $("status").textContent = copied ? "Copied." : "Could not copy; select the text and copy it.";
    });

    apply();
    await showHelp(choices.language);
    document.documentElement.dataset.ready = "true";
}

start().catch((error) => {
    $("status").textContent = `The keyboard could not start: ${error.message}`;
});
