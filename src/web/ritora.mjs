#!/usr/bin/env node
// The engine's command line in WebAssembly under a plain `node`: `node ritora.mjs calc …`,
// `report --dump`, `kinds`, answering as the desktop's `ritora` does. The loader and its module
// lie beside this file; the files it reads and writes are those of the current folder.
import { createRequire } from 'node:module';

// With a global fetch the loader fetches its module by URL, which a file name is not; without
// it the loader reads the module from the file beside it.
delete globalThis.fetch;
createRequire(import.meta.url)('./ritora_web.cjs');
