// After the first visit the page works without the network: sw.js keeps its files.
export function keepForOffline() {
  // Absent where the page is not a secure context (plain http from another host): it then
  // works online only.
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`offline use unavailable: ${e}`));
}
