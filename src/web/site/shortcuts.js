// Ctrl+O and Ctrl+S (⌘O and ⌘S on a Mac) open and save the member file, as in the window;
// every other combination stays the browser's.
export function bindFileKeys(open, save) {
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
    const command = { o: open, s: save }[event.key.toLowerCase()];
    if (!command) return;
    event.preventDefault();
    // A held key repeats: one save, one picker.
    if (!event.repeat) command();
  });
}
