// The one binding: each cell's element, kept in step with the cell both ways.

// Colours as the engine holds them: blue*65536 + green*256 + red; negative ones are the
// theme's, left to the style sheet.
export function cssColour(colour) {
  if (colour < 0) return '';
  const r = colour & 0xff, g = (colour >> 8) & 0xff, b = (colour >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}

// "計　算(&C)": the text shown and the Alt key that runs it.
export function commandCaption(caption) {
  const m = caption.match(/&(.)/);
  return { text: caption.replace(/&(.)/, '$1'), key: m ? m[1].toLowerCase() : null };
}

// The views of every cell, by "form.cell", updated by the engine's one observer.
export const views = new Map();

// The element of a cell and its two directions: from the cell's state (apply) and from the
// user's edits (the listeners, which call the engine). A bare cell leaves its caption to the
// page's layout, but for the check box's and radio group's own.
export function bindCell(engine, form, declared, { bare = false } = {}) {
  const id = `${form}.${declared.name}`;
  const box = document.createElement('label');
  box.className = `cell ${declared.kind}`;
  const labelled = declared.caption !== declared.name && (!bare || declared.kind === 'radio');
  if (labelled && declared.kind !== 'check') {
    const caption = document.createElement('span');
    caption.textContent = declared.caption;
    box.append(caption);
  }
  let element;
  let apply;
  switch (declared.kind) {
    case 'input': {
      // A list of lines (the load dialogs' scratch list) keeps its line breaks.
      element = document.createElement(declared.multiline ? 'textarea' : 'input');
      if (!declared.multiline) element.type = 'text';
      element.addEventListener('input', () => engine.setText(form, declared.name, element.value));
      apply = (s) => { if (element.value !== s.text) element.value = s.text; };
      break;
    }
    case 'choice': {
      element = document.createElement('select');
      element.addEventListener('change', () => engine.choose(form, declared.name, element.selectedIndex - 1));
      apply = (s) => {
        const options = ['', ...s.items];
        if (s.index < 0 && s.text !== '') options[0] = s.text;
        element.replaceChildren(...options.map((t) => new Option(t, t)));
        element.selectedIndex = s.index + 1;
      };
      break;
    }
    case 'display': {
      element = document.createElement('output');
      if (declared.verdict) element.classList.add('verdict');
      apply = (s) => { element.textContent = s.text; };
      break;
    }
    case 'check': {
      element = document.createElement('input');
      element.type = 'checkbox';
      element.addEventListener('change', () => engine.setChecked(form, declared.name, element.checked));
      box.append(element, declared.caption);
      apply = (s) => { element.checked = s.checked; };
      break;
    }
    case 'radio': {
      element = document.createElement('fieldset');
      element.setAttribute('role', 'radiogroup');
      apply = (s) => {
        if (element.childElementCount !== s.items.length) {
          element.replaceChildren(...s.items.map((item, i) => {
            const option = document.createElement('label');
            const radio = document.createElement('input');
            radio.type = 'radio';
            radio.name = id;
            radio.addEventListener('change', () => { if (radio.checked) engine.choose(form, declared.name, i); });
            option.append(radio, item);
            return option;
          }));
        }
        [...element.querySelectorAll('input')].forEach((r, i) => { r.checked = i === s.index; });
      };
      break;
    }
    default:
      throw new Error(`unknown cell kind ${declared.kind}`);
  }
  element.dataset.cell = id;
  element.setAttribute('aria-label', declared.caption);
  if (declared.kind !== 'check') box.append(element);
  const update = (s) => {
    apply(s);
    box.hidden = !s.visible;
    element.disabled = !s.enabled;
    element.style.color = cssColour(s.fontColour);
    element.style.backgroundColor = cssColour(s.background);
  };
  update(declared);
  views.set(id, () => update(engine.cell(form, declared.name)));
  return box;
}

export function commandButton(form, command, keys, action) {
  const button = document.createElement('button');
  const { text, key } = commandCaption(command.caption);
  button.textContent = text;
  button.dataset.command = `${form}.${command.name}`;
  if (key) {
    button.setAttribute('aria-keyshortcuts', `Alt+${key.toUpperCase()}`);
    keys.set(key, button);
  }
  button.addEventListener('click', action);
  return button;
}
