// The page: one engine program, its forms drawn from their declarations, every element bound
// to its cell both ways through bindCell, the user's questions answered by the browser's boxes.
import { bindFileKeys } from './shortcuts.js';
import { keepForOffline } from './offline.js';
import { bindCell, commandButton, views } from './cells.js';
import { closeReport, showReport } from './report.js';
import { renderLayout } from './layout.js';
import { setUpFigureBoxes, showFigure } from './figures.js';
import { download, storedFiles, store } from './files.js';
import { bindHouseSet } from './house.js';
import { createDialogs } from './dialogs.js';
import { topPage } from './top.js';
import { printText, windowCommands } from './window.js';

// The dialogs, once the engine is there to draw them from.
let dialogs = null;

// The module compiles while the loader's script is read (index.html has both fetched at once):
// started here, it waits for neither that script nor the loader's own fetch.
const wasmFile = 'ritora_browser.wasm';
const compiled = WebAssembly.compileStreaming(fetch(wasmFile))
  // A server that does not call it application/wasm: compiled from its bytes.
  .catch(() => fetch(wasmFile).then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
const failed = (e) => {
  document.getElementById('status').textContent = `起動できませんでした: ${e}`;
};

const ui = {
  message: (text) => window.alert(text),
  error: (text) => window.alert(text),
  ask: (text) => window.confirm(text),
  showDialog: (name) => dialogs.show(name),
  closeDialog: (name) => dialogs.close(name),
  showFigure,
  showReport,
  printText,
  // The save dialog: the name the file is downloaded under, or null to cancel.
  saveName: (proposed) => window.prompt('保存するファイルの名前', proposed),
  download,
  storedFiles,
  store,
};

// The page of a form: as its layout declares it, or, for a form without one, its cells in
// declaration order, then its commands. The start page is its own; the chart page is empty,
// as the window draws it.
function renderPage(engine, formName, keys, pages) {
  const declared = engine.form(formName);
  const verdicts = new Set(declared.verdicts);
  const section = document.getElementById('page');
  for (const id of [...views.keys()]) if (id.startsWith(`${section.dataset.form}.`)) views.delete(id);
  keys.clear();
  section.dataset.form = formName;
  section.classList.toggle('stale', declared.stale);
  if (formName === 'top') {
    section.replaceChildren(topPage(engine, pages));
    return;
  }
  if (!declared.layout && !declared.cells.length && !declared.commands.length) {
    section.replaceChildren();
    return;
  }
  if (declared.layout) {
    section.replaceChildren(renderLayout(engine, formName, declared, keys));
    return;
  }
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
  const { default: createRitora } = await import('./ritora_browser.js');
  const module = await createRitora({
    instantiateWasm(imports, receive) {
      compiled.then((m) => WebAssembly.instantiate(m, imports).then((instance) => receive(instance, m))).catch(failed);
      return {};
    },
  });
  const engine = new module.Engine(ui);
  dialogs = createDialogs(engine);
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
  setUpFigureBoxes();

  const job = engine.form('window');
  document.getElementById('job').replaceChildren(...job.cells.map((c) => bindCell(engine, 'window', c)));

  // The window's own commands, on the control bar and by the text pane.
  const windowKeys = new Map();
  const paneKeys = new Map();
  const pageShown = windowCommands(engine, windowKeys, paneKeys);
  // The document's title is the window's caption.
  const caption = () => { document.title = engine.caption(); };
  views.set('window.caption', caption);
  caption();
  // Printing and "save as PDF" are the browser's print of the sheet alone (the print style).
  document.getElementById('reportPrint').addEventListener('click', () => window.print());
  document.getElementById('reportClose').addEventListener('click', closeReport);
  document.getElementById('report').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeReport();
  });

  const keys = new Map();
  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    // A dialog or the report preview shown over the page takes no keys of the page's.
    if (document.querySelector('dialog[open]') || !document.getElementById('report').hidden) return;
    const key = event.key.toLowerCase();
    const inPane = document.getElementById('text').contains(document.activeElement);
    const button = (inPane ? paneKeys.get(key) : undefined) ?? keys.get(key) ?? windowKeys.get(key);
    if (button && !button.disabled) {
      event.preventDefault();
      button.click();
    }
  });

  const tabs = document.getElementById('tabs');
  const pages = engine.pages();
  // The engine's current page drawn, after the user chose its tab or a file opened on it.
  const render = (index) => {
    renderPage(engine, pages[index].name, keys, pages);
    pageShown(pages[index]);
    for (const b of tabs.children) b.setAttribute('aria-selected', String(b.dataset.page === pages[index].name));
  };
  pages.forEach((p, index) => {
    if (!p.built && p.name !== 'top' && p.name !== 'chart') return;
    const tab = document.createElement('button');
    tab.setAttribute('role', 'tab');
    tab.dataset.page = p.name;
    tab.textContent = p.caption;
    tab.addEventListener('click', () => { engine.showPage(index); render(index); });
    tabs.append(tab);
  });
  // The member pickers list the kinds of file the pages keep: asked of the engine when a picker
  // first opens (its click comes before its dialog), not while the page starts.
  let memberKinds;
  const setFiles = document.getElementById('setFiles');
  for (const input of [document.getElementById('memberFile'), setFiles])
    input.addEventListener('click', () => {
      memberKinds ??= pages.filter((p) => p.built)
        .map((p) => engine.fileKind(p.name)).filter(Boolean).map((k) => `.${k.extension}`).join(',');
      input.accept = memberKinds;
    });
  bindHouseSet(engine, document.getElementById('houseSet'), setFiles);
  // The page the program started on.
  render(engine.currentPage());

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
  bindFileKeys(commands.openFile, commands.saveFile);
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    openFiles([...event.dataTransfer.files]);
  });
  document.getElementById('status').textContent = '';
  window.ritora = engine;
  document.body.dataset.ready = 'true';
  keepForOffline();
}

main().catch(failed);
