// Downloads and the data folder kept in the browser's storage.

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

// The bytes are the engine's memory, valid only during the call: copied into the download.
export function download(name, bytes) {
  downloads.push([name, new Blob([bytes.slice()], { type: 'application/octet-stream' })]);
  if (downloads.length === 1) setTimeout(nextDownload, 0);
}

// The data folder's changed files, kept in the browser's storage byte for byte.
export const storedFiles = () => Object.keys(localStorage).filter((k) => k.startsWith(storedPrefix))
  .map((k) => [k.slice(storedPrefix.length), Uint8Array.from(localStorage.getItem(k), (c) => c.charCodeAt(0))]);

export function store(name, bytes) {
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  try {
    localStorage.setItem(storedPrefix + name, text);
  } catch (e) {
    window.alert(`${name} を保存できませんでした: ${e.message}`);
  }
}
