// The practice game: screens, rounds, clicks and the page title that tells the state.
'use strict';
window.PZ = window.PZ || {};

PZ.WORDS_PER_BONUS = 6;
PZ.BONUS_SECONDS = 15;
PZ.BUZZ_BONUS = 200;
PZ.TICK_MS = 30;
PZ.FALL_STEP = 9;

// Buzz words come from this plain list rather than the whole word file, which also holds
// words nobody wants shown on a game board.
PZ.BUZZ_WORDS = (
  'honey hive bees flower garden meadow pollen nectar wax comb drone swarm petal blossom ' +
  'clover daisy tulip orchard apple pear plum cherry lemon melon grape berry acorn maple ' +
  'willow cedar forest river stream pond lake ocean island harbor beach shell coral pebble ' +
  'stone rock hill valley canyon desert cactus sunset sunrise morning evening winter summer ' +
  'autumn spring breeze cloud thunder rain storm rainbow snow frost candle lantern window ' +
  'garden basket ribbon button pocket jacket mitten scarf pillow blanket teapot kettle ' +
  'biscuit muffin pretzel noodle pepper ginger cinnamon butter cheese bread toast jelly ' +
  'marble puzzle letter word story poem rhyme music guitar piano violin drum whistle ' +
  'rocket planet comet galaxy orbit anchor sailor pirate castle tower bridge market ' +
  'lantern compass pencil crayon paint brush canvas tiger zebra otter badger rabbit ' +
  'kitten puppy pony falcon robin sparrow parrot penguin turtle dolphin'
).split(' ');

PZ.loadWords = function () {
  const text = window.PZ_WORDS || 'cat dog tea ten net ant rat art tar sea eat ate rate tear snow word play game';
  const words = new Set(text.split(/\s+/));
  let buzz = PZ.BUZZ_WORDS.filter((w) => words.has(w) && !w.includes('q'));
  if (buzz.length === 0) buzz = [...words].filter((w) => w.length >= 4 && !w.includes('q'));
  return { words, buzz };
};

PZ.Game = class {
  constructor(params, now) {
    const seed = params.has('seed') ? Number(params.get('seed')) : (Date.now() & 0x7fffffff);
    this.rng = PZ.makeRng(seed);
    this.still = params.get('still') === '1';
    const round = Number(params.get('round'));
    this.roundSeconds = round > 0 ? Math.round(round) : 90;  // a bad value keeps the default
    this.dictionary = PZ.loadWords();
    this.score = 0;
    this.words = 0;
    this.games = 0;
    this.rejected = 0;  // words entered that the game refused
    this.presses = 0;   // mouse presses anywhere on the page, any button
    this.zoom = 100;    // the browser's zoom in percent, from the device pixel ratio
    this.hover = params.get('hover') || '';
    const menu = Number(params.get('menu'));
    this.menuButton = [2, 5, 6].includes(menu) ? menu : 2;
    this.backToGame = params.get('back') === '1';
    this.endVariant = 1;
    this.board = new PZ.Board(this.rng);
    this.chain = [];
    this.bonus = false;
    this.buzz = '';
    this.open(params.get('screen') || 'menu', params, now);
  }

  open(screen, params, now) {
    if (screen === 'board' || screen === 'bonus') {
      this.newGame(now);
      if (this.still) this.board.fill();
      // A chosen buzz word, for screenshots that show letters a dealt one rarely has.
      const buzz = params.get('buzz');
      if (buzz && /^[a-pr-z]{1,14}$/.test(buzz)) this.buzz = buzz;
      if (screen === 'bonus') this.startBonus(now);
      const sel = params.get('sel');
      if (sel) this.chain = sel.split(',').map(Number).filter((i) => i >= 0 && i < PZ.CELLS);
      this.screen = 'board';
    } else if (/^end[123]$/.test(screen)) {
      this.endVariant = Number(screen[3]);
      this.screen = 'end';
    } else {
      this.screen = screen === 'interstitial' ? 'interstitial' : 'menu';
    }
  }

  newGame(now) {
    this.board = new PZ.Board(this.rng);
    this.chain = [];
    this.score = 0;
    this.words = 0;
    this.games += 1;
    this.bonus = false;
    this.buzz = this.pickBuzz();
    this.roundEnd = now + this.roundSeconds * 1000;
    this.screen = 'board';
  }

  pickBuzz() {
    const list = this.dictionary.buzz;
    return list[Math.floor(this.rng() * list.length)];
  }

  startBonus(now) {
    this.bonus = true;
    this.bonusEnd = now + PZ.BONUS_SECONDS * 1000;
  }

  secondsLeft() {
    return this.still ? this.roundSeconds : Math.max(0, Math.ceil((this.roundEnd - this.now) / 1000));
  }

  title() {
    const onBoard = this.screen === 'board';
    const screen = onBoard && this.bonus ? 'bonus' : this.screen;
    const board = onBoard ? this.board.boardString() : '.'.repeat(PZ.CELLS);
    const buzz = onBoard && !this.bonus ? this.buzz : '';
    return `Practice | screen=${screen} | score=${this.score} | words=${this.words} | games=${this.games} | board=${board} | buzz=${buzz} | zoom=${this.zoom} | rejected=${this.rejected} | presses=${this.presses}`;
  }

  // Advances the clock: falling tiles, new tiles, the bonus and the round. True if anything changed.
  tick(now) {
    this.now = now;
    if (this.still || this.screen !== 'board') return false;
    let changed = this.board.falling.length > 0;
    this.board.advance(PZ.FALL_STEP);
    if (this.board.spawn()) changed = true;
    if (this.bonus && now >= this.bonusEnd) {
      this.bonus = false;
      changed = true;
    }
    if (now >= this.roundEnd) {
      this.endVariant = ((this.games - 1) % 3) + 1;
      this.screen = 'end';
      this.chain = [];
      changed = true;
    }
    const seconds = this.secondsLeft();
    if (seconds !== this.shownSeconds) {
      this.shownSeconds = seconds;
      changed = true;
    }
    return changed;
  }

  submit(now) {
    const chain = this.chain;
    this.chain = [];
    if (chain.length === 0) return;  // ENTER with no tile chosen enters no word
    const letters = chain.map((i) => this.board.cells[i]);
    const word = PZ.isChain(chain) && !letters.includes(null) ? PZ.wordOf(letters, this.dictionary.words) : null;
    const spelled = letters.map((l) => l || '.').join('');
    if (!word) {
      this.rejected += 1;
      PZ.log(`refused ${spelled} cells=${chain} board=${this.board.boardString()}`);
      return;
    }
    PZ.log(`word ${word} cells=${chain}`);
    let points = PZ.scoreOf(letters) * (this.bonus ? 2 : 1);
    if (!this.bonus && word === this.buzz) {
      points += PZ.BUZZ_BONUS;
      this.buzz = this.pickBuzz();
    }
    this.score += points;
    this.words += 1;
    this.board.remove(chain);
    if (!this.bonus && this.words % PZ.WORDS_PER_BONUS === 0) this.startBonus(now);
  }

  clickCell(cell) {
    if (this.board.cells[cell] === null) return;
    const at = this.chain.indexOf(cell);
    if (at === -1) this.chain.push(cell);
    else this.chain = this.chain.slice(0, at);  // a click on a chosen tile takes it and the later ones back
  }

  // The buttons of the current screen: [sprite, rect, action].
  buttons(now) {
    const L = PZ.layout;
    const toMenu = () => { this.screen = 'menu'; this.menuButton = [2, 5, 6][this.games % 3]; };
    if (this.screen === 'board') {
      const list = [['btn_enter', L.board.enter, () => this.submit(now)]];
      if (this.bonus) list.push(['btn_skip', L.board.skip, () => { this.bonus = false; }]);
      return list;
    }
    if (this.screen === 'menu') {
      const btn = L.menu.buttons[this.menuButton];
      return [[btn.sprite, btn, () => this.newGame(now)]];
    }
    if (this.screen === 'end') {
      const next = () => {
        if (this.games % 2 === 0) {
          this.screen = 'interstitial';
          this.backToGame = this.games % 4 === 0;
        } else {
          toMenu();
        }
      };
      const E = L.end;
      if (this.endVariant === 1) return [[E.again.sprite, E.again, next], ['panel', E.panel, next]];
      if (this.endVariant === 2) return [['bar', E.bar, next]];
      return [[E.next.sprite, E.next, next]];
    }
    const I = L.interstitial;
    const back = this.backToGame ? I.backGame : I.contGame;
    return [[I.cont.sprite, I.cont, toMenu], [back.sprite, back, toMenu]];
  }

  click(x, y, now) {
    this.now = now;
    for (const [sprite, rect, action] of this.buttons(now)) {
      if (PZ.hits(rect, x, y)) {
        PZ.log(`press ${x},${y} ${sprite}`);
        action();
        return;
      }
    }
    if (this.screen !== 'board') {
      PZ.log(`press ${x},${y} on nothing`);
      return;
    }
    const cell = [...Array(PZ.CELLS).keys()].find((i) => PZ.inside(PZ.cellRect(i), x, y));
    if (cell === undefined) {
      PZ.log(`press ${x},${y} on no cell`);
      return;
    }
    const letter = this.board.cells[cell];
    PZ.log(`press ${x},${y} cell ${cell} ${letter === null ? 'empty (tile falling)' : letter}`);
    this.clickCell(cell);
  }

  move(x, y, now) {
    const over = this.buttons(now).find(([, rect]) => PZ.hits(rect, x, y));
    const hover = over ? over[0] : '';
    const changed = hover !== this.hover;
    this.hover = hover;
    return changed;
  }
};

// What the page received, for finding why a word was refused: Chromium started with
// --enable-logging writes it to its log (scripts/practice --log FILE).
PZ.log = function (text) {
  console.log(`pz ${Date.now() % 100000} ${text}`);
};

// The look named by skin=, the standard one for any other value.
PZ.skinOf = function (params) {
  const name = params.get('skin');
  return name && Object.hasOwn(PZ.SKINS, name) ? PZ.SKINS[name] : PZ.SKINS.standard;
};

PZ.start = function () {
  const canvas = document.getElementById('game');
  const home = document.getElementById('home');
  const params = new URLSearchParams(window.location.search);
  const skin = PZ.skinOf(params);
  home.style.right = `${PZ.layout.home.right}px`;
  home.style.top = `${PZ.layout.home.y}px`;
  home.src = `${skin.folder}home.png`;
  document.body.style.background = skin.colours.site;
  const sprites = {};
  let pending = skin.sprites.length;
  const begin = () => {
    const game = new PZ.Game(params, Date.now());
    game.now = Date.now();
    const renderer = new PZ.Renderer(canvas, sprites, skin.colours);
    const show = () => {
      game.zoom = Math.round(window.devicePixelRatio * 100);
      home.style.display = game.screen === 'interstitial' ? 'none' : 'block';
      renderer.draw(game);
      document.title = game.title();
    };
    // Counted on the whole page, before anything on it can swallow the press: a press the
    // page did not get landed somewhere else.
    window.addEventListener('mousedown', () => { game.presses += 1; show(); }, true);
    canvas.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      game.click(e.offsetX, e.offsetY, Date.now());
      show();
    });
    canvas.addEventListener('mousemove', (e) => {
      if (game.move(e.offsetX, e.offsetY, Date.now())) show();
    });
    // A zoom change resizes the page's viewport.
    window.addEventListener('resize', show);
    show();
    if (!game.still) {
      setInterval(() => { if (game.tick(Date.now())) show(); }, PZ.TICK_MS);
    }
  };
  for (const name of skin.sprites) {
    const img = new Image();
    img.onload = () => { sprites[name] = img; if (--pending === 0) begin(); };
    img.onerror = () => { if (--pending === 0) begin(); };
    img.src = `${skin.folder}${name}.png`;
  }
};
