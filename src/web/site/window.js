// The window's own commands beside the page's file buttons, named and keyed as in the window's
// menus; each runs the engine's command. The text pane is printed by the browser's print.
import { commandButton } from './cells.js';

// "テキスト印刷": the pane's lines as the only thing the print shows.
export function printText(lines) {
  const printed = document.getElementById('printedText');
  printed.textContent = lines.join('\n');
  document.body.classList.add('print-text');
  try {
    window.print();
  } finally {
    document.body.classList.remove('print-text');
  }
  return true;
}

// The buttons, their Alt keys in `keys`; "テキスト消去(&C)" keys in `paneKeys`, as its letter
// belongs to the pane only while the focus is there (elsewhere it is the page's "計算").
export function windowCommands(engine, keys, paneKeys) {
  const button = (name, caption, action, into = keys) => commandButton('window', { name, caption }, into, action);
  document.getElementById('fileCommands').prepend(button('newPage', '新規(&N)', () => engine.newPage()));
  const report = button('report', 'レポートＡ４(&R)', () => engine.report());
  document.getElementById('reportCommand').append(report);
  document.getElementById('textCommands').append(button('printText', 'テキスト印刷(&P)', () => engine.printText()));
  document.getElementById('text').append(button('clearText', 'テキスト消去(&C)', () => engine.clearText(), paneKeys));
  document.getElementById('helpCommands').append(button('about', 'バージョン情報(&A)', () => window.alert(engine.about())));
  // A page without a report (Top, the chart page) greys the command, as the window does.
  return (page) => { report.disabled = !page.reports; };
}
