// The start page: its picture, the label, "readme", and a button over the picture for each
// member, showing that member's explanatory figure as its page's "説明図" does.
import { showReadme } from './figures.js';

// Each member's page and the button's place over the picture, in pixels from its corner.
const MEMBERS = [
  ['①根太', 'joists', 190, 196],
  ['②垂木', 'rafters', 70, 60],
  ['③もや・棟木', 'purlins', 300, 4],
  ['④床の小梁', 'smallBeams', 330, 256],
  ['⑤小屋梁', 'roofBeams', 200, 120],
  ['⑥軒桁', 'eavesGirders', 20, 140],
  ['⑦床梁・胴差', 'floorBeams', 40, 276],
  ['⑧柱', 'columns', 420, 170],
];

function skyBlue(text) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'sky';
  button.textContent = text;
  return button;
}

export function topPage(engine, pages) {
  const panel = document.createElement('div');
  panel.className = 'top';
  const label = document.createElement('h1');
  label.textContent = 'Ritora';
  const readme = skyBlue('readme');
  readme.dataset.top = 'readme';
  readme.addEventListener('click', showReadme);
  const picture = document.createElement('div');
  picture.className = 'picture';
  const image = document.createElement('img');
  image.src = 'top.svg';
  image.alt = '';
  picture.append(image);
  for (const [caption, name, x, y] of MEMBERS) {
    const button = skyBlue(caption);
    button.dataset.top = name;
    button.style.left = `${x}px`;
    button.style.top = `${y}px`;
    const tab = pages.findIndex((p) => p.name === name);
    button.addEventListener('click', () => engine.showFigure(tab));
    picture.append(button);
  }
  panel.append(label, readme, picture);
  return panel;
}
