// Where everything sits on the 848 x 600 page. The anchors and the offsets from them are
// those the assistant reads by; practice/README.md lists the page positions. A button's `hit`
// is the area that takes its clicks: the region the assistant clicks at random points of,
// which reaches past the drawn button.
'use strict';
window.PZ = window.PZ || {};

PZ.layout = {
  width: 848,
  height: 600,
  // The 23 x 23 home icon lies over the page, this far from its right edge: at (809, 73),
  // centre (820, 84), on a page 848 wide.
  home: { right: 16, y: 73 },
  siteColumn: { x: 790, width: 58 },
  board: {
    anchor: { x: 560, y: 560 },
    area: { x: 60, y: 0, w: 730, h: 600 },
    grass: { x: 510, y: 545 },
    strip: { x: 376, y: 31 },
    buzzStart: 4,  // first letter column inside the strip
    plank: { x: 448, y: 38 },
    skip: { x: 96, y: 40, w: 56, h: 24, hit: { x: 94, y: 25, w: 60, h: 55 } },
    enter: { x: 469, y: 499, w: 120, h: 30, hit: { x: 464, y: 497, w: 129, h: 34 } },
    clip: { x: 200, y: 68, w: 440, h: 420 },  // falling tiles show only inside the board
  },
  menu: {
    anchor: { x: 620, y: 420 },
    meadow: { x: 580, y: 390 },
    buttons: {  // one at a time, in the regions of positions 2, 5 and 6
      2: { sprite: 'btn_play', x: 328, y: 273, w: 130, h: 34, hit: { x: 322, y: 270, w: 143, h: 38 } },
      5: { sprite: 'btn_go', x: 444, y: 269, w: 60, h: 34, hit: { x: 380, y: 267, w: 188, h: 37 } },
      6: { sprite: 'btn_start', x: 389, y: 265, w: 170, h: 34, hit: { x: 382, y: 263, w: 184, h: 37 } },
    },
  },
  end: {
    anchor: { x: 400, y: 400 },
    fruit: { x: 365, y: 370 },
    panel: { x: 430, y: 230, w: 190, h: 100, hit: { x: 430, y: 226, w: 255, h: 104 } },
    again: { sprite: 'btn_again', x: 515, y: 344, w: 180, h: 34, hit: { x: 504, y: 341, w: 197, h: 39 } },
    bar: { x: 330, y: 436, w: 260, h: 44 },
    next: { sprite: 'btn_next', x: 488, y: 349, w: 24, h: 47, hit: { x: 442, y: 344, w: 116, h: 57 } },
  },
  interstitial: {
    cont: { sprite: 'btn_continue', x: 326, y: 500, w: 200, h: 40 },
    contGame: { sprite: 'btn_contgame', x: 300, y: 200, w: 240, h: 40 },
    backGame: { sprite: 'btn_backgame', x: 310, y: 200, w: 220, h: 40 },
  },
};

// The cell rectangle of row r, column c: 42 x 43, pitch 45 across and 54 down, odd columns
// half a row higher.
PZ.cellRect = function (index) {
  const a = PZ.layout.board.anchor;
  const r = Math.floor(index / 8), c = index % 8;
  const s = c % 2 === 1 ? 27 : 0;
  return { x: a.x - 319 + 45 * c, y: a.y - 458 + 54 * r - s, w: 42, h: 43 };
};

PZ.inside = function (rect, x, y) {
  return x >= rect.x && y >= rect.y && x < rect.x + rect.w && y < rect.y + rect.h;
};

// Inside the area that takes a button's clicks.
PZ.hits = function (button, x, y) {
  return PZ.inside(button.hit || button, x, y);
};
