// The honeycomb: 7 rows of 8 cells, letters falling column by column, words checked for
// adjacency and against the word list.
'use strict';
window.PZ = window.PZ || {};

PZ.ROWS = 7;
PZ.COLS = 8;
PZ.CELLS = 56;

// Neighbours of cell i: an odd column touches its side neighbours in its own row and the row
// above, an even column those in its own row and the row below.
PZ.neighbours = function (i) {
  const out = [];
  const row = Math.floor(i / 8), col = i % 8;
  const add = (r, c) => { if (r >= 0 && r < 7 && c >= 0 && c < 8) out.push(r * 8 + c); };
  add(row, col + 1); add(row + 1, col); add(row, col - 1); add(row - 1, col);
  const side = col % 2 === 1 ? row - 1 : row + 1;
  add(side, col - 1); add(side, col + 1);
  return out;
};

PZ.isChain = function (cells) {
  for (let k = 1; k < cells.length; k++) {
    if (!PZ.neighbours(cells[k - 1]).includes(cells[k])) return false;
  }
  return new Set(cells).size === cells.length;
};

// Letter frequencies per thousand tiles; 'q' is the Qu tile and '*' the wild tile.
PZ.LETTER_WEIGHTS = {
  e: 110, a: 80, i: 75, o: 70, n: 65, r: 65, t: 65, s: 60, l: 50, c: 40, u: 35, d: 35,
  p: 30, m: 30, h: 28, g: 25, b: 20, f: 18, y: 18, w: 15, k: 12, v: 10, x: 4, z: 4, j: 3,
  q: 4, '*': 6,
};

PZ.randomLetter = function (rng) {
  const entries = Object.entries(PZ.LETTER_WEIGHTS);
  let total = 0;
  for (const [, w] of entries) total += w;
  let pick = rng() * total;
  for (const [letter, w] of entries) {
    pick -= w;
    if (pick < 0) return letter;
  }
  return 'e';
};

// Deterministic games from a seed.
PZ.makeRng = function (seed) {
  let a = seed >>> 0;
  return function () {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
};

PZ.Board = class {
  constructor(rng) {
    this.rng = rng;
    this.cells = new Array(PZ.CELLS).fill(null);  // landed letters
    this.falling = [];  // { cell, letter, y } tiles on their way down, y in page pixels
    this.nextColumn = 0;
  }

  fill() {
    for (let i = 0; i < PZ.CELLS; i++) this.cells[i] = PZ.randomLetter(this.rng);
    this.falling = [];
  }

  boardString() {
    return this.cells.map((c) => c || '.').join('');
  }

  claimed(cell) {
    return this.cells[cell] !== null || this.falling.some((f) => f.cell === cell);
  }

  // Drops one new tile into the next column that has room, from above the board.
  spawn() {
    for (let k = 0; k < PZ.COLS; k++) {
      const col = (this.nextColumn + k) % PZ.COLS;
      for (let row = PZ.ROWS - 1; row >= 0; row--) {
        const cell = row * 8 + col;
        if (this.claimed(cell)) continue;
        this.falling.push({ cell, letter: PZ.randomLetter(this.rng), y: PZ.cellRect(col).y - 60 });
        this.nextColumn = (col + 1) % PZ.COLS;
        return true;
      }
    }
    return false;
  }

  // Moves the falling tiles down by step pixels; returns true while anything moves.
  advance(step) {
    for (const f of this.falling) {
      const target = PZ.cellRect(f.cell).y;
      f.y = Math.min(target, f.y + step);
      if (f.y === target) this.cells[f.cell] = f.letter;
    }
    this.falling = this.falling.filter((f) => this.cells[f.cell] === null);
    return this.falling.length > 0;
  }

  // Takes the tiles of a played word off; the tiles above them, landed or still falling,
  // fall into the gaps.
  remove(cellList) {
    for (const cell of cellList) this.cells[cell] = null;
    const moving = [];
    for (let col = 0; col < PZ.COLS; col++) {
      const tiles = this.falling.filter((f) => f.cell % 8 === col);
      for (let row = 0; row < PZ.ROWS; row++) {
        const cell = row * 8 + col;
        if (this.cells[cell] !== null) tiles.push({ cell, letter: this.cells[cell], y: PZ.cellRect(cell).y, landed: true });
      }
      tiles.sort((p, q) => q.y - p.y);
      tiles.forEach((t, k) => {
        const dest = (PZ.ROWS - 1 - k) * 8 + col;
        if (t.landed && t.cell === dest) return;
        if (t.landed) this.cells[t.cell] = null;
        moving.push({ cell: dest, letter: t.letter, y: t.y });
      });
    }
    this.falling = moving;
  }

  full() {
    return this.cells.every((c) => c !== null);
  }
};

// The word spelled by a chain of cells, or '' when the chain is not a word. Qu tiles give
// "qu"; a wild tile stands for any letter.
PZ.wordOf = function (letters, words) {
  const wilds = letters.filter((l) => l === '*').length;
  if (letters.length < 3 || wilds > 2) return '';
  const spell = (subst) => {
    let k = 0;
    return letters.map((l) => (l === '*' ? subst[k++] : l === 'q' ? 'qu' : l)).join('');
  };
  const abc = 'abcdefghijklmnopqrstuvwxyz';
  const tries = wilds === 0 ? [''] : wilds === 1 ? [...abc] : [...abc].flatMap((a) => [...abc].map((b) => a + b));
  for (const subst of tries) {
    const word = spell(subst);
    if (words.has(word)) return word;
  }
  return '';
};

PZ.LETTER_SCORES = {
  a: 1, b: 3, c: 3, d: 2, e: 1, f: 4, g: 2, h: 4, i: 1, j: 8, k: 5, l: 1, m: 3, n: 1, o: 1,
  p: 3, q: 10, r: 1, s: 1, t: 1, u: 1, v: 4, w: 4, x: 8, y: 4, z: 10, '*': 0,
};

PZ.scoreOf = function (letters) {
  let sum = 0;
  for (const l of letters) sum += PZ.LETTER_SCORES[l] || 0;
  return sum * 10 * Math.max(1, letters.length - 2);
};
