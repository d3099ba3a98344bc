// The page: one engine program, its forms drawn from their declarations, every element bound
// to its cell both ways through bindCell, the user's questions answered by the browser's boxes.
import createRitora from './ritora_browser.js';

// Colours as the engine holds them: blue*65536 + green*256 + red; negative ones are the
// theme's, left to the style sheet.
function cssColour(colour) {
  if (colour < 0) return '';
  const r = colour & 0xff, g = (colour >> 8) & 0xff, b = (colour >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}

// "計　算(&C)": the text shown and the Alt key that runs it.
function commandCaption(caption) {
  const m = caption.match(/&(.)/);
  return { text: caption.replace(/&(.)/, '$1'), key: m ? m[1].toLowerCase() : null };
}

// The report sheet: A4 in millimetres, as the desktop paints it.
const SVG = 'http://www.w3.org/2000/svg';
const SHEET = { width: 210, height: 297, rightMargin: 10 };
const MM_PER_PT = 25.4 / 72;

// A composed report as an SVG sheet: each line at its mm position, the top of its text at y.
function reportSheet(report) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${SHEET.width} ${SHEET.height}`);
  svg.setAttribute('width', `${SHEET.width}mm`);
  svg.setAttribute('height', `${SHEET.height}mm`);
  svg.dataset.report = report.name;
  for (const line of report.texts) {
    if (line.text === '') continue;
    const text = document.createElementNS(SVG, 'text');
    text.setAttribute('x', line.x);
    text.setAttribute('y', line.y);
    text.setAttribute('font-size', line.size * MM_PER_PT);
    text.setAttribute('dominant-baseline', 'text-before-edge');
    if (line.underline) text.setAttribute('text-decoration', 'underline');
    if (line.colour > 0) text.setAttribute('fill', cssColour(line.colour));
    text.textContent = line.text;
    svg.append(text);
  }
  return svg;
}

// A line that would pass the right margin is condensed to end at it, never cut. Lengths are
// known only once the sheet is laid out.
function fitToMargin(svg) {
  for (const text of svg.querySelectorAll('text')) {
    const available = SHEET.width - SHEET.rightMargin - Number(text.getAttribute('x'));
    if (text.getComputedTextLength() > available) {
      text.setAttribute('textLength', available);
      text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
    }
  }
}

function showReport(report) {
  const sheet = reportSheet(report);
  document.getElementById('sheet').replaceChildren(sheet);
  document.getElementById('report').hidden = false;
  fitToMargin(sheet);
  document.getElementById('reportPrint').focus();
}

const storedPrefix = 'ritora.data/';

// Downloads one at a time: the browser drops some of several started in one go.
const downloads = [];
function nextDownload() {
  const [name, blob] = downloads[0];
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => {
    URL.revokeObjectURL(link.href);
    downloads.shift();
    if (downloads.length) nextDownload();
  }, 200);
}

const ui = {
  message: (text) => window.alert(text),
  error: (text) => window.alert(text),
  ask: (text) => window.confirm(text),
  showDialog() {},
  closeDialog() {},
  showFigure() {},
  showReport,
  // The save dialog: the name the file is downloaded under, or null to cancel.
  saveName: (proposed) => window.prompt('保存するファイルの名前', proposed),
  // The bytes are the engine's memory, valid only during the call: copied into the download.
  download(name, bytes) {
    downloads.push([name, new Blob([bytes.slice()], { type: 'application/octet-stream' })]);
    if (downloads.length === 1) setTimeout(nextDownload, 0);
  },
  // The data folder's changed files, kept in the browser's storage byte for byte.
  storedFiles: () => Object.keys(localStorage).filter((k) => k.startsWith(storedPrefix))
    .map((k) => [k.slice(storedPrefix.length), Uint8Array.from(localStorage.getItem(k), (c) => c.charCodeAt(0))]),
  store(name, bytes) {
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    try {
      localStorage.setItem(storedPrefix + name, text);
    } catch (e) {
      window.alert(`${name} を保存できませんでした: ${e.message}`);
    }
  },
};

// The views of every cell, by "form.cell", updated by the engine's one observer.
const views = new Map();
const staleForms = new Set();

// The element of a cell and its two directions: from the cell's state (apply) and from the
// user's edits (the listeners, which call the engine).
function bindCell(engine, form, declared) {
  const id = `${form}.${declared.name}`;
  const box = document.createElement('label');
  box.className = `cell ${declared.kind}`;
  const labelled = declared.caption !== declared.name;
  if (labelled && declared.kind !== 'check') {
    const caption = document.createElement('span');
    caption.textContent = declared.caption;
    box.append(caption);
  }
  let element;
  let apply;
  switch (declared.kind) {
    case 'input': {
      element = document.createElement('input');
      element.type = 'text';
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

function commandButton(form, command, keys, action) {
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

// The page of a form: its cells in declaration order, then its commands.
function renderPage(engine, formName, keys) {
  const declared = engine.form(formName);
  const verdicts = new Set(declared.verdicts);
  const section = document.getElementById('page');
  keys.clear();
  section.replaceChildren(...declared.cells.map((c) =>
    bindCell(engine, formName, { ...c, verdict: verdicts.has(c.name) })));
  const commands = document.createElement('div');
  commands.className = 'commands';
  commands.append(...declared.commands.map((c) =>
    commandButton(formName, c, keys, () => engine.run(formName, c.name))));
  section.append(commands);
  section.dataset.form = formName;
  section.classList.toggle('stale', declared.stale);
}

async function main() {
  const module = await createRitora();
  const engine = new module.Engine(ui);
  const pane = document.getElementById('pane');
  const section = document.getElementById('page');
  engine.observe(
    (form, cell) => { const v = views.get(`${form}.${cell}`); if (v) v(); },
    (form, stale) => { if (section.dataset.form === form) section.classList.toggle('stale', stale); },
    () => {
      const text = engine.paneText();
      if (pane.value !== text) { pane.value = text; pane.scrollTop = pane.scrollHeight; }
    });
  pane.addEventListener('input', () => engine.setPaneText(pane.value));

  const job = engine.form('window');
  document.getElementById('job').replaceChildren(...job.cells.map((c) => bindCell(engine, 'window', c)));

  // The window's own commands, on the control bar beside the job name.
  const windowKeys = new Map();
  document.getElementById('job').append(
    commandButton('window', { name: 'report', caption: 'レポートＡ４(&R)' }, windowKeys, () => engine.report()));
  // Printing and "save as PDF" are the browser's print of the sheet alone (the print style).
  document.getElementById('reportPrint').addEventListener('click', () => window.print());
  document.getElementById('reportClose').addEventListener('click', () => {
    document.getElementById('report').hidden = true;
  });

  const keys = new Map();
  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const button = keys.get(event.key.toLowerCase()) ?? windowKeys.get(event.key.toLowerCase());
    if (button && !button.disabled) {
      event.preventDefault();
      button.click();
    }
  });

  const tabs = document.getElementById('tabs');
  const pages = engine.pages();
  // The engine's current page drawn, after the user chose its tab or a file opened on it.
  const render = (index) => {
    for (const id of [...views.keys()]) if (!id.startsWith('window.')) views.delete(id);
    renderPage(engine, pages[index].name, keys);
    for (const b of tabs.children) b.setAttribute('aria-selected', String(b.dataset.page === pages[index].name));
  };
  pages.forEach((p, index) => {
    if (!p.built) return;
    const tab = document.createElement('button');
    tab.setAttribute('role', 'tab');
    tab.dataset.page = p.name;
    tab.textContent = p.caption;
    tab.addEventListener('click', () => { engine.showPage(index); render(index); });
    tabs.append(tab);
  });
  // The member picker lists the kinds of file the pages keep.
  document.getElementById('memberFile').accept = pages.filter((p) => p.built)
    .map((p) => engine.fileKind(p.name)).filter(Boolean).map((k) => `.${k.extension}`).join(',');
  const first = pages.findIndex((p) => p.name === 'joists');
  engine.showPage(first);
  render(first);

  // Files chosen by the pickers or dropped on the page are read by the engine's own open.
  const openFiles = async (list) => {
    for (const file of list) {
      engine.openFile(file.name, new Uint8Array(await file.arrayBuffer()));
      render(engine.currentPage());
    }
  };
  const picker = (id) => {
    const input = document.getElementById(id);
    input.addEventListener('change', async () => { await openFiles([...input.files]); input.value = ''; });
    return () => input.click();
  };
  const commands = {
    openFile: picker('memberFile'),
    saveFile: () => engine.saveMemberFile(false),
    saveFileAs: () => engine.saveMemberFile(true),
    openText: picker('textFile'),
    saveText: () => engine.saveText(false),
    saveTextAs: () => engine.saveText(true),
    exportData: () => engine.exportData(),
    importData: () => document.getElementById('dataFiles').click(),
  };
  // Imported tables are read when the program starts: the page starts again with them.
  const dataFiles = document.getElementById('dataFiles');
  dataFiles.addEventListener('change', async () => {
    let imported = false;
    for (const file of dataFiles.files)
      imported = engine.importData(file.name, new Uint8Array(await file.arrayBuffer())) || imported;
    dataFiles.value = '';
    if (imported) window.location.reload();
  });
  for (const button of document.querySelectorAll('button[data-window]'))
    button.addEventListener('click', () => commands[button.dataset.window]());
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    openFiles([...event.dataTransfer.files]);
  });
  document.getElementById('status').textContent = '';
  window.ritora = engine;
  document.body.dataset.ready = 'true';
}

main().catch((e) => {
  document.getElementById('status').textContent = `起動できませんでした: ${e}`;
});
