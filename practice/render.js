// Draws a screen from the sprites: every picture at whole pixels, smoothing off.
'use strict';
window.PZ = window.PZ || {};

PZ.Renderer = class {
  // colours: the look's background colours, from its sprite list.
  constructor(canvas, sprites, colours) {
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.ctx.imageSmoothingEnabled = false;
    this.sprites = sprites;
    this.colours = colours;
  }

  image(name, x, y) {
    const img = this.sprites[name];
    if (img) this.ctx.drawImage(img, Math.round(x), Math.round(y));
  }

  fill(colour, x, y, w, h) {
    this.ctx.fillStyle = colour;
    this.ctx.fillRect(x, y, w, h);
  }

  // A button from its normal or lit sprite.
  button(btn, lit) {
    this.image(btn.sprite + (lit ? '_h' : '_n'), btn.x, btn.y);
  }

  // Digits and labels of a side panel, left-aligned at (x, y).
  text(panel, value, x, y) {
    for (const ch of String(value)) {
      const name = /[0-9]/.test(ch) ? `${panel}_digit_${ch}` : `${panel}_label_${ch}`;
      const img = this.sprites[name];
      if (img) this.ctx.drawImage(img, x, y);
      x += img ? img.width : 6;
    }
  }

  // A sprite centred across the game area at height y.
  centred(name, y) {
    const img = this.sprites[name];
    if (img) this.ctx.drawImage(img, Math.floor((60 + PZ.layout.siteColumn.x - img.width) / 2), y);
  }

  label(panel, word, x, y) {
    this.image(`${panel}_label_${word}`, x, y);
  }

  site(background) {
    const L = PZ.layout;
    this.fill(this.colours.site, 0, 0, L.width, L.height);
    this.fill(background, 60, 0, L.siteColumn.x - 60, L.height);
  }

  tileName(letter, selected) {
    return (selected ? 'tile_s_' : 'tile_n_') + (letter === '*' ? 'star' : letter);
  }

  board(game) {
    const B = PZ.layout.board;
    this.site(this.colours.game);
    this.image('grass', B.grass.x, B.grass.y);
    for (let i = 0; i < PZ.CELLS; i++) {
      const r = PZ.cellRect(i);
      const letter = game.board.cells[i];
      const name = letter === null ? 'slot' : this.tileName(letter, game.chain.includes(i));
      this.image(name, r.x - 1, r.y - 3);
    }
    this.ctx.save();
    this.ctx.beginPath();
    this.ctx.rect(B.clip.x, B.clip.y, B.clip.w, B.clip.h);
    this.ctx.clip();
    for (const f of game.board.falling) {
      const r = PZ.cellRect(f.cell);
      this.image(this.tileName(f.letter, false), r.x - 1, f.y - 3);
    }
    this.ctx.restore();
    this.image('strip', B.strip.x, B.strip.y);
    if (game.bonus) {
      this.image('plank', B.plank.x, B.plank.y);
      this.button({ sprite: 'btn_skip', ...B.skip }, game.hover === 'btn_skip');
    } else {
      let x = B.strip.x + B.buzzStart;
      for (const ch of game.buzz) {
        this.image('buzz_' + ch, x, B.strip.y);
        x += this.sprites['buzz_' + ch].width;
      }
    }
    const caption = this.sprites[game.bonus ? 'game_label_bonus_round' : 'game_label_buzz_word'];
    if (caption) this.ctx.drawImage(caption, B.strip.x - caption.width - 8, B.strip.y + 5);
    this.button({ sprite: 'btn_enter', ...B.enter }, game.hover === 'btn_enter');
    this.sidePanel('game', game, 80, 120);
  }

  sidePanel(panel, game, x, y) {
    const rows = [['score', game.score], ['words', game.words], ['games', game.games]];
    if (game.screen === 'board') rows.push(['time', game.secondsLeft()]);
    for (const [word, value] of rows) {
      this.label(panel, word, x, y);
      this.text(panel, value, x, y + 20);
      y += 50;
    }
  }

  menu(game) {
    const M = PZ.layout.menu;
    this.site(this.colours.menu);
    this.image('meadow', M.meadow.x, M.meadow.y);
    this.centred('menu_title', 130);
    this.centred('menu_subtitle', 200);
    const btn = M.buttons[game.menuButton];
    this.button(btn, game.hover === btn.sprite);
    this.sidePanel('menu', game, 80, 120);
  }

  end(game) {
    const E = PZ.layout.end;
    this.site(this.colours.end);
    if (game.endVariant === 1) {
      this.image('fruit', E.fruit.x, E.fruit.y);
      this.image('panel', E.panel.x, E.panel.y);
      this.button(E.again, game.hover === E.again.sprite);
    } else if (game.endVariant === 2) {
      this.image('fruit', E.fruit.x, E.fruit.y);
      this.image('bar', E.bar.x, E.bar.y);
    } else {
      this.image('fruit2', E.fruit.x, E.fruit.y);
      this.button(E.next, game.hover === E.next.sprite);
    }
    this.sidePanel('end', game, 80, 120);
  }

  interstitial(game) {
    const I = PZ.layout.interstitial;
    this.fill(this.colours.page, 0, 0, PZ.layout.width, PZ.layout.height);
    this.fill(this.colours.pageBand, 120, 60, 600, 110);
    this.centred('page_note', 100);
    this.button(I.cont, game.hover === I.cont.sprite);
    const back = game.backToGame ? I.backGame : I.contGame;
    this.button(back, game.hover === back.sprite);
  }

  draw(game) {
    if (game.screen === 'board') this.board(game);
    else if (game.screen === 'menu') this.menu(game);
    else if (game.screen === 'end') this.end(game);
    else this.interstitial(game);
  }
};
