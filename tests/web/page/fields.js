// The fields the browser tests type into: a textarea, an input, a
// contenteditable element, and a field controlled the way a framework such as
// React controls it: its value lives in the script's state, every input event
// updates the state, and the value is then set again from the state.
import * as Talvorn from "/talvorn.js";

const controlled = document.getElementById("controlled");
const state = { value: "" };
const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
function render() {
    // Set through the prototype's setter, as React does, and only when it differs.
    if (controlled.value !== state.value) setValue.call(controlled, state.value);
}
controlled.addEventListener("input", () => {
    state.value = controlled.value;
    render();
});
window.controlledState = state;

window.fieldIds = ["textarea", "input", "editable", "controlled"];
window.text = (id) => {
    const field = document.getElementById(id);
    return field.isContentEditable ? field.innerText.replace(/\n$/, "") : field.value;
};
window.clearFields = () => {
    for (const id of window.fieldIds) {
        const field = document.getElementById(id);
        if (field.isContentEditable) field.replaceChildren();
        else field.value = "";
    }
    state.value = "";
};
window.attachAll = (options) => {
    for (const id of window.fieldIds) window.kb.attach(document.getElementById(id), options);
};
window.kb = await Talvorn.load();
document.documentElement.dataset.ready = "true";
