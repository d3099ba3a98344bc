// The whole house as one document: member files composed by the engine into the summary
// "検定結果一覧" and each file's report, every page numbered, shown as A4 sheets.
import { showSheets } from './report.js';

// Files from the picker or a drop: the engine reads each on a start of its own, so the page's
// inputs stay as they are.
export async function showHouseSet(engine, files) {
  if (!files.length) return;
  const named = await Promise.all(files.map(async (f) => [f.name, new Uint8Array(await f.arrayBuffer())]));
  const set = engine.composeSet(named);
  // A file that stopped or was refused has its message on the summary.
  if (set.pages.length) showSheets(set.pages);
  else window.alert(set.said.join('\n'));
}

// The header's command: its picker, and files dropped on the button itself.
export function bindHouseSet(engine, button, picker) {
  button.addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    await showHouseSet(engine, [...picker.files]);
    picker.value = '';
  });
  button.addEventListener('dragover', (event) => event.preventDefault());
  button.addEventListener('drop', (event) => {
    // Not the page's own drop, which opens each file on its page.
    event.preventDefault();
    event.stopPropagation();
    showHouseSet(engine, [...event.dataTransfer.files]);
  });
}
